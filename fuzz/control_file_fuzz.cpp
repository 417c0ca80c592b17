// slovnik.nfo, the control file of the dictionary update: only its first
// line counts, and a body over the cap is never taken.

#include "fuzz_support.h"
#include "update/dictionary_update.h"

using namespace tarak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto input = fuzz::asText(data, size);
    const std::string date = update::controlFileDate(input);
    TARAK_FUZZ_CHECK(date.size() <= input.size());
    TARAK_FUZZ_CHECK(date.find_first_of(std::string_view("\r\n\x1a", 3)) == std::string::npos);
    TARAK_FUZZ_CHECK(input.starts_with(date));
    return 0;
}
