/*
 * Writes, removes and checks a Tarak.desktop launcher in the user's desktop folder. It builds the
 * entry text with the two levels of escaping that the desktop entry format asks of an Exec
 * argument.
 */
#include "platform/desktop_shortcut.h"

#include "io/files.h"

#include <QProcess>
#include <QStandardPaths>

#include <cstdlib>

namespace tarak::platform {

namespace {

constexpr const char* kFileName = "Tarak.desktop";

/// A value of a desktop entry: backslashes and line breaks escaped.
std::string entryValue(const std::string& s)
{
    std::string out;
    for (const char c : s) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

/// An argument of Exec: quoted, with the characters the format reserves escaped.
std::string execArgument(const std::string& s)
{
    // The argument is quoted and escaped here, then entryValue escapes it again: a path /a$b
    // becomes "/a\$b" here and "/a\\$b" in the file.
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            out += '\\';
        out += c;
    }
    return entryValue(out + "\"");
}

}  // namespace

std::filesystem::path desktopFolder()
{
    QProcess p;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-user-dir"));
    if (!tool.isEmpty()) {
        p.start(tool, {QStringLiteral("DESKTOP")});
        // Waits at most 2 s; a tool that fails or prints nothing falls back to ~/Desktop.
        if (p.waitForFinished(2000) && p.exitCode() == 0) {
            const QString folder = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
            if (!folder.isEmpty())
                return folder.toStdString();
        }
    }
    const char* home = std::getenv("HOME");
    // Without HOME the result is the relative path Desktop.
    return std::filesystem::path(home ? home : "") / "Desktop";
}

void CreateDesktopShortcut(const std::filesystem::path& executable, const std::filesystem::path& desktop)
{
    const std::string entry = "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Version=1.0\n"
                              "Name=Tarak\n"
                              "Comment=Popovídej si s počítačem\n"
                              "Exec=" + execArgument(executable.string()) + "\n"
                              "Path=" + entryValue(executable.parent_path().string()) + "\n"
                              "Terminal=false\n"
                              "Categories=Game;\n";
    std::error_code ec;
    // Errors here are ignored; whether the file gets written decides what follows.
    std::filesystem::create_directories(desktop, ec);
    const auto file = desktop / kFileName;
    // The exec bits are added to the mode the file already has, and only once the write has
    // succeeded.
    if (io::writeFileAtomically(file, entry))
        std::filesystem::permissions(file, std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec
                | std::filesystem::perms::others_exec, std::filesystem::perm_options::add, ec);
}

void DeleteDesktopShortcut(const std::filesystem::path& desktop)
{
    std::error_code ec;
    // Removing a file that does not exist is no error.
    std::filesystem::remove(desktop / kFileName, ec);
}

// Only the presence of the file counts, not its content.
bool DesktopShortcutExists(const std::filesystem::path& desktop) { return io::isFile(desktop / kFileName); }

}  // namespace tarak::platform
