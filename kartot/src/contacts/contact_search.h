#pragma once

#include "contacts/contact.h"

#include <QStringList>

namespace kartot {

/// Text as the search compares it: without diacritics and letter case, so that
/// "cermak" finds "Čermák" and "ČERMÁK".
QString searchFolded(const QString& text);

/// All fields of a contact folded for the search, one per line so that a word
/// of the query is never found across two fields.
QString searchText(const Contact& c);

/// The words of what the user typed into the search box, folded; empty when
/// there is nothing to look for.
QStringList searchWords(const QString& query);

/// Whether every word occurs in `folded` (a searchText).
bool matchesAll(const QString& folded, const QStringList& words);

}  // namespace kartot
