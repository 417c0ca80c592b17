#pragma once

// What the editor edits: one dictionary file (a profile's user dictionary,
// the program's main dictionary, another dictionary file) or a UTF-8 source
// of one. The document turns the editor's text lines into dictionary lines,
// checks them, tries sentences on them as tarak would load them, and saves
// them in the file's own format. No window here: the rules are the core's.

#include "engine/dictionary_source.h"
#include "engine/trial_conversation.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace upravce {

enum class DocumentKind {
    UserDictionary,  ///< slovnik.uzv of a profile (or any .uzv): merged into the main dictionary
    MainDictionary,  ///< slovnik.trx with tarak.crc beside it
    DictionaryFile,  ///< any other scrambled dictionary file
    TextSource,      ///< UTF-8 text, one dictionary line per text line
};

/// One finding of the check, for the list beside the text.
struct Finding {
    int line = 0;     ///< 1-based line of the text; 0 for the whole dictionary
    QString message;
};

/// One line of a trial's explanation.
struct ExplanationItem {
    QString text;
    int line = 0;  ///< 1-based line of the text it names; 0 when none of this file
};

struct TrialResult {
    QString reply;    ///< what tarak writes
    QString command;  ///< the command it carries out, empty for none
    std::vector<ExplanationItem> explanation;
};

struct SaveOutcome {
    bool ok = false;
    int refusedLine = 0;  ///< text line that cannot be stored; 0 otherwise
    QString message;      ///< why not, or what happens now that it is saved
};

class DictionaryDocument;

/// A document, or why it cannot be opened (Czech).
struct OpenResult {
    std::unique_ptr<DictionaryDocument> document;
    QString error;
};

class DictionaryDocument {
public:
    /// The user dictionary of the profile whose folder is `profileFolder`
    /// (its password already checked); a profile without one starts empty.
    static OpenResult openUserDictionary(const std::filesystem::path& profileFolder, const QString& profileName,
        const std::filesystem::path& programFolder);
    /// slovnik.trx of the program folder, when the folder and the file may be written.
    static OpenResult openMainDictionary(const std::filesystem::path& programFolder);
    /// A file chosen by the user: a UTF-8 source (.txt or plain text) or a
    /// dictionary file. A slovnik.trx with tarak.crc beside it is a main
    /// dictionary; a .uzv file is tried merged into the program's main dictionary.
    static OpenResult openFile(const std::filesystem::path& file, const std::filesystem::path& programFolder);

    DocumentKind kind() const { return m_kind; }
    const std::filesystem::path& file() const { return m_file; }
    /// "slovník profilu Petr", "hlavní slovník", the file's name.
    QString title() const { return m_title; }
    /// What the trials run on, for the reader.
    QString trialBasis() const;
    /// The text as opened, one dictionary line per text line.
    const QStringList& initialLines() const { return m_initialLines; }

    /// The check of `lines` (the editor's text): lines that cannot be
    /// stored, the lint of `tarak-slovnik check`, and for a user dictionary
    /// the same lint of the dictionary as tarak loads it with what the merge
    /// needs.
    std::vector<Finding> check(const QStringList& lines) const { return checker()(lines); }

    /// The check with everything it needs taken now, to run on another
    /// thread while the text goes on changing (the lint of a large main
    /// dictionary takes a while).
    using Checker = std::function<std::vector<Finding>(const QStringList& lines)>;
    Checker checker() const;

    /// Answers `sentence` from `lines` as tarak would, a user dictionary
    /// merged into the main dictionary, and explains the answer.
    TrialResult tryOut(const QStringList& lines, const QString& sentence, const QString& pohlaviUzivatele);

    /// Writes `lines` in the file's format. A line that cannot be stored
    /// stops the save before anything is written.
    SaveOutcome save(const QStringList& lines);

    /// True when the file on disk is no longer what was opened or last saved.
    bool changedOnDisk() const;

private:
    DictionaryDocument(DocumentKind kind, std::filesystem::path file, std::filesystem::path programFolder);

    /// The main dictionary a user dictionary is merged into, read again
    /// when the file changed; nothing when it cannot be read (the user
    /// dictionary is then checked and tried alone).
    struct MainDictionary;
    std::shared_ptr<MainDictionary> mainDictionary() const;
    void rememberDisk();

    DocumentKind m_kind;
    bool m_profileFile = false;  ///< a profile's own file: written for its owner only
    std::filesystem::path m_file;
    std::filesystem::path m_programFolder;
    QString m_title;
    std::string m_header;
    QStringList m_initialLines;
    bool m_crlf = false;  ///< a text source keeps its line ends
    std::optional<std::string> m_diskBytes;
    mutable std::shared_ptr<MainDictionary> m_main;
    tarak::SeededRandom m_random;
    tarak::engine::TrialConversation m_conversation;
};

/// The editor's text lines as UTF-8 lines for the core.
std::vector<std::string> utf8Lines(const QStringList& lines);

}  // namespace upravce
