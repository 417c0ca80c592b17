// tarak-sounds FOLDER: writes klep.wav, auto.wav and gong.wav into FOLDER.
// The sounds are synthesised from fixed recipes with a fixed noise seed, so
// every build produces the same bytes.

#include "wave_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <numbers>
#include <vector>

using tarak::sounds::kSampleRate;

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

/// A small deterministic noise source (xorshift), -1..1.
class Noise {
public:
    double next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return double(m_state >> 11) / double(1ULL << 52) - 1.0;
    }

private:
    std::uint64_t m_state = 0x7a72616b2d6b6c65ULL;
};

std::vector<double> silence(double seconds) { return std::vector<double>(std::size_t(seconds * kSampleRate), 0.0); }

/// A typewriter-like key click: a noise burst with a short woody knock under it.
std::vector<double> keyClick()
{
    auto out = silence(0.045);
    Noise noise;
    double lowPass = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        lowPass += 0.45 * (noise.next() - lowPass);
        const double burst = lowPass * std::exp(-t / 0.004);
        const double knock = std::sin(kTwoPi * 1800.0 * t) * std::exp(-t / 0.008);
        out[i] = 0.55 * burst + 0.35 * knock;
    }
    return out;
}

/// A small car driving past: an engine hum rising in pitch, then two horn beeps.
std::vector<double> car()
{
    auto out = silence(1.1);
    Noise noise;
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double freq = 55.0 + 35.0 * std::min(t / 0.6, 1.0);
        phase += freq / kSampleRate;
        const double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
        const double envelope = std::min(t / 0.05, 1.0) * std::exp(-std::max(t - 0.5, 0.0) / 0.15);
        const double rumble = 0.15 * noise.next() * std::sin(kTwoPi * 8.0 * t);
        out[i] = 0.35 * envelope * (saw + rumble);
    }
    for (double start : {0.55, 0.78}) {
        const auto first = std::size_t(start * kSampleRate);
        const auto length = std::size_t(0.16 * kSampleRate);
        for (std::size_t k = 0; k < length && first + k < out.size(); ++k) {
            const double t = double(k) / kSampleRate;
            const double gate = std::min({t / 0.01, (0.16 - t) / 0.01, 1.0});
            const double horn = std::sin(kTwoPi * 415.0 * t) + 0.8 * std::sin(kTwoPi * 523.0 * t)
                + 0.3 * std::sin(kTwoPi * 830.0 * t);
            out[first + k] += 0.22 * gate * horn;
        }
    }
    return out;
}

/// A gong: inharmonic partials that beat slowly and die away over two seconds.
std::vector<double> gong()
{
    struct Partial {
        double freq, level, decay;
    };
    const Partial partials[] = {{98.0, 0.50, 1.4},  {99.3, 0.30, 1.2},  {167.0, 0.35, 0.9}, {238.5, 0.25, 0.7},
                                {312.0, 0.18, 0.5}, {421.7, 0.12, 0.35}, {587.0, 0.08, 0.25}};
    auto out = silence(2.2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        double s = 0;
        for (const auto& p : partials)
            s += p.level * std::sin(kTwoPi * p.freq * t) * std::exp(-t / p.decay);
        const double strike = std::min(t / 0.004, 1.0);
        const double tail = std::min((2.2 - t) / 0.05, 1.0);
        out[i] = 0.55 * s * strike * tail;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tarak-sounds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const struct {
        const char* name;
        std::vector<double> samples;
    } sounds[] = {{"klep.wav", keyClick()}, {"auto.wav", car()}, {"gong.wav", gong()}};
    for (const auto& sound : sounds) {
        if (!tarak::sounds::writeWave(folder / sound.name, sound.samples)) {
            std::cerr << "tarak-sounds: cannot write " << (folder / sound.name).string() << "\n";
            return 1;
        }
    }
    return 0;
}
