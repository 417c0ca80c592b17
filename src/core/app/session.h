#pragma once

#include "app/session_host.h"
#include "engine/conversation.h"
#include "engine/dictionary.h"
#include "engine/dictionary_loader.h"
#include "engine/transcript.h"
#include "io/clock.h"
#include "io/random.h"
#include "profiles/profile_settings.h"
#include "profiles/profile_store.h"
#include "records/conversation_record.h"
#include "records/record_file.h"

#include <filesystem>
#include <memory>
#include <string>

namespace tarak::app {

/// Who is signed in, and the values of their settings file.
struct SessionState {
    std::string ProfileName;     ///< Windows-1250
    std::string KeyText;         ///< the password in plain text, in memory only
    std::string NewProfileName;  ///< a profile created since the last switch of user
    profiles::ProfileSettings settings;
};

/// The life of tarak behind its main window: start-up checks, session start
/// with its greetings, the clock, the close sequence and the switch of user.
/// The window (or the console) shows what the session asks through its
/// SessionHost. Input/output failures that end a step are thrown as
/// tarak::Error for the general error box.
class Session {
public:
    struct Paths {
        std::filesystem::path programFolder;
        std::filesystem::path dataRoot;
    };

    Session(Paths paths, const Clock& clock, SeededRandom& random, SessionHost& host, engine::SystemActions& actions);
    ~Session();

    /// The start checks of the main window's creation: the missing dictionary
    /// warning, then the integrity check. False when the program must end.
    bool startChecks();

    /// The rest of the creation: counters cleared, the date line filled, the
    /// window disabled until somebody signs in.
    void prepare();

    /// Seeds the generator from the system's counters and the process id.
    void seed();

    profiles::ProfileStore& profiles() { return m_profiles; }
    SessionState& state() { return m_state; }
    const Paths& paths() const { return m_paths; }
    engine::Transcript& transcript() { return m_transcript; }
    engine::Conversation& conversation() { return m_conversation; }
    const engine::Dictionary& dictionary() const { return m_dictionary; }
    records::ConversationRecord& record() { return m_record; }
    bool inSession() const { return m_inSession; }
    const std::string& dateText() const { return m_dateText; }
    const std::string& nameDayText() const { return m_nameDayText; }

    /// The profile folder of the signed-in user.
    std::filesystem::path profileFolder() const;

    /// Signs in and starts the session (NacteniINI).
    void signIn(const std::string& profileName, const std::string& keyText);

    /// The session start, NacteniINI.
    void NacteniINI();

    /// The close sequence. A failure ends this request; a later one goes on
    /// from the step that failed.
    void closeSequence();

    /// The switch of user up to the reopening of the login dialog.
    void switchUser();

    /// Keeps the screen saver away (or lets it back) as DeaktivaceSetrice now
    /// says; the close sequence undoes it.
    void applyScreenSaverSetting();

    /// After the record was mailed: zapisy.txt is archived and begun anew.
    profiles::FileResult archiveRecord();

    /// F8: loads the dictionary again, waits for it and tells so.
    void reloadDictionary();

    /// The clock timer's tick: music lamp, end-of-day refresh, hourly gong.
    void tmrHodinyTimer();

    /// Sends a line as the send cycle does; true when it was "konec". The
    /// record is put on the disk at the end of each step.
    bool send(std::string_view raw);

private:
    void writeGreetingLine(const std::string& text, const std::string& recordPrefix);
    void writePauseLine();
    void refreshDateLine(const QDate& date);
    void saveSettings();
    void syncRecord();
    void endConversation();
    engine::DictionarySources dictionarySources() const;

    Paths m_paths;
    const Clock& m_clock;
    SeededRandom& m_random;
    SessionHost& m_host;
    profiles::ProfileStore m_profiles;
    SessionState m_state;
    WindowPlacement m_readPlacement;
    engine::Dictionary m_dictionary;
    engine::Transcript m_transcript;
    records::ConversationRecord m_record;
    records::RecordFile m_recordFile;
    engine::Conversation m_conversation;
    std::unique_ptr<engine::TNactiVlakno> m_loader;
    std::string m_dateText;
    std::string m_nameDayText;
    bool m_inSession = false;
    bool m_clockRunning = true;
    bool m_screenSaverInhibited = false;
    int m_closeStep = 0;
};

/// The date as the date line shows it, in Czech whatever the locale:
/// "24. ledna 2004". Windows-1250.
std::string longDateText(const QDate& date);

}  // namespace tarak::app
