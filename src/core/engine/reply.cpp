/*
 * Makes the computer's reply to a sentence. CteniSlovniku matches it and, on a phrase with
 * answers, draws one through pickAnswer and the shared AnswerHistory. Otherwise fallbackReply
 * draws a critique or a generic reply through PickMemory, avoiding generic replies still among the
 * last twelve transcript lines. The reply then loses its command suffix and is written to the
 * transcript. The fixed texts are converted to Windows-1250 once, on first use, in function-local
 * statics.
 */
#include "engine/reply.h"

#include "text/cp1250.h"

#include <algorithm>

namespace tarak::engine {

using text::w1250;

namespace {

// Keeps the order of the literals, so an index drawn elsewhere addresses the same text after
// conversion.
template <std::size_t N>
std::array<std::string, N> convert(const std::array<const char*, N>& utf8)
{
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i)
        out[i] = w1250(utf8[i]);
    return out;
}

// The index order follows critiqueFamily (0 spaceless, 1 too long, 2 "!", 3 "?"). family must lie
// in 0..3, so the -1 of a generic reply has to be filtered out first, as fallbackReply does.
const std::array<std::string, 3>& critiques(int family)
{
    static const std::array<std::array<std::string, 3>, 4> families = {
        convert<3>({"Ty nevíš, že se ve větě mají mezi slovy dělat mezery ?!?",
            "Jestli tohle je správně napsaná česká věta, tak já jsem červený jelen !",
            "Psát se učí v prvním stupni základní školy !"}),
        convert<3>({"Ty jsi rozený spisovatel !", "Tomu říkám souvětí !",
            "Piš jednoduché věty ať s tím nemám tolik práce !"}),
        convert<3>({"Tím vykřičníkem už tak ubohou větu nespravíš.",
            "Hm, věta je o ničem, ale je tu novinka - dal jsi tam alespoň vykřičník.",
            "Myslíš, že sis pomohl, když jsi tam dal vykřičník ?"}),
        convert<3>({"Ty to nevíš ? Takovou základní věc...", "Proč se ptáš ?",
            "No, to jsi mě teď dostal na lopatky, protože neznám správnou odpověď."}),
    };
    return families[std::size_t(family)];
}

/// How the long generic reply 6 stands on its second transcript line.
const std::string& secondLineOfReply6()
{
    // The transcript holds this reply as wrapped pieces, so its whole text would never equal a
    // transcript line; its last piece is searched for instead.
    static const std::string line = wrapTranscriptText(genericReplies()[6]).back();
    return line;
}

bool standsInLastTwelve(const Transcript& transcript, int reply)
{
    const auto& lines = transcript.lines();
    const std::string& wanted = reply == 6 ? secondLineOfReply6() : genericReplies()[std::size_t(reply)];
    // With twelve lines or fewer, the search starts at the first line.
    const auto from = lines.size() > 12 ? lines.end() - 12 : lines.begin();
    return std::find(from, lines.end(), wanted) != lines.end();
}

}  // namespace

std::string_view commandName(Command command)
{
    switch (command) {
    case Command::NapisVtip: return "napis_vtip";
    case Command::VypniPocitac: return "vypni_pocitac";
    case Command::Zablikej: return "zablikej";
    case Command::OtevriMechaniku: return "otevri_mechaniku";
    case Command::ZavriMechaniku: return "zavri_mechaniku";
    case Command::None: break;
    }
    return {};
}

const std::array<std::string, 8>& genericReplies()
{
    static const auto replies = convert<8>({"No jo. Ani bych to do tebe neřekl.",
        "To jsem ani netušil, řekni mi víc.", "To snad ne. Povídej, přeháněj.",
        "To bylo sice hezké, ale vůbec jsem ti nerozuměl.", "Ani ti člověče nevím, co bych na to měl říct.",
        "Sice mám jiný názor, ale nebudu ti to zazlívat.",
        "Z globálního a morálního hlediska je zcela irelevantní a nerentabilní, aby jsme o této věci dále "
        "polemizovali.",
        "Máš pravdu, taky mě to mohlo napadnout."});
    return replies;
}

const std::array<std::string, 3>& repetitionReplies()
{
    static const auto replies = convert<3>({"Nemáš pocit, že se nějak opakuješ ?",
        "Jak vidím, tak prosazuješ heslo \"opakování je matka moudrosti\", že ?",
        "To neumíš vymyslet nic nového, že se opakuješ ?"});
    return replies;
}

