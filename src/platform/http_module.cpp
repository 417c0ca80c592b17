/*
 * Loads the HTTP module from the program folder with QLibrary and creates a downloader through its
 * exported C function. UnavailableDownloader stands in when no downloader can be had, and every
 * transfer it starts fails later.
 */
#include "platform/http_module.h"

#include <QLibrary>
#include <QTimer>

namespace tarak::platform {

namespace {

/// What the module exports: a new downloader, owned by the caller.
using CreateDownloader = update::Downloader* (*)(long long idleMs, long long totalMs);

}  // namespace

std::unique_ptr<update::Downloader> loadHttpDownloader(const std::filesystem::path& programFolder, std::string& error,
                                                       TransferTimeouts timeouts)
{
    const auto path = programFolder / kHttpModuleFile;
    // Kept loaded for the rest of the run: its downloaders may outlive any one window.
    static QLibrary* module = nullptr;
    // The library is loaded again only when the path changes, and the previous one stays loaded.
    if (!module || module->fileName() != QString::fromStdString(path.string())) {
        auto* library = new QLibrary(QString::fromStdString(path.string()));
        if (!library->load()) {
            error = "Modul pro stahování " + path.string() + " nelze načíst: " + library->errorString().toStdString();
            delete library;
            return nullptr;
        }
        module = library;
    }
    const auto create = reinterpret_cast<CreateDownloader>(module->resolve("tarak_create_http_downloader"));
    if (!create) {
        error = "Modul pro stahování " + path.string() + " je poškozený: " + module->errorString().toStdString();
        return nullptr;
    }
    // The timeouts cross as plain counts, which the module's entry reads as milliseconds; the
    // caller owns the result.
    return std::unique_ptr<update::Downloader>(create(timeouts.idle.count(), timeouts.total.count()));
}

UnavailableDownloader::~UnavailableDownloader()
{
    *m_alive = false;
}

void UnavailableDownloader::get(const std::string&, std::int64_t, Callbacks callbacks)
{
    if (m_busy)
        return;
    m_busy = true;
    // The lambda holds its own copy of the shared flag, which outlives this object; the destructor
    // clears the flag, so a failure posted before destruction does nothing.
    QTimer::singleShot(0, [this, alive = m_alive, failed = std::move(callbacks.failed)] {
        if (!*alive)
            return;
        m_busy = false;
        if (failed)
            failed();
    });
}

}  // namespace tarak::platform
