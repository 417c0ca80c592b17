/*
 * Runs a user's session behind the main window. It owns the dictionary and the thread that loads
 * it, the transcript, the conversation record and its file, the conversation engine and the
 * profile store, and it reaches the window only through SessionHost. The expected order is
 * startChecks, seed and prepare at creation, then signIn (which runs NacteniINI), send for each
 * line, and finally closeSequence or switchUser. switchUser leaves things as prepare does, ready
 * for the next sign-in. The conversation engine holds a reference to m_state.settings, so settings
 * loaded at sign-in reach it without being passed again.
 */
#include "app/session.h"

#include "app/conversation_summary.h"
#include "app/file_error.h"
#include "app/greetings.h"
#include "app/integrity.h"
#include "app/name_days.h"
#include "io/error.h"
#include "io/files.h"
#include "records/mail_to_author.h"
#include "records/session_date_text.h"
#include "text/cp1250.h"
#include "update/dictionary_pair.h"


#include <time.h>
#include <unistd.h>

namespace tarak::app {

using text::w1250;

namespace {

constexpr const char* kAppTitle = "Tarak";

profiles::ProfileSettings settingsBeforeSignIn()
{
    // Until somebody signs in there is neither a gong nor a wake-up prompt.
    profiles::ProfileSettings s;
    s.Pipnuti = false;
    s.ZapnoutProbouzeni = false;
    return s;
}

// Reads the given clock as milliseconds cut to 32 bits, so the value wraps about every 49.7 days.
// For example, 5 s and 250000000 ns give 5250. The timespec starts zeroed, so a call that fills
// nothing gives 0.
std::uint32_t milliseconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return std::uint32_t(std::uint64_t(ts.tv_sec) * 1000u + std::uint64_t(ts.tv_nsec) / 1000000u);
}

// Settings hold file paths as Windows-1250 text; they are turned into UTF-8 before becoming a
// std::filesystem::path.
std::filesystem::path pathFromText(const std::string& cp1250) { return std::filesystem::path(text::toUtf8(cp1250)); }

}  // namespace

std::string longDateText(const QDate& date)
{
    // The date stands between "Dnes je:" and "Svátek:", so it is Czech
    // whatever language the rest of the desktop speaks.
    return std::to_string(date.day()) + ". " + records::MonthGenitive(date.month()) + " "
        + std::to_string(date.year());
}

// Members are built in declaration order. m_conversation is declared after m_dictionary,
// m_transcript and m_state, so the references it takes point at members that already exist. The
// state starts with empty names and the pre-sign-in settings.
Session::Session(Paths paths, const Clock& clock, SeededRandom& random, SessionHost& host,
    engine::SystemActions& actions)
    : m_paths(std::move(paths)),
      m_clock(clock),
      m_random(random),
      m_host(host),
      m_profiles(m_paths.dataRoot),
      m_state{{}, {}, {}, settingsBeforeSignIn()},
      m_conversation({m_dictionary, m_transcript, random, m_state.settings, m_paths.programFolder, actions, host})
{
    // Every line the transcript records goes to both the record file and the in-memory record. A
    // failing write throws out of whichever transcript write caused it.
    m_transcript.setRecordSink(
        [this](const std::string& line) { records::recordLineOrThrow(m_recordFile, m_record, line); });
}

// The loader thread writes into m_dictionary, so it is waited for before the members are
// destroyed.
Session::~Session()
{
    if (m_loader)
        m_loader->wait();
}

bool Session::startChecks()
{
    const auto& folder = m_paths.programFolder;
    // An update that died between replacing the dictionary and its checksum
    // would otherwise stop every start with "Chyba integrity".
    update::repairInterruptedUpdate(folder);
    // A missing dictionary is only reported and the start goes on. The integrity check lets it
    // pass, so this is its only warning.
    if (!io::isFile(folder / "slovnik.trx"))
        m_host.showMessage(MessageKind::Error, w1250("Chybí slovník"),
            w1250("Chybí soubor slovnik.trx !!! Bez tohoto souboru není program použitelný !"));
    if (!std::filesystem::exists(folder / "tarak.crc")) {
        m_host.showMessage(MessageKind::Error, w1250("Soubor nenalezen"),
            w1250("Chybí soubor tarak.crc pro kontrolu integrity, nemohu dále pokračovat !!!"));
        return false;
    }
    const IntegrityResult result = CheckDictionaryIntegrity(folder);
    if (!result.passed())
        m_host.showMessage(MessageKind::Error, result.caption, result.text);
    return result.passed();
}