// Only a count of exactly three uses the history. The draw is bumped past each remembered pick in
// slot order and redrawn, unchecked, if it passes 2. It is then bumped once more, wrapping 3 to 0,
// if it equals the most recent pick. Example: last {2,0,1}, ring 0, draw 0. Slot 1 makes it 1 and
// slot 2 makes it 2. The most recent pick (slot 2) is 1, so 2 stands, goes into slot 0, and ring
// becomes 1.
int pickAnswer(int answerCount, AnswerHistory& history, Random& random)
{
    int pick = random.below(answerCount);
    if (answerCount != 3)
        return pick;
    for (int j = 0; j < 3; ++j)
        if (history.last[std::size_t(j)] == pick)
            ++pick;
    if (pick > 2)
        pick = random.below(3);
    const int prev = history.ring - 1 < 0 ? 2 : history.ring - 1;
    if (history.last[std::size_t(prev)] == pick)
        ++pick;
    if (pick > 2)
        pick = 0;
    history.last[std::size_t(history.ring)] = pick;
    history.ring = history.ring + 1 > 2 ? 0 : history.ring + 1;
    return pick;
}

// On a repeat, the draw steps to the next index and wraps: with m 3 and memory 2, a draw of 2
// gives 0. The result lands in both pick and memory.
int drawAvoidingLast(int m, int& pick, int& memory, Random& random)
{
    pick = random.below(m);
    if (pick == memory) {
        ++pick;
        if (pick > m - 1)
            pick = 0;
    }
    memory = pick;
    return pick;
}

// The tests run in this order, so a 200-character sentence without spaces gets family 0, not 1,
// and one with both "!" and "?" gets 2.
int critiqueFamily(std::string_view sentence)
{
    if (sentence.size() > 74 && sentence.find(' ') == std::string_view::npos)
        return 0;
    if (sentence.size() > 148)
        return 1;
    if (sentence.find('!') != std::string_view::npos)
        return 2;
    if (sentence.find('?') != std::string_view::npos)
        return 3;
    return -1;
}

std::string fallbackReply(std::string_view sentence, PickMemory& picks, Random& random, const Transcript& transcript)
{
    const int family = critiqueFamily(sentence);
    if (family >= 0)
        return critiques(family)[std::size_t(drawAvoidingLast(3, picks.critiquePick, picks.critiqueMemory, random))];

    // Critiques and generic replies share critiquePick and critiqueMemory. The stepping below
    // changes only critiquePick, so critiqueMemory keeps the drawn index.
    drawAvoidingLast(8, picks.critiquePick, picks.critiqueMemory, random);
    if (transcript.size() > 11) {
        // Steps forward, wrapping 7 to 0, while the pick already stands in the last twelve lines.
        // After eight steps it is back at the drawn reply, which is then used anyway.
        for (int step = 0; step < 8 && standsInLastTwelve(transcript, picks.critiquePick); ++step)
            picks.critiquePick = picks.critiquePick + 1 > 7 ? 0 : picks.critiquePick + 1;
    }
    return genericReplies()[std::size_t(picks.critiquePick)];
}

// The name runs from after the first "% up to the last character, which is dropped; the text ends
// before that quote. For Ahoj"%zablikej" (15 characters, quote at 4), the name is zablikej and the
// text is Ahoj. An unknown name stays in commandName with Command::None.
SplitReply cutCommandSuffix(std::string_view reply)
{
    SplitReply split;
    const std::size_t q = reply.find("\"%");
    if (q == std::string_view::npos) {
        split.text = reply;
        return split;
    }
    const std::size_t length = reply.size();
    const std::size_t nameLength = length >= q + 3 ? length - q - 3 : 0;
    split.commandName = reply.substr(q + 2, nameLength);
    split.text = reply.substr(0, length >= nameLength + 3 ? length - nameLength - 3 : 0);
    for (const Command c : {Command::NapisVtip, Command::VypniPocitac, Command::Zablikej, Command::OtevriMechaniku,
             Command::ZavriMechaniku})
        if (split.commandName == commandName(c))
            split.command = c;
    return split;
}

ReplyOutcome CteniSlovniku(const Dictionary& dictionary, std::string_view currentSentence,
    std::string_view pohlaviUzivatele, EngineMemory& memory, Random& random, Transcript& transcript,
    MatchTrace* trace)
{
    ReplyOutcome outcome;
    outcome.match = matchSentence(dictionary, currentSentence, genderOf(pohlaviUzivatele), trace);
    std::string reply;
    if (outcome.match.matched()) {
        const auto answers = dictionary.answersOf(std::size_t(outcome.match.phraseLine));
        // A phrase line without answers is a damaged dictionary; it is
        // answered like an unmatched sentence rather than with nothing.
        if (!answers.empty()) {
            // answers holds dictionary line numbers. pickAnswer gives an index into it, and the
            // line number found there becomes answerLine.
            outcome.answerLine = int(answers[std::size_t(pickAnswer(int(answers.size()), memory.answerHistory, random))]);
            reply = dictionary[std::size_t(outcome.answerLine)];
        } else {
            reply = fallbackReply(currentSentence, memory.picks, random, transcript);
        }
    } else {
        reply = fallbackReply(currentSentence, memory.picks, random, transcript);
    }
    SplitReply split = cutCommandSuffix(reply);
    outcome.reply = std::move(split.text);
    outcome.command = split.command;
    outcome.commandName = std::move(split.commandName);
    transcript.TranscriptWriter(outcome.reply, LineKind::Computer);
    return outcome;
}

}  // namespace tarak::engine
