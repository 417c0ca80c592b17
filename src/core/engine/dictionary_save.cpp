/*
 * Writes edited dictionaries. Every save first refuses a header or line that the file format
 * cannot hold, and then writes the bytes produced by writeDictionaryBytes. A user dictionary goes
 * through the private-file writer and any other file through an atomic replace. The main
 * dictionary is written next to slovnik.trx and swapped in together with tarak.crc by
 * update::replacePair, using the values that checksumValuesFor works out.
 */
#include "engine/dictionary_save.h"

#include "engine/dictionary_file.h"
#include "engine/dictionary_source.h"
#include "io/files.h"
#include "profiles/private_files.h"
#include "text/cp1250.h"
#include "update/dictionary_pair.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tarak::engine {

namespace {

std::string reason(const std::filesystem::path& file, int error)
{
    return file.string() + ": " + std::system_category().message(error);
}

}  // namespace

std::optional<DictionarySave> refuseUnstorable(std::string_view header, const std::vector<std::string>& lines)
{
    // A bad header has no line number, so it is a plain failure with refusedLine 0; line refusals
    // are 1-based.
    if (header.find_first_of(std::string_view("\r\n\x1a", 3)) != std::string_view::npos)
        return DictionarySave::failed("hlavička slovníku musí být jeden řádek bez řídicího znaku konce souboru");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty())
            return DictionarySave::refused(i + 1, "prázdný řádek");
        if (auto why = unstorableReason(lines[i]))
            return DictionarySave::refused(i + 1, std::move(*why));
    }
    return std::nullopt;
}

DictionarySave saveUserDictionary(const std::filesystem::path& file, std::string_view header,
    const std::vector<std::string>& lines)
{
    if (auto refusal = refuseUnstorable(header, lines))
        return *refusal;
    const auto written = profiles::writePrivateFileAtomically(file, writeDictionaryBytes(header, lines));
    // The private-file writer's error text is CP1250 and is converted to UTF-8 for the caller.
    if (!written.ok)
        return DictionarySave::failed(text::toUtf8(written.error));
    return {};
}

DictionarySave saveDictionaryFile(const std::filesystem::path& file, std::string_view header,
    const std::vector<std::string>& lines)
{
    if (auto refusal = refuseUnstorable(header, lines))
        return *refusal;
    std::string error;
    if (!io::writeFileAtomically(file, writeDictionaryBytes(header, lines), &error))
        return DictionarySave::failed(error);
    return {};
}

app::ChecksumValues checksumValuesFor(const std::optional<app::ChecksumValues>& present, std::uint32_t crc)
{
    // With no present values, a fresh set is used. Only the third value is replaced, with the
    // checksum in decimal: a crc of 42 gives "42".
    app::ChecksumValues values = present.value_or(app::ChecksumValues{"1", "0", "", "0", "0", "0", "0"});
    values[2] = std::to_string(crc);
    return values;
}

DictionarySave saveMainDictionary(const std::filesystem::path& programFolder, std::string_view header,
    const std::vector<std::string>& lines)
{
    if (auto refusal = refuseUnstorable(header, lines))
        return *refusal;
    const auto dictionary = programFolder / "slovnik.trx";
    const auto checksumFile = programFolder / "tarak.crc";

    // The checksum file is read before anything is written: one that exists
    // but cannot be read is no reason to start afresh and lose its values.
    std::optional<app::ChecksumValues> present;
    const bool hadChecksum = io::isPlainFile(checksumFile);
    if (hadChecksum) {
        bool readError = false;
        present = app::readChecksumFile(checksumFile, &readError);
        if (readError)
            return DictionarySave::failed(checksumFile.string() + ": soubor nelze přečíst");
    }

    std::optional<unsigned> mode;
    struct stat old {};
    // lstat does not follow links, so a link or a non-regular dictionary gives no mode. The mask
    // keeps the permission, setuid, setgid and sticky bits.
    if (::lstat(dictionary.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        mode = unsigned(old.st_mode & 07777);
    const auto fresh = programFolder / update::kNewDictionary;
    int error = io::replaceFile(fresh, writeDictionaryBytes(header, lines), mode);
    // The new file is made less the umask; the dictionary keeps the mode it had.
    if (error == 0 && mode && ::chmod(fresh.c_str(), *mode) != 0)
        error = errno;
    // After a failed write or chmod the new file is removed, and the old pair stays in place.
    if (error != 0) {
        ::unlink(fresh.c_str());
        return DictionarySave::failed(reason(fresh, error));
    }

    // The checksum is taken from the written file, so it covers exactly the bytes that replacePair
    // installs.
    const auto values = checksumValuesFor(present, app::FileCrc32(fresh));
    // replacePair reports a problem as non-empty text; the new file is removed and the old pair
    // stays.
    if (const std::string problem = update::replacePair(programFolder, values); !problem.empty()) {
        ::unlink(fresh.c_str());
        return DictionarySave::failed(problem);
    }
    DictionarySave saved;
    // present is empty when tarak.crc was not a plain file, or when readChecksumFile returned
    // nothing without a read error.
    saved.checksumRecreated = !present.has_value();
    return saved;
}

}  // namespace tarak::engine
