// Tests of the string list: sorting, duplicates, objects, search, text and index errors.
#include "platform/core/TStringList.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Exercises TStringList in sorted and unsorted form, with objects attached to its strings. Entries
// copies a list out for comparison, and SortedList builds a sorted one with a chosen duplicate
// mode. Sorting decides much of the behaviour: it fixes where Add places a string, brings the
// duplicate mode into force and forbids writes at a given index. TTag objects are told apart by
// address alone.
class TTag : public TObject {};

std::vector<std::string> Entries(const TStrings& List) {
    std::vector<std::string> Result;
    for (int I = 0; I < List.Count(); ++I) {
        Result.push_back(List.Strings(I));
    }
    return Result;
}

// The caller owns the result; the tests wrap it in a unique_ptr.
TStringList* SortedList(TDuplicates Duplicates) {
    auto* List = new TStringList;
    List->SetSorted(true);
    List->SetDuplicates(Duplicates);
    return List;
}

} // namespace

TEST(TStringList, SortsByBytesSoCapitalsComeFirst) {
    TStringList List;
    List.SetSorted(true);
    for (const char* S : {"b", "B", "a", "\xC3\xA9", "A", "ab", ""}) {
        List.Add(S);
    }
    // Bytes must compare as unsigned: 0xC3 is 195 and sorts after "b" (98), while as a signed char
    // it would be negative and come near the front.
    EXPECT_EQ(Entries(List), (std::vector<std::string>{"", "A", "B", "a", "ab", "b", "\xC3\xA9"}));
}

TEST(TStringList, DuplicatesInEachMode) {
    // The tags live on the stack and outlast the lists below, so a list must not delete the
    // objects it holds.
    TTag First, Second;
    {
        std::unique_ptr<TStringList> List(SortedList(dupAccept));
        List->AddObject("K", &First);
        List->Add("A");
        List->AddObject("K", &Second);
        List->Add("Z");
        EXPECT_EQ(Entries(*List), (std::vector<std::string>{"A", "K", "K", "Z"}));
        EXPECT_EQ(List->Objects(1), &First) << "an accepted duplicate goes after the first";
        EXPECT_EQ(List->Objects(2), &Second);
    }
    {
        std::unique_ptr<TStringList> List(SortedList(dupIgnore));
        List->Add("A");
        List->AddObject("K", &First);
        // The ignored add returns the index of the entry already there, and that entry keeps its
        // first object.
        EXPECT_EQ(List->AddObject("K", &Second), 1);
        EXPECT_EQ(List->Count(), 2);
        EXPECT_EQ(List->Objects(1), &First);
    }
    {
        std::unique_ptr<TStringList> List(SortedList(dupError));
        List->Add("K");
        EXPECT_THROW(List->Add("K"), EListError);
        EXPECT_EQ(List->Count(), 1);
        List->Add("k");
        EXPECT_EQ(List->Count(), 2) << "case-sensitive: k is another text";
    }
}

TEST(TStringList, UnsortedListKeepsOrderAndDuplicates) {
    TStringList List;
    // The mode has no effect while the list is unsorted, so the second "b" goes in without an
    // error.
    List.SetDuplicates(dupError);
    List.Add("b");
    List.Add("a");
    List.Add("b");
    EXPECT_EQ(Entries(List), (std::vector<std::string>{"b", "a", "b"}));
    EXPECT_EQ(List.IndexOf("b"), 0);
    EXPECT_EQ(List.IndexOf("B"), -1);
}

TEST(TStringList, ObjectsTravelWithTheirStrings) {
    TTag A, B, C, D;
    TStringList List;
    List.AddObject("c", &C);
    List.AddObject("a", &A);
    List.InsertObject(1, "b", &B);
    List.Insert(0, "x");
    List.SetObjects(0, &D);
    // The list has grown from c, a to c, b, a and then x, c, b, a, so index 3 is "a", which leaves
    // together with its object.
    List.Delete(3);
    EXPECT_EQ(Entries(List), (std::vector<std::string>{"x", "c", "b"}));
    EXPECT_EQ(List.Objects(0), &D);
    EXPECT_EQ(List.Objects(1), &C);
    EXPECT_EQ(List.Objects(2), &B);

    // Replacing the text keeps the object in that slot, so "a" now carries B.
    List.SetStrings(2, "a");
    EXPECT_EQ(List.Objects(2), &B);

    // Switching sorting on reorders the entries already present, and each object has to move with
    // its string.
    List.SetSorted(true);
    EXPECT_EQ(Entries(List), (std::vector<std::string>{"a", "c", "x"}));
    EXPECT_EQ(List.Objects(0), &B);
    EXPECT_EQ(List.Objects(1), &C);
    EXPECT_EQ(List.Objects(2), &D);
}

TEST(TStringList, FindGivesFirstEqualEntryOrInsertionPlace) {
    std::unique_ptr<TStringList> List(SortedList(dupAccept));
    for (const char* S : {"D", "B", "F", "B", "B"}) {
        List->Add(S);
    }
    // Find writes Index on failure too, giving the place where the text would go. The sorted list
    // is B, B, B, D, F: "C" belongs at 3, before D, and "b" at 5, past the end, since small
    // letters follow capitals.
    int Index = -1;
    EXPECT_TRUE(List->Find("B", Index));
    EXPECT_EQ(Index, 0);
    EXPECT_TRUE(List->Find("F", Index));
    EXPECT_EQ(Index, 4);
    EXPECT_FALSE(List->Find("C", Index));
    EXPECT_EQ(Index, 3);
    EXPECT_FALSE(List->Find("b", Index));
    EXPECT_EQ(Index, 5);
    EXPECT_FALSE(List->Find("A", Index));
    EXPECT_EQ(Index, 0);
    EXPECT_EQ(List->IndexOf("D"), 3);
    EXPECT_EQ(List->IndexOf("d"), -1);

    TStringList Empty;
    Empty.SetSorted(true);
    EXPECT_FALSE(Empty.Find("A", Index));
    EXPECT_EQ(Index, 0);
}

