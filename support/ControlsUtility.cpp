// Form placement in the settings file, dialog scaling, the default font and the link cursor.
#include "support/ControlsUtility.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Conversions.h"
#include "platform/core/Exception.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TEdit.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TForm.h"
#include "platform/gui/TLabel.h"
#include "platform/gui/TScreen.h"
#include "platform/gui/TTabbedNotebook.h"
#include "platform/os/TAsciiIniFile.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Saves and restores a form's rectangle through the settings file, and resizes a dialog to suit
// the font it is shown in. Loading starts from the form's current placement, overlays the stored
// values, pushes the frame back onto a work area and only then applies it. Scaling measures an
// "M", turns it into two factors and walks down the control tree, with ScaleControl and
// ScaleChildren reaching each other. InitControlsUtility has to run before ScaleForm or
// ScaledForms, since both use the list it creates and FinalizeControlsUtility frees.
constexpr const char* MissingValue = "\n";

// Takes a scaled form out of the list when it is freed, so that a new form at the same
// address is scaled again.
class TScaledFormsList : public TComponent {
public:
    TScaledFormsList() : TComponent(nullptr) {}

    bool Contains(TForm* Form) const {
        return std::find(FForms.begin(), FForms.end(), Form) != FForms.end();
    }
    void Add(TForm* Form) {
        FForms.push_back(Form);
        // Asks for the opRemove notice that Notification waits for; without it a freed form's
        // pointer would stay in the list.
        FreeNotification(Form);
    }
    const std::vector<TForm*>& Forms() const { return FForms; }

    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove)
            std::erase(FForms, AComponent);
    }

private:
    std::vector<TForm*> FForms;
};

std::unique_ptr<TScaledFormsList> g_ScaledForms;
int g_LinkCursor = crDefault;

// The link pointer: a hand whose index finger points up, tip at (4, 30) from the lower left.
constexpr const char* LinkPointerXpm = R"(/* XPM */
static const char* LINKPOINTER[] = {
"32 32 3 1",
"  c None",
". c #000000",
"X c #FFFFFF",
"                                ",
"    ..                          ",
"   .XX.                         ",
"   .XX.                         ",
"   .XX.                         ",
"   .XX.                         ",
"   .XX.                         ",
"   .XX.                         ",
"   .XX.                         ",
"   .XX.                         ",
"   .XXX....                     ",
"   .XXX.XXX....                 ",
"   .XXX.XXX.XX.                 ",
"   .XXX.XXX.XXX....             ",
"   .XXX.XXX.XXX.XX.             ",
"   .XXX.XXX.XXX.XX.             ",
"   .XXX.XXX.XXX.XX.             ",
"...XXXX.XXX.XXX.XX.             ",
".XXXXXX.XXX.XXX.XX.             ",
".XXXXXXXXXXXXXXXXX.             ",
".XXXXXXXXXXXXXXXXX.             ",
".XXXXXXXXXXXXXXXXX.             ",
" ..XXXXXXXXXXXXXXX.             ",
"   .XXXXXXXXXXXXXX.             ",
"   .XXXXXXXXXXXXXX.             ",
"   .XXXXXXXXXXXXXX.             ",
"   ..XXXXXXXXXXXXX.             ",
"     .XXXXXXXXXXX.              ",
"     .XXXXXXXXXXX.              ",
"     .XXXXXXXXXXX.              ",
"     .............              ",
"                                "};
)";
// Counted from the lower left of the 32 x 32 image: row 30 is the second line from the top, where
// column 4 is the first black pixel of the fingertip.
constexpr int LinkPointerHotX = 4;
constexpr int LinkPointerHotY = 30;

std::string SectionOf(const TForm* Form) {
    return Form->Name();
}

bool HasPlacement(const TAsciiIniFile& IniFile, const std::string& Section) {
    for (const char* key : {"X", "Y", "Width", "Height", "Maximised"}) {
        // A line feed cannot be part of a value that sits on one line, so getting it back means
        // the key is absent; a key with an empty value still counts as present. One key of the
        // five is enough.
        if (IniFile.ReadString(Section, key, MissingValue) != MissingValue)
            return true;
    }
    return false;
}

int ReadWord(const TAsciiIniFile& IniFile, const std::string& Section, const char* Key,
             int Default) {
    return RestoreWord(IniFile.ReadInteger(Section, Key, Default));
}

