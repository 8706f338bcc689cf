// Tests of class metadata: registry lookups, properties, references, events and fields.
#include "platform/core/TClass.h"

#include "platform/core/ClassRegistry.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// Each enumerator is paired below with its stored name. Reading ignores case, so ALCLIENT gives
// alClient, and writing uses the spelling of the table.
enum TAlign { alNone, alTop, alClient };
enum TOption { woFirst, woSecond, woThird };
constexpr std::array<TEnumIdent<TAlign>, 3> AlignIdents{
    {{alNone, "alNone"}, {alTop, "alTop"}, {alClient, "alClient"}}};
// Sets are written in this order, whatever order was read: [woThird, woFirst] comes back as
// [woFirst, woThird].
constexpr std::array<TEnumIdent<TOption>, 3> OptionIdents{
    {{woFirst, "woFirst"}, {woSecond, "woSecond"}, {woThird, "woThird"}}};
// The cast goes from unsigned to 64 bits, so the second value stays 2147483656 and does not turn
// negative.
constexpr std::array<TIntIdent, 2> ColorIdents{
    {{0x00FF0000, "clRed"}, {static_cast<std::int64_t>(0x80000008u), "clWindowText"}}};

// A component with one property of every kind the metadata helpers offer.
class TWidget : public TComponent {
public:
    // The macro declares ClassInfo; its body, with the table of properties and events, follows
    // after the class.
    QX_CLASS_INFO
    using TComponent::TComponent;

    int Width() const { return FWidth; }
    void SetWidth(int Value) { FWidth = Value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value) { FCaption = Value; }
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value) { FAlign = Value; }
    TSet<TOption> Options() const { return FOptions; }
    void SetOptions(TSet<TOption> Value) { FOptions = Value; }
    std::uint32_t Color() const { return FColor; }
    void SetColor(std::uint32_t Value) { FColor = Value; }
    std::vector<std::string> Items() const { return FItems; }
    void SetItems(std::vector<std::string> Value) { FItems = std::move(Value); }
    // A plain link to another widget: TWidget does not delete it.
    TWidget* Buddy() const { return FBuddy; }
    void SetBuddy(TWidget* Value) { FBuddy = Value; }

    // Empty until TEventInfo::Bind attaches a handler of the form.
    std::function<void(TObject*)> OnClick;
    // Has no accessor pair, so ClassInfo registers it through two lambdas.
    TFormFont Font;
    // Lets a test see that creation through the metadata runs SetupComponent exactly once.
    int SetupCount = 0;

protected:
    void SetupComponent() override { ++SetupCount; }

private:
    int FWidth = 0;
    bool FVisible = false;
    std::string FCaption;
    TAlign FAlign = alNone;
    TSet<TOption> FOptions;
    std::uint32_t FColor = 0;
    std::vector<std::string> FItems;
    TWidget* FBuddy = nullptr;
};

const TClass& TWidget::ClassInfo() {
    // Built on the first call, and its initializer calls the parent's ClassInfo, so the parent's
    // metadata exists first whatever the order of the source files. Later calls return the same
    // object, which is why the tests can compare classes by address.
    static const TClass info =
        TClassBuilder<TWidget>("TWidget", &TComponent::ClassInfo())
            .Property("Width", &TWidget::Width, &TWidget::SetWidth)
            .Property("Visible", &TWidget::Visible, &TWidget::SetVisible)
            .Property("Caption", &TWidget::Caption, &TWidget::SetCaption)
            .EnumProperty("Align", &TWidget::Align, &TWidget::SetAlign, AlignIdents)
            .SetProperty("Options", &TWidget::Options, &TWidget::SetOptions, OptionIdents)
            .ColorProperty("Color", &TWidget::Color, &TWidget::SetColor, ColorIdents)
            .Property("Items", &TWidget::Items, &TWidget::SetItems)
            .Property<TFormFont>(
                "Font", [](const TWidget& w) { return w.Font; },
                [](TWidget& w, const TFormFont& f) { w.Font = f; })
            .Reference("Buddy", &TWidget::Buddy, &TWidget::SetBuddy)
            .Event("OnClick", &TWidget::OnClick)
            .Build();
    return info;
}

// A descendant that hides its parent's Width and adds a property of its own.
class TBigWidget : public TWidget {
public:
    QX_CLASS_INFO
    using TWidget::TWidget;

