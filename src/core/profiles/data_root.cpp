#include "profiles/data_root.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace tarak::profiles {

namespace {

std::string accountHome()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return found->pw_dir;
}

}  // namespace

DataDirEnvironment DataDirEnvironment::fromProcess()
{
    DataDirEnvironment env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"))
        env.xdgDataHome = xdg;
    if (const char* home = std::getenv("HOME"); home && *home)
        env.home = home;
    else
        env.home = accountHome();
    return env;
}

std::filesystem::path GetSpecialDir(const DataDirEnvironment& env)
{
    // A relative $XDG_DATA_HOME is invalid and must be ignored; a relative
    // home would make the data folder depend on the working folder.
    const std::filesystem::path xdg(env.xdgDataHome);
    if (xdg.is_absolute())
        return xdg.lexically_normal();
    const std::filesystem::path home(env.home);
    if (home.is_absolute())
        return (home / ".local" / "share").lexically_normal();
    return {};
}

std::filesystem::path DataRoot(const DataDirEnvironment& env)
{
    auto folder = GetSpecialDir(env);
    if (folder.empty())
        return std::filesystem::path("/") / "Tarak";
    // lexically_normal keeps a trailing separator ("/data/"); drop it so that
    // the result has one separator before "Tarak".
    if (!folder.has_filename())
        folder = folder.parent_path();
    return folder / "Tarak";
}

}  // namespace tarak::profiles
