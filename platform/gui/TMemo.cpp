// The multi-line edit control: properties, the entry field's calls, window life cycle.
#include "platform/gui/TMemo.h"

#include "platform/gui/OutlineText.h"
#include "platform/gui/TColor.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TMemoDocument.h"
#include "platform/gui/TMemoView.h"
#include "platform/gui/TPopupMenu.h"
#include "platform/gui/TScreen.h"

#include <QApplication>
#include <QStyle>
#include <array>

namespace {

// Text set in the CR LF format: each CR LF pair is one line break, a lone CR or LF stays.
std::string WithoutCrOfCrLf(const std::string& Value) {
    std::string lines;
    lines.reserve(Value.size());
    for (std::size_t i = 0; i < Value.size(); ++i) {
        // Drops a CR only if an LF follows directly. In CR CR LF the first CR is followed by
        // another CR and stays, the second is dropped, and CR LF remains.
        if (!(Value[i] == '\r' && i + 1 < Value.size() && Value[i + 1] == '\n'))
            lines += Value[i];
    }
    return lines;
}

constexpr std::array<TEnumIdent<TFormBorderStyle>, 2> BorderStyleIdents{
    {{bsNone, "bsNone"}, {bsSingle, "bsSingle"}}};
constexpr std::array<TEnumIdent<TScrollStyle>, 4> ScrollStyleIdents{{{ssNone, "ssNone"},
                                                                     {ssHorizontal, "ssHorizontal"},
                                                                     {ssVertical, "ssVertical"},
                                                                     {ssBoth, "ssBoth"}}};

QColor QtColorOf(TColor Color) {
    // Sets the alpha byte to opaque: 0x000000FF becomes 0xFF0000FF.
    return QColor::fromRgb(QRgb(0xFF000000u | SysColorToRGB(Color)));
}

QFont QtFontOf(const TFont* Font) {
    return Font != nullptr ? Font->QtFont() : QApplication::font();
}

bool Horizontal(TScrollStyle Style) {
    return Style == ssHorizontal || Style == ssBoth;
}

bool Vertical(TScrollStyle Style) {
    return Style == ssVertical || Style == ssBoth;
}

} // namespace

