/*
 * Runs the dictionary update as a chain of downloader callbacks. start checks the network and
 * write rights and fetches the control file into memory; controlFileDone compares its date text
 * with the local dictionary's and opens slovnik.trx.novy; receive writes the body pieces into it;
 * dictionaryDone checks the result, puts its CRC32 into the tarak.crc values and hands both to
 * replacePair. failed is the shared exit that closes and deletes the partial file. m_download is
 * non-negative only while that file is open, and m_writeFailed records any write, sync or close
 * failure until dictionaryDone reads it.
 */
#include "update/dictionary_update.h"

#include "app/integrity.h"
#include "io/files.h"
#include "text/cp1250.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <fcntl.h>
#include <unistd.h>

namespace tarak::update {

namespace {

constexpr const char* kFailed = "Vyskytla se chyba !";

}  // namespace

std::string controlFileDate(std::string_view bytes)
{
    // With no terminator, npos keeps the whole text; "15.8.2004\r\n" gives "15.8.2004".
    return std::string(bytes.substr(0, bytes.find_first_of(std::string_view("\r\n\x1a", 3))));
}

QString shortDateText(const QDate& date, const QLocale& locale)
{
    // A Czech system writes the short date without leading zeros (15.8.2004);
    // Qt's own Czech short form would give 15.08.04.
    return locale.language() == QLocale::Czech ? date.toString(QStringLiteral("d.M.yyyy"))
                                               : locale.toString(date, QLocale::ShortFormat);
}

QString localShortDate(const QDate& date) { return shortDateText(date, QLocale::system()); }

bool mayReplaceDictionary(const std::filesystem::path& programFolder)
{
    // access checks against the real user id, the one that will run the renames.
    auto writable = [](const std::filesystem::path& p) { return ::access(p.c_str(), W_OK) == 0; };
    if (!writable(programFolder))
        return false;
    for (const char* name : {"slovnik.trx", "tarak.crc"}) {
        const auto file = programFolder / name;
        // A missing file is allowed, since a writable folder lets it be created.
        if (std::filesystem::exists(file) && !writable(file))
            return false;
    }
    return true;
}

DictionaryUpdate::DictionaryUpdate(UpdateSetup setup, Downloader& control, Downloader& dictionary, UpdateView& view)
    : m_setup(std::move(setup)), m_control(control), m_dictionary(dictionary), m_view(view)
{
}

DictionaryUpdate::~DictionaryUpdate()
{
    // A file still open means the transfer never finished, so the partial download is deleted.
    if (m_download >= 0) {
        closeDownload();
        ::unlink(newDictionary().c_str());
    }
}

Downloader::Callbacks DictionaryUpdate::callbacks(std::function<bool(std::string_view)> data, std::function<void()> done)
{
    // Progress goes straight to the view, and every transfer failure ends in failed().
    return {[this](std::int64_t received, std::int64_t total) { m_view.setProgress(received, total); },
        std::move(data), std::move(done), [this] { failed(); }};
}

void DictionaryUpdate::start()
{
    // A click during a running transfer is ignored.
    if (m_control.busy() || m_dictionary.busy())
        return;
    if (!m_setup.online())
        if (!m_view.askYesNo("Chyba",
                "Jste OFFLINE - nejste připojen k internetu.\r\nAktualizace slovníku nelze provézt pokud nejste připojen "
                "k internetu.\r\nJe taky možné, že aplikace špatně detekovala Vaše připojení.\r\nChcete i přesto "
                "pokračovat ?"))
            return;
    if (!mayReplaceDictionary(m_setup.programFolder)) {
        m_view.warning("Chyba", "Aby jste mohl provézt aktualizaci, musíte mít práva Administrátora !!!");
        return;
    }
    m_view.setBusyCursor(true);
    m_view.setStatus("Stahuji řídící soubor aktualizace");
    // Kept in memory: no file of a shared temporary folder is ever opened,
    // so a link planted there cannot redirect the write.
    m_controlBytes.clear();
    m_control.get(m_setup.server + "/data/slovnik.nfo", kControlFileLimit,
        callbacks(
            [this](std::string_view piece) {
                m_controlBytes.append(piece);
                // Returning false once the text passes the limit gives the transfer up as failed.
                return std::int64_t(m_controlBytes.size()) <= kControlFileLimit;
            },
            [this] { controlFileDone(); }));
}

QString DictionaryUpdate::localDictionaryDate() const
{
    const QFileInfo info(QString::fromStdString((m_setup.programFolder / "slovnik.trx").string()));
    // Without a dictionary the comparison uses the zero date's text, so any server date differs.
    const QDate date = info.exists() ? info.lastModified().toLocalTime().date() : QDate(1899, 12, 30);
    return m_setup.shortDate(date);
}

void DictionaryUpdate::controlFileDone()
{
    m_view.setStatus("Zjišťuji stáří verze na serveru");
    // The control file is in Windows-1250 and is converted to UTF-8 before it is compared as a
    // QString.
    const QString server = QString::fromStdString(text::toUtf8(controlFileDate(m_controlBytes)));
    m_controlBytes.clear();
    m_view.setStatus("...");
    // Only equal date texts stop the update; any other date, an older one too, leads to a
    // download.
    if (server == localDictionaryDate()) {
        m_view.setBusyCursor(false);
        m_view.information("Na serveru není novější slovník !");
        return;
    }
    m_view.setStatus("Stahuji novou verzi slovníku");
    // Fetched beside the dictionary into a file made anew: whatever stood
    // under that name (a planted link included) is removed, never followed.
    const auto target = newDictionary();
    ::unlink(target.c_str());
    // O_EXCL together with the unlink above means only a freshly created regular file is written.
    m_download = io::openRegular(target, O_WRONLY | O_CREAT | O_EXCL, 0644);
    m_writeFailed = false;
    if (m_download < 0) {
        failed();
        return;
    }
    m_dictionary.get(m_setup.server + "/data/slovnik.trx", kDictionaryLimit,
        callbacks([this](std::string_view piece) { return receive(piece); }, [this] { dictionaryDone(); }));
}

bool DictionaryUpdate::receive(std::string_view piece)
{
    // Once one write has failed, every later piece returns false, even when its own write
    // succeeds.
    if (m_download < 0 || io::writeAll(m_download, piece) != 0)
        m_writeFailed = true;
    return !m_writeFailed;
}

void DictionaryUpdate::closeDownload()
{
    if (m_download < 0)
        return;
    // A sync or close failure still counts as a failed download; dictionaryDone checks this flag.
    if (::fsync(m_download) != 0)
        m_writeFailed = true;
    if (::close(m_download) != 0)
        m_writeFailed = true;
    m_download = -1;
}

std::filesystem::path DictionaryUpdate::newDictionary() const
{
    return m_setup.programFolder / kNewDictionary;
}

void DictionaryUpdate::dictionaryDone()
{
    closeDownload();
    const auto downloaded = newDictionary();
    std::string bytes;
    // Any body of the announced length arrives here: a sign-in page of a
    // hotel network, an empty file or noise must not replace the dictionary.
    if (m_writeFailed || io::readRegularFile(downloaded, bytes) != 0 || !isUsableDictionary(bytes)) {
        failed();
        return;
    }
    m_view.setStatus("Zapisuji CRC součet nové verze slovníku");
    // The checksum file is read before anything is replaced: a dictionary
    // whose checksum cannot be recorded would stop the next start.
    const auto crcBytes = io::readFile(m_setup.programFolder / "tarak.crc");
    // Reading and parsing happen before any file changes, so a bad tarak.crc leaves the old pair
    // untouched.
    auto values = crcBytes ? app::readChecksumBytes(*crcBytes, m_setup.decimalSeparator) : std::nullopt;
    if (!crcBytes || !values) {
        ::unlink(downloaded.c_str());
        m_view.setBusyCursor(false);
        // An unreadable file only stops the update; a damaged one ends the program.
        if (!crcBytes) {
            m_view.error("Chyba", "Soubor tarak.crc nelze přečíst, slovník proto nebyl vyměněn.");
            return;
        }
        m_view.error("Soubor porušen",
            "Soubor tarak.crc je porušen !!!\r\nProvedli jste nepovolené změny a proto nelze použít ani Editor slovníku !");
        m_view.endProgram();
        return;
    }
    (*values)[2] = std::to_string(app::FileCrc32(downloaded));
    const std::string problem = replacePair(m_setup.programFolder, *values, m_setup.pairFault);
    if (!problem.empty()) {
        ::unlink(downloaded.c_str());
        m_view.setBusyCursor(false);
        m_view.error("Chyba", problem);
        return;
    }
    m_view.setStatus("...");
    m_view.setBusyCursor(false);
    m_view.information("Slovník byl úspěšně aktualizován !");
}

void DictionaryUpdate::failed()
{
    // Closing comes first, because the file cannot be removed safely while the descriptor is still
    // being written.
    closeDownload();
    ::unlink(newDictionary().c_str());
    m_view.setStatus(kFailed);
    m_view.setBusyCursor(false);
}

}  // namespace tarak::update
