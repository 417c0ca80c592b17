/*
 * Implements the byte-shift coding of record text: the shift is the integer mean of the key's
 * bytes, encoding adds it modulo 256 and decoding adds its complement, and recordFileLine keeps a
 * shifted line from holding the CR LF pair that ends file lines.
 */
#include "records/record_codec.h"

namespace tarak::records {

namespace {

std::string shifted(std::string_view text, int shift)
{
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<char>((static_cast<unsigned char>(text[i]) + shift) % 256);
    return out;
}

}  // namespace

int RecordShift(std::string_view keyText)
{
    if (keyText.empty())
        return 0;
    unsigned long long sum = 0;
    for (const char c : keyText)
        sum += static_cast<unsigned char>(c);
    // For the key "AC" (65 and 67) the shift is 132 / 2 = 66; a mean of bytes never exceeds 255.
    return static_cast<int>(sum / keyText.size());
}

std::string EncodeRecordText(std::string_view text, std::string_view keyText)
{
    return shifted(text, RecordShift(keyText));
}

std::string DecodeRecordText(std::string_view text, std::string_view keyText)
{
    // A shift of 0 gives (256 - 0) % 256 = 0, so an empty key leaves text as it is both ways.
    return shifted(text, (256 - RecordShift(keyText)) % 256);
}

std::string recordFileLine(std::string_view plain, int shift)
{
    std::string encoded = shifted(plain, shift);
    for (std::size_t i = 0; i + 1 < encoded.size(); ++i) {
        if (encoded[i] == '\r' && encoded[i + 1] == '\n') {
            // A replacement that encodes to neither CR nor LF cannot start or
            // end another pair with its neighbours.
            for (const char candidate : {'?', '_', '#'}) {
                const char stored = shifted(std::string_view(&candidate, 1), shift)[0];
                if (stored != '\r' && stored != '\n') {
                    encoded[i] = stored;
                    break;
                }
            }
        }
    }
    encoded += "\r\n";
    return encoded;
}

}  // namespace tarak::records