    int Depth() const { return FDepth; }
    void SetDepth(int Value) { FDepth = Value; }

private:
    int FDepth = 0;
};

const TClass& TBigWidget::ClassInfo() {
    // Width is mapped to the accessors of Depth, which makes it a different property from the
    // parent's. The order matters to the lookup test: Depth becomes OwnProperties()[0] and Width
    // OwnProperties()[1].
    static const TClass info = TClassBuilder<TBigWidget>("TBigWidget", &TWidget::ClassInfo())
                                   .Property("Depth", &TBigWidget::Depth, &TBigWidget::SetDepth)
                                   .Property("Width", &TBigWidget::Depth, &TBigWidget::SetDepth)
                                   .Build();
    return info;
}

// A class that cannot be made from an owner alone.
class TAbstractWidget : public TComponent {
public:
    QX_CLASS_INFO
    TAbstractWidget(TComponent* AOwner, int) : TComponent(AOwner) {}
};

const TClass& TAbstractWidget::ClassInfo() {
    // The constructor needs an int besides the owner, so Build leaves the class without a factory:
    // CanCreate returns false and Create throws.
    static const TClass info =
        TClassBuilder<TAbstractWidget>("TAbstractWidget", &TComponent::ClassInfo()).Build();
    return info;
}

// A form with a handler table and a field for a stored widget.
class TTestForm : public TComponent {
public:
    QX_CLASS_INFO
    using TComponent::TComponent;

    // Keeps the sender, so a test can tell that the bound event reached this form with the right
    // argument.
    void ButtonOnClick(TObject* Sender) { Clicked.push_back(Sender); }
    // The additional int makes its signature unfit for OnClick; it is registered to test that
    // mismatch.
    void ButtonOnMove(TObject* /*Sender*/, int /*X*/) {}

    // Filled through the Field entry, by name and with a check of the component's class.
    TWidget* Button = nullptr;
    std::vector<TObject*> Clicked;
};

const TClass& TTestForm::ClassInfo() {
    static const TClass info = TClassBuilder<TTestForm>("TTestForm", &TComponent::ClassInfo())
                                   .Field("Button", &TTestForm::Button)
                                   .Handler("ButtonOnClick", &TTestForm::ButtonOnClick)
                                   .Handler("ButtonOnMove", &TTestForm::ButtonOnMove)
                                   .Build();
    return info;
}

// Goes the way of stored form data: the text is parsed into a TFormValue and the property converts
// that to its own type. A refused value leaves as an EConvertError for the caller to check.
void SetProp(TComponent& c, const std::string& name, const std::string& text) {
    const TPropertyInfo* info = c.ClassType().FindProperty(name);
    // In a helper a failed ASSERT returns from the helper alone; it still prevents the null
    // pointer from being used below.
    ASSERT_NE(info, nullptr) << name;
    info->Set(c, TFormValue::Parse(text));
}

// The property must exist, since the lookup result is used unchecked; ASSERT macros cannot be used
// in a function that returns a value.
std::string GetProp(const TComponent& c, const std::string& name) {
    return c.ClassType().FindProperty(name)->Get(c).ToText();
}

TEST(ClassRegistry, FindsRegisteredClassesWithoutRegardToCase) {
    // TWidget appears twice on purpose: registering the same class again is allowed.
    RegisterClasses({&TWidget::ClassInfo(), &TBigWidget::ClassInfo(), &TWidget::ClassInfo()});

    EXPECT_EQ(GetClass("TWidget"), &TWidget::ClassInfo());
    EXPECT_EQ(GetClass("tbigwidget"), &TBigWidget::ClassInfo());
    EXPECT_EQ(GetClass("TNoSuchWidget"), nullptr);
    // GetClass answers an unknown name with null, FindClass with an exception, so the latter can
    // return a reference.
    EXPECT_EQ(&FindClass("TWIDGET"), &TWidget::ClassInfo());
    try {
        FindClass("TNoSuchWidget");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Class TNoSuchWidget not found");
    }
}

TEST(ClassRegistry, RefusesAnotherClassUnderARegisteredName) {
    // A separate TClass object whose name differs from TWidget in case alone, so the clash also
    // proves that registration ignores case.
    static const TClass impostor = TClassBuilder<TWidget>("TWIDGET", nullptr).Build();
    // Registered here again so that the test also works when run alone.
    RegisterClasses({&TWidget::ClassInfo()});
    EXPECT_THROW(RegisterClasses({&impostor}), Exception);
    // The refused class must not have displaced the first one.
    EXPECT_EQ(GetClass("TWidget"), &TWidget::ClassInfo());
}