// The window system keeps a maximised frame over the whole screen (or its parent's client);
// only the rectangle it returns to changes.
void PlaceMaximised(TForm* Form, int X, int Y, int W, int H) {
    Form->SetRestoreBounds(RestoreWord(X), RestoreWord(Y), RestoreWord(W), RestoreWord(H));
}

// A frame's border may hang off a screen's edge by this much, as a maximised one does.
constexpr int OffScreenSlack = 8;

bool Contains(const TRect& Area, long long X, long long Y) {
    return X >= Area.Left - OffScreenSlack && X <= Area.Right + OffScreenSlack &&
           Y >= Area.Bottom - OffScreenSlack && Y <= Area.Top + OffScreenSlack;
}

bool OnSomeArea(const std::vector<TRect>& Areas, long long X, long long Y) {
    // Each call tests one point, so the corners of a frame that spans two monitors may lie on
    // different areas.
    return std::any_of(Areas.begin(), Areas.end(),
                       [X, Y](const TRect& Area) { return Contains(Area, X, Y); });
}

long long Overlap(const TRect& Area, int X, int Y, int W, int H) {
    // Edges are inclusive, so this is last column minus first: an area ending at 99 and a frame at
    // X = 90 with W = 20 give 99 - 90 = 9, which stands for 10 columns. Zero means one shared
    // column, and a negative value none.
    const long long width = std::min<long long>(Area.Right, X + W - 1LL) - std::max(Area.Left, X);
    const long long height = std::min<long long>(Area.Top, Y + H - 1LL) - std::max(Area.Bottom, Y);
    return width < 0 || height < 0 ? 0 : (width + 1) * (height + 1);
}

int Scaled(int Value, double Factor) {
    return static_cast<int>(std::lround(Value * Factor));
}

void ScaleChildren(TControl* Control, double XFactor, double YFactor);

void ScaleContents(TControl* Control, double XFactor, double YFactor) {
    if (Control->ComponentState().Contains(csDetail))
        return;
    if (Control->ComponentState().Contains(csAcceptsControls))
        ScaleChildren(Control, XFactor, YFactor);
}

void ScaleChildren(TControl* Control, double XFactor, double YFactor) {
    const bool inNotebook = dynamic_cast<TTabbedNotebook*>(Control) != nullptr;
    for (std::size_t i = 0; i < Control->ControlCount(); ++i) {
        TControl* child = Control->Controls(i);
        if (inNotebook && dynamic_cast<TTabSet*>(child) != nullptr)
            continue;
        if ((inNotebook && dynamic_cast<TNoteBook*>(child) != nullptr) ||
            dynamic_cast<TPage*>(child) != nullptr) {
            // The notebook's inner page holder and the pages themselves keep their own bounds;
            // only what lies on them is scaled.
            ScaleChildren(child, XFactor, YFactor);
            continue;
        }
        ScaleControl(child, true, XFactor, YFactor);
    }
}

// The multi-column list box of the custom controls publishes its header's height.
void ScaleHeaderHeight(TControl* Control, double YFactor) {
    // Looked up by name, so this code needs no header of that control; when the class is not
    // registered there is nothing to adjust.
    const TClass* listBox = GetClass("TMultiColumnListBox");
    if (listBox == nullptr || !Control->ClassType().InheritsFrom(*listBox))
        return;
    const TPropertyInfo* headerHeight = Control->ClassType().FindProperty("HeaderHeight");
    if (headerHeight == nullptr)
        return;
    const auto height = static_cast<int>(headerHeight->Get(*Control).AsInteger());
    headerHeight->Set(*Control, TFormValue::Integer(Scaled(height, YFactor)));
}

TFont* OverrideFont() {
    const char* name = std::getenv("QVK_OVERRIDE_FONT_NAME");
    if (name == nullptr || *name == '\0' || Screen == nullptr)
        return nullptr;
    const char* size = std::getenv("QVK_OVERRIDE_FONT_SIZE");
    try {
        // A size that does not convert raises an Exception, and GetNiceDefaultFont then goes on to
        // its usual fonts.
        return Screen->GetFontFromPointSize(name, StrToInt(size != nullptr ? size : ""));
    } catch (const Exception&) {
        return nullptr;
    }
}

