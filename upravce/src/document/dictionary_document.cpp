/*
 * Opens, checks, tries out and saves one dictionary for the editor. The open functions choose a
 * DocumentKind from the path and the contents. They keep the file's header line and its lines,
 * converted from the core's Windows-1250 bytes to QString, and record the disk bytes with
 * rememberDisk so that changedOnDisk can compare them later. For a user dictionary, mainDictionary
 * reads the program's slovnik.trx and caches it by modification time and size. checker and tryOut
 * merge the edited lines into that cache, or use the lines alone when it is missing. Every result
 * that names a line is mapped back to the editor's 1-based text line through the textLine table
 * that dictionaryFromText returns.
 */
#include "document/dictionary_document.h"

#include "engine/dictionary_file.h"
#include "engine/dictionary_lint.h"
#include "engine/dictionary_save.h"
#include "engine/merged_dictionary.h"
#include "io/files.h"
#include "profiles/private_files.h"
#include "text/cp1250.h"
#include "update/dictionary_update.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <random>

namespace upravce {

namespace fs = std::filesystem;
using namespace tarak;

namespace {

// Dictionary lines from the core are Windows-1250 bytes; they pass through UTF-8 on their way to a
// QString.
QString fromCore(std::string_view cp1250) { return QString::fromStdString(text::toUtf8(cp1250)); }
QString fromUtf8(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }
QString pathText(const fs::path& path) { return QString::fromStdString(path.string()); }

/// The plain first line of a dictionary file, which the reader skips; the
/// default one when it is missing or could not be written back.
std::string headerOf(std::string_view bytes)
{
    // With no newline at all the header is empty, so even a one-line file gets the default header.
    const auto lf = bytes.find('\n');
    std::string header(bytes.substr(0, lf == std::string_view::npos ? 0 : lf));
    if (!header.empty() && header.back() == '\r')
        header.pop_back();
    // A CR left inside the line falls back to the default. For example, "abc\r\r\n…" first gives
    // "abc\r\r", the pop leaves "abc\r", and the find then hits that CR.
    if (header.empty() || header.find_first_of(std::string_view("\r\x1a", 2)) != std::string::npos)
        return std::string(engine::kDefaultDictionaryHeader);
    return header;
}

QStringList linesOfDictionary(const std::vector<std::string>& lines)
{
    QStringList out;
    out.reserve(qsizetype(lines.size()));
    for (const auto& line : lines)
        out << fromCore(line);
    return out;
}

/// Text a person wrote: valid UTF-8 with no control character but tabs and line ends.
bool isPlainText(const std::string& bytes)
{
    // Bytes from 0x80 up pass this test and are judged by the UTF-8 decoder below.
    if (std::any_of(bytes.begin(), bytes.end(), [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return b < 0x20 && c != '\t' && c != '\r' && c != '\n';
        }))
        return false;
    // The decoded text itself is discarded; only hasError matters, and it is set by any invalid
    // UTF-8 sequence.
    auto decode = QStringDecoder(QStringDecoder::Utf8);
    const QString decoded = decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return !decode.hasError();
}

std::optional<std::string> readBytes(const fs::path& file, QString& error)
{
    std::string bytes;
    // A non-zero result is an errno value, turned into text by strerror in the local 8-bit
    // encoding.
    if (const int failure = io::readFileErrno(file, bytes); failure != 0) {
        error = QStringLiteral("Soubor %1 nelze přečíst: %2").arg(pathText(file), QString::fromLocal8Bit(strerror(failure)));
        return std::nullopt;
    }
    return bytes;
}

const QString kPickedUp = QStringLiteral("Tarak změnu načte po stisku F8 nebo při příštím přihlášení.");

}  // namespace

// The result keeps the count and order of the input, so element i is text line i+1.
std::vector<std::string> utf8Lines(const QStringList& lines)
{
    std::vector<std::string> out;
    out.reserve(std::size_t(lines.size()));
    for (const QString& line : lines)
        out.push_back(line.toStdString());
    return out;
}

// m_random is seeded from random_device, so trial answers can differ between runs. m_conversation
// is constructed from m_random, which works because the class declares m_random before it.
DictionaryDocument::DictionaryDocument(DocumentKind kind, fs::path file, fs::path programFolder)
    : m_kind(kind), m_file(std::move(file)), m_programFolder(std::move(programFolder)),
      m_header(engine::kDefaultDictionaryHeader), m_random(std::random_device{}()), m_conversation(m_random)
{
}

OpenResult DictionaryDocument::openUserDictionary(const fs::path& profileFolder, const QString& profileName,
    const fs::path& programFolder)
{
    // The constructor is private, so make_unique cannot reach it; the raw new is wrapped at once.
    std::unique_ptr<DictionaryDocument> document(
        new DictionaryDocument(DocumentKind::UserDictionary, profileFolder / "slovnik.uzv", programFolder));
    document->m_profileFile = true;
    document->m_title = QStringLiteral("slovník profilu %1").arg(profileName);
    std::error_code ec;
    // When nothing is there, or symlink_status itself fails, the document starts with no lines and
    // the default header.
    if (fs::exists(fs::symlink_status(document->m_file, ec))) {
        // A link or a folder in the profile's place is not the profile's file.
        std::string bytes;
        const auto read = profiles::readWholeFile(document->m_file, bytes);
        if (!read.ok)
            return {nullptr, QStringLiteral("Slovník profilu nelze přečíst: %1").arg(fromCore(read.error))};
        document->m_header = headerOf(bytes);
        document->m_initialLines = linesOfDictionary(engine::readDictionaryBytes(bytes));
    }
    // For a missing file this stores nullopt, so changedOnDisk turns true as soon as the file
    // appears.
    document->rememberDisk();
    return {std::move(document), {}};
}

OpenResult DictionaryDocument::openMainDictionary(const fs::path& programFolder)
{
    const fs::path file = programFolder / "slovnik.trx";
    if (!io::isFile(file))
        return {nullptr, QStringLiteral("Hlavní slovník %1 nebyl nalezen.").arg(pathText(file))};
    if (!update::mayReplaceDictionary(programFolder)) {
        return {nullptr, QStringLiteral("Hlavní slovník nelze upravovat: do složky programu %1 nebo do souborů "
                                        "slovnik.trx a tarak.crc v ní nemáte právo zapisovat. Upravit ho může ten, "
                                        "komu složka patří; vy můžete upravit slovník svého profilu.")
                             .arg(pathText(programFolder))};
    }
    QString error;
    const auto bytes = readBytes(file, error);
    if (!bytes)
        return {nullptr, error};
    std::unique_ptr<DictionaryDocument> document(new DictionaryDocument(DocumentKind::MainDictionary, file, programFolder));
    document->m_title = QStringLiteral("hlavní slovník");
    document->m_header = headerOf(*bytes);
    document->m_initialLines = linesOfDictionary(engine::readDictionaryBytes(*bytes));
    document->rememberDisk();
    return {std::move(document), {}};
}

OpenResult DictionaryDocument::openFile(const fs::path& chosen, const fs::path& programFolder)
{
    std::error_code ec;
    // The slovnik.trx test below sees the resolved name. If resolving fails, the path is used as
    // chosen.
    fs::path file = fs::weakly_canonical(chosen, ec);
    if (ec || file.empty())
        file = chosen;
    // Saving slovnik.trx without its checksum would stop the next start.
    if (file.filename() == "slovnik.trx" && io::isFile(file.parent_path() / "tarak.crc"))
        return openMainDictionary(file.parent_path());
    QString error;
    const auto bytes = readBytes(file, error);
    if (!bytes)
        return {nullptr, error};
    const std::string extension = file.extension().string();
    const bool dictionaryName = extension == ".trx" || extension == ".uzv";
    // A .txt file is always text and a .trx or .uzv file is always a dictionary. Any other name is
    // text only when its bytes pass isPlainText; notes.md containing a control byte therefore
    // opens as a dictionary file.
    if (extension == ".txt" || (!dictionaryName && isPlainText(*bytes))) {
        // Only a .txt file can reach this point without having passed the test.
        if (!isPlainText(*bytes))
            return {nullptr, QStringLiteral("Soubor %1 není text v kódování UTF-8.").arg(pathText(file))};
        std::unique_ptr<DictionaryDocument> document(new DictionaryDocument(DocumentKind::TextSource, file, programFolder));
        document->m_title = pathText(file.filename());
        // A single CRLF anywhere makes every line save with CRLF, so mixed line ends are not kept.
        document->m_crlf = bytes->find("\r\n") != std::string::npos;
        QString text = QString::fromUtf8(*bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        text.remove(QLatin1Char('\r'));
        QStringList lines = text.split(QLatin1Char('\n'));
        // A final line end would split off an empty last line. Dropping it lets save, which ends
        // every line, write those lines back byte for byte, as long as there was no BOM and the
        // line ends were uniform.
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        document->m_initialLines = lines;
        document->rememberDisk();
        return {std::move(document), {}};
    }
    // Every other file opens as a plain dictionary file, including a .trx that has no tarak.crc
    // beside it.
    const auto kind = extension == ".uzv" ? DocumentKind::UserDictionary : DocumentKind::DictionaryFile;
    std::unique_ptr<DictionaryDocument> document(new DictionaryDocument(kind, file, programFolder));
    document->m_title = pathText(file.filename());
    document->m_header = headerOf(*bytes);
    document->m_initialLines = linesOfDictionary(engine::readDictionaryBytes(*bytes));
    document->rememberDisk();
    return {std::move(document), {}};
}

struct DictionaryDocument::MainDictionary {
    fs::file_time_type time;
    std::uintmax_t size = 0;
    std::optional<std::vector<std::string>> lines;
    /// The lint of the main dictionary alone, made by the first check that needs it.
    std::once_flag linted;
    std::vector<engine::LintFinding> lint;

    const std::vector<engine::LintFinding>& lintAlone()
    {
        // Several checker threads may share one MainDictionary. call_once runs the lint once, and
        // the other threads wait for its result.
        std::call_once(linted, [this] { lint = engine::lintMainDictionary(*lines); });
        return lint;
    }
};

std::shared_ptr<DictionaryDocument::MainDictionary> DictionaryDocument::mainDictionary() const
{
    // Only user dictionaries are merged; every other kind gets nullptr.
    if (m_kind != DocumentKind::UserDictionary)
        return nullptr;
    const fs::path file = m_programFolder / "slovnik.trx";
    std::error_code ec;
    // If the file cannot be queried, time and size take fixed fallback values. A failed read is
    // therefore cached as well and retried only once time or size change.
    const auto time = fs::last_write_time(file, ec);
    const auto size = ec ? 0 : fs::file_size(file, ec);
    // Read again when the update (or anybody) replaced it meanwhile.
    if (!m_main || m_main->time != time || m_main->size != size) {
        // A new object is built instead of updating the old one, so checkers already holding the
        // old shared_ptr keep using it unchanged on their threads.
        m_main = std::make_shared<MainDictionary>();
        m_main->time = time;
        m_main->size = size;
        m_main->lines = engine::readDictionaryFile(file);
    }
    return m_main->lines ? m_main : nullptr;
}

QString DictionaryDocument::trialBasis() const
{
    if (m_kind != DocumentKind::UserDictionary)
        return QStringLiteral("Zkouší se jen tento slovník.");
    const fs::path main = m_programFolder / "slovnik.trx";
    if (!mainDictionary())
        return QStringLiteral("Hlavní slovník %1 nelze přečíst: zkouší se jen tento slovník.").arg(pathText(main));
    return QStringLiteral("Zkouší se tak, jak ho tarak načte: vložený do hlavního slovníku %1.").arg(pathText(main));
}

DictionaryDocument::Checker DictionaryDocument::checker() const
{
    // main is captured now, so this checker keeps working on the main dictionary as it is at this
    // moment, even after the document reads a newer one.
    return [main = mainDictionary()](const QStringList& lines) {
        const auto source = engine::dictionaryFromText(utf8Lines(lines));
        std::vector<Finding> findings;
        // Lines that dictionaryFromText cannot store are reported under the line number it gives.
        // The lint below sees only source.lines.
        for (const auto& problem : source.problems)
            findings.push_back({int(problem.line), QStringLiteral("nelze uložit: ") + fromUtf8(problem.message)});
        // Findings that name another line name it as the editor numbers it.
        const auto lint = main ? engine::lintUserDictionary(*main->lines, source.lines, &source.textLine,
                                     &main->lintAlone())
                               : engine::lintDictionary(source.lines, [&](std::size_t line) {
                                     return engine::plainLintLineName(source.textLine[line - 1]);
                                 });
        for (const auto& finding : lint)
            findings.push_back({finding.line == 0 ? 0 : int(source.textLine[finding.line - 1]), fromUtf8(finding.message)});
        // The sort is stable, so within one text line the storage problems stay ahead of the lint
        // findings.
        std::stable_sort(findings.begin(), findings.end(),
            [](const Finding& a, const Finding& b) { return a.line < b.line; });
        return findings;
    };
}

TrialResult DictionaryDocument::tryOut(const QStringList& lines, const QString& sentence, const QString& pohlaviUzivatele)
{
    const auto source = engine::dictionaryFromText(utf8Lines(lines));
    const auto main = mainDictionary();
    std::optional<engine::MergedDictionary> merged;
    std::optional<engine::Dictionary> alone;
    engine::LineName names;
    std::function<int(std::uint32_t)> textLine;
    if (main) {
        merged.emplace(*main->lines, source.lines);
        names = merged->lineNames(&source.textLine);
        // Explanation lines index the merged dictionary. Only lines whose origin is the user file
        // map to a text line; lines from the main dictionary give 0.
        textLine = [&](std::uint32_t line) {
            const auto origin = merged->originOf(line);
            return origin.file == engine::LineOrigin::File::User ? int(source.textLine[origin.line]) : 0;
        };
    } else {
        alone.emplace(source.lines);
        const bool isMain = m_kind == DocumentKind::MainDictionary;
        // A main dictionary tried alone names its lines as main-dictionary lines by text line. Any
        // other kind passes plainLineName the 0-based text line.
        names = [&, isMain](std::uint32_t line) {
            return isMain ? engine::originLineName(engine::LineOrigin::File::Main, source.textLine[line])
                          : engine::plainLineName(std::uint32_t(source.textLine[line] - 1));
        };
        textLine = [&](std::uint32_t line) { return int(source.textLine[line]); };
    }
    // merged is set exactly when main was found, and alone is set otherwise.
    const engine::Dictionary& dictionary = merged ? merged->dictionary() : *alone;
    const auto trial = m_conversation.ask(dictionary, text::fromUtf8Lossy(sentence.toStdString()),
        pohlaviUzivatele.toStdString(), true, names);

    TrialResult result;
    result.reply = fromCore(trial.outcome.reply);
    result.command = fromUtf8(engine::commandName(trial.outcome.command));
    for (const auto& line : trial.explanation)
        result.explanation.push_back({fromCore(line.text), line.line < 0 ? 0 : textLine(std::uint32_t(line.line))});
    return result;
}

SaveOutcome DictionaryDocument::save(const QStringList& lines)
{
    const auto utf8 = utf8Lines(lines);
    const auto source = engine::dictionaryFromText(utf8);
    SaveOutcome outcome;
    // Only the first problem is reported and nothing is written; the check lists the rest.
    if (!source.ok()) {
        const auto& problem = source.problems.front();
        outcome.refusedLine = int(problem.line);
        outcome.message = QStringLiteral("Řádek %1 nelze uložit: %2. Nic nebylo uloženo.")
                              .arg(problem.line)
                              .arg(fromUtf8(problem.message));
        return outcome;
    }
    engine::DictionarySave saved;
    switch (m_kind) {
    // A text source is written as the editor's UTF-8 lines, each followed by its line end, and
    // m_header is not used. A failed write is the only case that sets saved, so a default
    // DictionarySave has to count as ok.
    case DocumentKind::TextSource: {
        std::string bytes;
        for (const auto& line : utf8)
            bytes += line + (m_crlf ? "\r\n" : "\n");
        std::string error;
        if (!io::writeFileAtomically(m_file, bytes, &error))
            saved = engine::DictionarySave::failed(error);
        break;
    }
    case DocumentKind::UserDictionary:
        if (m_profileFile) {
            // The session start makes a missing profile folder again; so does saving.
            profiles::createPrivateFolder(m_file.parent_path());
            saved = engine::saveUserDictionary(m_file, m_header, source.lines);
        } else {
            saved = engine::saveDictionaryFile(m_file, m_header, source.lines);
        }
        break;
    case DocumentKind::MainDictionary:
        // The main dictionary is saved by folder, together with its checksum file tarak.crc.
        saved = engine::saveMainDictionary(m_programFolder, m_header, source.lines);
        break;
    case DocumentKind::DictionaryFile:
        saved = engine::saveDictionaryFile(m_file, m_header, source.lines);
        break;
    }
    if (!saved.ok) {
        if (saved.refusedLine > 0) {
            outcome.refusedLine = int(source.textLine[saved.refusedLine - 1]);
            outcome.message = QStringLiteral("Řádek %1 nelze uložit: %2. Nic nebylo uloženo.")
                                  .arg(outcome.refusedLine)
                                  .arg(fromUtf8(saved.error));
        } else {
            outcome.message = QStringLiteral("Slovník se nepodařilo uložit: %1").arg(fromUtf8(saved.error));
        }
        return outcome;
    }
    // The new disk contents are recorded only after a successful write, so changedOnDisk then
    // compares against what was just saved.
    rememberDisk();
    outcome.ok = true;
    switch (m_kind) {
    case DocumentKind::UserDictionary:
        outcome.message = QStringLiteral("Slovník je uložen. ") + kPickedUp;
        break;
    case DocumentKind::MainDictionary:
        outcome.message = QStringLiteral("Slovník je uložen i se svým kontrolním součtem v tarak.crc. ") + kPickedUp;
        if (saved.checksumRecreated)
            outcome.message += QStringLiteral(" Soubor tarak.crc chyběl nebo byl porušen, a tak byl vytvořen znovu.");
        break;
    case DocumentKind::DictionaryFile:
        outcome.message = QStringLiteral("Slovník je uložen.");
        break;
    case DocumentKind::TextSource:
        outcome.message = QStringLiteral("Text je uložen.");
        break;
    }
    return outcome;
}

void DictionaryDocument::rememberDisk()
{
    std::string bytes;
    // A failed read is stored as nullopt, so a file that stays unreadable counts as unchanged.
    m_diskBytes = io::readFileErrno(m_file, bytes) == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

bool DictionaryDocument::changedOnDisk() const
{
    std::string bytes;
    const auto now = io::readFileErrno(m_file, bytes) == 0 ? std::optional(std::move(bytes)) : std::nullopt;
    // Whole contents are compared, not times, so a rewrite with identical bytes is no change; the
    // full file is read on every call.
    return now != m_diskBytes;
}

}  // namespace upravce
