#pragma once

#include <QDate>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tarak::update {

/// Fetches one file over HTTP in the background. Progress and the outcome
/// arrive later, on the thread that asked.
class Downloader {
public:
    struct Callbacks {
        std::function<void(std::int64_t received, std::int64_t total)> progress;
        std::function<void()> done;   ///< the whole announced body is in the target file
        std::function<void()> failed;
    };
    virtual ~Downloader() = default;
    /// Ignored while an earlier transfer of this downloader still runs.
    virtual void get(const std::string& url, const std::filesystem::path& target, Callbacks callbacks) = 0;
    virtual bool busy() const = 0;
};

/// What the update asks of the window that shows it. Texts are UTF-8.
class UpdateView {
public:
    virtual ~UpdateView() = default;
    virtual void setStatus(const std::string& status) = 0;
    virtual void setProgress(std::int64_t received, std::int64_t total) = 0;
    virtual void setBusyCursor(bool busy) = 0;
    virtual bool askYesNo(const std::string& caption, const std::string& text) = 0;
    virtual void warning(const std::string& caption, const std::string& text) = 0;
    virtual void error(const std::string& caption, const std::string& text) = 0;
    virtual void information(const std::string& text) = 0;
    /// tarak.crc is damaged: the program cannot go on.
    virtual void endProgram() = 0;
};

struct UpdateSetup {
    std::string server;                      ///< "http://host" (a port may follow the host)
    std::filesystem::path programFolder;     ///< slovnik.trx and tarak.crc
    std::filesystem::path temporaryFolder;   ///< where slovnik.nfo is fetched
    std::function<bool()> online;            ///< the machine has a network address other than loopback
    std::function<QString(const QDate&)> shortDate;  ///< the user's short date format
    char decimalSeparator = ',';
};

/// The short date of the user's locale ("15.08.2004" on a Czech system).
QString localShortDate(const QDate& date);

/// Whether the user may replace slovnik.trx and tarak.crc in the program folder.
bool mayReplaceDictionary(const std::filesystem::path& programFolder);

/// The dictionary update: the control file's first line names the date of
/// the server's dictionary; when it differs from the local dictionary's
/// date, the dictionary is fetched, checked against tarak.crc and installed.
class DictionaryUpdate {
public:
    DictionaryUpdate(UpdateSetup setup, Downloader& control, Downloader& dictionary, UpdateView& view);

    /// "Aktualizuj slovník".
    void start();

    /// The date of the local dictionary as it is compared (the zero date
    /// 30.12.1899 when there is none).
    QString localDictionaryDate() const;

private:
    void controlFileDone();
    void dictionaryDone();
    void failed();
    Downloader::Callbacks callbacks(std::function<void()> done);
    std::filesystem::path partialDictionary() const;

    UpdateSetup m_setup;
    Downloader& m_control;
    Downloader& m_dictionary;
    UpdateView& m_view;
};

}  // namespace tarak::update
