#pragma once

// Tiny audio files built in memory: Debian ships no tracker or MIDI samples,
// and each test wants to know exactly what it plays.

#include <cmath>
#include <cstdint>
#include <string>

namespace tarak::test {

inline void putLe(std::string& out, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((v >> (8 * i)) & 0xff));
}

inline void putBe(std::string& out, std::uint32_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(char((v >> (8 * i)) & 0xff));
}

/// A 16-bit mono PCM WAV holding a sine tone.
inline std::string waveBytes(double seconds, double hz = 440.0, int rate = 22050)
{
    const auto frames = std::uint32_t(seconds * rate);
    std::string out = "RIFF";
    putLe(out, 36 + frames * 2, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2);
    putLe(out, 1, 2);
    putLe(out, std::uint32_t(rate), 4);
    putLe(out, std::uint32_t(rate * 2), 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out += "data";
    putLe(out, frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
        putLe(out, std::uint32_t(std::int16_t(12000 * std::sin(2 * M_PI * hz * i / rate))) & 0xffff, 2);
    return out;
}

/// A four-channel ProTracker module ("M.K.") with one square-wave sample and
/// one pattern that plays a note at speed 1, so the song lasts about 1.3 s.
inline std::string modBytes()
{
    std::string out(20, '\0');
    out.replace(0, 4, "tiny");
    constexpr std::uint32_t sampleBytes = 2000;
    for (int s = 0; s < 31; ++s) {
        out += std::string(22, '\0');
        putBe(out, s == 0 ? sampleBytes / 2 : 0, 2);  // length in words
        out.push_back('\0');                          // finetune
        out.push_back(char(s == 0 ? 64 : 0));         // volume
        putBe(out, 0, 2);                             // loop start
        putBe(out, 1, 2);                             // loop length 1: no loop
    }
    out.push_back(char(1));    // song length
    out.push_back(char(127));  // restart
    std::string orders(128, '\0');
    out += orders;
    out += "M.K.";
    std::string pattern(64 * 4 * 4, '\0');
    const int period = 428;  // C-2
    pattern[0] = char((1 & 0xf0) | (period >> 8));
    pattern[1] = char(period & 0xff);
    pattern[2] = char((1 & 0x0f) << 4);
    pattern[4 + 2] = char(0x0f);  // channel 2: set speed
    pattern[4 + 3] = char(1);
    out += pattern;
    for (std::uint32_t i = 0; i < sampleBytes; ++i)
        out.push_back(char((i / 16) % 2 ? 100 : -100));
    return out;
}

/// A format-0 MIDI file with one piano note of half a second.
inline std::string midiBytes()
{
    const std::string track{'\x00', '\xC0', '\x00', '\x00', '\x90', '\x3C', '\x64', '\x60', '\x80', '\x3C', '\x00',
                            '\x00', '\xFF', '\x2F', '\x00'};
    std::string out = "MThd";
    putBe(out, 6, 4);
    putBe(out, 0, 2);
    putBe(out, 1, 2);
    putBe(out, 96, 2);
    out += "MTrk";
    putBe(out, std::uint32_t(track.size()), 4);
    return out + track;
}

/// An ID3v1 trailer; `pad` fills the unused bytes of title and artist.
inline std::string id3Trailer(const std::string& title, const std::string& artist, char pad = '\0')
{
    std::string out = "TAG";
    out += (title + std::string(30, pad)).substr(0, 30);
    out += (artist + std::string(30, pad)).substr(0, 30);
    out += std::string(128 - out.size(), '\0');
    return out;
}

}  // namespace tarak::test
