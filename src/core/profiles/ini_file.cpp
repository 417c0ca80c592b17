/*
 * Keeps an initialisation file as a list of lines, each with its original text and line end plus
 * the kind, name and value that makeLine decodes; parse splits bytes into that list, findSection
 * and findKey locate lines by case-insensitive names, readString and writeString work through
 * them, and bytes joins every text and ending back together. parseIniInteger reads the file's
 * integer syntax for callers.
 */
#include "profiles/ini_file.h"

#include "text/cp1250.h"

namespace tarak::profiles {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s)
{
    // Only spaces and tabs are trimmed; other control bytes stay in names and values.
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

IniFile::Line IniFile::makeLine(std::string text, std::string ending)
{
    Line line{std::move(text), std::move(ending), Kind::Other, {}, {}};
    const std::string_view body = trimmed(line.text);
    // A line opening with "[" and holding a "]" is a section; anything after the "]" is ignored.
    if (!body.empty() && body.front() == '[') {
        const auto close = body.find(']');
        if (close != std::string_view::npos) {
            line.kind = Kind::Section;
            line.name = trimmed(body.substr(1, close - 1));
            return line;
        }
    }
    // Split at the first "=", so "a = b = c" is key "a" with value "b = c"; a "[" line without "]"
    // can still be a key.
    const auto equals = body.find('=');
    if (equals != std::string_view::npos) {
        line.kind = Kind::Key;
        line.name = trimmed(body.substr(0, equals));
        line.value = trimmed(body.substr(equals + 1));
    }
    return line;
}

IniFile IniFile::parse(std::string_view bytes)
{
    IniFile file;
    while (!bytes.empty()) {
        const auto lf = bytes.find('\n');
        // Only bytes not ending in LF leave a last line without an ending; bytes ending in LF add
        // no empty last line, and empty bytes give no lines.
        if (lf == std::string_view::npos) {
            file.m_lines.push_back(makeLine(std::string(bytes), {}));
            break;
        }
        std::string_view text = bytes.substr(0, lf);
        std::string ending = "\n";
        // Only a CR right before the LF becomes part of the ending; a CR elsewhere stays in the
        // text.
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
            ending = "\r\n";
        }
        file.m_lines.push_back(makeLine(std::string(text), std::move(ending)));
        bytes.remove_prefix(lf + 1);
    }
    return file;
}

std::optional<std::size_t> IniFile::findSection(std::string_view section) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == Kind::Section && text::equalsIgnoreCase(m_lines[i].name, section))
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> IniFile::findKey(std::string_view section, std::string_view key) const
{
    // A section name may appear more than once in a damaged file; its keys are
    // looked for in every such section, the first one first.
    bool inSection = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        // Keys above the first section header never match, since no section is open yet.
        if (line.kind == Kind::Section)
            inSection = text::equalsIgnoreCase(line.name, section);
        else if (inSection && line.kind == Kind::Key && text::equalsIgnoreCase(line.name, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::readString(std::string_view section, std::string_view key) const
{
    const auto at = findKey(section, key);
    if (!at)
        return std::nullopt;
    std::string_view value = m_lines[*at].value;
    // Quotes are removed only in matching pairs at both ends: 'x' and "x" give x, a lone quote
    // stays; the cut to MaxValueLength comes after.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, MaxValueLength));
}

void IniFile::insertLine(std::size_t at, Line line)
{
    // The line before the new one must end, or the two would run together.
    if (at > 0 && m_lines[at - 1].ending.empty())
        m_lines[at - 1].ending = "\r\n";
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    std::string clean(value);
    for (char& c : clean) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }

    if (const auto at = findKey(section, key)) {
        Line& line = m_lines[*at];
        // The stored name keeps its case, and the rewritten line always ends in CR LF.
        line = makeLine(line.name + "=" + clean, "\r\n");
        return;
    }

    Line keyLine = makeLine(std::string(key) + "=" + clean, "\r\n");
    if (const auto header = findSection(section)) {
        // After the section's last non-blank line, so blank lines that
        // separate it from the next section stay where they are.
        std::size_t insertAt = *header + 1;
        // Blank lines are passed over as insert points, but any other line, comment or key, moves
        // it: for "[a]", "k=1", "", "[b]" the key goes in at index 2.
        for (std::size_t i = *header + 1; i < m_lines.size() && m_lines[i].kind != Kind::Section; ++i) {
            if (!trimmed(m_lines[i].text).empty())
                insertAt = i + 1;
        }
        insertLine(insertAt, std::move(keyLine));
        return;
    }
    // A missing section is added at the end of the file, header first, then the key.
    insertLine(m_lines.size(), makeLine("[" + std::string(section) + "]", "\r\n"));
    insertLine(m_lines.size(), std::move(keyLine));
}

std::string IniFile::bytes() const
{
    std::string out;
    for (const Line& line : m_lines)
        out += line.text + line.ending;
    return out;
}

std::optional<std::int32_t> parseIniInteger(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool hex = false;
    if (!text.empty() && text.front() == '$') {
        hex = true;
        text.remove_prefix(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hex = true;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;

    std::uint64_t magnitude = 0;
    // Hexadecimal allows any 32 bits; decimal allows 2147483647, or 2147483648 after "-". Checking
    // after each digit keeps the 64-bit sum from overflowing.
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    for (const char c : text) {
        const int digit = hex ? hexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (magnitude > limit)
            return std::nullopt;
    }
    auto bits = static_cast<std::uint32_t>(magnitude);
    // Two's-complement negation: "-2147483648" gives bits 0x80000000, the lowest int32;
    // "$FFFFFFFF" gives -1, and so does "-$1".
    if (negative)
        bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

}  // namespace tarak::profiles
