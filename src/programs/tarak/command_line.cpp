/*
 * Parses tarak's command line against one table of options, which also produces the help text.
 * parseCommandLine looks up each argument that starts with a dash by its exact name, consumes the
 * value of options that take one, and keeps the first Help or Version it sees. usageText prints
 * the table in two groups, split by consoleOnly.
 */
#include "command_line.h"

#include <algorithm>
#include <iterator>

namespace tarak::program {

namespace {

struct Option {
    const char* name;
    const char* value;  ///< the value's name in the usage; empty: a switch
    const char* help;
    bool consoleOnly;   ///< listed with the console chat's options
    // Run for ordinary options; Help or Version for the two options that make tarak print
    // something and end.
    CommandLine::Action action = CommandLine::Action::Run;
};

// Every option of tarak, in the order of the usage. A new option is one more
// row here (and whatever handles it).
const Option kOptions[] = {
    {"-createshortcut", "", "vytvoří na ploše zástupce Tarak, pak se program spustí", false},
    {"-deleteshortcut", "", "smaže zástupce Tarak z plochy, pak se program spustí", false},
    {"--console", "", "rozhovor v terminálu místo okna (bez displeje vždy)", false},
    {"--help", "", "vypíše tento návod a skončí", false, CommandLine::Action::Help},
    {"--version", "", "vypíše verzi programu a skončí", false, CommandLine::Action::Version},
    {"--profile", "JMÉNO", "přihlásí profil JMÉNO, heslo se čte ze vstupu", true},
    {"--new-profile", "JMÉNO", "založí profil JMÉNO (heslo ze vstupu) a přihlásí ho", true},
    {"--seed", "ČÍSLO", "pevný začátek náhodných voleb (pro zkoušky)", true},
};

const Option* find(const std::string& name)
{
    const auto* found = std::find_if(std::begin(kOptions), std::end(kOptions),
        [&name](const Option& o) { return name == o.name; });
    return found == std::end(kOptions) ? nullptr : found;
}

void appendOptions(std::string& text, bool consoleOnly)
{
    for (const Option& o : kOptions) {
        if (o.consoleOnly != consoleOnly)
            continue;
        std::string left = std::string("  ") + o.name + (*o.value ? std::string(" ") + o.value : std::string());
        // Column of the texts; the values' Czech letters take two bytes each.
        std::size_t shown = 0;
        // This counts characters rather than bytes by skipping UTF-8 continuation bytes. "
        // --profile JMÉNO" is 18 bytes but 17 characters, so 7 blanks bring it to column 24. A
        // left part of 24 characters or more still gets one blank.
        for (const unsigned char c : left)
            shown += (c & 0xC0) != 0x80;
        left += std::string(shown < 24 ? 24 - shown : 1, ' ');
        text += left + o.help + "\n";
    }
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine line;
    // Of --help and --version the first one given is answered.
    auto answer = CommandLine::Action::Run;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Plain words and the empty argument are passed over, while a lone "-" is looked up and
        // refused.
        if (a.empty() || a[0] != '-')
            continue;
        const Option* option = find(a);
        // An unknown option refuses at once, even after --help, so "--help --bogus" gives Refuse.
        if (!option) {
            line.action = CommandLine::Action::Refuse;
            line.error = "neznámá volba „" + a + "“. Seznam voleb vypíše tarak --help.";
            return line;
        }
        // The next argument is taken as the value whatever it looks like, so in "--profile --help"
        // the word --help is the profile name, not an option.
        if (*option->value) {
            if (i + 1 >= args.size()) {
                line.action = CommandLine::Action::Refuse;
                line.error = "volba " + a + " potřebuje hodnotu (" + option->value + ").";
                return line;
            }
            ++i;
        }
        if (a == "--console")
            line.console = true;
        // Only the first action other than Run sticks, so "--version --help" answers Version.
        if (answer == CommandLine::Action::Run)
            answer = option->action;
    }
    line.action = answer;
    return line;
}

std::string usageText()
{
    std::string text = "Použití: tarak [VOLBY]\n"
                       "Tarak, rozhovor s počítačem. Bez voleb otevře své okno, bez displeje rozhovor v terminálu.\n"
                       "\n"
                       "Volby:\n";
    appendOptions(text, false);
    text += "\nVolby rozhovoru v terminálu (s --console nebo bez displeje):\n";
    appendOptions(text, true);
    return text;
}

}  // namespace tarak::program
