// The class library's multi-line edit control over the edit engine.
#pragma once

#include "platform/core/TStringList.h"
#include "platform/gui/TControl.h"
#include "platform/gui/TForm.h"
#include "platform/mle/TMleEngine.h"

#include <memory>
#include <string>
#include <vector>

class TMemoDocument;
class TMemoView;
class TPopupMenu;

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// The multi-line entry field. The text lives in the control (the engine) and outlives its
// window; the typed calls carry the entry field's messages. With word wrap on, lines of
// LineFromChar and CharFromLine are display lines at the control's width and font. Lines is
// the text as a string list: read from the text while the window exists, and copied into the
// list when the window goes (DestroyWnd).
class TMemo : public TControl {
public:
    QX_CLASS_INFO
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;

    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    bool ReadOnly() const;
    void SetReadOnly(bool Value);
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool Value);
    // Opens on a right click in the control.
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);

    // The whole text; setting it is allowed when read-only, like an import, and in the CR LF
    // format takes each CR LF pair as one line break.
    std::string Text() const;
    void SetText(const std::string& Value);
    TStrings* Lines();
    std::vector<std::string> LineTexts() const;
    void SetLineTexts(const std::vector<std::string>& Value);

    // Suspends painting; the text still changes and OnChange still fires.
    void BeginUpdate();
    void EndUpdate();
    void SelectAll();

    void Format(int Format);
    // The engine's TakeImportBuffer: an empty control keeps Buffer's bytes as its text.
    void TakeImportBuffer(TMleBuffer& Buffer);
    void SetImportExport(const char* Buffer, std::size_t Size);
    void SetImportExport(char* Buffer, std::size_t Size);
    std::size_t Import(IPT& Ipt, std::size_t Count);
    std::size_t Export(IPT& Ipt, std::size_t& Count);
    IPT QueryTextLength() const;
    IPT QueryFormatTextLength(IPT Start, IPT Count) const;
    bool QueryChanged() const;
    void SetChanged(bool Value);
    void ResetUndo();
    bool Undo();
    IPT QuerySel(int Option) const;
    void SetSel(IPT Anchor, IPT Cursor);
    IPT LineFromChar(IPT Ipt);
    IPT CharFromLine(IPT Line);
    bool Search(unsigned Options, TMleSearch& Search);
    bool Insert(const std::string& Text);
    void Cut();
    void Copy();
    void Paste();

    // The characters (UTF-8 code points, an invalid byte counting as one) from Start up to
    // End: the column that the user sees.
    IPT CharCount(IPT Start, IPT End) const;
    // The height of one line of text in pixels.
    int LineHeight() const;

    TNotifyEvent OnChange;

protected:
    void SetupComponent() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    QWidget* CreateWidget(QWidget* ParentWidget) override;
    void WidgetDestroying() override;
    void ColorChanged() override;
    void FontChanged() override;
    void Resize() override;
    // The bridge's report of a key: the view reports keys itself, through WMChar.
    void ScanEvent(TKeyCode& KeyCode) override;
    // A key pressed in the control: the scan event, then the control's own handling.
    virtual void WMChar(TKeyCode& KeyCode);
    // The window goes: the text is copied into Lines first.
    virtual void DestroyWnd();

private:
    bool KeyPressed(TKeyCode Code, const std::string& Text);
    void ApplyView();
    void CopyTextToLines();
    void UpdateWrapWidth();
    void TextChanged();

    // Shared with the view: a handler may free the control while the view is still inside
    // its key handling, and the view goes only after that event.
    std::shared_ptr<TMemoDocument> FDoc;
    TMemoView* FView = nullptr;
    TStringList FLines;
    bool FWordWrap = true;
    TScrollStyle FScrollBars = ssNone;
    TFormBorderStyle FBorderStyle = bsSingle;
    bool FWantTabs = false;
    TPopupMenu* FPopupMenu = nullptr;
    int FUpdating = 0;
    TKeyCode FKeyOriginal = 0;
    std::string FKeyText;
    bool FKeyUsed = false;
};
