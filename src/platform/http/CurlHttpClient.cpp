/*
 * Performs a blocking HTTP exchange with libcurl and returns the status and body, or throws
 * HttpError if the transfer fails. Send configures a fresh handle, and Collect gathers the reply
 * into the response while enforcing the size limit. Handle and header list are owned by smart
 * pointers, so a throw at any step releases them. The accessors at the end give out the shared
 * client or swap in a replacement.
 */
#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "platform/system/Replaceable.h"

namespace Tarvo {
namespace {

// State that Collect reaches through libcurl's user pointer; it lives on Send's stack for the
// duration of the transfer.
struct Download {
    HttpResponse* response;
    std::size_t limit;
    bool tooLarge = false;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* download = static_cast<Download*>(user);
    std::size_t n = size * count;
    auto& body = download->response->body;
    // Checked before appending: with a limit of 100 and 90 bytes held, a chunk of 20 is refused
    // whole. A limit of 0 turns the check off.
    if (download->limit != 0 && body.size() + n > download->limit) {
        download->tooLarge = true;
        return 0;  // makes libcurl stop with a write error
    }
    body.insert(body.end(), data, data + n);
    return n;
}

// The address without its query, which may carry values that do not belong in a log.
std::string Where(const std::string& url) { return url.substr(0, url.find('?')); }

}  // namespace

CurlHttpClient::CurlHttpClient() {
    static std::once_flag once;
    // Global setup must happen once before handles are used, even if several threads construct
    // clients.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse CurlHttpClient::Send(const HttpRequest& request) {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) throw HttpError("HTTP: cannot create a request");
    CURL* h = curl.get();
    HttpResponse response;
    Download download{&response, request.maxReplyBytes};
    char error[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, &curl_slist_free_all);

    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for timeouts
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &download);
    // This rejects replies that announce their length up front; Collect covers those that do not.
    if (request.maxReplyBytes != 0)
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxReplyBytes));
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying, so the body must outlive the transfer. The
        // explicit size lets it contain zero bytes.
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    std::vector<std::string> lines = request.headers;
    if (!request.contentType.empty()) lines.push_back("Content-Type: " + request.contentType);
    for (const std::string& line : lines) {
        // On failure append returns null and leaves the old list intact, still owned by headers;
        // ownership moves only after success.
        curl_slist* grown = curl_slist_append(headers.get(), line.c_str());
        if (!grown) throw HttpError("HTTP: cannot add a header");
        (void)headers.release();
        headers.reset(grown);
    }
    if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());

    CURLcode code = curl_easy_perform(h);
    // Tested first, because a stop by Collect would otherwise surface as a plain write error.
    if (download.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        throw HttpError("HTTP " + Where(request.url) + ": reply larger than " +
                        std::to_string(request.maxReplyBytes) + " bytes");
    if (code != CURLE_OK)
        throw HttpError("HTTP " + Where(request.url) + ": " + (error[0] ? error : curl_easy_strerror(code)));
    // A 404 or 500 arrives here too and is returned as a normal response.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

namespace {
Replaceable<IHttpClient, CurlHttpClient> client;
}

IHttpClient& HttpClient() { return client.Get(); }
void SetHttpClient(IHttpClient* replacement) { client.Set(replacement); }

}  // namespace Tarvo
