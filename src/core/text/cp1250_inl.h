#pragma once

namespace tarak::text {

inline bool isWordSeparator(char c)
{
    switch (c) {
    case ' ': case '?': case '.': case '-': case '_': case ',': case '!': case '*': case ':':
        return true;
    default:
        return false;
    }
}

template <typename Sink>
void forEachWord(std::string_view s, Sink&& sink)
{
    // Word boundaries as (begin, end) offsets; the first character is special:
    // unless it is "*", it always belongs to the first word.
    std::size_t begin = 0;
    std::size_t i = 0;
    bool inSeparatorRun = false;
    if (!s.empty() && s[0] != '*')
        i = 1;
    std::size_t end = i;
    for (; i < s.size(); ++i) {
        const bool sep = isWordSeparator(s[i]);
        if (inSeparatorRun) {
            if (!sep) {
                inSeparatorRun = false;
                sink(s.substr(begin, end - begin));
                begin = i;
                end = i + 1;
            }
        } else if (sep) {
            inSeparatorRun = true;
        } else {
            end = i + 1;
        }
    }
    sink(s.substr(begin, end - begin));
}

}  // namespace tarak::text
