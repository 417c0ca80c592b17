// tarak.crc: the reader of the checksum values and the number of the third
// one. Round trip: values the reader accepts are written and read back equal.

#include "app/integrity.h"
#include "engine/dictionary_codec.h"
#include "fuzz_support.h"

using namespace tarak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto input = fuzz::asText(data, size);
    for (const char separator : {',', '.'}) {
        const auto values = app::readChecksumBytes(input, separator);
        if (!values)
            continue;
        TARAK_FUZZ_CHECK(values->size() >= 7);
        app::checksumNumber((*values)[2]);
        // The format cannot carry a CR inside a value, the byte that scrambles
        // to the end mark, or an empty last value (a final line end reads as
        // none); everything else must come back.
        bool writable = !values->back().empty();
        for (const auto& v : *values)
            writable = writable && v.find('\r') == std::string::npos
                && v.find(char(engine::DictionaryCodec::plainEndOfFile())) == std::string::npos;
        if (writable)
            TARAK_FUZZ_CHECK(app::readChecksumBytes(app::writeChecksumBytes(*values), separator) == values);
    }
    return 0;
}
