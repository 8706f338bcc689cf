// The editor's font dialog: the screen's families, their styles and sizes, the attributes,
// and a sample in the font being built.
#pragma once

#include "platform/gui/TDialog.h"
#include "platform/gui/TFont.h"

#include <array>
#include <cstdint>
#include <string>

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TListBox;

// The point sizes offered for an outline font.
extern const std::array<std::int32_t, 12> StandardOutlineSizes;

// Whether s ends with endStr, the letters a to z compared without regard to case.
bool StringAtEnd(const std::string& endStr, const std::string& s);
// S without its last count characters.
std::string StringLeftWithout(const std::string& S, int count);
// Removes SearchString from the end of s, then trims s; false when s does not end with it.
bool RemoveIfMatchAtEnd(std::string& s, const std::string& SearchString);
// Trims FaceName and takes the style words Italic, Oblique, Bold and Normal from its end, each
// once, in this order.
void RemoveStyleNames(std::string& FaceName);
// The family under which the dialog lists Font.
std::string GetFontFamilyName(const TFont* Font);
// The style under which the dialog lists Font within its family.
std::string GetFontStyleName(const TFont* Font);
// The order of two sizes held as list items, compared as unsigned 32-bit numbers.
std::int32_t LongintListCompare(void* Item1, void* Item2);

// A modal dialog that builds its controls in code. Set AllowSimulations and the font to
// start from before Execute; after Execute returned true, EditFont is the chosen font.
class TCustomFontDialog : public TDialog {
public:
    QX_CLASS_INFO
    explicit TCustomFontDialog(TComponent* AOwner) : TDialog(AOwner) {}
    ~TCustomFontDialog() override;

    TFont* EditFont() const { return FEditFont; }
    // Nil stands for the screen's system default font.
    void SetEditFont(TFont* NewFont);
    bool AllowSimulations() const { return FAllowSimulations; }
    void SetAllowSimulations(bool Value) { FAllowSimulations = Value; }

protected:
    void SetupComponent() override;
    void Resize() override;
    void SetupShow() override;

private:
    void CreateControls();
    void FillNameList();
    void LayoutControls();
    void SelectFont();
    void SetFaceName(const std::string& s);
    void SetPointSize(std::int32_t Value);
    void SetAttributes(TFontAttributes NewValue);
    TFontAttributes GetAttributes() const;
    std::int32_t GetPointSize() const;
    TFont* GetStyleFont() const;
    void InsertStyles();
    void InsertSizes();
    void SetStyleName(const std::string& s);

    void OnSelectFace(TObject* Sender, int Index);
    void OnSelectStyle(TObject* Sender, int Index);
    void OnStyleChanged(TObject* Sender);
    void OnSetSize(TObject* Sender);
    void OnSizeClick(TObject* Sender, int Index);

    TListBox* FNameList = nullptr;
    TLabel* FNameLabel = nullptr;
    TComboBox* FSizeCombo = nullptr;
    TLabel* FSizeLabel = nullptr;
    TLabel* FStyleLabel = nullptr;
    TListBox* FStyleListbox = nullptr;
    TEdit* FExampleText = nullptr;
    TCheckBox* FItalicCheck = nullptr;
    TCheckBox* FBoldCheck = nullptr;
    TCheckBox* FOutlineCheck = nullptr;
    TCheckBox* FUnderscoreCheck = nullptr;
    TCheckBox* FStrikeOutCheck = nullptr;
    TLabel* FActualFaceLabel = nullptr;
    TButton* FOKButton = nullptr;
    TButton* FCancelButton = nullptr;
    TFont* FEditFont = nullptr;
    bool FAllowSimulations = false;
    bool FUpdating = false;
    bool FFontLoadRequired = false;
};

// Registers the dialog's class, so that stored forms can name it.
void InitCustomFontDialog();
