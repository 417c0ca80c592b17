/*
 * Builds a dictionary from the main file and the profile's optional user file, and can run that
 * build on its own thread. loadDictionary reads the user file first and then the main one, and
 * splices the user lines into the main lines at the point userInsertionPoint finds. TNactiVlakno
 * runs loadDictionary on a thread and hands the result to its target in wait().
 */
#include "engine/dictionary_loader.h"

#include "engine/dictionary_file.h"
#include "io/files.h"

namespace tarak::engine {

std::optional<std::size_t> userInsertionPoint(const std::vector<std::string>& main)
{
    // Starting at 1 keeps M[0] ahead of any user line. For ["h", "a=b", "#o.x", "y"] the point is
    // 2.
    for (std::size_t k = 1; k < main.size(); ++k)
        if (main[k].find('=') == std::string::npos)
            return k;
    return std::nullopt;
}

std::vector<std::string> mergeDictionaries(std::vector<std::string> main,
    const std::vector<std::string>& user, const std::function<bool()>& userStillExists)
{
    const auto at = userInsertionPoint(main);
    // The user file is looked for again only once the walk reaches the place.
    if (at && userStillExists())
        main.insert(main.begin() + std::ptrdiff_t(*at), user.begin(), user.end());
    return main;
}

std::optional<Dictionary> loadDictionary(const DictionarySources& sources)
{
    // The user dictionary lies in a profile folder: a link planted there is
    // not the user's dictionary and is never followed.
    const bool hasUser = !sources.userDictionary.empty() && io::isPlainFile(sources.userDictionary);
    std::vector<std::string> user;
    if (hasUser) {
        std::string bytes;
        if (io::readRegularFile(sources.userDictionary, bytes) != 0)
            return std::nullopt;
        user = readDictionaryBytes(bytes);
    }
    auto main = readDictionaryFile(sources.mainDictionary);
    if (!main)
        return std::nullopt;
    if (!hasUser)
        return Dictionary(std::move(*main));
    return Dictionary(mergeDictionaries(std::move(*main), user, [&] { return io::isPlainFile(sources.userDictionary); }));
}

TNactiVlakno::TNactiVlakno(DictionarySources sources, Dictionary& target)
    : m_target(target), m_thread([this, sources = std::move(sources)] { m_result = loadDictionary(sources); })
{
}

TNactiVlakno::~TNactiVlakno()
{
    // A std::thread destroyed while still joinable ends the program, so it is joined here when
    // wait() did not join it.
    if (m_thread.joinable())
        m_thread.join();
}

bool TNactiVlakno::wait()
{
    if (m_thread.joinable())
        m_thread.join();
    // Only the first call can hand the result over; every later call returns false.
    if (m_waited)
        return false;
    m_waited = true;
    if (!m_result)
        return false;
    m_target = std::move(*m_result);
    m_result.reset();
    return true;
}

}  // namespace tarak::engine
