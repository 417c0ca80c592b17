// The entry of the HTTP module (libtarak-http.so): tarak loads it when the
// dictionary update opens.

#include "platform/http_download.h"

extern "C" Q_DECL_EXPORT tarak::update::Downloader* tarak_create_http_downloader(long long idleMs, long long totalMs)
{
    tarak::platform::TransferTimeouts timeouts;
    timeouts.idle = std::chrono::milliseconds(idleMs);
    timeouts.total = std::chrono::milliseconds(totalMs);
    return new tarak::platform::HttpDownloader(timeouts);
}
