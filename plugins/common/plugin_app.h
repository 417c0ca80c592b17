#pragma once

class QApplication;
class QString;

namespace tarak::plugins {

/// What every plugin does first: its name (for the window system and the
/// settings), tarak's desktop identity and icon (the plugins are part of it
/// and have no menu entries of their own), and Qt's own Czech texts.
/// `--version` and `--help` are answered on the terminal: then the returned
/// exit status is set and the caller ends with it.
struct PluginStart {
    bool exitNow = false;
    int exitCode = 0;
};

PluginStart startPlugin(QApplication& app, const QString& name, const QString& description);

}  // namespace tarak::plugins