const TClass& TMemo::ClassInfo() {
    static const TClass info = TClassBuilder<TMemo>("TMemo", &TControl::ClassInfo())
                                   .Property("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap)
                                   .EnumProperty("ScrollBars", &TMemo::ScrollBars,
                                                 &TMemo::SetScrollBars, ScrollStyleIdents)
                                   .EnumProperty("BorderStyle", &TMemo::BorderStyle,
                                                 &TMemo::SetBorderStyle, BorderStyleIdents)
                                   .Property("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly)
                                   .Property("WantTabs", &TMemo::WantTabs, &TMemo::SetWantTabs)
                                   .Property("Lines", &TMemo::LineTexts, &TMemo::SetLineTexts)
                                   .Reference("PopupMenu", &TMemo::PopupMenu, &TMemo::SetPopupMenu)
                                   .Event("OnChange", &TMemo::OnChange)
                                   .Build();
    return info;
}

// The document exists from construction on and holds text, selection and undo in its engine, so
// these work before there is a window. The view comes with CreateWidget and goes in
// WidgetDestroying, while the document stays. It is shared because the view keeps a reference of
// its own.
TMemo::TMemo(TComponent* AOwner) : TControl(AOwner), FDoc(std::make_shared<TMemoDocument>()) {
    FDoc->OnChange = [this]() { TextChanged(); };
}

TMemo::~TMemo() {
    // The view's share can keep the document alive after the memo, so the callback that captures
    // this must go first.
    FDoc->OnChange = nullptr;
    if (FView != nullptr) {
        FView->Detach();
        FView = nullptr;
    }
}

void TMemo::SetupComponent() {
    TControl::SetupComponent();
    SetColor(clEntryField);
    SetPenColor(clWindowText);
    SetTabStop(true);
    SetBounds(Left(), Bottom(), 185, 89);
    // The document lays out text without a view, so it gets wrap mode, font and width here
    // already.
    FDoc->SetWordWrap(FWordWrap);
    FDoc->SetFont(QtFontOf(Font()), HasOutline(Font()));
    UpdateWrapWidth();
}

QWidget* TMemo::CreateWidget(QWidget* ParentWidget) {
    FView = new TMemoView(*FDoc, ParentWidget);
    FView->KeepDocument(FDoc);
    FView->OnKey = [this](TKeyCode code, const QString& text) {
        return KeyPressed(code, text.toStdString());
    };
    FView->OnPopup = [this](QPoint at) {
        if (FPopupMenu != nullptr && Screen != nullptr) {
            // Qt gives y from the top of the screen and Popup takes it from the bottom: on a
            // screen 768 high, y 100 becomes 668.
            FPopupMenu->Popup(at.x(), Screen->Height() - at.y());
        }
    };
    ForwardEventsFrom(FView->viewport());
    FView->viewport()->setAcceptDrops(true);
    // Repeats the BeginUpdate calls that are still open, so that each later EndUpdate finds its
    // match in the new view. With FUpdating at 2 the view gets two.
    for (int i = 0; i < FUpdating; ++i) {
        FView->BeginUpdate();
    }
    ApplyView();
    return FView;
}

void TMemo::ApplyView() {
    // Needs a view; callers test FView first. The border is set before the wrap width is computed,
    // because UpdateWrapWidth reads the view's frame width, and the layout comes last, when all
    // settings are in place.
    FView->SetBorder(FBorderStyle == bsSingle);
    FView->SetWantTabs(FWantTabs);
    FView->SetScrollBars(Horizontal(FScrollBars), Vertical(FScrollBars));
    FView->SetColors(QtColorOf(PenColor()), QtColorOf(Color()));
    UpdateWrapWidth();
    FView->LayoutChanged();
}

void TMemo::WidgetDestroying() {
    // Comes before FView is cleared, because the text has to be copied to FLines while LineTexts
    // still reads it from the engine. The base class's WidgetDestroying is called from within
    // DestroyWnd.
    DestroyWnd();
    if (FView != nullptr) {
        FView->Detach();
        FView = nullptr;
    }
}

void TMemo::DestroyWnd() {
    CopyTextToLines();
    TControl::WidgetDestroying();
}

void TMemo::CopyTextToLines() {
    // Meant for a memo with a view: without one, LineTexts reads an empty memo's lines from
    // FLines, which has just been emptied here.
    FLines.Clear();
    for (const std::string& line : LineTexts()) {
        FLines.Add(line);
    }
}

void TMemo::UpdateWrapWidth() {
    int frame = 0;
    if (FBorderStyle == bsSingle) {
        // Before there is a view, the style's default frame width stands in for the real one.
        frame = FView != nullptr ? FView->frameWidth()
                                 : QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    }
    int bar =
        Vertical(FScrollBars) ? QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    // Frame and text margin count on both sides, the vertical bar once. A width of 185 with a
    // frame of 2 and a bar of 16 leaves 165, less two text margins.
    FDoc->SetWrapWidth(Width() - 2 * frame - bar - 2 * TMemoView::TextMargin);
}

void TMemo::SetWordWrap(bool Value) {
    if (Value == FWordWrap) {
        return;
    }
    FWordWrap = Value;
    FDoc->SetWordWrap(Value);
    UpdateWrapWidth();
    if (FView != nullptr) {
        ApplyView();
    }
}

void TMemo::SetScrollBars(TScrollStyle Value) {
    FScrollBars = Value;
    UpdateWrapWidth();
    if (FView != nullptr) {
        ApplyView();
    }
}

void TMemo::SetBorderStyle(TFormBorderStyle Value) {
    // The memo knows two borders: any style other than bsNone becomes bsSingle.
    FBorderStyle = Value == bsNone ? bsNone : bsSingle;
    if (FView != nullptr) {
        ApplyView();
    } else {
        // ApplyView updates the wrap width itself; without a view it has to be done here.
        UpdateWrapWidth();
    }
}

bool TMemo::ReadOnly() const {
    return FDoc->Engine().ReadOnly();
}

void TMemo::SetReadOnly(bool Value) {
    FDoc->Engine().SetReadOnly(Value);
}

void TMemo::SetWantTabs(bool Value) {
    FWantTabs = Value;
    if (FView != nullptr) {
        FView->SetWantTabs(Value);
    }
}

void TMemo::SetPopupMenu(TPopupMenu* Value) {
    // As the old menu is released before the new one is registered, only the current menu's end is
    // reported to Notification, which then clears the pointer.
    if (FPopupMenu != nullptr) {
        FPopupMenu->RemoveFreeNotification(this);
    }
    FPopupMenu = Value;
    if (FPopupMenu != nullptr) {
        FPopupMenu->FreeNotification(this);
    }
}

void TMemo::Notification(TComponent* AComponent, TOperation Operation) {
    TControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupMenu) {
        FPopupMenu = nullptr;
    }
}

void TMemo::ColorChanged() {
    TControl::ColorChanged();
    if (FView != nullptr) {
        FView->SetColors(QtColorOf(PenColor()), QtColorOf(Color()));
    }
}

void TMemo::FontChanged() {
    // The document needs the new font before the view lays out again, or the view would work with
    // the old metrics.
    FDoc->SetFont(QtFontOf(Font()), HasOutline(Font()));
    UpdateWrapWidth();
    if (FView != nullptr) {
        FView->LayoutChanged();
    }
    TControl::FontChanged();
}

void TMemo::Resize() {
    UpdateWrapWidth();
    TControl::Resize();
}

// Does nothing, as the memo's keys take another route: the view's OnKey calls KeyPressed, which
// calls WMChar, and that runs TControl::ScanEvent explicitly.
void TMemo::ScanEvent(TKeyCode& /*KeyCode*/) {}

bool TMemo::KeyPressed(TKeyCode Code, const std::string& Text) {
    // The flag is held apart from the memo, because a key handler may free the memo. After WMChar
    // it is tested before any member is read.
    const std::shared_ptr<bool> alive = AliveFlag();
    // WMChar takes the code by reference and may change it, so the key as typed is kept here along
    // with its text.
    FKeyOriginal = Code;
    FKeyText = Text;
    // Stays false if WMChar returns early, so the view learns that the key was not used.
    FKeyUsed = false;
    WMChar(Code);
    return *alive && FKeyUsed;
}

void TMemo::WMChar(TKeyCode& KeyCode) {
    const std::shared_ptr<bool> alive = AliveFlag();
    TControl::ScanEvent(KeyCode);
    // The scan above can change KeyCode, destroy the window or free the memo, so both are checked
    // before the view is used.
    if (!*alive || FView == nullptr) {
        return;
    }
    // The view gets the typed key and the scanned one and can tell whether a handler replaced it.
    // Handling the key may run OnChange, hence the second test of the flag.
    const bool used = FView->HandleScanned(FKeyOriginal, KeyCode, QString::fromStdString(FKeyText));
    if (*alive) {
        FKeyUsed = used;
    }
}

void TMemo::TextChanged() {
    FireEvent(OnChange, this);
}

std::string TMemo::Text() const {
    const TMleEngine& engine = FDoc->Engine();
    return engine.Text(0, engine.QueryTextLength());
}

void TMemo::SetText(const std::string& Value) {
    TMleEngine& engine = FDoc->Engine();
    bool readOnly = engine.ReadOnly();
    // Read-only mode is lifted for the insertion and then put back, so the program can set the
    // text of a memo the user cannot edit.
    engine.SetReadOnly(false);
    // With everything selected, the insertion replaces the old text; the cursor goes to the start
    // afterwards.
    engine.SetSel(0, engine.QueryTextLength());
    engine.Insert(engine.QueryFormat() == MLFIE_CFTEXT ? WithoutCrOfCrLf(Value) : Value);
    engine.SetSel(0, 0);
    engine.SetReadOnly(readOnly);
}

TStrings* TMemo::Lines() {
    // With a view, FLines is filled anew from the text on every call, so earlier changes to the
    // returned list are overwritten.
    if (FView != nullptr) {
        CopyTextToLines();
    }
    return &FLines;
}

std::vector<std::string> TMemo::LineTexts() const {
    std::vector<std::string> lines;
    // Without a view and with an empty document, the lines kept in FLines are what the memo holds.
    // In every other case the document's text counts.
    if (FView == nullptr && QueryTextLength() == 0) {
        for (int i = 0; i < FLines.Count(); ++i) {
            lines.push_back(FLines.Strings(i));
        }
        return lines;
    }
    const TMleEngine& engine = FDoc->Engine();
    for (IPT line = 0; line < engine.LineCount(); ++line) {
        IPT start = engine.CharFromLine(line);
        IPT end = engine.LineEnd(line);
        // An empty last line is left out, so a line break at the end of the text adds no empty
        // string and an empty text gives no lines.
        if (line + 1 == engine.LineCount() && start == end) {
            break;
        }
        lines.push_back(engine.Text(start, end - start));
    }
    return lines;
}

void TMemo::SetLineTexts(const std::vector<std::string>& Value) {
    std::string text;
    for (std::size_t i = 0; i < Value.size(); ++i) {
        text += Value[i];
        // Breaks go between lines and not after the last: "a" and "b" become "a\nb".
        if (i + 1 < Value.size()) {
            text += '\n';
        }
    }
    SetText(text);
}

void TMemo::BeginUpdate() {
    // Counted even without a view, for CreateWidget to pass on.
    ++FUpdating;
    if (FView != nullptr) {
        FView->BeginUpdate();
    }
}

void TMemo::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored, so the count never falls below 0.
    if (FUpdating == 0) {
        return;
    }
    --FUpdating;
    if (FView != nullptr) {
        FView->EndUpdate();
    }
}

