#pragma once

#include "platform/transfer_timeouts.h"
#include "update/dictionary_update.h"

#include <filesystem>
#include <memory>
#include <string>

namespace tarak::platform {

/// The file of the HTTP module in the program folder. The downloader lives in
/// a module of its own so that the network library (and the libraries it
/// brings) is loaded only when the dictionary update is opened, not at every
/// start of tarak.
inline constexpr const char* kHttpModuleFile = "libtarak-http.so";

/// A downloader from the module beside the program. Loaded from that exact
/// path only, never from a search path. Nothing (and `error` says why, in
/// Czech) when the module cannot be loaded.
std::unique_ptr<update::Downloader> loadHttpDownloader(const std::filesystem::path& programFolder, std::string& error,
                                                       TransferTimeouts timeouts = {});

/// In place of a downloader that could not be loaded: every transfer fails,
/// reported once control is back in the event loop, as a real failure is.
class UnavailableDownloader final : public update::Downloader {
public:
    ~UnavailableDownloader() override;
    void get(const std::string& url, std::int64_t maxBytes, Callbacks callbacks) override;
    bool busy() const override { return m_busy; }

private:
    bool m_busy = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace tarak::platform
