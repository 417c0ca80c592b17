/*
 * Classifies detected music formats as sequenced songs or streamed audio, holds the open dialog's
 * filter text, and maps the volume slider's position to a volume.
 */
#include "music/music_format.h"

#include <algorithm>

namespace tarak::music {

const std::string_view kOpenFilter =
    "Všechny podporované hudební formáty|*.MOD;*.S3M;*.XM;*.IT;*.MID;*.RMI;*.SGT;*.WAV;*.MP2;*.MP3;*.OGG;*.WMA;*.ASF|"
    "Microsoft WAV (*.WAV)|*.WAV|MP2/MP3 (*.MP3 *.MP2)|*.MP2;*.MP3|Ogg Vorbis (*.OGG)|*.OGG|"
    "Windows Media Format (*.WMA *.ASF)|*.WMA;*.ASF|MIDI/DirectMusic Files (*.MID,*.RMI,*.SGT)|*.MID;*.RMI;*.SGT|"
    "Impulse Tracker (*.IT)|*.IT|FastTracker2 (*.XM)|*.XM|ScreamTracker 3 (*.S3M)|*.S3M|"
    "Protracker/FastTracker (*.MOD)|*.MOD";

MusicKind musicKind(MusicFormat format)
{
    switch (format) {
    case MusicFormat::Module:
    case MusicFormat::Midi:
        return MusicKind::Song;
    case MusicFormat::Wave:
    case MusicFormat::Ogg:
    case MusicFormat::Mp3:
    case MusicFormat::Flac:
    case MusicFormat::Opus:
    // These formats, and any value outside the listed ones, fall out of the switch to Stream.
    case MusicFormat::Other:
        break;
    }
    return MusicKind::Stream;
}

int clampPosition(int position) { return std::clamp(position, 0, kVolumeMax); }

// The slider is inverted after clamping: position 0 gives 255, 255 gives 0, and -5 or 300 act as 0
// or 255.
int volumeFromPosition(int position) { return kVolumeMax - clampPosition(position); }

}  // namespace tarak::music
