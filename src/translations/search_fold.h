#pragma once

#include <QString>

namespace tarak {

/// Text as a search compares it: without diacritics and letter case, so that
/// "cermak" finds "Čermák" and "ČERMÁK". Shared by the programs that let a
/// person search Czech names.
QString foldedForSearch(const QString& text);

}  // namespace tarak
