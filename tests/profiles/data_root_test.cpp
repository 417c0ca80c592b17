/*
 * Checks where the program data lives. An absolute XDG_DATA_HOME is taken as it stands. Otherwise
 * the home folder plus .local/share is used, and when neither is known the folder is empty. The
 * data root appends Tarak to that folder, without doubling a trailing slash.
 */
#include "profiles/data_root.h"

#include <gtest/gtest.h>

namespace tarak::profiles {
namespace {

// What the environment gives, then the folder GetSpecialDir must return and the root DataRoot must
// return.
struct RootCase {
    const char* what;
    DataDirEnvironment env;
    std::string appData;
    std::string dataRoot;
};

class DataRoots : public ::testing::TestWithParam<RootCase> {};

TEST_P(DataRoots, FollowTheFreedesktopDataFolder)
{
    const auto& c = GetParam();
    EXPECT_EQ(GetSpecialDir(c.env).native(), c.appData) << c.what;
    EXPECT_EQ(DataRoot(c.env).native(), c.dataRoot) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DataRoots,
    ::testing::Values(
        RootCase{"XDG_DATA_HOME wins", {"/data/x", "/home/pepa"}, "/data/x", "/data/x/Tarak"},
        RootCase{"trailing slash", {"/data/x/", "/home/pepa"}, "/data/x/", "/data/x/Tarak"},
        RootCase{"home default", {"", "/home/pepa"}, "/home/pepa/.local/share", "/home/pepa/.local/share/Tarak"},
        RootCase{"relative XDG_DATA_HOME is ignored", {"data", "/home/pepa"}, "/home/pepa/.local/share",
                 "/home/pepa/.local/share/Tarak"},
        RootCase{"no folder known", {"", ""}, "", "/Tarak"},
        RootCase{"relative home is unknown", {"", "pepa"}, "", "/Tarak"}));

}  // namespace
}  // namespace tarak::profiles
