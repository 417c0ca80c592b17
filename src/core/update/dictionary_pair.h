#pragma once

// slovnik.trx and tarak.crc are one pair: the start-up refuses a dictionary
// whose checksum tarak.crc does not hold. The update replaces them so that
// the pair on disk is always the old one or the new one, whatever fails or
// dies in between.

#include "app/integrity.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tarak::update {

/// Names beside the pair while it is replaced.
inline constexpr const char* kNewDictionary = "slovnik.trx.novy";  ///< the downloaded dictionary
inline constexpr const char* kNewChecksum = "tarak.crc.novy";      ///< tarak.crc for it
inline constexpr const char* kOldDictionary = "slovnik.trx.stary"; ///< the old dictionary, kept until the end

/// The steps of the replacement, in order.
enum class PairStep {
    WriteNewChecksum,   ///< tarak.crc.novy written and synced
    KeepOldDictionary,  ///< slovnik.trx linked as slovnik.trx.stary
    RenameDictionary,   ///< slovnik.trx.novy becomes slovnik.trx
    RenameChecksum,     ///< tarak.crc.novy becomes tarak.crc: the new pair stands
    RollBack,           ///< slovnik.trx.stary back as slovnik.trx after a failure
};

/// Lets tests fail a step: called before each; a non-zero errno fails that
/// step as if the system had returned it. A test may also throw to leave the
/// files as a process killed at that point leaves them.
using PairFault = std::function<int(PairStep)>;

/// Whether the downloaded bytes are a dictionary tarak can use: a header line
/// ended by CR LF, lines that load, no finding of the dictionary lint and at
/// least one phrase with its answers.
bool isUsableDictionary(std::string_view bytes);

/// Puts ProgramFolder/slovnik.trx.novy in place as slovnik.trx together with
/// a tarak.crc holding `values`. The old pair stays until the new one is in
/// place; when a step fails the old pair is put back. Returns an empty text,
/// or the system's reason of the failure (UTF-8).
std::string replacePair(const std::filesystem::path& programFolder, const app::ChecksumValues& values,
    const PairFault& fault = {});

/// What the start-up found of an update that was interrupted.
enum class PairRepair { Nothing, Finished, RolledBack, Unresolved };

/// At start, before the integrity check: finishes a replacement that died
/// after the dictionary was renamed, or puts the old dictionary back, and
/// removes what an interrupted update left beside the pair.
PairRepair repairInterruptedUpdate(const std::filesystem::path& programFolder,
    char decimalSeparator = app::localeDecimalSeparator());

}  // namespace tarak::update
