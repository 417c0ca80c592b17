// The Windows-1250 text functions: conversion to and from UTF-8, case,
// diacritics, normalisation and the word split.

#include "fuzz_support.h"
#include "text/cp1250.h"

using namespace tarak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto input = fuzz::asText(data, size);
    // As Windows-1250 bytes: every byte converts, and back again.
    const std::string utf8 = text::toUtf8(input);
    TARAK_FUZZ_CHECK(text::fromUtf8(utf8) == std::string(input));
    TARAK_FUZZ_CHECK(text::toLower(input).size() == input.size());
    TARAK_FUZZ_CHECK(text::equalsIgnoreCase(input, text::toLower(input)));
    const std::string plain = text::stripDiacritics(input);
    TARAK_FUZZ_CHECK(text::stripDiacritics(plain) == plain);
    const std::string normal = text::normalise(input);
    TARAK_FUZZ_CHECK(text::normalise(normal) == normal);
    TARAK_FUZZ_CHECK(!text::splitWords(input).empty());

    // As UTF-8 typed by a person: a lossy conversion never fails.
    std::size_t bad = 0;
    if (const auto converted = text::fromUtf8(input, &bad))
        TARAK_FUZZ_CHECK(text::toUtf8(*converted) == std::string(input));
    text::fromUtf8Lossy(input);
    return 0;
}
