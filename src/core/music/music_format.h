#pragma once

#include <string_view>

namespace tarak::music {

/// What the sound library found a music file to be, by its content.
enum class MusicFormat { Wave, Module, Midi, Ogg, Mp3, Flac, Opus, Other };

/// Tracker modules and MIDI are sequenced music ("songs"); everything else is
/// decoded audio that streams from the file.
enum class MusicKind { Song, Stream };

MusicKind musicKind(MusicFormat format);

/// The open dialog's filter as the player has always offered it: pairs of
/// description and ";"-separated patterns, all joined by "|" (UTF-8).
extern const std::string_view kOpenFilter;

/// The slider runs from 0 at the top (loudest) to 255 at the bottom (silent).
constexpr int kVolumeMax = 255;
int volumeFromPosition(int position);
int clampPosition(int position);

}  // namespace tarak::music
