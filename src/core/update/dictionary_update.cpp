#include "update/dictionary_update.h"

#include "app/integrity.h"
#include "io/files.h"
#include "text/cp1250.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <unistd.h>

namespace tarak::update {

namespace {

constexpr const char* kMissingControl =
    "Nemohu otevřít soubor s informacemi o slovníku z odkládacího adresáře - soubor asi nebyl stáhnut !";

/// The first line of a text file, as it stands (Windows-1250 read as such).
std::string firstLine(const std::string& bytes)
{
    std::string line = bytes.substr(0, bytes.find_first_of(std::string("\r\n\x1a", 3)));
    return line;
}

}  // namespace

QString localShortDate(const QDate& date)
{
    const QLocale locale = QLocale::system();
    return locale.language() == QLocale::Czech ? date.toString(QStringLiteral("dd.MM.yyyy"))
                                               : locale.toString(date, QLocale::ShortFormat);
}

bool mayReplaceDictionary(const std::filesystem::path& programFolder)
{
    auto writable = [](const std::filesystem::path& p) { return ::access(p.c_str(), W_OK) == 0; };
    if (!writable(programFolder))
        return false;
    for (const char* name : {"slovnik.trx", "tarak.crc"}) {
        const auto file = programFolder / name;
        if (std::filesystem::exists(file) && !writable(file))
            return false;
    }
    return true;
}

DictionaryUpdate::DictionaryUpdate(UpdateSetup setup, Downloader& control, Downloader& dictionary, UpdateView& view)
    : m_setup(std::move(setup)), m_control(control), m_dictionary(dictionary), m_view(view)
{
}

Downloader::Callbacks DictionaryUpdate::callbacks(std::function<void()> done)
{
    return {[this](std::int64_t received, std::int64_t total) { m_view.setProgress(received, total); },
        std::move(done), [this] { failed(); }};
}

void DictionaryUpdate::start()
{
    if (m_control.busy())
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
    m_control.get(m_setup.server + "/data/slovnik.nfo", m_setup.temporaryFolder / "slovnik.nfo",
        callbacks([this] { controlFileDone(); }));
}

QString DictionaryUpdate::localDictionaryDate() const
{
    const QFileInfo info(QString::fromStdString((m_setup.programFolder / "slovnik.trx").string()));
    const QDate date = info.exists() ? info.lastModified().toLocalTime().date() : QDate(1899, 12, 30);
    return m_setup.shortDate(date);
}

void DictionaryUpdate::controlFileDone()
{
    m_view.setStatus("Zjišťuji stáří verze na serveru");
    const auto control = m_setup.temporaryFolder / "slovnik.nfo";
    const auto bytes = io::readFile(control);
    if (!bytes) {
        m_view.setBusyCursor(false);
        m_view.information(kMissingControl);
        return;
    }
    std::error_code ec;
    std::filesystem::remove(control, ec);
    const QString server = QString::fromStdString(text::toUtf8(firstLine(*bytes)));
    m_view.setStatus("...");
    if (server == localDictionaryDate()) {
        m_view.setBusyCursor(false);
        m_view.information("Na serveru není novější slovník !");
        return;
    }
    m_view.setStatus("Stahuji novou verzi slovníku");
    m_dictionary.get(m_setup.server + "/data/slovnik.trx", partialDictionary(),
        callbacks([this] { dictionaryDone(); }));
}

std::filesystem::path DictionaryUpdate::partialDictionary() const
{
    return m_setup.programFolder / "slovnik.trx.stahuje-se";
}

void DictionaryUpdate::dictionaryDone()
{
    m_view.setStatus("Zapisuji CRC součet nové verze slovníku");
    const auto partial = partialDictionary();
    std::error_code ec;
    // The checksum file is read before anything is replaced: a dictionary
    // whose checksum cannot be recorded would stop the next start.
    const auto crcBytes = io::readFile(m_setup.programFolder / "tarak.crc");
    auto values = crcBytes ? app::readChecksumBytes(*crcBytes, m_setup.decimalSeparator) : std::nullopt;
    if (!crcBytes) {
        std::filesystem::remove(partial, ec);
        m_view.setBusyCursor(false);
        m_view.error("Chyba", "Soubor tarak.crc nelze přečíst, slovník proto nebyl vyměněn.");
        return;
    }
    if (!values) {
        std::filesystem::remove(partial, ec);
        m_view.setBusyCursor(false);
        m_view.error("Soubor porušen",
            "Soubor tarak.crc je porušen !!!\r\nProvedli jste nepovolené změny a proto nelze použít ani Editor slovníku !");
        m_view.endProgram();
        return;
    }
    (*values)[2] = std::to_string(app::FileCrc32(partial));
    // Both files are prepared beside their targets and then renamed one right
    // after the other, so the pair never stays mismatched after a failure.
    const auto crc = m_setup.programFolder / "tarak.crc";
    const auto newCrc = m_setup.programFolder / "tarak.crc.novy";
    std::string problem;
    if (!app::writeChecksumFile(newCrc, *values, &problem)) {
        std::filesystem::remove(partial, ec);
        m_view.setBusyCursor(false);
        m_view.error("Chyba", problem);
        return;
    }
    std::filesystem::rename(partial, m_setup.programFolder / "slovnik.trx", ec);
    if (!ec)
        std::filesystem::rename(newCrc, crc, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        std::filesystem::remove(newCrc, ignored);
        m_view.setBusyCursor(false);
        m_view.error("Chyba", ec.message());
        return;
    }
    m_view.setStatus("...");
    m_view.setBusyCursor(false);
    m_view.information("Slovník byl úspěšně aktualizován !");
}

void DictionaryUpdate::failed()
{
    std::error_code ec;
    std::filesystem::remove(partialDictionary(), ec);
    m_view.setStatus("Vyskytla se chyba !");
    m_view.setBusyCursor(false);
}

}  // namespace tarak::update
