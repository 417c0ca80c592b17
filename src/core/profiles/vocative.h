#pragma once

// The Czech vocative (the fifth case) proposed from the nominative of a first
// name, by a fixed ordered list of rules on whole names, endings and the last
// letter. Texts are Windows-1250; comparisons are exact and case-sensitive.

#include <optional>
#include <string>
#include <string_view>

namespace tarak::profiles {

/// Upper case of one Windows-1250 byte by the code page's letter pairs
/// (š->Š, ř->Ř, ...); bytes without an upper-case letter stay.
unsigned char upperByte(unsigned char c);

/// The text with its first character in upper case, the rest unchanged.
std::string capitaliseFirst(std::string_view s);

/// The vocative of a nominative, its first character in upper case. The
/// rules look at `nominative` as given (the dialog capitalises it first).
std::string Vocative(std::string_view nominative);

/// What entering the vocative field proposes: the nominative with its first
/// letter in upper case and the vocative of that.
struct VocativeProposal {
    std::string nominative;
    std::string vocative;

    bool operator==(const VocativeProposal&) const = default;
};

/// Nothing for an empty nominative: then neither field changes.
std::optional<VocativeProposal> proposeVocative(std::string_view typedNominative);

}  // namespace tarak::profiles