TEST(TClass, LooksUpThroughTheParentsWithoutRegardToCase) {
    const TClass& big = TBigWidget::ClassInfo();
    EXPECT_EQ(big.Parent(), &TWidget::ClassInfo());
    EXPECT_TRUE(big.InheritsFrom(TComponent::ClassInfo()));
    EXPECT_FALSE(TWidget::ClassInfo().InheritsFrom(big));

    // An inherited property is the parent's own record, not a copy, so the addresses are equal.
    EXPECT_EQ(big.FindProperty("caption"), TWidget::ClassInfo().FindProperty("Caption"));
    // The search starts at the class itself, so its own Width is found before the parent's.
    EXPECT_EQ(big.FindProperty("WIDTH"), &big.OwnProperties()[1]);
    EXPECT_EQ(big.FindProperty("Height"), nullptr);
    EXPECT_NE(big.FindEvent("onclick"), nullptr);
    EXPECT_EQ(big.FindEvent("OnDblClick"), nullptr);

    std::vector<std::string> names;
    for (const TPropertyInfo* p : big.Properties())
        names.push_back(p->Name);
    // Inherited properties come first. The redefined Width keeps the parent's place at the front
    // but points to the descendant's record, and Depth, which is new, goes to the end.
    const std::vector<std::string> expected{"Width", "Visible", "Caption", "Align", "Options",
                                            "Color", "Items",   "Font",    "Buddy", "Depth"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(big.Properties()[0], &big.OwnProperties()[1]);
}

TEST(TClass, CreatesSetUpInstancesAndRefusesClassesWithoutFactory) {
    TComponent owner(nullptr);
    TComponent* c = TBigWidget::ClassInfo().Create(&owner);

    // ASSERT, because the static_cast below is valid just when the object really is a TWidget.
    ASSERT_NE(dynamic_cast<TBigWidget*>(c), nullptr);
    EXPECT_EQ(c->Owner(), &owner);
    EXPECT_EQ(static_cast<TWidget*>(c)->SetupCount, 1);
    EXPECT_EQ(c->ClassName(), "TBigWidget");
    EXPECT_FALSE(TAbstractWidget::ClassInfo().CanCreate());
    EXPECT_THROW(TAbstractWidget::ClassInfo().Create(&owner), Exception);
}

TEST(TClass, SetsAndGetsPropertiesThroughFormValues) {
    struct TCase {
        const char* Property;
        const char* Stored;
        const char* Written;
    };
    // Stored is what is read, Written what comes back. Booleans and names take their standard
    // spelling, a color with a known name is written by that name, and others get eight hex
    // digits: 0x123456 becomes 0x00123456.
    const TCase cases[] = {
        {"Width", "42", "42"},
        {"Width", "-7", "-7"},
        {"Visible", "true", "True"},
        {"Visible", "False", "False"},
        {"Caption", "'It''s ~New\\tCtrl+N'", "'It''s ~New\\tCtrl+N'"},
        {"Align", "ALCLIENT", "alClient"},
        {"Options", "[woThird, woFirst]", "[woFirst, woThird]"},
        {"Options", "[]", "[]"},
        {"Color", "clWindowText", "clWindowText"},
        {"Color", "0x00ff0000", "clRed"},
        {"Color", "0x123456", "0x00123456"},
        {"Items", "('One', 'Two''s')", "('One', 'Two''s')"},
        {"Font", "'Helv' 8", "'Helv' 8"},
    };
    TWidget w(nullptr);
    for (const TCase& c : cases) {
        SetProp(w, c.Property, c.Stored);
        EXPECT_EQ(GetProp(w, c.Property), c.Written) << c.Property << " = " << c.Stored;
    }
    // Checks the text held by the widget itself: the doubled quote has become one, while the
    // backslash and t remain two characters.
    EXPECT_EQ(w.Caption(), "It's ~New\\tCtrl+N");
}

TEST(TClass, WrapsHexIntoSignedIntegers) {
    TWidget w(nullptr);
    // Hexadecimal may use all 32 bits and wraps, so 0xFFFFFFFF is -1. The same number in decimal
    // is out of range, and 0x100000000 needs a 33rd bit.
    SetProp(w, "Width", "0xFFFFFFFF");
    EXPECT_EQ(w.Width(), -1);
    EXPECT_THROW(SetProp(w, "Width", "4294967295"), EConvertError);
    EXPECT_THROW(SetProp(w, "Width", "0x100000000"), EConvertError);
}

TEST(TClass, RefusesValuesOfTheWrongKind) {
    struct TCase {
        const char* Property;
        const char* Stored;
        const char* Message;
    };
    // The messages repeat the offending value in its stored form, quotes included. For sets and
    // named values they give just the unknown name, such as woFourth.
    const TCase cases[] = {
        {"Width", "'abc'", "Expected an integer, found 'abc'"},
        {"Visible", "Yes", "Expected True or False, found Yes"},
        {"Visible", "1", "Expected an identifier, found 1"},
        {"Align", "alBottom", "Unknown value alBottom"},
        {"Options", "[woFirst, woFourth]", "Unknown value woFourth"},
        {"Color", "clBlue", "Unknown value clBlue"},
        {"Items", "'One'", "Expected a string list, found 'One'"},
        {"Font", "'Helv'", "Expected a font, found 'Helv'"},
    };
    TWidget w(nullptr);
    for (const TCase& c : cases) {
        try {
            SetProp(w, c.Property, c.Stored);
            // Reached when no exception came; the remaining cases still run.
            ADD_FAILURE() << c.Property << " = " << c.Stored;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
}

TEST(TClass, SetsReferencesToComponentsOfTheRightClass) {
    TComponent owner(nullptr);
    auto* a = CreateComponent<TWidget>(&owner);
    auto* b = CreateComponent<TWidget>(&owner);
    // A bare TComponent is not a TWidget, so Buddy must refuse it.
    auto* plain = new TComponent(&owner);
    plain->SetName("Plain");
    const TPropertyInfo* buddy = TWidget::ClassInfo().FindProperty("Buddy");
    // The kind marks a property that is set from a component pointer through SetReference, as
    // below.
    ASSERT_EQ(buddy->Kind, pkReference);

    buddy->SetReference(*a, b);
    EXPECT_EQ(a->Buddy(), b);
    EXPECT_EQ(buddy->GetReference(*a), b);
    EXPECT_THROW(buddy->SetReference(*a, plain), Exception);
    // Null is accepted and clears the link.
    buddy->SetReference(*a, nullptr);
    EXPECT_EQ(a->Buddy(), nullptr);
}

TEST(TClass, BindsEventsToTheFormsHandlersByName) {
    TTestForm form(nullptr);
    auto* button = CreateComponent<TWidget>(&form);
    const TEventInfo* onClick = TWidget::ClassInfo().FindEvent("OnClick");

    // The name is looked up in the form's handler table without regard to case, and the handler
    // found is tied to this form object.
    onClick->Bind(*button, form, "buttononclick");
    // Calling an empty std::function would throw, so the test stops here if nothing was bound.
    ASSERT_TRUE(button->OnClick);
    button->OnClick(button);
    EXPECT_EQ(form.Clicked, std::vector<TObject*>{button});

    try {
        onClick->Bind(*button, form, "NoSuchHandler");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "TTestForm has no handler NoSuchHandler");
    }
    try {
        // The name exists but the parameters differ, which must give another message than an
        // unknown name does.
        onClick->Bind(*button, form, "ButtonOnMove");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Handler ButtonOnMove does not fit the event OnClick");
    }
}

TEST(TClass, FillsFormFieldsWithComponentsOfTheRightClass) {
    TTestForm form(nullptr);
    // A descendant fits too: a TBigWidget may fill a field of type TWidget*.
    auto* button = CreateComponent<TBigWidget>(&form);
    auto* plain = new TComponent(&form);
    const TFieldInfo* field = TTestForm::ClassInfo().FindField("BUTTON");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(TTestForm::ClassInfo().FindField("Other"), nullptr);

    field->Set(form, button);
    EXPECT_EQ(form.Button, button);
    // The class is checked before the pointer is stored, as a bare TComponent in a TWidget* field
    // would be misused later.
    EXPECT_THROW(field->Set(form, plain), Exception);
}

} // namespace
