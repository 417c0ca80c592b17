#pragma once

#include "contacts/contact.h"

#include <QList>

class QCollator;
class QLocale;

namespace kartot {

/// Positions of `contacts` ordered by name with `collator`. Names the collator
/// finds equal (for example differing only in letter case, or the same name
/// twice) keep their order in `contacts`, so each keeps its own data.
/// Runs in n log n: the sort keys are computed once per name.
QList<qsizetype> nameOrder(const QList<Contact>& contacts, const QCollator& collator);

/// The collator of the address book: the given locale's rules, case ignored.
QCollator nameCollator(const QLocale& locale);

}  // namespace kartot
