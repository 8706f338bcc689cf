// Tests of the user-profile look-up, the lists of owned objects and the settings file.
#include "support/QVKUtility.h"

#include "SupportTestSupport.h"

#include "platform/core/TList.h"

#include <gtest/gtest.h>

namespace {

TEST(GetUserProfileString, ReadsTheProfileWithDefault) {
    TTempDir dir;
    WriteFile(dir / "user.ini",
              "[Apps]\nEmpty=\nBrowser=firefox\nLong=" + std::string(300, 'l') + "\n");
    // The look-up finds the profile through this environment variable, so it has to be set before
    // the first call.
    TEnvGuard profile("USER_INI", dir / "user.ini");
    EXPECT_EQ(GetUserProfileString("Apps", "Browser", "d"), "firefox");
    EXPECT_EQ(GetUserProfileString("Apps", "Missing", "d"), "d");
    EXPECT_EQ(GetUserProfileString("Other", "Browser", "d"), "d");
    // A key that is present without a value gives an empty text; the default is used only when the
    // key or its section is missing. Long values are cut to 255 characters.
    EXPECT_EQ(GetUserProfileString("Apps", "Empty", "d"), "");
    EXPECT_EQ(GetUserProfileString("Apps", "Long", "d"), std::string(255, 'l'));
}

// Counts how many of its kind were freed.
class TCounted : public TObject {
public:
    explicit TCounted(int& freed) : FFreed(freed) {}
    ~TCounted() override { ++FFreed; }

private:
    // A reference, so the count remains readable after the object is gone; the counter has to
    // outlive the object.
    int& FFreed;
};

TEST(DestroyListObjects, FreesObjectsAndSkipsEmptySlots) {
    int freed = 0;
    TList list;
    list.Add(new TCounted(freed));
    list.Add(nullptr);
    list.Add(new TCounted(freed));
    DestroyListObjects(&list);
    EXPECT_EQ(freed, 2);
    // The slots are emptied but not removed, so the count stays 3 and no slot keeps a pointer to a
    // freed object.
    ASSERT_EQ(list.Count(), 3);
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_EQ(list.Items(i), nullptr);
}

TEST(DestroyListAndObjects, FreesTheListOrDoesNothing) {
    int freed = 0;
    TList* list = new TList;
    list->Add(new TCounted(freed));
    // The caller's own pointer is set to null, which makes the second call below harmless instead
    // of freeing the list twice.
    DestroyListAndObjects(list);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(freed, 1);
    DestroyListAndObjects(list);
    EXPECT_EQ(list, nullptr);
}

TEST(TMyIniFile, WritesWhenFreed) {
    TTempDir dir;
    {
        TMyIniFile ini(dir / "qx.ini");
        ini.WriteString("General", "Wrap", "True");
    }
    TMyIniFile again(dir / "qx.ini");
    EXPECT_EQ(again.ReadString("General", "Wrap", ""), "True");
}

TEST(TMyIniFile, IgnoresAFileThatCannotBeWritten) {
    TTempDir dir;
    // The write happens in the destructor at the end of the block. An exception leaving a
    // destructor normally ends the program, so the failure has to be swallowed there.
    EXPECT_NO_THROW({
        TMyIniFile ini(dir / "missing-folder/qx.ini");
        ini.WriteString("General", "Wrap", "True");
    });
    EXPECT_FALSE(Exists(dir / "missing-folder/qx.ini"));
}

} // namespace
