// How the address book copes with a large data.txt: loading, ordering,
// adding and removing one contact, in the core and through the window as a
// press of a button (file work, list and description included).

#include "contacts/address_book.h"
#include "contacts/contact_file.h"
#include "windows/dialogs.h"
#include "windows/twnd_hlavni.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>
#include <random>

namespace {

using namespace kartot;

// The fixed seed gives the same book on every run; names are "Surname Name number" with a number
// below 100,000, so they are mostly distinct, and they come in random, unsorted order.
QList<Contact> shuffledBook(int count)
{
    const QStringList surnames{"Novák", "Svoboda", "Novotný", "Dvořák", "Černý", "Procházka", "Kučera", "Veselý",
                               "Horák", "Němec", "Chalupa", "Šťastný", "Řezníček", "Čermák", "Žáček", "Adámek"};
    const QStringList names{"Jan", "Petr", "Eva", "Jana", "Tomáš", "Lucie", "Jiří", "Kateřina", "Ondřej", "Zuzana"};
    std::mt19937 random(42);
    QList<Contact> book;
    book.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("%1 %2 %3")
                                 .arg(surnames[int(random() % surnames.size())], names[int(random() % names.size())])
                                 .arg(random() % 100000);
        // Only the name and the street number differ between contacts; every other field is the
        // same.
        book.append(makeContact({name, QStringLiteral("Dlouhá %1, Praha").arg(i), "222 333 444", "", "602 111 222",
                                 "jmeno@example.cz , druhe@example.cz", "Poznámka ke kontaktu."}));
    }
    return book;
}

/// A data.txt of `count` contacts, ordered as the program leaves it.
QString orderedBook(const QTemporaryDir& dir, int count)
{
    // The shuffled contacts are written first, then loaded and put in order with Serazeni, so the
    // file on disk ends up sorted.
    const QString path = dir.filePath("data.txt");
    ContactFile(path).rewrite(shuffledBook(count));
    AddressBook book(path, QLocale("cs_CZ"));
    book.NactiData();
    book.Serazeni();
    return path;
}

void BM_NactiData(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = orderedBook(dir, int(state.range(0)));
    for (auto _ : state) {
        // A new AddressBook each iteration makes every load a first load, including the lock and
        // the removal of stale temporary files.
        AddressBook book(path, QLocale("cs_CZ"));
        book.NactiData();
        benchmark::DoNotOptimize(book.count());
    }
    // One item is one contact read.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NactiData)->Arg(300)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Ordering a shuffled book, file work included.
void BM_Serazeni(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.txt");
    const QList<Contact> contacts = shuffledBook(int(state.range(0)));
    std::optional<AddressBook> book;
    for (auto _ : state) {
        // Outside the timing, each iteration rewrites the shuffled file and loads it into a new
        // book, so Serazeni always sorts a fresh shuffle and computes every sort key again.
        state.PauseTiming();
        book.reset();  // freeing the previous book is not part of ordering
        ContactFile(path).rewrite(contacts);
        book.emplace(path, QLocale("cs_CZ"));
        book->NactiData();
        state.ResumeTiming();
        book->Serazeni();
        benchmark::DoNotOptimize(book->count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Serazeni)->Arg(300)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One addition as Přidat makes it (append, load, order), in the core.
void BM_AddToLargeBook(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = orderedBook(dir, int(state.range(0)));
    // One book is kept across iterations and grows by one contact each time; the counter n keeps
    // every added name distinct.
    AddressBook book(path, QLocale("cs_CZ"));
    book.NactiData();
    int n = 0;
    for (auto _ : state) {
        book.append(makeContact({QStringLiteral("Nováková Eva %1").arg(n++), "Krátká 1"}));
        // Right after its own append, NactiData can adopt the pending table instead of rereading
        // the file; Serazeni then rewrites the whole file.
        book.NactiData();
        book.Serazeni();
        benchmark::DoNotOptimize(book.count());
    }
}
BENCHMARK(BM_AddToLargeBook)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

/// The main window over a large book, offscreen, with no box ever shown.
class SilentDialogs final : public Dialogs {
public:
    void warning(QWidget*, const QString&, const QString&) override {}
    void notice(QWidget*, const QString&, const QString&) override {}
    void error(QWidget*, const QString&) override {}
    // Every question is answered no, and both file dialogs return an empty name.
    bool question(QWidget*, const QString&, const QString&) override { return false; }
    QString openFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};

void selectRow(TwndHlavni& window, int row)
{
    auto* list = window.findChild<QAbstractItemView*>("lstJmena");
    // ClearAndSelect makes the row current and the only selected row, as a click on it would.
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

// Přidat, Odstranit and Vrátit pressed in the window: what the user waits for.
void BM_WindowWithLargeBook(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = orderedBook(dir, int(state.range(0)));
    SilentDialogs dialogs;
    TwndHlavni window(path, QLocale("cs_CZ"), &dialogs);
    window.show();
    auto* name = window.findChild<QLineEdit*>("editJmeno");
    const auto press = [&](const char* button) { window.findChild<QPushButton*>(button)->click(); };
    // range(1) selects the step: 0 adds, 1 removes with the restore left out of the timing so the
    // book keeps its size, and 2 times both.
    const int step = int(state.range(1));
    int n = 0;
    for (auto _ : state) {
        if (step == 0) {
            // A distinct name on each press, so every Přidat adds a new contact and the book grows
            // by one per iteration.
            name->setText(QStringLiteral("Nováková Eva %1").arg(n++));
            press("btnPridat");
        } else if (step == 1) {
            // Row 5000 is selected again in each iteration, since removal and restore can change
            // what sits there.
            selectRow(window, 5000);
            press("btnOdstranit");
            state.PauseTiming();
            press("btnVratit");
            state.ResumeTiming();
        } else {
            selectRow(window, 5000);
            press("btnOdstranit");
            press("btnVratit");
        }
    }
    // The label names the step in the report, since the numeric argument alone does not say which
    // button was pressed.
    state.SetLabel(step == 0 ? "Přidat" : step == 1 ? "Odstranit" : "Odstranit + Vrátit");
}
BENCHMARK(BM_WindowWithLargeBook)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({100000, 2})
    ->Unit(benchmark::kMillisecond);

// Selecting a contact whose notes hold 5 MB of text.
void BM_SelectHugeNotes(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.txt");
    // The second contact's seventh field, the notes, holds 5,000,000 copies of 'ž'.
    ContactFile(path).rewrite({makeContact({"Adámek"}), makeContact({"Bílý", "", "", "", "", "",
                                                                       QString(5'000'000, u'ž')})});
    SilentDialogs dialogs;
    TwndHlavni window(path, QLocale("cs_CZ"), &dialogs);
    window.show();
    for (auto _ : state) {
        // Selecting the huge contact and then the small one times both showing the 5 MB notes and
        // switching away from them; processEvents lets queued updates run inside the timing.
        selectRow(window, 1);
        QApplication::processEvents();
        selectRow(window, 0);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SelectHugeNotes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The platform is set before QApplication exists, so the windows need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // benchmark::Initialize runs after QApplication is built and takes its own flags from the
    // command line.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
