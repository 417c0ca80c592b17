// vtipy.txt: counting the jokes and reading one by its number, and the
// number asked for in a sentence.

#include "engine/jokes.h"
#include "fuzz_support.h"

using namespace tarak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto input = fuzz::asText(data, size);
    const engine::JokeFile jokes{std::string(input)};
    TARAK_FUZZ_CHECK(jokes.count() >= 0);
    for (int n = 0; n <= std::min(jokes.count() + 1, 4); ++n)
        jokes.joke(n);
    const auto digits = engine::requestedJokeDigits(input.substr(0, std::min<std::size_t>(input.size(), 40)));
    engine::jokeNumber(digits);
    return 0;
}
