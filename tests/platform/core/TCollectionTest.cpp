// Tests of collections: ownership, order, change notification, update brackets and Assign.
#include "platform/core/TCollection.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An item with one value that signals its changes like a header section.
class TValueItem : public TCollectionItem {
public:
    // Counts the living items over all tests in the program, so a test that relies on it first
    // sets it to 0.
    static int Alive;

    TValueItem() { ++Alive; }
    ~TValueItem() override { --Alive; }

    int Value() const { return FValue; }
    void SetValue(int Value) {
        FValue = Value;
        // False reports this item alone, so Update receives the item.
        Changed(false);
    }
    void SetValueOfAll(int Value) {
        FValue = Value;
        // True reports a change that concerns the whole collection, so Update receives nullptr.
        Changed(true);
    }
    void Assign(TPersistent* Source) override {
        // The cast gives null for a source of another class, and the base class then refuses it
        // with EConvertError.
        auto* const Other = dynamic_cast<TValueItem*>(Source);
        if (Other == nullptr) {
            TCollectionItem::Assign(Source);
            return;
        }
        // Copying goes through SetValue and therefore signals a change like any other.
        SetValue(Other->FValue);
    }

private:
    int FValue = 0;
};

int TValueItem::Alive = 0;

// Records every notification: the item's value, or "all" for nullptr.
class TRecordingCollection : public TCollection {
public:
    // The item class tells Add and Insert what to create; the static_casts in this class rely on
    // the items being TValueItem.
    TRecordingCollection() : TCollection(CollectionItemClass<TValueItem>) {}

    std::vector<std::string> Calls;

    void Update(TCollectionItem* Item) override {
        Calls.push_back(Item == nullptr ? "all"
                                        : std::to_string(static_cast<TValueItem*>(Item)->Value()));
    }
    TValueItem* Item(int Index) const { return static_cast<TValueItem*>(Items(Index)); }
    // Outside a bracket this records two calls, "all" for the insertion and then the value, which
    // is why tests clear Calls after filling a collection.
    TValueItem* AddValue(int Value) {
        auto* const Item = static_cast<TValueItem*>(Add());
        Item->SetValue(Value);
        return Item;
    }
    std::vector<int> Values() const {
        std::vector<int> Result;
        for (int I = 0; I < Count(); ++I) {
            Result.push_back(Item(I)->Value());
        }
        return Result;
    }
};

using Calls = std::vector<std::string>;

} // namespace

TEST(TCollection, ReportsItemChangesAndInsertionsOutsideABracket) {
    TRecordingCollection Collection;
    TValueItem* const Item = static_cast<TValueItem*>(Collection.Add());
    Item->SetValue(5);
    Item->SetValueOfAll(6);
    // Add gives "all", SetValue(5) gives "5" and SetValueOfAll(6) gives "all" again.
    EXPECT_EQ(Collection.Calls, (Calls{"all", "5", "all"}));
    EXPECT_EQ(Item->Collection(), &Collection);
    EXPECT_EQ(Item->Index(), 0);
}

TEST(TCollection, ReportsOnceWithNoItemWhenTheOutermostBracketEnds) {
    TRecordingCollection Collection;
    Collection.AddValue(1);
    Collection.Calls.clear();

    // Brackets nest by count: 1, 2, back to 1 at the inner end, then 0, where the single report is
    // made. Meanwhile the values go from {1} to {2}, {2, 3} and, after Delete(0), {3}.
    Collection.BeginUpdate();
    Collection.Item(0)->SetValue(2);
    Collection.BeginUpdate();
    Collection.AddValue(3);
    Collection.Delete(0);
    Collection.EndUpdate();
    EXPECT_TRUE(Collection.Calls.empty()) << "the inner bracket's end reports nothing";
    Collection.EndUpdate();
    EXPECT_EQ(Collection.Calls, (Calls{"all"}));
    EXPECT_EQ(Collection.Values(), (std::vector<int>{3}));
    EXPECT_EQ(Collection.UpdateCount(), 0);
}

TEST(TCollection, OwnsItemsAndFreeingAnItemRemovesIt) {
    TValueItem::Alive = 0;
    {
        TRecordingCollection Collection;
        Collection.AddValue(1);
        TValueItem* const Middle = Collection.AddValue(2);
        Collection.AddValue(3);
        Collection.Calls.clear();
        // An item takes itself out of its collection when destroyed, so the collection keeps no
        // dangling pointer and does not free it twice.
        delete Middle;
        EXPECT_EQ(Collection.Values(), (std::vector<int>{1, 3}));
        EXPECT_EQ(Collection.Calls, (Calls{"all"}));
        EXPECT_EQ(TValueItem::Alive, 2);

        Collection.Calls.clear();
        Collection.Clear();
        EXPECT_EQ(Collection.Count(), 0);
        EXPECT_EQ(Collection.Calls, (Calls{"all"}));
        Collection.Clear();
        EXPECT_EQ(Collection.Calls, (Calls{"all"}))
            << "clearing an empty collection reports nothing";

        // Gives the destructor at the end of the block two items to free.
        Collection.AddValue(4);
        Collection.AddValue(5);
    }
    EXPECT_EQ(TValueItem::Alive, 0) << "the collection frees its items";
}

