/*
 * Scrambles and unscrambles passwords by adding or subtracting key bytes, byte by byte and modulo
 * 256, with the key repeated over the text.
 */
#include "profiles/password_codec.h"

namespace tarak::profiles {

namespace {

std::string shiftByKey(std::string_view text, std::string_view key, int direction)
{
    if (key.empty())
        return {};
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int t = static_cast<unsigned char>(text[i]);
        const int k = static_cast<unsigned char>(key[i % key.size()]);
        // Adding 256 keeps the sum non-negative before the modulo: text 250 and key 10 encode to
        // 4, and 4 decodes back to 250.
        out[i] = static_cast<char>((t + direction * k + 256) % 256);
    }
    return out;
}

}  // namespace

std::string PasswordCodec::Encode(std::string_view text, std::string_view key)
{
    return shiftByKey(text, key, +1);
}

std::string PasswordCodec::Decode(std::string_view text, std::string_view key)
{
    return shiftByKey(text, key, -1);
}

}  // namespace tarak::profiles
