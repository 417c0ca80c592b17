// How the address book copes with a large data.txt: loading, ordering, and
// adding one contact (append, load, order) to a book of 10,000.

#include "contacts/address_book.h"
#include "contacts/contact_file.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

using namespace kartot;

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
        book.append(makeContact({name, QStringLiteral("Dlouhá %1, Praha").arg(i), "222 333 444", "", "602 111 222",
                                 "jmeno@example.cz , druhe@example.cz", "Poznámka ke kontaktu."}));
    }
    return book;
}

void BM_NactiData(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.txt");
    ContactFile(path).rewrite(shuffledBook(int(state.range(0))));
    for (auto _ : state) {
        AddressBook book(path, QLocale("cs_CZ"));
        book.NactiData();
        benchmark::DoNotOptimize(book.count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NactiData)->Arg(300)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Serazeni(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.txt");
    const QList<Contact> contacts = shuffledBook(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        ContactFile(path).rewrite(contacts);
        AddressBook book(path, QLocale("cs_CZ"));
        book.NactiData();
        state.ResumeTiming();
        book.Serazeni();
        benchmark::DoNotOptimize(book.count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Serazeni)->Arg(300)->Arg(10000)->Unit(benchmark::kMillisecond);

// What one press of Přidat costs with a large book, file work included.
void BM_AddToLargeBook(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.txt");
    const QList<Contact> contacts = shuffledBook(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        ContactFile(path).rewrite(contacts);
        AddressBook book(path, QLocale("cs_CZ"));
        book.NactiData();
        state.ResumeTiming();
        book.append(makeContact({"Nováková Eva", "Krátká 1"}));
        book.NactiData();
        book.Serazeni();
        benchmark::DoNotOptimize(book.count());
    }
}
BENCHMARK(BM_AddToLargeBook)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
