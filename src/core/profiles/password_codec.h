#pragma once

#include <string>
#include <string_view>

namespace tarak::profiles {

/// The scrambling of the passwords in profily.txt: a byte-wise Vigenère cipher
/// over the 256 byte values, keyed with the profile name exactly as stored.
/// Every text byte is transformed, the key cycling over all its bytes; an empty
/// key gives an empty result.
class PasswordCodec {
public:
    static std::string Encode(std::string_view text, std::string_view key);
    static std::string Decode(std::string_view text, std::string_view key);
};

}  // namespace tarak::profiles