TSize TextExtentOfM(TForm* Form) {
    TBitmap bitmap(1, 1);
    TFont* font = Form->Font();
    if (font == nullptr && Screen != nullptr)
        font = Screen->SystemDefaultFont();
    bitmap.Canvas().SetFont(font);
    return bitmap.Canvas().TextExtent("M");
}

} // namespace

int RestoreWord(long Value) {
    // Keeps the low 16 bits and reads them as signed: 40000 becomes 40000 - 65536 = -25536, while
    // values from -32768 to 32767 pass unchanged.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(Value & 0xFFFF));
}

void SmartGetWindowPos(TForm* Form, int& X, int& Y, int& W, int& H, bool& Maximised) {
    X = Form->Left();
    Y = Form->Bottom();
    W = Form->Width();
    H = Form->Height();
    Maximised = Form->WindowState() == wsMaximized;
    // Without a window there is no restore rectangle to ask for, so the form's own bounds stand,
    // even for a form set to open maximised.
    if (!Form->HandleAllocated() || Form->WindowState() == wsNormal)
        return;
    Form->GetRestoreBounds(X, Y, W, H);
    X = RestoreWord(X);
    Y = RestoreWord(Y);
    W = RestoreWord(W);
    H = RestoreWord(H);
}

void SmartSetWindowPos(TForm* Form, int X, int Y, int W, int H, bool Maximised) {
    // Maximised is not looked at on this path: a window that is already maximised stays so and
    // just gets a new rectangle to return to.
    if (Form->HandleAllocated() && Form->WindowState() == wsMaximized) {
        PlaceMaximised(Form, X, Y, W, H);
        return;
    }
    // The bounds go in before the state changes, so that they become the rectangle the window
    // returns to after being maximised.
    Form->SetBounds(X, Y, W, H);
    if (Maximised)
        Form->SetWindowState(wsMaximized);
}

void KeepOnScreen(int& X, int& Y, int& W, int& H, const std::vector<TRect>& WorkAreas) {
    if (WorkAreas.empty())
        return;
    // The sums are made in long long so that a large X plus W cannot overflow int, and a size
    // below 1 is tested as one pixel.
    const long long right = X + std::max(W, 1) - 1LL;
    const long long top = Y + std::max(H, 1) - 1LL;
    if (OnSomeArea(WorkAreas, X, Y) && OnSomeArea(WorkAreas, right, Y) &&
        OnSomeArea(WorkAreas, X, top) && OnSomeArea(WorkAreas, right, top))
        return;
    const TRect* area = &WorkAreas.front();
    long long best = 0;
    for (const TRect& candidate : WorkAreas) {
        const long long overlap = Overlap(candidate, X, Y, W, H);
        // Strictly greater, so a tie goes to the earlier area, and a frame that overlaps nothing
        // ends up on the first one.
        if (overlap > best) {
            best = overlap;
            area = &candidate;
        }
    }
    // Shrinking comes before moving, since std::clamp needs its lower bound not above its upper
    // one. On an area from 0 to 1023, a frame at X = 1000 with W = 400 would end at 1399, so X
    // becomes 1023 + 1 - 400 = 624.
    W = std::min(W, area->Width());
    H = std::min(H, area->Height());
    X = std::clamp(X, area->Left, area->Right + 1 - W);
    Y = std::clamp(Y, area->Bottom, area->Top + 1 - H);
}

void SaveFormSizePosition(TForm* Form, TAsciiIniFile* IniFile) {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool maximised = false;
    SmartGetWindowPos(Form, x, y, w, h, maximised);
    const std::string section = SectionOf(Form);
    IniFile->WriteInteger(section, "X", x);
    IniFile->WriteInteger(section, "Y", y);
    IniFile->WriteInteger(section, "Width", w);
    IniFile->WriteInteger(section, "Height", h);
    IniFile->WriteBool(section, "Maximised", maximised);
}

void LoadFormSizePosition(TForm* Form, TAsciiIniFile* IniFile) {
    const std::string section = SectionOf(Form);
    if (!HasPlacement(*IniFile, section))
        return;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool maximised = false;
    SmartGetWindowPos(Form, x, y, w, h, maximised);
    x = ReadWord(*IniFile, section, "X", x);
    y = ReadWord(*IniFile, section, "Y", y);
    w = ReadWord(*IniFile, section, "Width", w);
    h = ReadWord(*IniFile, section, "Height", h);
    maximised = IniFile->ReadBool(section, "Maximised", maximised);
    if (Screen != nullptr)
        KeepOnScreen(x, y, w, h, Screen->WorkAreas());
    SmartSetWindowPos(Form, x, y, w, h, maximised);
}

