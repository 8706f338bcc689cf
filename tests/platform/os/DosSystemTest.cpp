// Tests of the system information, module loading and the user profile.
#include "platform/os/DosSystem.h"
#include "platform/os/DosModule.h"
#include "platform/os/UserProfile.h"

#include "OsTestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

// Checks what the process can learn about its surroundings: its own path, environment variables,
// shared libraries and the user's profile. Failed lookups have to reset their output as well as
// return a code, so several outputs hold an old value beforehand. The profile tests steer
// everything through USER_INI, XDG_CONFIG_HOME and HOME, which guards set up for the test.
TEST(DosSystem, KnowsTheProgramAndTheBootRoot) {
    std::string name = DosQueryProgramName();
    EXPECT_EQ(name.front(), '/');
    EXPECT_NE(name.find("test_platform_os"), std::string::npos);
    std::string dir = DosQueryProgramDir();
    EXPECT_EQ(dir.back(), '/');
    // Together with the next check this means that the folder is the name's prefix up to its last
    // slash.
    EXPECT_EQ(name.rfind(dir, 0), 0u);
    EXPECT_EQ(name.find('/', dir.size()), std::string::npos);
    EXPECT_EQ(DosQueryBootRoot(), "/");
}

TEST(DosSystem, ScansTheEnvironment) {
    setenv("QX_TEST_VALUE", "a b:c", 1);
    std::string value;
    EXPECT_EQ(DosScanEnv("QX_TEST_VALUE", value), NO_ERROR);
    EXPECT_EQ(value, "a b:c");
    EXPECT_EQ(EnvironmentValue("QX_TEST_VALUE"), "a b:c");
    unsetenv("QX_TEST_VALUE");
    // An unset variable reads as empty here, so a caller who must tell unset from empty needs the
    // code of DosScanEnv.
    EXPECT_EQ(EnvironmentValue("QX_TEST_VALUE"), "");
    EXPECT_EQ(DosScanEnv("QX_TEST_VALUE", value), ERROR_ENVVAR_NOT_FOUND);
    EXPECT_EQ(value, "");
}

TEST(DosModule, LoadsALibraryAndFindsAnEntry) {
    HMODULE module = nullptr;
    ASSERT_EQ(DosLoadModule("libm.so.6", &module), NO_ERROR);
    void* entry = nullptr;
    EXPECT_EQ(DosQueryProcAddr(module, "cos", &entry), NO_ERROR);
    EXPECT_NE(entry, nullptr);
    // entry still holds the address of cos, so the null afterwards shows that a failed lookup
    // clears it.
    EXPECT_EQ(DosQueryProcAddr(module, "NoSuchEntry", &entry), ERROR_PROC_NOT_FOUND);
    EXPECT_EQ(entry, nullptr);
    EXPECT_EQ(DosFreeModule(module), NO_ERROR);
}

TEST(DosModule, AMissingModuleIsAQuietFailure) {
    // Starts as a non-null value so that the reset to null by the failed load is visible.
    HMODULE module = reinterpret_cast<HMODULE>(1);
    EXPECT_EQ(DosLoadModule("PMPRINTF", &module), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(module, nullptr);
    void* entry = nullptr;
    EXPECT_EQ(DosQueryProcAddr(module, "PmPrintfString", &entry), ERROR_PROC_NOT_FOUND);
}

TEST(UserProfile, StartUpNamesTheProfileInTheConfigFolderOnlyWhenUnset) {
    TTempDir dir;
    const TEnvGuard userIni("USER_INI", std::nullopt);
    const TEnvGuard configHome("XDG_CONFIG_HOME", dir.Path());
    InitUserProfile();
    ASSERT_NE(std::getenv("USER_INI"), nullptr);
    EXPECT_EQ(std::string(std::getenv("USER_INI")), dir / "qx/user.ini");
    EXPECT_TRUE(Exists(dir / "qx"));

    // A value that is already set has to survive the start-up call.
    setenv("USER_INI", "/elsewhere/os2.ini", 1);
    InitUserProfile();
    EXPECT_EQ(std::string(std::getenv("USER_INI")), "/elsewhere/os2.ini");

    unsetenv("USER_INI");
    // Without the XDG variable the profile falls back to .config below HOME.
    unsetenv("XDG_CONFIG_HOME");
    const TEnvGuard home("HOME", dir.Path());
    InitUserProfile();
    EXPECT_EQ(std::string(std::getenv("USER_INI")), dir / ".config/qx/user.ini");
}

TEST(UserProfile, ReadsEntriesWithDefaults) {
    TTempDir dir;
    WriteFile(dir / "user.ini", "[WPURLDEFAULTSETTINGS]\nDefaultBrowserExe=/usr/bin/firefox\n"
                                "DefaultParameters=-new-tab \"x y\"\n");
    const TEnvGuard userIni("USER_INI", dir / "user.ini");
    EXPECT_EQ(
        PrfQueryProfileString(HINI_USERPROFILE, "WPURLDEFAULTSETTINGS", "DefaultBrowserExe", ""),
        "/usr/bin/firefox");
    // Section and key are found whatever their case, and the quotes inside the value are kept.
    EXPECT_EQ(
        PrfQueryProfileString(HINI_USERPROFILE, "wpurldefaultsettings", "DEFAULTPARAMETERS", ""),
        "-new-tab \"x y\"");
    EXPECT_EQ(
        PrfQueryProfileString(HINI_USERPROFILE, "WPURLDEFAULTSETTINGS", "DefaultMailExe", "none"),
        "none");
    // A missing file and an unset variable both lead to the caller's default. The variable is
    // changed between queries, so each query has to follow its current value.
    setenv("USER_INI", (dir / "missing.ini").c_str(), 1);
    EXPECT_EQ(PrfQueryProfileString(HINI_USERPROFILE, "A", "B", "fallback"), "fallback");
    unsetenv("USER_INI");
    EXPECT_EQ(PrfQueryProfileString(HINI_USERPROFILE, "A", "B", "fallback"), "fallback");
}