TEST(TStringList, CaseInsensitiveListIgnoresOnlyAsciiLetterCase) {
    std::unique_ptr<TStringList> List(SortedList(dupIgnore));
    List->SetCaseSensitive(false);
    List->Add("b");
    List->Add("A");
    List->Add("B");
    List->Add("\xC3\xA9");
    List->Add("\xC3\x89");
    // "B" equals "b" here and is dropped. The two accented letters differ in case as well, but
    // their bytes are not folded, so both stay, ordered by second byte: 0x89 before 0xA9.
    EXPECT_EQ(Entries(*List), (std::vector<std::string>{"A", "b", "\xC3\x89", "\xC3\xA9"}));
    EXPECT_EQ(List->IndexOf("a"), 0);

    List->SetCaseSensitive(true);
    // With case significant again, "a" no longer matches "A" and is added right after it.
    List->Add("a");
    EXPECT_EQ(Entries(*List), (std::vector<std::string>{"A", "a", "b", "\xC3\x89", "\xC3\xA9"}));
}

TEST(TStringList, IndexErrorsRaiseListErrorAndLeaveTheListAlone) {
    TStringList List;
    List.Add("a");
    EXPECT_THROW(List.Strings(1), EListError);
    EXPECT_THROW(List.Strings(-1), EListError);
    EXPECT_THROW(List.Objects(1), EListError);
    EXPECT_THROW(List.SetObjects(1, nullptr), EListError);
    EXPECT_THROW(List.SetStrings(1, "x"), EListError);
    EXPECT_THROW(List.Delete(1), EListError);
    EXPECT_THROW(List.Insert(2, "x"), EListError);
    // Insert may use an index equal to the count, unlike the reads and writes above.
    List.Insert(1, "b");
    EXPECT_EQ(Entries(List), (std::vector<std::string>{"a", "b"}));
    try {
        List.Strings(7);
        FAIL();
    } catch (const EListError& Error) {
        EXPECT_EQ(Error.Message(), "List index out of bounds (7)");
    }
}

TEST(TStringList, SortedListRefusesPlacedWrites) {
    TStringList List;
    List.SetSorted(true);
    List.Add("b");
    // The order decides the position in a sorted list, so writes to a chosen index are refused and
    // the list stays as it was.
    EXPECT_THROW(List.Insert(0, "z"), EListError);
    EXPECT_THROW(List.SetStrings(0, "z"), EListError);
    EXPECT_EQ(Entries(List), (std::vector<std::string>{"b"}));
}

TEST(TStringList, TextJoinsAndSplitsLines) {
    TStringList List;
    List.SetText("one\r\ntwo\nthree\rfour\n\nsix");
    // CR LF counts as one break, and a lone LF or CR as one each. The two LFs after "four"
    // therefore enclose an empty entry.
    EXPECT_EQ(Entries(List), (std::vector<std::string>{"one", "two", "three", "four", "", "six"}));
    EXPECT_EQ(List.Text(), "one\ntwo\nthree\nfour\n\nsix\n");
    List.SetText("x\r\n");
    // A break at the end closes the last line and does not start an empty one; Text in turn ends
    // each line with LF.
    EXPECT_EQ(Entries(List), (std::vector<std::string>{"x"}));
    List.SetText("");
    EXPECT_EQ(List.Count(), 0);
    EXPECT_EQ(List.Text(), "");
}

TEST(TStringList, AssignCopiesEntriesAndObjectsIntoTheTargetsOrder) {
    TTag A, B;
    TStringList Source;
    Source.AddObject("b", &B);
    Source.AddObject("a", &A);
    TStringList Target;
    Target.SetSorted(true);
    Target.Add("old");
    Target.Assign(&Source);
    EXPECT_EQ(Entries(Target), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Target.Objects(0), &A);
    EXPECT_EQ(Target.Objects(1), &B);

    // Emptying the target before copying would wipe the source here, so this case needs its own
    // handling.
    Target.Assign(&Target);
    EXPECT_EQ(Target.Count(), 2) << "assigning a list to itself keeps it";

    // The target was never given a duplicate mode, so this also shows that dupIgnore is the
    // initial one.
    Target.AddStrings(&Source);
    EXPECT_EQ(Target.Count(), 2) << "dupIgnore keeps one of each";

    EXPECT_THROW(Target.Assign(nullptr), EConvertError);
}

TEST(TStringList, UpdateBracketsNestAndSurviveErrors) {
    class TCountingList : public TStringList {
    public:
        std::vector<bool> States;

    protected:
        // Records each change of state. Nested brackets must report just the outermost begin and
        // end, so two pairs give true, false.
        void SetUpdateState(bool Updating) override { States.push_back(Updating); }
    };
    TCountingList List;
    List.BeginUpdate();
    List.BeginUpdate();
    List.EndUpdate();
    List.EndUpdate();
    EXPECT_EQ(List.States, (std::vector<bool>{true, false}));

    TStringList Source;
    Source.Add("a");
    Source.Add("a");
    List.SetSorted(true);
    List.SetDuplicates(dupError);
    // Forgets whatever the two settings above may have reported, leaving the states of Assign
    // alone.
    List.States.clear();
    // The second "a" throws in the middle of the copy. The closing false must still arrive, or the
    // list would stay in its updating state.
    EXPECT_THROW(List.Assign(&Source), EListError);
    EXPECT_EQ(List.States, (std::vector<bool>{true, false}));
}