void TMemo::SelectAll() {
    SetSel(0, QueryTextLength());
}

void TMemo::Format(int Format) {
    FDoc->Engine().Format(Format);
}

void TMemo::TakeImportBuffer(TMleBuffer& Buffer) {
    // Import and Export have no buffer parameter, so a buffer has to be given beforehand, here or
    // through SetImportExport.
    FDoc->Engine().TakeImportBuffer(Buffer);
}

void TMemo::SetImportExport(const char* Buffer, std::size_t Size) {
    FDoc->Engine().SetImportExport(Buffer, Size);
}

void TMemo::SetImportExport(char* Buffer, std::size_t Size) {
    FDoc->Engine().SetImportExport(Buffer, Size);
}

std::size_t TMemo::Import(IPT& Ipt, std::size_t Count) {
    return FDoc->Engine().Import(Ipt, Count);
}

std::size_t TMemo::Export(IPT& Ipt, std::size_t& Count) {
    // Ipt and Count are references, so the engine can hand back new values for the next call.
    return FDoc->Engine().Export(Ipt, Count);
}

IPT TMemo::QueryTextLength() const {
    return FDoc->Engine().QueryTextLength();
}

IPT TMemo::QueryFormatTextLength(IPT Start, IPT Count) const {
    return FDoc->Engine().QueryFormatTextLength(Start, Count);
}

