/*
 * Builds the Czech vocative of a name given as Windows-1250 bytes and capitalises its first
 * letter. ruleResult tries special names and endings in a fixed order, and the first match wins,
 * so an earlier ending hides any later one. Vocative and proposeVocative wrap it with
 * capitalisation through a byte table that is built once from the code page's lower-casing.
 */
#include "profiles/vocative.h"

#include "text/cp1250.h"

#include <array>

namespace tarak::profiles {

namespace {

/// The reverse of the code page's lower-case pairs.
const std::array<unsigned char, 256>& upperTable()
{
    // Built on first use. A byte that is no lower-case partner of another byte maps to itself.
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[b] = static_cast<unsigned char>(b);
        for (int b = 0; b < 256; ++b) {
            const unsigned char lower = text::lowerByte(static_cast<unsigned char>(b));
            // When two bytes lower to the same byte, the first one found keeps the slot.
            if (lower != b && t[lower] == lower)
                t[lower] = static_cast<unsigned char>(b);
        }
        return t;
    }();
    return table;
}

/// The literals of the rules, as Windows-1250 bytes.
struct Literals {
    // Converted once, so the rules compare Windows-1250 bytes with Windows-1250 bytes.
    std::string rut = text::w1250("Rút");
    std::string buh = text::w1250("Bůh");
    std::string boze = text::w1250("Bože");
    std::string kral = text::w1250("Král");
    std::string kraliVocative = text::w1250("Králi");
    std::string nek = text::w1250("něk");
    std::string nku = text::w1250("ňku");
    std::string dek = text::w1250("děk");
    std::string dku = text::w1250("ďku");
    std::string tre = text::w1250("tře");
    std::string dre = text::w1250("dře");
    std::string addI = text::w1250("šjřscxžč");   ///< last letters that take "i"
    std::string keep = text::w1250("eyoí");       ///< last letters that stay
};

const Literals& literals()
{
    static const Literals l;
    return l;
}

// drop must not exceed n.size(). Every caller has already matched a final letter or suffix at
// least that long.
std::string dropThen(std::string_view n, std::size_t drop, std::string_view then)
{
    return std::string(n.substr(0, n.size() - drop)).append(then);
}

std::string ruleResult(std::string_view n)
{
    const Literals& l = literals();
    // n is not empty here, because Vocative returns early for an empty name.
    const char last = n.back();
    // For example, "Jana" drops the final a and gives "Jano".
    if (last == 'a')
        return dropThen(n, 1, "o");
    if (n == "Ingrid" || n == l.rut || n == "Ester" || n == "Miriam")
        return std::string(n);
    if (n == "Oleg")
        return "Olgu";
    if (n == "Pes")
        return "Pse";
    if (n == l.buh)
        return l.boze;
    if (n == l.kral)
        return l.kraliVocative;
    // Tested before the plain "el" rule, so "Pavel" gives "Pavle" rather than "Paveli".
    if (n.ends_with("vel") || n.ends_with("rel"))
        return dropThen(n, 2, "le");
    if (n.ends_with("mar"))
        return std::string(n) + "o";
    if (n.ends_with(l.nek))
        return dropThen(n, 3, l.nku);
    if (n.ends_with(l.dek))
        return dropThen(n, 3, l.dku);
    if (n.ends_with("tr"))
        return dropThen(n, 2, l.tre);
    if (n.ends_with("dr"))
        return dropThen(n, 2, l.dre);
    // For example, "Marek" gives "Marku". The longer endings tested above are checked first.
    if (n.ends_with("ek"))
        return dropThen(n, 2, "ku");
    if (n.ends_with("el"))
        return std::string(n) + "i";
    // addI and keep are searched for the single last byte, one byte at a time.
    if (l.addI.find(last) != std::string::npos)
        return std::string(n) + "i";
    if (last == 'k' || last == 'h')
        return std::string(n) + "u";
    if (l.keep.find(last) != std::string::npos)
        return std::string(n);
    // Anything left takes e, for example "Jan" gives "Jane".
    return std::string(n) + "e";
}

}  // namespace

unsigned char upperByte(unsigned char c) { return upperTable()[c]; }

std::string capitaliseFirst(std::string_view s)
{
    std::string out(s);
    if (!out.empty())
        out[0] = static_cast<char>(upperByte(static_cast<unsigned char>(out[0])));
    return out;
}

std::string Vocative(std::string_view nominative)
{
    if (nominative.empty())
        return {};
    return capitaliseFirst(ruleResult(nominative));
}

std::optional<VocativeProposal> proposeVocative(std::string_view typedNominative)
{
    if (typedNominative.empty())
        return std::nullopt;
    VocativeProposal proposal;
    // The typed nominative is capitalised too, so both forms of the proposal begin with a capital.
    proposal.nominative = capitaliseFirst(typedNominative);
    proposal.vocative = Vocative(proposal.nominative);
    return proposal;
}

}  // namespace tarak::profiles
