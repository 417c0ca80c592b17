#pragma once

#include <optional>

class QApplication;
class QString;

namespace tarak::plugins {

/// Answers `--version` and `--help` (or `-h`) on the terminal, before any
/// window system is needed; returns the exit status then, else nothing. The
/// plugins take no arguments of their own; Qt's (such as -platform) pass.
/// `description` is UTF-8.
std::optional<int> answerCommandLine(int argc, char** argv, const char* name, const char* description);

/// What every plugin does once its application exists: its name, tarak's
/// desktop identity and icon (the plugins belong to tarak and have no menu
/// entries of their own), and Qt's own Czech texts.
void preparePlugin(QApplication& app, const QString& name);

}  // namespace tarak::plugins
