/*
 * Gives the Czech name-day text for a date from a fixed table of twelve months by thirty-one days.
 * The table is written in the source as literal text and converted to Windows-1250 once, on the
 * first call. February holds twenty-nine names, so 29 February has its own entry. A date is looked
 * up by month and day only, whatever its year. Slots past a month's last listed name are null
 * pointers, because aggregate initialisation fills the rest of each inner array with them.
 */
#include "app/name_days.h"

#include "text/cp1250.h"

#include <array>

namespace tarak::app {

namespace {

// The Czech name-day calendar, one text for every day of a leap year.
constexpr std::array<std::array<const char*, 31>, 12> kCalendar = {{
    {"Nový rok", "Karina", "Radmila", "Diana", "Dalimil", "Tři králové", "Vilma", "Čestmír", "Vladan", "Břetislav", "Bohdana", "Pravoslav", "Edita", "Radovan", "Alice", "Ctirad", "Drahoslav", "Vladislav", "Doubravka", "Ilona", "Běla", "Slavomír", "Zdeněk", "Milena", "Miloš", "Zora", "Ingrid", "Otýlie", "Zdislava", "Robin", "Marika"},
    {"Hynek", "Nela - Hromnice", "Blažej", "Jarmila", "Dobromila", "Vanda", "Veronika", "Milada", "Apolena", "Mojmír", "Božena", "Slavěna", "Věnceslav", "Valentýn", "Jiřina", "Ljuba", "Miroslava", "Gizela", "Patrik", "Oldřich", "Lenka", "Petr", "Svatopluk", "Matěj", "Liliana", "Dorota", "Alexandr", "Lumír", "Horymír"},
    {"Bedřich", "Anežka", "Kamil", "Stela", "Kazimír", "Miroslav", "Tomáš", "Gabriela", "Františka", "Viktorie", "Anděla", "Řehoř", "Růžena", "Rút/Matylda", "Ida", "Elena/Herbert", "Vlastimil", "Eduard", "Josef", "Světlana", "Radek", "Leona", "Ivona", "Gabriel", "Marián", "Emanuel", "Dita", "Soňa", "Taťána", "Arnošt", "Kvido"},
    {"Hugo", "Erika", "Richard", "Ivana", "Miroslava", "Vendula", "Heřman/Hermína", "Ema", "Dušan", "Darja", "Izabela", "Julius", "Aleš", "Vincenc", "Anastázie", "Irena", "Rudolf", "Valérie", "Rostislav", "Marcela", "Alexandra", "Evženie", "Vojtěch", "Jiří", "Marek", "Oto", "Jaroslav", "Vlastislav", "Robert", "Blahoslav"},
    {"Svátek práce", "Zikmund", "Alexej", "Květoslav", "Klaudie", "Radoslav", "Stanislav", "St. svátek", "Ctibor", "Blažena", "Svatava", "Pankrác", "Servác", "Bonifác", "Žofie", "Přemysl", "Aneta", "Nataša", "Ivo", "Zbyšek", "Monika", "Emil", "Vladimír", "Jana", "Viola", "Filip", "Valdemar", "Vilém", "Maxmilián/Maxim", "Ferdinand", "Kamila"},
    {"Laura", "Jarmil", "Tamara", "Dalibor", "Dobroslav", "Norbert", "Iveta", "Medard", "Stanislava", "Gita", "Bruno", "Antonie", "Antonín", "Roland", "Vít", "Zbyněk", "Adolf", "Milan", "Leoš", "Květa", "Alois", "Pavla", "Zdeňka", "Jan", "Ivan", "Adriana", "Ladislav", "Lubomír", "Petr a Pavel", "Šárka"},
    {"Jaroslava", "Patricie", "Radomír", "Prokop", "Cyril a Metoděj(St. svátek)", "Mistr Jan Hus, 1415(St. svátek)", "Bohuslava", "Nora", "Drahoslava", "Libuše/Amálie", "Olga", "Bořek", "Markéta", "Karolína", "Jindřich", "Luboš", "Martina", "Drahomíra", "Čeněk", "Ilja", "Vítězslav", "Magdaléna", "Libor", "Kristýna", "Jakub", "Anna", "Věroslav", "Viktor", "Marta", "Bořivoj", "Ignác"},
    {"Oskar", "Gustav", "Miluše", "Dominik", "Kristián", "Oldřiška", "Lada", "Soběslav", "Roman", "Vavřinec", "Zuzana", "Klára", "Alena", "Alan", "Hana", "Jáchym", "Petra", "Helena", "Ludvík", "Bernard", "Johana", "Bohuslav", "Sandra", "Bartoloměj", "Radim", "Luděk", "Otakar", "Augustýn", "Evelína", "Vladěna", "Pavlína"},
    {"Linda/Samuel", "Adéla", "Bronislav", "Jindřiška", "Boris", "Boleslav", "Regína", "Mariana", "Daniela", "Irma", "Denisa", "Marie", "Lubor", "Radka", "Jolana", "Ludmila", "Naděžda", "Kryštof", "Zita", "Oleg", "Matouš", "Darina", "Berta", "Jaromír", "Zlata", "Andrea", "Jonáš", "Václav", "Michal", "Jeroným"},
    {"Igor", "Olívie/Galina", "Bohumil", "František", "Eliška", "Hanuš", "Justýna/Sergej", "Věra", "Štefan", "Marina", "Andrej", "Marcel", "Renáta", "Agáta", "Tereza", "Havel", "Hedvika", "Lukáš", "Michaela", "Vendelín", "Brigita", "Sabina", "Teodor", "Nina", "Beáta", "Erik", "Šarlota/Zoja", "St. svátek", "Silvie", "Tadeáš", "Štěpánka"},
    {"Felix", "Památka zesnulých", "Hubert", "Karel", "Miriam", "Liběna", "Saskie", "Bohumír", "Bohdan", "Evžen", "Martin", "Benedikt", "Tibor", "Sáva", "Leopold", "Otmar", "Mahulena", "Romana", "Alžběta", "Nikola", "Albert", "Cecílie", "Klement", "Emílie", "Kateřina", "Artur", "Xenie", "René", "Zina", "Ondřej"},
    {"Iva", "Blanka", "Svatoslav", "Barbora", "Jitka", "Mikuláš", "Ambrož", "Květoslava", "Vratislav", "Julie", "Dana", "Simona", "Lucie", "Lýdie", "Radana", "Albína", "Daniel", "Miloslav", "Ester", "Dagmar", "Natálie", "Šimon", "Vlasta", "Adam a Eva(Štědrý den)", "1. sv. vánoční", "2. sv. vánoční(Štěpán)", "Žaneta", "Bohumila", "Judita", "David", "Silvestr"},
}};

}  // namespace

// Returns a copy of the converted text; the static table keeps its own strings for every later
// call.
std::string SvatekDnes(const QDate& date)
{
    // A function-local static is built once, on the first call, and the language makes that
    // initialisation safe across threads. Later calls only index the ready table.
    static const auto converted = [] {
        std::array<std::array<std::string, 31>, 12> table;
        // Null slots are skipped and keep an empty string, so looking up such a slot gives empty
        // text rather than reading through a null pointer.
        for (std::size_t m = 0; m < 12; ++m)
            for (std::size_t d = 0; d < 31; ++d)
                if (kCalendar[m][d])
                    table[m][d] = text::w1250(kCalendar[m][d]);
        return table;
    }();
    // An invalid QDate reports month and day as 0. After the minus one and the cast to
    // std::size_t, that would index far outside the table, so such a date gives an empty string
    // instead.
    if (!date.isValid())
        return {};
    // The indices are month minus one and day minus one. For example, 24 January 2004 reads
    // converted[0][23], "Milena", and 29 February reads converted[1][28], "Horymír".
    return converted[std::size_t(date.month() - 1)][std::size_t(date.day() - 1)];
}

}  // namespace tarak::app