bool TMemo::QueryChanged() const {
    return FDoc->Engine().QueryChanged();
}

void TMemo::SetChanged(bool Value) {
    FDoc->Engine().SetChanged(Value);
}

void TMemo::ResetUndo() {
    FDoc->Engine().ResetUndo();
}

bool TMemo::Undo() {
    return FDoc->Engine().Undo();
}

IPT TMemo::QuerySel(int Option) const {
    return FDoc->Engine().QuerySel(Option);
}

void TMemo::SetSel(IPT Anchor, IPT Cursor) {
    FDoc->Engine().SetSel(Anchor, Cursor);
}

IPT TMemo::LineFromChar(IPT Ipt) {
    // Asks the document, which has the wrap settings, whereas LineTexts goes through the engine's
    // own lines.
    return FDoc->LineFromChar(Ipt);
}

IPT TMemo::CharFromLine(IPT Line) {
    return FDoc->CharFromLine(Line);
}

bool TMemo::Search(unsigned Options, TMleSearch& Search) {
    return FDoc->Engine().Search(Options, Search);
}

bool TMemo::Insert(const std::string& Text) {
    return FDoc->Engine().Insert(Text);
}

void TMemo::Cut() {
    // The clipboard calls are static and work on the engine, so they need no view.
    TMemoView::Cut(FDoc->Engine());
}

void TMemo::Copy() {
    TMemoView::Copy(FDoc->Engine());
}

void TMemo::Paste() {
    TMemoView::Paste(FDoc->Engine());
}

IPT TMemo::CharCount(IPT Start, IPT End) const {
    return FDoc->Engine().CharCount(Start, End);
}

int TMemo::LineHeight() const {
    return FDoc->Metrics().LineHeight();
}
