#pragma once

#include <filesystem>
#include <vector>

namespace tarak::sounds {

constexpr int kSampleRate = 22050;

/// Writes mono samples in -1..1 as a 16-bit PCM WAV file; false on failure.
bool writeWave(const std::filesystem::path& file, const std::vector<double>& samples);

}  // namespace tarak::sounds
