#include "engine/dictionary_loader.h"

#include "engine/dictionary_file.h"
#include "io/files.h"

namespace tarak::engine {

std::vector<std::string> mergeDictionaries(std::vector<std::string> main,
    const std::vector<std::string>& user, const std::function<bool()>& userStillExists)
{
    enum class State { Before, InsertNow, Done } state = State::Before;
    std::vector<std::string> merged;
    merged.reserve(main.size() + user.size());
    for (std::size_t i = 0; i < main.size(); ++i) {
        if (state == State::InsertNow) {
            if (userStillExists())
                merged.insert(merged.end(), user.begin(), user.end());
            state = State::Done;
        }
        if (state == State::Before && i + 1 < main.size() && main[i + 1].find('=') == std::string::npos)
            state = State::InsertNow;
        merged.push_back(std::move(main[i]));
    }
    return merged;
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
    if (m_thread.joinable())
        m_thread.join();
}

bool TNactiVlakno::wait()
{
    if (m_thread.joinable())
        m_thread.join();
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
