#pragma once

#include "update/dictionary_pair.h"

#include <QDate>
#include <QLocale>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tarak::update {

/// Fetches one file over HTTP in the background. The body arrives in pieces,
/// then the outcome, on the thread that asked.
class Downloader {
public:
    struct Callbacks {
        std::function<void(std::int64_t received, std::int64_t total)> progress;
        /// A piece of the body; returning false gives the transfer up as failed.
        std::function<bool(std::string_view piece)> data;
        /// A success status and exactly the announced Content-Length arrived.
        std::function<void()> done;
        /// Anything else, a body announced or grown over the limit, and a
        /// transfer that stalls or runs over its time included.
        std::function<void()> failed;
    };
    virtual ~Downloader() = default;
    /// Ignored while an earlier transfer of this downloader still runs.
    virtual void get(const std::string& url, std::int64_t maxBytes, Callbacks callbacks) = 0;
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
    std::function<bool()> online;            ///< the machine has a network address other than loopback
    std::function<QString(const QDate&)> shortDate;  ///< the user's short date format
    char decimalSeparator = ',';
    PairFault pairFault;                     ///< tests fail steps of the replacement with it
};

/// The control file is a date line: a body larger than this is refused
/// unread, so a hostile server cannot fill the memory with it.
inline constexpr std::int64_t kControlFileLimit = 4096;
/// The dictionary is checked in memory before it replaces the old one.
inline constexpr std::int64_t kDictionaryLimit = 64 * 1024 * 1024;

/// The first line of the control file: up to its first CR, LF or byte 26.
std::string controlFileDate(std::string_view bytes);

/// The short date of `locale` as its system writes it ("15.8.2004" in Czech).
QString shortDateText(const QDate& date, const QLocale& locale);

/// The short date of the user's locale.
QString localShortDate(const QDate& date);

/// Whether the user may replace slovnik.trx and tarak.crc in the program folder.
bool mayReplaceDictionary(const std::filesystem::path& programFolder);

/// The dictionary update: the control file's first line names the date of
/// the server's dictionary; when it differs from the local dictionary's
/// date, the dictionary is fetched beside the old one, checked to be a
/// dictionary, and installed together with its checksum in tarak.crc.
class DictionaryUpdate {
public:
    DictionaryUpdate(UpdateSetup setup, Downloader& control, Downloader& dictionary, UpdateView& view);
    ~DictionaryUpdate();

    /// "Aktualizuj slovník".
    void start();

    /// The date of the local dictionary as it is compared (the zero date
    /// 30.12.1899 when there is none).
    QString localDictionaryDate() const;

private:
    void controlFileDone();
    void dictionaryDone();
    void failed();
    void closeDownload();
    bool receive(std::string_view piece);
    Downloader::Callbacks callbacks(std::function<bool(std::string_view)> data, std::function<void()> done);
    std::filesystem::path newDictionary() const;

    UpdateSetup m_setup;
    Downloader& m_control;
    Downloader& m_dictionary;
    UpdateView& m_view;
    std::string m_controlBytes;
    int m_download = -1;  ///< slovnik.trx.novy while it is being fetched
    bool m_writeFailed = false;
};

}  // namespace tarak::update
