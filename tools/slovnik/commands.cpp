/*
 * Implements the tarak-slovnik commands that pack, unpack, checksum, lint, query and re-encode
 * dictionary files. Each command splits its arguments with parse, lets wrongArguments reject a
 * parse error or a wrong number of positional arguments with exit code 2, and then returns 1 when
 * input cannot be read, content is rejected or output cannot be written, and 0 otherwise. pack and
 * encode write their result through write, which replaces the target atomically. ask keeps its
 * replies in a buffer and flushes it whenever the input has nothing more waiting.
 */
#include "commands.h"

#include "app/integrity.h"
#include "engine/dictionary_file.h"
#include "engine/dictionary_lint.h"
#include "engine/dictionary_loader.h"
#include "engine/dictionary_save.h"
#include "engine/dictionary_source.h"
#include "engine/explanation.h"
#include "engine/merged_dictionary.h"
#include "engine/trial_conversation.h"
#include "io/files.h"
#include "io/random.h"
#include "text/cp1250.h"

#include <iostream>
#include <optional>
#include <random>
#include <sstream>

namespace tarak::slovnik {

namespace {

/// Splits the arguments into options (with their values) and positional ones.
struct Parsed {
    std::vector<std::string> positional;
    std::vector<std::pair<std::string, std::string>> options;
    std::string error;

    // Options keep the order they were given in, and the first match is returned, so for a
    // repeated option the earliest value wins.
    std::optional<std::string> option(std::string_view name) const
    {
        for (const auto& [key, value] : options)
            if (key == name)
                return value;
        return std::nullopt;
    }
};

// An argument counts as an option only if it is longer than "--" and starts with it, so "--" alone
// and "-x" are positional. Every known option takes the next argument as its value, even one
// starting with "--". An unknown option does not stop parsing; a later error overwrites an earlier
// one.
Parsed parse(const Args& args, std::initializer_list<std::string_view> valued)
{
    Parsed parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 2 && a.starts_with("--")) {
            if (std::find(valued.begin(), valued.end(), a) == valued.end()) {
                parsed.error = "neznámá volba " + a;
            } else if (i + 1 >= args.size()) {
                parsed.error = "volba " + a + " potřebuje hodnotu";
            } else {
                parsed.options.emplace_back(a, args[i + 1]);
                ++i;
            }
        } else {
            parsed.positional.push_back(a);
        }
    }
    return parsed;
}

bool wrongArguments(const Parsed& p, std::size_t minimum, std::size_t maximum, std::ostream& err)
{
    // A parse error is reported before the argument count is checked, so only one message is
    // printed.
    if (!p.error.empty()) {
        err << "tarak-slovnik: " << p.error << "\n";
        return true;
    }
    if (p.positional.size() < minimum || p.positional.size() > maximum) {
        err << "tarak-slovnik: nesprávný počet argumentů (tarak-slovnik --help)\n";
        return true;
    }
    return false;
}