void Session::seed()
{
    // The monotonic count times 1000003 (modulo 2^32) is shifted left by eight, so the seed's low
    // byte comes from the process id. The whole is then combined with the boot-time count by
    // exclusive or.
    std::uint32_t s = std::uint32_t(milliseconds(CLOCK_MONOTONIC) * 1000003u);
    s = (std::uint32_t(::getpid()) | (s << 8)) ^ milliseconds(CLOCK_BOOTTIME);
    m_random.reseed(s);
}

void Session::prepare()
{
    m_conversation.memory().answerHistory = {};
    m_transcript.clear();
    m_conversation.restartIdleCount();
    refreshDateLine(m_clock.today());
    m_conversation.resetForNewUser();
    m_host.setLightsGreen(false);
    // The window stays disabled and the lights red until NacteniINI enables them after a sign-in.
    m_host.setWindowEnabled(false);
}

std::filesystem::path Session::profileFolder() const
{
    // An empty path stands for "no folder" when the store gives none for ProfileName.
    return m_profiles.profileFolder(m_state.ProfileName).value_or(std::filesystem::path());
}

engine::DictionarySources Session::dictionarySources() const
{
    const auto folder = profileFolder();
    // Without a profile folder, the user dictionary path stays empty instead of becoming
    // "slovnik.uzv" in the working folder.
    return {m_paths.programFolder / "slovnik.trx", folder.empty() ? folder : folder / "slovnik.uzv"};
}

void Session::signIn(const std::string& profileName, const std::string& keyText)
{
    // Without a folder of the DataRoot every profile file would be taken
    // relative to the working folder.
    if (!m_profiles.profileFolder(profileName))
        throw Error(profiles::invalidNameMessage(profileName).text);
    // The name check above comes before any state changes, so a refused name leaves ProfileName
    // and KeyText as they were.
    m_state.ProfileName = profileName;
    m_state.KeyText = keyText;
    NacteniINI();
}

