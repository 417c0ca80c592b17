/*
 * Tests the Czech vocative proposal: proposeVocative returns the nominative with its first
 * character raised together with the vocative, or nothing for an empty name, while Vocative
 * applies the ordered ending rules to the name exactly as given and capitalises only its result. A
 * parameterised table walks the rules in their order, then single tests pin down case handling,
 * whole-name matching and the byte-wise upper-case mapping of upperByte. The rules match
 * lower-case letters only, so an all-capital name such as "JANA" passes every rule untouched and
 * reaches the last one, which appends "e".
 */
#include "profiles/vocative.h"

#include "test_support.h"

namespace tarak::profiles {
namespace {

using tarak::test::cp;

struct NameCase {
    const char* nominative;  ///< UTF-8, as typed into the nominative field
    const char* vocative;    ///< UTF-8, the proposal
};

// Lets GoogleTest print a failing case as "nominative -> vocative" instead of raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.nominative << " -> " << c.vocative; }

class VocativeTable : public ::testing::TestWithParam<NameCase> {};

// Every rule in its order, with the names that show why the order matters.
TEST_P(VocativeTable, ProposesTheFifthCase)
{
    // The nominative goes through cp before the call and the result goes through text::toUtf8
    // before comparing, so the table can be written in UTF-8.
    const auto proposal = proposeVocative(cp(GetParam().nominative));
    ASSERT_TRUE(proposal.has_value());
    EXPECT_EQ(text::toUtf8(proposal->vocative), GetParam().vocative);
}

// Some rows differ only by order: "Pavel" must hit the "vel" rule before the general "el" one, and
// "Zbyněk" the rule before the final "k".
INSTANTIATE_TEST_SUITE_P(Rules, VocativeTable,
    ::testing::Values(
        // 1: a final "a", before every whole-name rule
        NameCase{"Jana", "Jano"}, NameCase{"Nikola", "Nikolo"}, NameCase{"Tereza", "Terezo"},
        NameCase{"Jiřina", "Jiřino"}, NameCase{"Ilja", "Iljo"},
        // 2 to 9: whole names
        NameCase{"Ingrid", "Ingrid"}, NameCase{"Rút", "Rút"}, NameCase{"Ester", "Ester"},
        NameCase{"Miriam", "Miriam"}, NameCase{"Oleg", "Olgu"}, NameCase{"Pes", "Pse"},
        NameCase{"Bůh", "Bože"}, NameCase{"Král", "Králi"},
        // 10: "vel" and "rel" before "el"
        NameCase{"Pavel", "Pavle"}, NameCase{"Karel", "Karle"},
        // 11
        NameCase{"Dagmar", "Dagmaro"}, NameCase{"Otmar", "Otmaro"},
        // 12, 13: before the final "k"
        NameCase{"Zbyněk", "Zbyňku"}, NameCase{"Luděk", "Luďku"}, NameCase{"Radek", "Radku"},
        // 14, 15
        NameCase{"Petr", "Petře"}, NameCase{"Dimitr", "Dimitře"}, NameCase{"Alexandr", "Alexandře"},
        NameCase{"Sandr", "Sandře"},
        // 16
        NameCase{"Marek", "Marku"}, NameCase{"Přemek", "Přemku"},
        // 17
        NameCase{"Michael", "Michaeli"}, NameCase{"Daniel", "Danieli"}, NameCase{"Emanuel", "Emanueli"},
        // 18: š j ř s c x ž č
        NameCase{"Tomáš", "Tomáši"}, NameCase{"Ondřej", "Ondřeji"}, NameCase{"Jiř", "Jiři"}, NameCase{"Mikuláš", "Mikuláši"},
        NameCase{"Matyáš", "Matyáši"}, NameCase{"Klaus", "Klausi"}, NameCase{"Vávrc", "Vávrci"},
        NameCase{"Max", "Maxi"}, NameCase{"Kaž", "Kaži"}, NameCase{"Mareč", "Mareči"},
        // 19
        NameCase{"Dominik", "Dominiku"}, NameCase{"Vojtěch", "Vojtěchu"}, NameCase{"Jindřich", "Jindřichu"},
        // 20: e y o í stay
        NameCase{"Marie", "Marie"}, NameCase{"Jiří", "Jiří"}, NameCase{"Billy", "Billy"},
        NameCase{"Hugo", "Hugo"}, NameCase{"Beatrice", "Beatrice"}, NameCase{"Lucie", "Lucie"},
        // 21
        NameCase{"Jan", "Jane"}, NameCase{"Josef", "Josefe"}, NameCase{"Ivan", "Ivane"},
        NameCase{"Ingrida", "Ingrido"}, NameCase{"Olegu", "Olegue"}, NameCase{"Lubor", "Lubore"},
        // first letter and case
        NameCase{"jana", "Jano"}, NameCase{"petr", "Petře"}, NameCase{"štěpán", "Štěpáne"},
        NameCase{"čeněk", "Čeňku"}, NameCase{"řehoř", "Řehoři"}, NameCase{"žofie", "Žofie"},
        NameCase{"JANA", "JANAe"}, NameCase{"PETR", "PETRe"}, NameCase{"a", "Ae"}, NameCase{"á", "Áe"},
        NameCase{"ingrid", "Ingrid"}, NameCase{"oleg", "Olgu"}, NameCase{"ester", "Ester"},
        // the capital of a short name meets none of the lower-case letters and endings
        NameCase{"k", "Ke"}, NameCase{"r", "Re"}, NameCase{"tr", "Tre"}, NameCase{"ek", "Eku"},
        NameCase{"el", "Ele"}, NameCase{"y", "Ye"}, NameCase{"í", "Íe"}, NameCase{"o", "Oe"}));

TEST(Vocative, AnEmptyNominativeProposesNothing)
{
    // An empty name proposes nothing, while Vocative itself simply hands back an empty string.
    EXPECT_EQ(proposeVocative(""), std::nullopt);
    EXPECT_EQ(Vocative(""), "");
}

TEST(Vocative, TheNominativeComesBackWithItsFirstLetterInUpperCase)
{
    EXPECT_EQ(proposeVocative("jana"), (VocativeProposal{"Jana", "Jano"}));
    EXPECT_EQ(proposeVocative(cp("šimon"))->nominative, cp("Šimon"));
    // Only the first character is raised, so the surname in "jan novák" stays lower case.
    EXPECT_EQ(proposeVocative(cp("jan novák"))->nominative, cp("Jan novák")) << "only the first character";
    // "a" is raised to "A" before the rules run, so the lower-case final-"a" rule no longer
    // matches and the last rule gives "Ae".
    EXPECT_EQ(proposeVocative("a"), (VocativeProposal{"A", "Ae"}));
    // A digit has no upper case, so "1ja" is kept as it is, while the final "a" still becomes "o".
    EXPECT_EQ(proposeVocative("1ja")->nominative, "1ja");
    EXPECT_EQ(proposeVocative("1ja")->vocative, "1jo");
}

TEST(Vocative, RulesLookAtTheNameAsGiven)
{
    // Vocative itself does not capitalise the nominative, only its result.
    EXPECT_EQ(Vocative("a"), "O");
    // The whole-name rule matches "Ingrid" only with its capital; "ingrid" falls through to the
    // last rule, becomes "ingride", and the result is then capitalised.
    EXPECT_EQ(Vocative("ingrid"), "Ingride");
    EXPECT_EQ(Vocative("Ingrid"), "Ingrid");
    EXPECT_EQ(Vocative(cp("Zbyněk")), cp("Zbyňku"));
}

TEST(Vocative, WholeNameRulesMatchOnlyTheWholeName)
{
    // Each of these names contains a whole-name rule's name but is longer than it, so the ending
    // rules decide instead, e.g. "Pess" takes the final-"s" rule.
    EXPECT_EQ(Vocative("Olegg"), "Olegge");
    EXPECT_EQ(Vocative("Peso"), "Peso");
    EXPECT_EQ(Vocative("Pess"), "Pessi");
    EXPECT_EQ(Vocative(cp("Králík")), cp("Králíku"));
    EXPECT_EQ(Vocative(cp("Bůhh")), cp("Bůhhu"));
}

TEST(Vocative, UpperCaseFollowsTheCodePagesLetterPairs)
{
    const std::string lower = cp("ěščřžýáíéúůďťňóľĺŕäôöüłśźąęćńőű");
    const std::string upper = cp("ĚŠČŘŽÝÁÍÉÚŮĎŤŇÓĽĹŔÄÔÖÜŁŚŹĄĘĆŃŐŰ");
    // The two strings are compared position by position, so they must have the same length before
    // the loop indexes both.
    ASSERT_EQ(lower.size(), upper.size());
    for (std::size_t i = 0; i < lower.size(); ++i)
        EXPECT_EQ(upperByte(static_cast<unsigned char>(lower[i])), static_cast<unsigned char>(upper[i])) << i;
    for (int c = 'a'; c <= 'z'; ++c)
        EXPECT_EQ(upperByte(static_cast<unsigned char>(c)), c - 'a' + 'A');
    // Capitals, digits, spaces, punctuation and letters without a pair in the table must come back
    // unchanged.
    for (const char c : std::string("AZ09 $-") + cp("ŠĚß§"))
        EXPECT_EQ(upperByte(static_cast<unsigned char>(c)), static_cast<unsigned char>(c));
}

}  // namespace
}  // namespace tarak::profiles