/// Lines of a UTF-8 text file without their line ends.
std::optional<std::vector<std::string>> readUtf8Lines(const std::string& path, std::ostream& err)
{
    const auto bytes = io::readFile(path);
    if (!bytes) {
        err << "tarak-slovnik: soubor " << path << " nelze přečíst\n";
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::istringstream in(*bytes);
    // A final line without a line end is still read, and a trailing line end yields no empty line;
    // the CR of a CRLF end is removed.
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<std::vector<std::string>> readDictionary(const std::string& path, std::ostream& err)
{
    auto lines = engine::readDictionaryFile(path);
    if (!lines)
        err << "tarak-slovnik: slovník " << path << " nelze přečíst\n";
    return lines;
}

bool write(const std::string& path, std::string_view bytes, std::ostream& err)
{
    std::string error;
    if (io::writeFileAtomically(path, bytes, &error))
        return true;
    err << "tarak-slovnik: soubor " << path << " nelze zapsat: " << error << "\n";
    return false;
}

}  // namespace

int pack(const Args& args, std::ostream& err)
{
    const Parsed p = parse(args, {"--header"});
    if (wrongArguments(p, 2, 2, err))
        return 2;
    const auto source = readUtf8Lines(p.positional[0], err);
    if (!source)
        return 1;
    auto converted = engine::dictionaryFromText(*source);
    // Every problem is printed as file:line: message before the header is checked, so one run
    // reports both kinds of fault.
    for (const auto& problem : converted.problems)
        err << p.positional[0] << ":" << problem.line << ": " << problem.message << "\n";
    bool ok = converted.ok();
    const auto header = text::fromUtf8(p.option("--header").value_or(std::string(engine::kDefaultDictionaryHeader)));
    // The header must convert to Windows-1250 and contain no CR, LF or byte 0x1A.
    if (!header || header->find_first_of("\r\n\x1a") != std::string::npos) {
        err << "tarak-slovnik: hlavička musí být jeden řádek v kódování Windows-1250\n";
        ok = false;
    }
    if (!ok)
        return 1;
    return write(p.positional[1], engine::writeDictionaryBytes(*header, converted.lines), err) ? 0 : 1;
}

int unpack(const Args& args, std::ostream& out, std::ostream& err)
{
    const Parsed p = parse(args, {});
    if (wrongArguments(p, 1, 1, err))
        return 2;
    const auto lines = readDictionary(p.positional[0], err);
    if (!lines)
        return 1;
    for (const auto& line : *lines)
        out << text::toUtf8(line) << "\n";
    return 0;
}

int crc(const Args& args, std::ostream& out, std::ostream& err)
{
    const Parsed p = parse(args, {});
    if (wrongArguments(p, 2, 2, err))
        return 2;
    const std::string& dictionary = p.positional[0];
    const std::string& checksumFile = p.positional[1];
    if (!io::isFile(dictionary)) {
        err << "tarak-slovnik: slovník " << dictionary << " neexistuje\n";
        return 1;
    }
    // Existing values in the checksum file are read and combined with the fresh CRC of the
    // dictionary; the third of the resulting values is printed.
    const auto values = engine::checksumValuesFor(app::readChecksumFile(checksumFile), app::FileCrc32(dictionary));
    if (!app::writeChecksumFile(checksumFile, values))
        return err << "tarak-slovnik: soubor " << checksumFile << " nelze zapsat\n", 1;
    out << values[2] << "\n";
    return 0;
}

int check(const Args& args, std::ostream& out, std::ostream& err)
{
    const Parsed p = parse(args, {});
    if (wrongArguments(p, 1, 1, err))
        return 2;
    const auto lines = readDictionary(p.positional[0], err);
    if (!lines)
        return 1;
    const auto findings = engine::lintDictionary(*lines);
    for (const auto& f : findings)
        out << p.positional[0] << ":" << f.line << ": " << f.message << "\n";
    // A dictionary with no lines fails even though linting found nothing.
    if (lines->empty())
        err << "tarak-slovnik: slovník " << p.positional[0] << " neobsahuje žádné řádky\n";
    return findings.empty() && !lines->empty() ? 0 : 1;
}

int ask(const Args& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    Args rest;
    bool explain = false;
    // --explain takes no value, so it is removed before parse, which only knows options with
    // values.
    for (const auto& a : args) {
        if (a == "--explain")
            explain = true;
        else
            rest.push_back(a);
    }
    const Parsed p = parse(rest, {"--user-dictionary", "--gender", "--seed"});
    // The first positional argument is the main dictionary; any number of sentences may follow it.
    if (wrongArguments(p, 1, SIZE_MAX, err))
        return 2;
    const std::string gender = p.option("--gender").value_or("muz");
    if (gender != "muz" && gender != "zena") {
        err << "tarak-slovnik: --gender je muz nebo zena\n";
        return 2;
    }
    // Without --seed every run draws a fresh seed, so replies may differ; a given seed makes them
    // repeatable.
    std::uint64_t seed = std::random_device{}();
    if (const auto s = p.option("--seed")) {
        try {
            seed = std::stoull(*s);
        } catch (const std::exception&) {
            err << "tarak-slovnik: --seed potřebuje číslo\n";
            return 2;
        }
    }
    const engine::DictionarySources sources{p.positional[0], p.option("--user-dictionary").value_or("")};
    if (!sources.userDictionary.empty() && !io::isFile(sources.userDictionary)) {
        err << "tarak-slovnik: uživatelský slovník " << sources.userDictionary.string() << " neexistuje\n";
        return 1;
    }
    // With a user dictionary the lines are named by the file they come from,
    // as the dictionary editor names them.
    std::optional<engine::MergedDictionary> merged;
    std::optional<engine::Dictionary> alone;
    // Without a user dictionary the plain loader is used; with one, both files are read raw and
    // merged. An unreadable main dictionary leaves both optionals empty and is reported below,
    // while an unreadable user dictionary was already reported by readDictionary.
    if (sources.userDictionary.empty()) {
        alone = engine::loadDictionary(sources);
    } else if (auto main = engine::readDictionaryFile(sources.mainDictionary)) {
        if (const auto user = readDictionary(sources.userDictionary.string(), err))
            merged.emplace(std::move(*main), *user);
        else
            return 1;
    }
    if (!alone && !merged) {
        err << "tarak-slovnik: slovník " << sources.mainDictionary.string() << " nelze přečíst\n";
        return 1;
    }
    // Points into whichever optional was filled.
    const engine::Dictionary* dictionary = merged ? &merged->dictionary() : &*alone;
    const engine::LineName lineNames = merged ? merged->lineNames() : engine::LineName(engine::plainLineName);

    SeededRandom random(seed);
    engine::TrialConversation conversation(random);
    // Replies are collected and written in blocks; they go out whenever the
    // input has nothing more at hand, so a program that asks one sentence at a
    // time still gets each reply at once.
    std::string pending;
    const auto flush = [&] {
        out.write(pending.data(), std::streamsize(pending.size()));
        out.flush();
        pending.clear();
    };
    // Each reply is one line: the matched phrase line, TAB, the reply in UTF-8, TAB, the command
    // name, followed by explanation lines indented by two spaces.
    auto answer = [&](std::string_view utf8) {
        const auto trial = conversation.ask(*dictionary, text::fromUtf8Lossy(utf8), gender, explain, lineNames);
        pending += std::to_string(trial.outcome.match.phraseLine);
        pending += '\t';
        pending += text::toUtf8(trial.outcome.reply);
        pending += '\t';
        pending += engine::commandName(trial.outcome.command);
        pending += '\n';
        for (const auto& line : trial.explanation) {
            pending += "  ";
            pending += text::toUtf8(line.text);
            pending += '\n';
        }
        // Past 65536 buffered bytes the block is written even while input is still waiting.
        if (pending.size() >= 1 << 16)
            flush();
    };
    if (p.positional.size() > 1) {
        for (std::size_t i = 1; i < p.positional.size(); ++i)
            answer(p.positional[i]);
    } else {
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            answer(line);
            // in_avail() of zero or less means no more input is buffered, so the replies so far go
            // out before getline blocks.
            if (in.rdbuf()->in_avail() <= 0)
                flush();
        }
    }
    // Flushes whatever the last block left.
    flush();
    return 0;
}

