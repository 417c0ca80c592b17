// kartot's writes of data.txt for the kill test, through kartot's own core:
//   kartot_kill_driver DATA_FILE work   adds, orders and edits contacts until
//                                       killed; "ok NAME" once a contact is on disk
//   kartot_kill_driver DATA_FILE load   the next start: loads the book and
//                                       prints every name (exit 1 on a failure)

#include "contacts/address_book.h"
#include "contacts/errors.h"

#include <QCoreApplication>
#include <QLocale>

#include <iostream>
#include <random>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    try {
        kartot::AddressBook book(QString::fromLocal8Bit(argv[1]), QLocale(QLocale::Czech, QLocale::CzechRepublic));
        book.NactiData();
        if (std::string(argv[2]) == "load") {
            for (qsizetype i = 0; i < book.count(); ++i)
                std::cout << book.at(i).name().toStdString() << "\n";
            return 0;
        }
        std::mt19937 random(std::random_device{}());
        for (int n = 0;; ++n) {
            const QString name = QStringLiteral("Kontakt %1 %2").arg(random() % 100000).arg(n);
            book.append(kartot::makeContact({name, QStringLiteral("Dlouhá %1, Praha").arg(n), QStringLiteral("123"),
                QStringLiteral("456"), QStringLiteral("789"), QStringLiteral("a@b.cz , c@d.cz"), QStringLiteral("Poznámka")}));
            book.NactiData();
            book.Serazeni();
            std::cout << "ok " << name.toStdString() << std::endl;
            if (book.count() > 0) {
                auto edited = book.at(0);
                edited[kartot::Field::Notes] = QStringLiteral("Upraveno %1").arg(n);
                book.Ulozit(book.idAt(0), edited);
            }
        }
    } catch (const kartot::KartotError& e) {
        std::cerr << e.message().toStdString() << std::endl;
        return 1;
    }
}
