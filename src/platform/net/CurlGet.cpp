/*
 * Performs one blocking GET on the calling thread and turns the outcome into an HttpResponse. Run
 * gives libcurl two callbacks that share a Transfer on its stack: one gathers the body, the other
 * polls the caller's cancel flag. The body moves into the response only once the transfer has
 * succeeded with a status from 200 to 299, so a failure leaves it empty.
 */
#include "platform/net/CurlGet.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace engine {
namespace {

// A body larger than this is refused rather than filling memory.
constexpr std::size_t kMaxBody = 64u << 20;

struct Transfer {
    std::string body;
    const std::atomic<bool>* cancelled;
    bool tooLarge = false;
};

// Returning fewer bytes than offered makes libcurl abort with a general write error; tooLarge
// keeps the real cause for Run. The test comes before the append, so the body never grows past
// 67,108,864 bytes, though exactly that many are accepted.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > kMaxBody) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// A nonzero result aborts the transfer. libcurl also calls this while no data arrives, so a
// stalled request can still be cancelled.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancelled->load() ? 1 : 0;
}

// 2.5 seconds become 2500; zero and negative values both become 0 instead of reaching libcurl as a
// negative time-out.
long Milliseconds(float seconds) { return seconds <= 0 ? 0 : static_cast<long>(seconds * 1000.0f); }

}  // namespace

void CurlGet::GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse CurlGet::Run(const std::string& url, const HttpOptions& options, const std::atomic<bool>& cancelled) {
    GlobalInit();
    HttpResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        response.error = "cannot start a transfer";
        return response;
    }
    Transfer transfer{{}, &cancelled};
    char detail[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so their targets need the same limit as the first address.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    // Signals cannot carry time-outs on a thread that is not the main one.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, Milliseconds(options.totalTimeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    // libcurl leaves progress calls off by default; without this line Progress would not run and
    // cancelling would have no effect.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, detail);

    const CURLcode code = curl_easy_perform(handle);
    // Read before the result is checked, so a transfer that broke off after its headers still
    // reports its status.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    if (code != CURLE_OK) {
        response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        // Causes known from our own callbacks come first, since libcurl sees them only as a write
        // error or an abort.
        response.error = transfer.tooLarge ? "the body is too large"
                         : cancelled.load() ? "cancelled"
                         : detail[0] != '\0' ? detail
                                             : curl_easy_strerror(code);
        return response;
    }
    // An error status such as 404 is still CURLE_OK to libcurl here, so it has to be caught
    // separately.
    if (response.status < 200 || response.status >= 300) {
        response.error = "HTTP status " + std::to_string(response.status);
        return response;
    }
    response.ok = true;
    response.body = std::move(transfer.body);
    return response;
}

}  // namespace engine