TEST(TCollection, InsertIndexAndMoving) {
    TRecordingCollection Collection;
    Collection.AddValue(1);
    Collection.AddValue(3);
    static_cast<TValueItem*>(Collection.Insert(1))->SetValue(2);
    EXPECT_EQ(Collection.Values(), (std::vector<int>{1, 2, 3}));

    Collection.Calls.clear();
    // The index is the item's final place: moving the 3 from 2 to 0 turns {1, 2, 3} into {3, 1,
    // 2}, and moving it on to 1 gives {1, 3, 2}.
    Collection.Item(2)->SetIndex(0);
    EXPECT_EQ(Collection.Values(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(Collection.Calls, (Calls{"all"}));
    Collection.Item(0)->SetIndex(1);
    EXPECT_EQ(Collection.Values(), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(Collection.Item(2)->Index(), 2);

    // With three items, an index for moving or reading ends at 2, while Insert also takes 3, the
    // place after the last, and fails from 4. A refused call changes nothing.
    EXPECT_THROW(Collection.Item(0)->SetIndex(3), EListError);
    EXPECT_THROW(Collection.Items(3), EListError);
    EXPECT_THROW(Collection.Delete(-1), EListError);
    EXPECT_THROW(Collection.Insert(4), EListError);
    EXPECT_EQ(Collection.Values(), (std::vector<int>{1, 3, 2}));
}

TEST(TCollection, ItemsMoveBetweenCollections) {
    TRecordingCollection From, To;
    TValueItem* const Item = From.AddValue(7);
    From.Calls.clear();
    // Moving hands over ownership and reports once to each of the two collections.
    Item->SetCollection(&To);
    EXPECT_EQ(From.Count(), 0);
    EXPECT_EQ(To.Values(), (std::vector<int>{7}));
    EXPECT_EQ(From.Calls, (Calls{"all"}));
    EXPECT_EQ(To.Calls, (Calls{"all"}));

    // Detached, the item has index -1 and no owner, so the test has to delete it. Changing its
    // value must work without a collection to notify.
    Item->SetCollection(nullptr);
    EXPECT_EQ(Item->Index(), -1);
    Item->SetValue(8);
    delete Item;
    EXPECT_EQ(To.Count(), 0);
}

TEST(TCollection, AssignReplacesItemsWithCopiesAndReportsOnce) {
    TRecordingCollection Source;
    Source.AddValue(10);
    Source.AddValue(20);
    TRecordingCollection Target;
    Target.AddValue(1);
    Target.Calls.clear();

    // Removing the old items and adding the copies happens within one update bracket, hence the
    // single "all".
    Target.Assign(&Source);
    EXPECT_EQ(Target.Values(), (std::vector<int>{10, 20}));
    EXPECT_NE(Target.Items(0), Source.Items(0));
    EXPECT_EQ(Target.Calls, (Calls{"all"}));

    // Clearing the target first would destroy the source here, so assigning to itself needs
    // separate treatment.
    Target.Assign(&Target);
    EXPECT_EQ(Target.Values(), (std::vector<int>{10, 20})) << "assigning to itself keeps the items";

    TRecordingCollection Empty;
    Target.Assign(&Empty);
    EXPECT_EQ(Target.Count(), 0);

    // A persistent object, but not a collection, so Assign refuses it and must leave no bracket
    // open.
    TValueItem Foreign;
    EXPECT_THROW(Target.Assign(&Foreign), EConvertError);
    EXPECT_EQ(Target.UpdateCount(), 0);
}

TEST(TCollection, AssignEndsItsBracketWhenAnItemRefuses) {
    // Has no Assign of its own and is not a TValueItem, so the copy made in Target refuses it
    // through the base class.
    class TRefusingItem : public TCollectionItem {};
    TCollection Source(CollectionItemClass<TRefusingItem>);
    Source.Add();
    TRecordingCollection Target;
    Target.AddValue(1);
    Target.Calls.clear();
    EXPECT_THROW(Target.Assign(&Source), EConvertError);
    // The count must return to 0 even though an exception left Assign midway, or Target would stay
    // silent from then on.
    EXPECT_EQ(Target.UpdateCount(), 0);
    EXPECT_EQ(Target.Calls, (Calls{"all"}));
}
