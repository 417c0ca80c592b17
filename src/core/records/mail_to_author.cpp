/*
 * Builds the mail text about a profile and retires its record file. decodeUserDictionary
 * unscrambles a dictionary file into lines. composeMailText joins the record, the system
 * description and those lines as CR LF text. archiveRecord links zapisy.txt to the next
 * zapisy_stare<N>.txt, numbered by nextArchiveNumber, and reopens a fresh record in the caller's
 * RecordFile.
 */
#include "records/mail_to_author.h"

#include "engine/dictionary_codec.h"
#include "profiles/private_files.h"
#include "text/cp1250.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <unistd.h>

namespace tarak::records {

namespace {

constexpr std::string_view kArchivePrefix = "zapisy_stare";
constexpr std::string_view kArchiveSuffix = ".txt";

}  // namespace

std::vector<std::string> decodeUserDictionary(std::string_view bytes)
{
    // Only bytes before the first stored end-of-file byte count; without one, the whole input
    // does.
    std::size_t end = bytes.find(char(engine::DictionaryCodec::kEndOfFile));
    if (end == std::string_view::npos)
        end = bytes.size();
    // The first line is plain, so unscrambling starts after its LF; with no LF before the end, no
    // lines come out at all.
    const std::size_t lf = bytes.substr(0, end).find('\n');
    std::string plain;
    for (std::size_t i = lf == std::string_view::npos ? end : lf + 1; i < end; ++i)
        plain += char(engine::DictionaryCodec::Unscramble(std::uint8_t(bytes[i])));

    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const char c = plain[i];
        if (c != '\r' && c != '\n') {
            current += c;
            continue;
        }
        // A CR directly followed by LF is one break, so "a\r\rb" gives "a", an empty line and "b",
        // but "a\r\nb" gives two lines.
        if (c == '\r' && i + 1 < plain.size() && plain[i + 1] == '\n')
            ++i;
        lines.push_back(std::move(current));
        current.clear();
    }
    if (!current.empty())
        lines.push_back(std::move(current));
    return lines;
}

std::string composeMailText(const std::vector<std::string>& record, std::string_view systemText,
    const std::optional<std::vector<std::string>>& userDictionary)
{
    std::string text;
    auto line = [&text](std::string_view l) {
        text += l;
        text += "\r\n";
    };
    for (const auto& l : record)
        line(l);
    line("");
    line("");
    line("Verze Windows: " + std::string(systemText));
    if (userDictionary) {
        line("");
        line("");
        for (const auto& l : *userDictionary)
            line(l);
    }
    return text;
}

unsigned long nextArchiveNumber(const std::filesystem::path& profileFolder)
{
    unsigned long largest = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(profileFolder, ec)) {
        const std::string name = entry.path().filename().string();
        // Names too short for both fixed parts are skipped first, so the middle length below
        // cannot underflow.
        if (name.size() < kArchivePrefix.size() + kArchiveSuffix.size() || !name.starts_with(kArchivePrefix)
            || !name.ends_with(kArchiveSuffix))
            continue;
        const std::string_view middle = std::string_view(name).substr(kArchivePrefix.size(),
            name.size() - kArchivePrefix.size() - kArchiveSuffix.size());
        unsigned long n = 0;
        const auto [ptr, error] = std::from_chars(middle.data(), middle.data() + middle.size(), n);
        // An empty middle, trailing characters as in "zapisy_stare3a.txt", a sign (unsigned
        // from_chars takes none) or an out-of-range number are all passed over.
        if (middle.empty() || error != std::errc() || ptr != middle.data() + middle.size())
            continue;
        largest = std::max(largest, n);
    }
    // With archives 1 and 4 present the result is 5; gaps are not filled.
    return largest + 1;
}

profiles::FileResult archiveRecord(const std::filesystem::path& profileFolder, std::string_view keyText,
    RecordFile& file)
{
    const auto current = profileFolder / RecordFileName;
    std::error_code ec;
    if (!std::filesystem::exists(current, ec))
        return profiles::FileResult::success();
    const auto archive = profileFolder
        / (std::string(kArchivePrefix) + std::to_string(nextArchiveNumber(profileFolder)) + std::string(kArchiveSuffix));

    // Every path after this close tries to reopen the current name, so the caller's RecordFile is
    // meant to end up open whether the move succeeds or fails.
    file.close();
    // A hard link never replaces an existing name; the old name goes only
    // once the archive stands.
    if (::link(current.c_str(), archive.c_str()) != 0) {
        // errno is saved at once because reopening the file below may change it.
        const int error = errno;
        file.open(current, keyText);
        return profiles::FileResult::failure(profiles::systemErrorText(archive, error));
    }
    ::unlink(current.c_str());
    if (file.open(current, keyText) != 0)
        return profiles::FileResult::failure(profiles::systemErrorText(current, errno));
    return profiles::FileResult::success();
}

}  // namespace tarak::records