double AdjustFactor(double F) {
    // Reductions are applied in full. Growth below 1.2 is dropped and larger growth loses 0.2, so
    // the two ranges meet at 1.0 without a jump: 1.1 gives 1.0, 1.5 gives 1.3.
    if (F <= 1.0)
        return F;
    if (F < 1.2)
        return 1.0;
    return F - 0.2;
}

void ScaleFactors(int FontWidth, int FontHeight, int OriginalFontWidth, int OriginalFontHeight,
                  double& XFactor, double& YFactor) {
    // The original sizes must not be zero. An "M" 22 wide against 11 gives 2.0, tempered to 1.8.
    XFactor = AdjustFactor(static_cast<double>(FontWidth) / OriginalFontWidth);
    YFactor = AdjustFactor(static_cast<double>(FontHeight) / OriginalFontHeight);
}

void ScaleForm(TForm* Form, int OriginalFontWidth, int OriginalFontHeight) {
    assert(g_ScaledForms != nullptr);
    if (g_ScaledForms->Contains(Form))
        return;
    // Entered before measuring, so a form whose factors both come out as 1 also counts as done and
    // is not scaled after a later font change.
    g_ScaledForms->Add(Form);
    const TSize m = TextExtentOfM(Form);
    double xFactor = 1.0;
    double yFactor = 1.0;
    ScaleFactors(m.cx, m.cy, OriginalFontWidth, OriginalFontHeight, xFactor, yFactor);
    if (xFactor == 1.0 && yFactor == 1.0)
        return;
    // The form itself stays where it was placed; its children are moved as well as resized.
    ScaleControl(Form, false, xFactor, yFactor);
}

void ScaleControl(TControl* Control, bool ScalePosition, double XFactor, double YFactor) {
    const auto* label = dynamic_cast<TLabel*>(Control);
    const auto* edit = dynamic_cast<TEdit*>(Control);
    // An auto-sizing label is skipped entirely and an auto-sizing edit keeps its height, as those
    // sizes follow from the font; the edit's width is still scaled.
    if (label == nullptr || !label->AutoSize()) {
        Control->SetClientWidth(Scaled(Control->ClientWidth(), XFactor));
        if (edit == nullptr || !edit->AutoSize())
            Control->SetClientHeight(Scaled(Control->ClientHeight(), YFactor));
    }
    if (ScalePosition) {
        Control->SetLeft(Scaled(Control->Left(), XFactor));
        Control->SetBottom(Scaled(Control->Bottom(), YFactor));
    }
    if (auto* notebook = dynamic_cast<TTabbedNotebook*>(Control))
        notebook->SetTabHeight(Scaled(notebook->TabHeight(), YFactor));
    ScaleHeaderHeight(Control, YFactor);
    ScaleContents(Control, XFactor, YFactor);
}

const std::vector<TForm*>& ScaledForms() {
    assert(g_ScaledForms != nullptr);
    return g_ScaledForms->Forms();
}

TFont* GetNiceDefaultFont() {
    if (TFont* font = OverrideFont())
        return font;
    if (Screen == nullptr)
        return nullptr;
    if (TFont* font = Screen->GetFontFromPointSize("WarpSans", 9))
        return font;
    if (TFont* font = Screen->GetFontFromPointSize("Helv", 8))
        return font;
    return Screen->SystemDefaultFont();
}

int GetLinkCursor() {
    return g_LinkCursor;
}

THourglass::THourglass() {
    Screen->SetCursor(crHourGlass);
}

THourglass::~THourglass() {
    Screen->SetCursor(crDefault);
}

void InitControlsUtility() {
    g_ScaledForms = std::make_unique<TScaledFormsList>();
    TBitmap pointer;
    const std::string image = LinkPointerXpm;
    // With no Screen, or an image that does not load, g_LinkCursor stays crDefault.
    if (Screen != nullptr && pointer.LoadFromData(image.data(), image.size()))
        g_LinkCursor = Screen->AddCursor(pointer, LinkPointerHotX, LinkPointerHotY);
}

void FinalizeControlsUtility() {
    g_ScaledForms.reset();
}
