#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarak::music {

/// The title label's text for a chosen file (Windows-1250): "artist - title"
/// from the ID3v1 trailer of a ".mp3" file whose tag has a title, otherwise the
/// file's name; shortened to fit the label.
std::string trackTitle(const std::filesystem::path& file);

/// The same decision on bytes already read: `fileName` (Windows-1250) without
/// its folder, `lowerMp3` whether the extension is exactly ".mp3", `trailer` the
/// file's last 128 bytes (fewer when the file is shorter).
std::string titleFromTrailer(std::string_view fileName, bool lowerMp3, std::string_view trailer);

/// Texts longer than 33 characters become their first 30 and "...".
std::string shortenTitle(std::string title);

}  // namespace tarak::music