void Session::NacteniINI()
{
    if (profileFolder().empty())
        throw Error(profiles::invalidNameMessage(m_state.ProfileName).text);
    m_host.setWindowEnabled(true);
    // A previous load into the same m_dictionary must finish before a new thread starts writing to
    // it. The new load then runs while settings, music and the record are handled below.
    if (m_loader)
        m_loader->wait();
    m_loader = std::make_unique<engine::TNactiVlakno>(dictionarySources(), m_dictionary);

    const auto folder = profileFolder();
    const auto loaded = profiles::loadSettings(folder / profiles::SettingsFileName);
    m_state.settings = loaded.values;
    // The position is always taken from the loaded values, but the volume only when the file
    // existed. Otherwise the earlier volume is kept for saveSettings to write back when the host
    // gives no placement.
    m_readPlacement.left = loaded.values.LevaPozice;
    m_readPlacement.top = loaded.values.HorniPozice;
    if (loaded.fileFound)
        m_readPlacement.volume = loaded.values.Hlasitost;
    m_host.applySettings(m_state.settings, loaded.fileFound);

    if (m_state.settings.PrehratPoSpusteni) {
        const auto music = pathFromText(m_state.settings.PrehratSoubor);
        // A missing or unnamed music file gives an error box but does not stop the session start.
        if (!m_state.settings.PrehratSoubor.empty() && io::isFile(music))
            m_host.startMusic(music);
        else
            m_host.showMessage(MessageKind::Error, "Chyba", w1250("Soubor k přehrávání hudby neexistuje !!"));
    }

    const auto recordResult = records::loadRecord(folder, m_state.KeyText, m_record);
    if (!recordResult.ok)
        throw Error(recordResult.error);
    // The gap is measured before this session's header is written, so the new header is not taken
    // for the last visit.
    const LastVisitGap gap = lastVisitGap(m_record.lines(), m_clock.now());

    const auto opening = records::openRecordAndWriteHeader(folder, m_state.KeyText, m_clock, m_recordFile, m_record);
    // A record file that cannot be opened is reported (when Chyba gives a report) and the session
    // goes on. A failed header write on an opened file ends the start.
    if (opening.openCode != 0) {
        if (const auto report = Chyba(opening.openCode, "zapisy.txt"))
            m_host.showMessage(MessageKind::Error, report->caption, report->text);
    } else if (!opening.header.ok) {
        throw Error(opening.header.error);
    }
    // From here closeSequence has work to do, beginning again with saving the settings.
    m_inSession = true;
    m_closeStep = 0;

    if (m_state.settings.DeaktivaceSetrice)
        applyScreenSaverSetting();
    if (m_state.settings.PsaniVtipuPriStartu) {
        m_conversation.state().CurrentSentence.clear();
        m_conversation.NapisVtip();
        writePauseLine();
    }
    if (const auto lastVisit = GreetLastVisit(gap))
        writeGreetingLine(*lastVisit, "P: ");

    const bool newUser = m_state.NewProfileName == m_state.ProfileName;
    const UserGreeting greeting =
        GreetUser(m_state.settings, newUser, m_clock.today(), m_nameDayText, m_record.size());
    // New-user lines go to the record without a prefix, large-record lines are written as computer
    // lines, and the rest are recorded with "P: ".
    for (const auto& line : greeting.lines) {
        if (greeting.kind == UserGreeting::Kind::NewUser)
            writeGreetingLine(line, "");
        else if (greeting.kind == UserGreeting::Kind::LargeRecord)
            m_transcript.TranscriptWriter(line, engine::LineKind::Computer);
        else
            writeGreetingLine(line, "P: ");
    }
    writePauseLine();
    m_host.scrollToEnd();

    m_conversation.setEngineBusy(false);
    m_conversation.restartIdleCount();
    m_host.showDateLine();
    m_host.setLightsGreen(true);
    m_host.focusInput();
    // The session start returns only once the dictionary is fully loaded; the record is then
    // synced once.
    m_loader->wait();
    syncRecord();
}

bool Session::send(std::string_view raw)
{
    const bool konec = m_conversation.BitBtnWithColor1Click(raw);
    syncRecord();
    return konec;
}

void Session::syncRecord()
{
    // Once per step rather than per line: a power cut loses at most the step
    // under way, and a session of many sentences stays as fast as before.
    const auto synced = m_recordFile.sync();
    if (!synced.ok)
        throw Error(synced.error);
}

void Session::writeGreetingLine(const std::string& line, const std::string& recordPrefix)
{
    // Greetings are short; a long vocative may still push one past the
    // transcript's width, and it is then wrapped like any other text.
    for (const auto& part : engine::wrapTranscriptText(line))
        m_transcript.writeLine(part, engine::LineKind::Other, recordPrefix + part);
}

void Session::writePauseLine()
{
    // The screen gets a blank line while the record gets "P:" alone.
    m_transcript.writeLine(" ", engine::LineKind::Computer, "P:");
}

void Session::refreshDateLine(const QDate& date)
{
    m_dateText = longDateText(date);
    // Both texts are kept for the getters and for GreetUser's name-day line.
    m_nameDayText = SvatekDnes(date);
    m_host.setDateLine(m_dateText, m_nameDayText);
}

void Session::saveSettings()
{
    profiles::ProfileSettings values = m_state.settings;
    // Without a window, the placement read at sign-in is written back unchanged.
    const WindowPlacement placement = m_host.currentPlacement().value_or(m_readPlacement);
    values.LevaPozice = placement.left;
    values.HorniPozice = placement.top;
    values.Hlasitost = placement.volume;
    const auto result = profiles::saveSettings(profileFolder() / profiles::SettingsFileName, values);
    if (!result.ok)
        throw Error(result.error);
}

