#pragma once

#include "engine/dictionary.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tarak::engine {

/// Where the merge puts the user dictionary: before the first line M[k]
/// (k >= 1) that holds no "=". Nothing when every later line holds one.
std::optional<std::size_t> userInsertionPoint(const std::vector<std::string>& main);

/// Merges the user dictionary U into the main dictionary M: M[0], the lines of
/// M up to the first line M[k] (k >= 1) that holds no "=", then U, then M[k]
/// and the rest. `userStillExists` is asked at the insertion point, as the user
/// file is looked for again there. When no later line of M lacks "=", the user
/// lines have no place and are left out.
std::vector<std::string> mergeDictionaries(std::vector<std::string> main,
    const std::vector<std::string>& user, const std::function<bool()>& userStillExists);

/// Where one load reads from: the main dictionary and the profile's optional
/// user dictionary.
struct DictionarySources {
    std::filesystem::path mainDictionary;   ///< ProgramFolder/slovnik.trx
    std::filesystem::path userDictionary;   ///< ProfileFolder/slovnik.uzv; may be empty
};

/// Reads and merges both files. Nothing when a file that is to be read cannot
/// be (a missing main dictionary, a user dictionary that vanished between the
/// existence check and the read): the caller then keeps its previous dictionary.
std::optional<Dictionary> loadDictionary(const DictionarySources& sources);

/// The dictionary-loading thread. It starts at once; wait() blocks until it has
/// ended and, when the load succeeded, replaces `target` by the new dictionary.
/// A failed load leaves `target` as it was and reports nothing.
class TNactiVlakno {
public:
    TNactiVlakno(DictionarySources sources, Dictionary& target);
    ~TNactiVlakno();
    TNactiVlakno(const TNactiVlakno&) = delete;
    TNactiVlakno& operator=(const TNactiVlakno&) = delete;

    /// Returns true when the dictionary was replaced.
    bool wait();

private:
    Dictionary& m_target;
    std::optional<Dictionary> m_result;
    std::thread m_thread;
    bool m_waited = false;
};

}  // namespace tarak::engine
