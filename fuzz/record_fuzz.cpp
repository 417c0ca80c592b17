// zapisy.txt: the split into lines and the decoding with a password's shift.
// Round trip: any plain line written with any shift reads back as one line
// equal to it, except where its encoding would hold CR LF (written as "?").

#include "fuzz_support.h"
#include "records/conversation_record.h"
#include "records/record_codec.h"

using namespace tarak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto input = fuzz::asText(data, size);
    const std::string key(1, char(fuzz::firstByte(input)));
    for (const auto& line : records::splitRecordLines(input))
        TARAK_FUZZ_CHECK(records::DecodeRecordText(records::EncodeRecordText(line, key), key) == line);

    const auto plain = input.substr(std::min<std::size_t>(1, input.size()));
    const int shift = records::RecordShift(key);
    const std::string stored = records::recordFileLine(plain, shift);
    const auto lines = records::splitRecordLines(stored);
    TARAK_FUZZ_CHECK(lines.size() == 1);
    const std::string back = records::DecodeRecordText(lines[0], key);
    TARAK_FUZZ_CHECK(back.size() == plain.size());
    if (records::EncodeRecordText(plain, key).find("\r\n") == std::string::npos)
        TARAK_FUZZ_CHECK(back == plain);
    return 0;
}
