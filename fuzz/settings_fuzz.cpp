// tarak.ini: the settings file reader, the values of every key and the
// in-place writer. Round trip: the file's bytes come back unchanged when
// nothing is written, and a written value reads back.

#include "fuzz_support.h"
#include "profiles/colour_text.h"
#include "profiles/ini_file.h"

using namespace tarak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto input = fuzz::asText(data, size);
    auto ini = profiles::IniFile::parse(input);
    TARAK_FUZZ_CHECK(ini.bytes() == input);
    for (const char* key : {"LevaPozice", "PocetSekundDoProbouzeni", "BarvaBoxu", "JmenoUzivatele"}) {
        if (const auto value = ini.readString("Nastaveni", key)) {
            profiles::parseIniInteger(*value);
            if (const auto colour = profiles::ColourText::parse(*value))
                TARAK_FUZZ_CHECK(profiles::ColourText::parse(profiles::ColourText::format(*colour)) == colour);
        }
    }
    ini.writeString("Nastaveni", "JmenoUzivatele", "Pepa");
    const auto reread = profiles::IniFile::parse(ini.bytes());
    TARAK_FUZZ_CHECK(reread.readString("Nastaveni", "JmenoUzivatele") == ini.readString("Nastaveni", "JmenoUzivatele"));
    return 0;
}
