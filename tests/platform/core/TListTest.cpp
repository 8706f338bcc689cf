// Tests of the pointer list.
#include "platform/core/TList.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Checks TList with small integers cast to pointers, so items can be compared and printed as
// numbers; none of them is ever dereferenced. AsItem casts in, Values casts a whole list back out
// for comparison, and CompareValues orders items for Sort.
void* AsItem(std::intptr_t Value) {
    return reinterpret_cast<void*>(Value);
}

std::vector<std::intptr_t> Values(const TList& List) {
    std::vector<std::intptr_t> Result;
    for (int I = 0; I < List.Count(); ++I) {
        Result.push_back(reinterpret_cast<std::intptr_t>(List.Items(I)));
    }
    return Result;
}

int CompareValues(void* Item1, void* Item2) {
    const auto A = reinterpret_cast<std::intptr_t>(Item1);
    const auto B = reinterpret_cast<std::intptr_t>(Item2);
    // Compares instead of subtracting, since the difference of two pointer-sized numbers may not
    // fit the int result.
    return A < B ? -1 : (A > B ? 1 : 0);
}

} // namespace

TEST(TList, AddInsertDeleteRemoveAndSearch) {
    TList List;
    EXPECT_EQ(List.Add(AsItem(10)), 0);
    EXPECT_EQ(List.Add(AsItem(30)), 1);
    List.Insert(1, AsItem(20));
    // An index equal to the count is allowed and appends.
    List.Insert(3, AsItem(20));
    EXPECT_EQ(Values(List), (std::vector<std::intptr_t>{10, 20, 30, 20}));
    EXPECT_EQ(List.IndexOf(AsItem(20)), 1);
    EXPECT_EQ(List.IndexOf(AsItem(99)), -1);
    // Takes out the first match and returns the index it had; the second 20 stays.
    EXPECT_EQ(List.Remove(AsItem(20)), 1);
    EXPECT_EQ(Values(List), (std::vector<std::intptr_t>{10, 30, 20}));
    EXPECT_EQ(List.Remove(AsItem(99)), -1);
    List.Delete(0);
    // Null is an ordinary item: it fills the slot and still counts, reading back as 0.
    List.SetItems(0, nullptr);
    EXPECT_EQ(Values(List), (std::vector<std::intptr_t>{0, 20}));
    List.Clear();
    EXPECT_EQ(List.Count(), 0);
}

TEST(TList, IndexErrorsRaiseListError) {
    TList List;
    List.Add(nullptr);
    EXPECT_THROW(List.Items(1), EListError);
    EXPECT_THROW(List.Items(-1), EListError);
    EXPECT_THROW(List.SetItems(1, nullptr), EListError);
    EXPECT_THROW(List.Delete(1), EListError);
    // Insert accepts indexes up to the count, here 1, so 2 is the first one refused.
    EXPECT_THROW(List.Insert(2, nullptr), EListError);
    EXPECT_EQ(List.Count(), 1);
}

TEST(TList, SortOrdersByTheCompareFunction) {
    TList List;
    for (const std::intptr_t Value : {24, 8, 72, 4, 14, 8}) {
        List.Add(AsItem(Value));
    }
    List.Sort(CompareValues);
    EXPECT_EQ(Values(List), (std::vector<std::intptr_t>{4, 8, 8, 14, 24, 72}));
}