void Session::endConversation()
{
    const auto& c = m_conversation.state();
    const auto summary = summariseConversation(c.ConversationHours, c.ConversationMinutes, c.ConversationSeconds,
        c.SentenceCount);
    if (m_state.settings.InfoODelceRozhovoru)
        m_host.showMessage(MessageKind::Plain, kAppTitle, summary.message);
    // The conversation clock runs on while the message is open, so the closing
    // line counts up to the moment it is written.
    const auto closing = summariseConversation(c.ConversationHours, c.ConversationMinutes, c.ConversationSeconds,
        c.SentenceCount);
    // Each step runs only if the one before succeeded, and the first failure is thrown.
    auto result = records::writeToRecordFileAlone(m_recordFile, closing.ClosingRecordLine);
    if (result.ok)
        result = m_recordFile.sync();
    if (result.ok)
        result = m_recordFile.close();
    if (!result.ok)
        throw Error(result.error);
}

void Session::closeSequence()
{
    // Outside a session, only the clock stops.
    if (!m_inSession) {
        m_clockRunning = false;
        return;
    }
    // Each step runs once: a request after a failure goes on where it failed.
    if (m_closeStep == 0) {
        // If saving throws, m_closeStep stays 0, so the next request saves again.
        saveSettings();
        m_closeStep = 1;
    }
    if (m_closeStep == 1) {
        if (m_screenSaverInhibited)
            m_host.inhibitScreenSaver(false);
        m_screenSaverInhibited = false;
        m_clockRunning = false;
        m_host.stopMusic();
        m_host.setLightsGreen(false);
        m_closeStep = 2;
    }
    if (m_closeStep == 2) {
        endConversation();
        m_closeStep = 3;
        // After step 3 the session is over, and later requests only stop the clock.
        m_inSession = false;
    }
}

void Session::switchUser()
{
    // There is no step counter here. If saving or ending throws, m_inSession stays true and the
    // next switch starts again with saving.
    if (m_inSession) {
        saveSettings();
        m_host.stopMusic();
        // The next profile may not want the screen saver kept away.
        if (m_screenSaverInhibited)
            m_host.inhibitScreenSaver(false);
        m_screenSaverInhibited = false;
        endConversation();
        m_inSession = false;
    }
    m_transcript.clear();
    m_conversation.restartIdleCount();
    // The engine stays busy until the next NacteniINI releases it, and the clock keeps running.
    m_conversation.setEngineBusy(true);
    m_state.NewProfileName.clear();
    refreshDateLine(m_clock.today());
    m_conversation.resetForNewUser();
    m_host.setLightsGreen(false);
    m_host.setWindowEnabled(false);
}

void Session::applyScreenSaverSetting()
{
    // The flag records whether this session inhibited the screen saver, so closing and switching
    // release it only when it was taken.
    m_screenSaverInhibited = m_state.settings.DeaktivaceSetrice;
    m_host.inhibitScreenSaver(m_screenSaverInhibited);
}

profiles::FileResult Session::archiveRecord()
{
    return records::archiveRecord(profileFolder(), m_state.KeyText, m_recordFile);
}

void Session::reloadDictionary()
{
    if (m_loader)
        m_loader->wait();
    // Waiting before and after makes F8 block until the new dictionary is loaded, and only then is
    // the message shown.
    m_loader = std::make_unique<engine::TNactiVlakno>(dictionarySources(), m_dictionary);
    m_loader->wait();
    m_host.showMessage(MessageKind::Plain, kAppTitle, w1250("Slovník byl znovu načten"));
}

void Session::tmrHodinyTimer()
{
    if (!m_clockRunning)
        return;
    m_host.checkMusicLamp();
    const QDateTime now = m_clock.now();
    const QTime time = now.time();
    // A tick in the day's last second shows the next day ahead of midnight. For example, at
    // 23:59:59 on 31 December 2004 the line already reads 1 January 2005.
    if (time.hour() == 23 && time.minute() == 59 && time.second() == 59)
        refreshDateLine(now.date().addDays(1));
    const auto& s = m_state.settings;
    // The gong sounds at second 59 of minute 59 of every hour. It needs Pipnuti and PouzivatZvuky
    // both on and zvuky/gong.wav present, and Pipnuti is false before the first sign-in.
    if (s.Pipnuti && time.minute() == 59 && time.second() == 59 && s.PouzivatZvuky
        && io::isFile(m_paths.programFolder / "zvuky" / "gong.wav"))
        m_host.playSound("zvuky/gong.wav");
}

}  // namespace tarak::app
