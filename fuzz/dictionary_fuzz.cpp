// The main and the user dictionary (one input, the two files separated by a
// line "----"), their merge, the index built over the merged lines and the
// matcher answering a sentence with it. Round trip: lines written by the
// writer read back the same.

#include "engine/dictionary.h"
#include "engine/dictionary_codec.h"
#include "engine/dictionary_file.h"
#include "engine/dictionary_lint.h"
#include "engine/dictionary_loader.h"
#include "engine/matcher.h"
#include "fuzz_support.h"
#include "text/cp1250.h"

#include <algorithm>

using namespace tarak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [mainBytes, userBytes] = fuzz::splitAt(fuzz::asText(data, size), "\n----\n");
    const auto main = engine::readDictionaryBytes(mainBytes);
    const auto user = engine::readDictionaryBytes(userBytes);
    const auto merged = engine::mergeDictionaries(main, user, [] { return true; });
    TARAK_FUZZ_CHECK(merged.size() == main.size() + user.size() || merged.size() == main.size());
    engine::lintDictionary(merged);

    const engine::Dictionary dictionary(merged);
    for (std::size_t i = 0; i < std::min<std::size_t>(dictionary.size(), 64); ++i)
        if (engine::isPhraseLine(dictionary[i]))
            for (const auto answer : dictionary.answersOf(i))
                TARAK_FUZZ_CHECK(answer < dictionary.size());
    // Sentences taken from the dictionary's own lines reach every path of the matcher.
    for (std::size_t i = 0; i < std::min<std::size_t>(dictionary.size(), 8); ++i) {
        const std::string sentence = text::normalise(dictionary[i].substr(std::min<std::size_t>(3, dictionary[i].size())));
        for (const auto gender : {engine::Gender::Male, engine::Gender::Female}) {
            const auto match = engine::matchSentence(dictionary, sentence, gender);
            TARAK_FUZZ_CHECK(!match.matched() || engine::isPhraseLine(dictionary[std::size_t(match.phraseLine)]));
        }
    }

    // Lines without CR, and without the byte that scrambles to the end mark,
    // are what a dictionary can hold; those come back as they were written.
    std::vector<std::string> storable;
    for (const auto& line : main)
        if (!line.empty() && line.find('\r') == std::string::npos
            && line.find(char(engine::DictionaryCodec::plainEndOfFile())) == std::string::npos)
            storable.push_back(line);
    TARAK_FUZZ_CHECK(engine::readDictionaryBytes(engine::writeDictionaryBytes("h", storable)) == storable);
    return 0;
}
