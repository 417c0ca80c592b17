// Writes the seeds of the scrambled formats from their readable sources:
// each dictionary source (UTF-8 lines) becomes a dictionary file, the two
// joined as main and user dictionary, and a tarak.crc holding its checksum.
//   fuzz_make_seeds <source folder> <dictionary seeds> <checksum seeds>

#include "app/integrity.h"
#include "engine/dictionary_file.h"
#include "text/cp1250.h"

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;
using namespace tarak;

namespace {

std::string packed(const fs::path& source)
{
    std::ifstream in(source, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(text::fromUtf8Lossy(line));
    return engine::writeDictionaryBytes(engine::kDefaultDictionaryHeader, lines);
}

void write(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "fuzz_make_seeds <source folder> <dictionary seeds> <checksum seeds>\n";
        return 2;
    }
    const fs::path sources = argv[1], dictionaries = argv[2], checksums = argv[3];
    fs::create_directories(dictionaries);
    fs::create_directories(checksums);
    std::vector<std::string> all;
    for (const auto& entry : fs::directory_iterator(sources)) {
        const std::string bytes = packed(entry.path());
        const std::string name = entry.path().stem().string();
        write(dictionaries / (name + ".trx"), bytes);
        const auto crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size()));
        write(checksums / (name + ".crc"),
            app::writeChecksumBytes({"1", "0", std::to_string(crc), "0", "0,5", "-1", "+2", "dalsi"}));
        all.push_back(bytes);
    }
    if (all.size() >= 2)
        write(dictionaries / "hlavni_a_uzivatelsky.trx", all[0] + "\n----\n" + all[1]);
    return 0;
}
