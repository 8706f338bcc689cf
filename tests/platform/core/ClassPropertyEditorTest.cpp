// The designer's side: class property editors found along the property class's parents, run
// on a component's object, and a live component written back as stored form data.
#include "platform/core/ClassPropertyEditor.h"
#include "platform/core/ComponentWriter.h"
#include "platform/core/TCollection.h"
#include "platform/core/TResourceStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class TItem : public TCollectionItem {};

// A collection class of its own, below TCollection.
class TItems : public TCollection {
public:
    TItems() : TCollection(CollectionItemClass<TItem>) {}
    static const TClass& ClassInfo() {
        // The parent given here is the link by which an editor registered for TCollection is found
        // for TItems.
        static const TClass Info("TItems", &TCollection::ClassInfo(), {}, {}, {}, {}, {});
        return Info;
    }
};

// A component with a value, a reference, a class property and a resource.
class TGadget : public TComponent {
public:
    QX_CLASS_INFO
    using TComponent::TComponent;
    int Size() const { return FSize; }
    void SetSize(int Value) { FSize = Value; }
    TGadget* Buddy() const { return FBuddy; }
    void SetBuddy(TGadget* Value) { FBuddy = Value; }
    TItems& Items() { return FItems; }
    // The base class writes first, and if it fails the && skips this entry and passes the failure
    // on. The entry is a single byte, the number of items.
    bool WriteSCUResource(TResourceStream& Stream) override {
        const std::uint8_t count = static_cast<std::uint8_t>(FItems.Count());
        return TComponent::WriteSCUResource(Stream) &&
               Stream.NewResourceEntry("rnItems", &count, 1);
    }

private:
    // A fresh gadget has this value, so a size of 3 is left out of the stored form.
    int FSize = 3;
    TGadget* FBuddy = nullptr;
    TItems FItems;
};

const TClass& TGadget::ClassInfo() {
    // Built once, on the first call. Items has a getter but no setter, as its object belongs to
    // the gadget and is edited in place.
    static const TClass Info = TClassBuilder<TGadget>("TGadget", &TComponent::ClassInfo())
                                   .Property("Size", &TGadget::Size, &TGadget::SetSize)
                                   .Reference("Buddy", &TGadget::Buddy, &TGadget::SetBuddy)
                                   .ClassProperty("Items", TItems::ClassInfo(), &TGadget::Items)
                                   .Build();
    return Info;
}

// Records what it was given and answers Result.
class TRecordingEditor : public TClassPropertyEditor {
public:
    // Shared by all instances, because the factories make the editors and the test never holds one
    // to ask.
    static inline std::vector<std::string> Log;
    explicit TRecordingEditor(std::string Name) : FName(std::move(Name)) {}
    // The " items" suffix shows that the editor received the gadget's own collection object. The
    // reference is left as it came, and the answer is peOk every time.
    TClassPropertyEditorReturn Execute(TPersistent*& ClassToEdit) override {
        Log.push_back(FName + (dynamic_cast<TItems*>(ClassToEdit) != nullptr ? " items" : ""));
        return peOk;
    }

private:
    std::string FName;
};

TEST(ClassPropertyEditorTest, TheEditorOfTheNearestRegisteredClassEdits) {
    // This has to come before the registrations below, since either of them would make the search
    // succeed.
    EXPECT_EQ(FindClassPropertyEditor(TItems::ClassInfo()), nullptr);
    // Registered for the parent class only, so the first edit must climb from TItems to
    // TCollection.
    AddClassPropertyEditor(TCollection::ClassInfo(),
                           [] { return std::make_unique<TRecordingEditor>("collection"); });
    TGadget gadget(nullptr);
    TRecordingEditor::Log.clear();
    // The lower-case name also shows that properties are found regardless of case.
    EXPECT_EQ(EditClassProperty(gadget, "items"), peOk);
    // Editing puts the component into the design state, and it stays there afterwards.
    EXPECT_TRUE(gadget.ComponentState().Contains(csDesigning));
    // From here both classes have an editor, and the one for TItems wins because the search starts
    // at the property's own class.
    AddClassPropertyEditor(TItems::ClassInfo(),
                           [] { return std::make_unique<TRecordingEditor>("items"); });
    EXPECT_EQ(EditClassProperty(gadget, "Items"), peOk);
    // Size exists but is no class property. It gets the same answer as an unknown name, and
    // neither call adds to the log.
    EXPECT_EQ(EditClassProperty(gadget, "Size"), peNoEditor);
    EXPECT_EQ(EditClassProperty(gadget, "Missing"), peNoEditor);
    EXPECT_EQ(TRecordingEditor::Log, (std::vector<std::string>{"collection items", "items items"}));
}

TEST(ClassPropertyEditorTest, ALiveComponentIsWrittenWithWhatDiffersFromAFreshOne) {
    TGadget owner(nullptr);
    auto* gadget = CreateComponent<TGadget>(&owner);
    gadget->SetName("Gadget");
    auto* other = CreateComponent<TGadget>(&owner);
    // The name matters, because a reference is stored as the name of the component it points to.
    other->SetName("Other");
    // Size, Buddy and Items still match a fresh gadget and are left out. The resource is written
    // regardless, here with a count of 0.
    EXPECT_EQ(StoredFormText(*gadget), "SCU01\nobject Gadget: TGadget\n"
                                       "  resource rnItems = hex '00'\n"
                                       "end\n");
    gadget->SetSize(7);
    gadget->SetBuddy(other);
    gadget->Items().Add();
    const TFormObject object = StoredObjectOf(*gadget);
    // Size and Buddy are the two, in the order they were declared. The added item shows up only in
    // the resource, whose byte is now 1.
    ASSERT_EQ(object.Properties.size(), 2u);
    EXPECT_EQ(object.Properties[0].Name, "Size");
    EXPECT_EQ(object.Properties[0].Value, TFormValue::Integer(7));
    EXPECT_EQ(object.Properties[1].Value, TFormValue::Identifier("Other"));
    ASSERT_EQ(object.Resources.size(), 1u);
    EXPECT_EQ(object.Resources[0].Data, std::vector<std::uint8_t>{1});
}

} // namespace
