#include "platform/network/curl_http_client.h"

#include <algorithm>
#include <list>
#include <utility>

#include <curl/curl.h>

#include "platform/core/math.h"

namespace quenvald {
namespace {

std::size_t DiscardBody(char* /*bytes*/, std::size_t size, std::size_t count, void* /*context*/) {
    return size * count;
}

// Reading the bundle of all root certificates takes several frames. Where the same certificates lie in a folder too,
// OpenSSL looks up only the one that it needs.
void TrustCertificateFolderOnly(CURL* easy) {
    char* folder = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder);
    const char* library = curl_version_info(CURLVERSION_NOW)->ssl_version;
    if (folder && library && std::string_view(library).starts_with("OpenSSL")) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    }
}

void Configure(CURL* easy, const std::string& url, float timeoutSeconds) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // To curl, no time at all means no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, RoundToInt(timeoutSeconds * 1000))));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &DiscardBody);
    // Without this, ending a request waits for its name look-up, which can be stuck for many seconds.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    TrustCertificateFolderOnly(easy);
}

HttpResponse ResponseOf(CURL* easy, CURLcode result) {
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status)};
    constexpr int LastRequest = -1;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(easy, CURLH_HEADER, LastRequest, header))) {
        response.headers.push_back({header->name, header->value});
    }
    return response;
}

// One request, from its start until its completion has been called.
class Transfer final {
public:
    Transfer(CURLM* multi, const std::string& url, float timeoutSeconds, IHttpClient::Completion completion)
        : onComplete(std::move(completion)), _multi(multi) {
        if (!IsWebAddress(url)) {
            response = {.error = "not a web address"};
            return;
        }
        easy = curl_easy_init();
        Configure(easy, url, timeoutSeconds);
        if (const CURLMcode result = curl_multi_add_handle(multi, easy))
            response = {.error = curl_multi_strerror(result)};
    }

    ~Transfer() {
        curl_multi_remove_handle(_multi, easy);
        curl_easy_cleanup(easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* easy = nullptr;
    std::optional<HttpResponse> response;
    IHttpClient::Completion onComplete;

private:
    CURLM* _multi;
};

class CurlHttpClient final : public IHttpClient {
public:
    CurlHttpClient() {
        // Never undone: an abandoned name look-up may still be running when the client has gone.
        [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi.reset(curl_multi_init());
    }

    void Get(const std::string& url, float timeoutSeconds, Completion onComplete) override {
        _transfers.emplace_back(_multi.get(), url, timeoutSeconds, std::move(onComplete));
    }

    void Poll() override {
        if (_transfers.empty()) return;
        int running = 0;
        curl_multi_perform(_multi.get(), &running);
        CollectResponses();
        // They leave the list first, because a completion may start another request.
        for (const Transfer& transfer : TakeEnded()) {
            transfer.onComplete(*transfer.response);
        }
    }

private:
    void CollectResponses() {
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer& transfer = *std::ranges::find(_transfers, message->easy_handle, &Transfer::easy);
            transfer.response = ResponseOf(transfer.easy, message->data.result);
        }
    }

    std::list<Transfer> TakeEnded() {
        std::list<Transfer> ended;
        for (auto next = _transfers.begin(); next != _transfers.end();) {
            const auto transfer = next++;
            if (transfer->response) ended.splice(ended.end(), _transfers, transfer);
        }
        return ended;
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{nullptr, curl_multi_cleanup};
    std::list<Transfer> _transfers;
};

}  // namespace

std::unique_ptr<IHttpClient> MakeCurlHttpClient() {
    return std::make_unique<CurlHttpClient>();
}

}  // namespace quenvald
