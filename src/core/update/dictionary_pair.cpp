/*
 * Replaces slovnik.trx and tarak.crc as one pair by renames inside the program folder, and at
 * start repairs what an interrupted replacement left there. replacePair writes tarak.crc.novy,
 * gives the old dictionary a second name, renames slovnik.trx.novy over slovnik.trx and then
 * tarak.crc.novy over tarak.crc, undoing earlier steps when a later one fails.
 * repairInterruptedUpdate checks which dictionary the stored checksum fits and either finishes
 * with the waiting checksum or puts the old dictionary back. The PairFault hook is asked before
 * each step, so tests can fail or stop the sequence at any point.
 */
#include "update/dictionary_pair.h"

#include "engine/dictionary.h"
#include "engine/dictionary_file.h"
#include "engine/dictionary_lint.h"
#include "io/files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace tarak::update {

namespace fs = std::filesystem;

namespace {

// Only the file name goes into the text, followed by the system's message for the errno value.
std::string reason(const fs::path& file, int error)
{
    return file.filename().string() + ": " + std::system_category().message(error);
}

// With no hook set this is 0, so every step runs; a hook's non-zero value is treated as that
// step's errno.
int step(const PairFault& fault, PairStep s) { return fault ? fault(s) : 0; }

// Returns errno on failure; on POSIX a rename replaces an existing target in a single step, which
// is what keeps the pair whole.
int renameFile(const fs::path& from, const fs::path& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

/// A second name for the old dictionary; a copy where the file system has no
/// hard links.
int keepOld(const fs::path& dictionary, const fs::path& kept)
{
    ::unlink(kept.c_str());
    // The stale name is removed first because link fails when the target exists; a hard link keeps
    // the old content without copying it.
    if (::link(dictionary.c_str(), kept.c_str()) == 0)
        return 0;
    // A missing dictionary is reported as such, since a copy could not succeed either.
    if (errno == ENOENT)
        return ENOENT;
    // Any other link failure falls back to a byte copy.
    std::string bytes;
    if (const int error = io::readRegularFile(dictionary, bytes))
        return error;
    // O_EXCL refuses a name recreated since the unlink; openRegular returns a negated errno, hence
    // the sign flip.
    const int fd = io::openRegular(kept, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return -fd;
    int error = io::writeAll(fd, bytes);
    // The copy must be on disk before the dictionary it preserves is renamed over.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    return error;
}

/// Whether tarak.crc at `checksumFile` holds the checksum of `dictionary`
/// (a missing dictionary matches any readable file, as the check passes it).
bool matches(const fs::path& checksumFile, const fs::path& dictionary, char decimalSeparator)
{
    std::string bytes;
    // An unreadable or unparsable checksum file counts as a mismatch.
    if (io::readRegularFile(checksumFile, bytes) != 0)
        return false;
    const auto values = app::readChecksumBytes(bytes, decimalSeparator);
    if (!values)
        return false;
    // No dictionary means the start-up check has nothing to compare, so any readable checksum file
    // fits.
    if (!io::isFile(dictionary))
        return true;
    // The third value holds the dictionary's CRC32, compared as an integer.
    const auto stored = app::checksumNumber((*values)[2]);
    return stored && *stored == std::int64_t(app::FileCrc32(dictionary));
}

}  // namespace

bool isUsableDictionary(std::string_view bytes)
{
    const auto lf = bytes.find('\n');
    // The first line must end in CR LF: "abc\r\n" passes, while "abc\n" and a text starting with
    // "\n" fail.
    if (lf == std::string_view::npos || lf == 0 || bytes[lf - 1] != '\r')
        return false;
    const auto lines = engine::readDictionaryBytes(bytes);
    if (lines.empty() || !engine::lintDictionary(lines).empty())
        return false;
    // At least one phrase line with a non-empty answer list is required; lint findings reject the
    // whole text.
    const engine::Dictionary dictionary(lines);
    for (std::size_t i = 0; i < dictionary.size(); ++i)
        if (engine::isPhraseLine(dictionary[i]) && !dictionary.answersOf(i).empty())
            return true;
    return false;
}

std::string replacePair(const fs::path& programFolder, const app::ChecksumValues& values, const PairFault& fault)
{
    const auto dictionary = programFolder / "slovnik.trx";
    const auto checksum = programFolder / "tarak.crc";
    const auto newDictionary = programFolder / kNewDictionary;
    const auto newChecksum = programFolder / kNewChecksum;
    const auto oldDictionary = programFolder / kOldDictionary;

    std::string problem;
    // When the hook fails this step, the write is skipped and the error is reported against
    // tarak.crc.novy.
    int error = step(fault, PairStep::WriteNewChecksum);
    if (error == 0 && !io::writeFileAtomically(newChecksum, app::writeChecksumBytes(values), &problem))
        return problem;
    if (error != 0)
        return reason(newChecksum, error);

    // Decides the rollback: rename the kept copy back, or delete the new dictionary when there was
    // none before.
    const bool hadDictionary = io::isPlainFile(dictionary);
    error = step(fault, PairStep::KeepOldDictionary);
    if (error == 0 && hadDictionary)
        error = keepOld(dictionary, oldDictionary);
    // The new names are synced before any rename depends on them.
    if (error == 0)
        error = io::syncFolder(programFolder);
    // Nothing in place has changed yet, so removing the side files leaves the old pair as it was.
    if (error != 0) {
        ::unlink(newChecksum.c_str());
        ::unlink(oldDictionary.c_str());
        return reason(oldDictionary, error);
    }

    error = step(fault, PairStep::RenameDictionary);
    // After this rename the old content is still reachable as slovnik.trx.stary.
    if (error == 0)
        error = renameFile(newDictionary, dictionary);
    if (error != 0) {
        ::unlink(newChecksum.c_str());
        ::unlink(oldDictionary.c_str());
        return reason(dictionary, error);
    }

    const int failed = [&] {
        const int e = step(fault, PairStep::RenameChecksum);
        return e != 0 ? e : renameFile(newChecksum, checksum);
    }();
    if (failed != 0) {
        // The new dictionary stands beside the old checksum: the old one goes back.
        int undo = step(fault, PairStep::RollBack);
        if (undo == 0)
            undo = hadDictionary ? renameFile(oldDictionary, dictionary) : (::unlink(dictionary.c_str()) == 0 ? 0 : errno);
        // Only once the old pair stands is the new checksum given up; until
        // then the next start can still finish the replacement with it.
        if (undo == 0)
            ::unlink(newChecksum.c_str());
        io::syncFolder(programFolder);
        // The failure is named after tarak.crc whether or not the undo worked.
        return reason(checksum, failed);
    }
    // The new pair is synced before its only fallback copy is deleted.
    io::syncFolder(programFolder);
    ::unlink(oldDictionary.c_str());
    return {};
}

PairRepair repairInterruptedUpdate(const fs::path& programFolder, char decimalSeparator)
{
    const auto dictionary = programFolder / "slovnik.trx";
    const auto checksum = programFolder / "tarak.crc";
    const auto newDictionary = programFolder / kNewDictionary;
    const auto newChecksum = programFolder / kNewChecksum;
    const auto oldDictionary = programFolder / kOldDictionary;
    io::removeStaleTemporaries(programFolder, {"tarak.crc", "slovnik.trx", kNewChecksum});

    std::error_code ec;
    // symlink_status also counts a dangling link as present.
    auto present = [&ec](const fs::path& p) { return fs::exists(fs::symlink_status(p, ec)); };
    // No side file means no replacement was interrupted, and nothing is touched.
    if (!present(newDictionary) && !present(newChecksum) && !present(oldDictionary))
        return PairRepair::Nothing;

    PairRepair repair = PairRepair::Nothing;
    // A pair that already fits only has its leftovers removed; the result stays Nothing.
    if (!matches(checksum, dictionary, decimalSeparator)) {
        repair = PairRepair::Unresolved;
        // Died after the dictionary was renamed: its checksum waits beside it.
        if (io::isPlainFile(newChecksum) && matches(newChecksum, dictionary, decimalSeparator)
            && renameFile(newChecksum, checksum) == 0)
            repair = PairRepair::Finished;
        else if (io::isPlainFile(oldDictionary) && matches(checksum, oldDictionary, decimalSeparator)
            && renameFile(oldDictionary, dictionary) == 0)
            repair = PairRepair::RolledBack;
        io::syncFolder(programFolder);
    }
    // Unresolved keeps every side file, so a later start can try again with them.
    if (repair != PairRepair::Unresolved) {
        for (const auto& leftover : {newDictionary, newChecksum, oldDictionary})
            fs::remove(leftover, ec);
    }
    return repair;
}

}  // namespace tarak::update