int encode(const Args& args, std::ostream& err)
{
    const Parsed p = parse(args, {});
    if (wrongArguments(p, 2, 2, err))
        return 2;
    const auto bytes = io::readFile(p.positional[0]);
    if (!bytes) {
        err << "tarak-slovnik: soubor " << p.positional[0] << " nelze přečíst\n";
        return 1;
    }
    std::string utf8 = *bytes;
    std::string crlf;
    // Every CR is dropped and a CR is put before every LF, so "a\r\nb\n" becomes "a\r\nb\r\n" and
    // a lone CR disappears.
    for (const char c : utf8) {
        if (c == '\r')
            continue;
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    std::size_t bad = 0;
    const auto converted = text::fromUtf8(crlf, &bad);
    if (!converted) {
        const auto line = 1 + std::count(crlf.begin(), crlf.begin() + std::ptrdiff_t(bad), '\n');
        err << p.positional[0] << ":" << line << ": znak, který kódování Windows-1250 nemá\n";
        return 1;
    }
    // Byte 0x1A is refused in the converted text, as pack refuses it in the header.
    if (converted->find('\x1a') != std::string::npos) {
        err << p.positional[0] << ": znak 26 by ukončil čtení souboru\n";
        return 1;
    }
    return write(p.positional[1], *converted, err) ? 0 : 1;
}

}  // namespace tarak::slovnik
