#include "platform/net/curl_transport.h"

#include <curl/curl.h>

#include "platform/runtime/library.h"
#include "platform/runtime/runtime.h"

namespace platform {

namespace {

/// Opened when the first request is sent; with the dozens of libraries that it brings, it would otherwise
/// hold up the start of every run.
const Library& curlLibrary() {
    static const Library library("libcurl.so.4");
    return library;
}

// Each member is the library's function of the same name with "curl_" before it.
#define VANTREL_CURL(name) name(find<decltype(::curl_##name)>("curl_" #name))

/// The functions of the library that the transfers use.
struct Curl : FunctionTable {
    explicit Curl(const Library& library)
        : FunctionTable(library),
          VANTREL_CURL(global_init),
          VANTREL_CURL(easy_init),
          VANTREL_CURL(easy_cleanup),
          VANTREL_CURL(easy_setopt),
          VANTREL_CURL(easy_getinfo),
          VANTREL_CURL(easy_strerror),
          VANTREL_CURL(multi_init),
          VANTREL_CURL(multi_cleanup),
          VANTREL_CURL(multi_add_handle),
          VANTREL_CURL(multi_remove_handle),
          VANTREL_CURL(multi_perform),
          VANTREL_CURL(multi_info_read),
          VANTREL_CURL(slist_append),
          VANTREL_CURL(slist_free_all) {}

    decltype(&::curl_global_init) global_init;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_multi_init) multi_init;
    decltype(&::curl_multi_cleanup) multi_cleanup;
    decltype(&::curl_multi_add_handle) multi_add_handle;
    decltype(&::curl_multi_remove_handle) multi_remove_handle;
    decltype(&::curl_multi_perform) multi_perform;
    decltype(&::curl_multi_info_read) multi_info_read;
    decltype(&::curl_slist_append) slist_append;
    decltype(&::curl_slist_free_all) slist_free_all;
};

#undef VANTREL_CURL

/// Only once the library has settled.
const Curl& curl() {
    static const Curl functions(curlLibrary());
    return functions;
}

constexpr long MAX_REDIRECTS = 5;
/// Ends a transfer whose peer trickles just enough never to fall silent.
constexpr Milliseconds MAX_TRANSFER_TIME = 2min;

/// The library's results that leave no doubt that its last attempt sent nothing.
bool sentNothing(CURLcode result) {
    return result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_COULDNT_RESOLVE_PROXY ||
           result == CURLE_COULDNT_CONNECT || result == CURLE_FAILED_INIT;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl().easy_cleanup(handle); }
    void operator()(curl_slist* list) const { curl().slist_free_all(list); }
};

}  // namespace

/// The set-up library, with the connections that it keeps open between transfers.
class CurlTransport::Session {
public:
    Session() {
        static const CURLcode sSetUp = curl().global_init(CURL_GLOBAL_DEFAULT);
        if (sSetUp == CURLE_OK) mMulti = curl().multi_init();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { curl().multi_cleanup(mMulti); }

    CURLM* multi() const { return mMulti; }

private:
    CURLM* mMulti = nullptr;
};

class CurlTransport::Transfer {
public:
    Transfer(const Owner& owner, HttpRequest request, HttpCallback callback)
        : mOwner(owner), mRequest(std::move(request)), mCallback(std::move(callback)) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        if (mMulti) curl().multi_remove_handle(mMulti, mHandle.get());
    }

    bool wanted() const { return mOwner.alive(); }
    bool started() const { return mHandle != nullptr; }
    bool finished() const { return mResponse.has_value(); }
    bool uses(const CURL* handle) const { return mHandle.get() == handle; }

    void start(CURLM* multi) {
        mStartTime = mLastActivity = runTime();
        mHandle.reset(curl().easy_init());
        if (!mHandle) return finish(CURLE_FAILED_INIT);
        setUpConnection();
        setUpMessage();
        if (mRefused != CURLE_OK) return fail(curl().easy_strerror(mRefused));
        if (curl().multi_add_handle(multi, mHandle.get()) != CURLM_OK) return finish(CURLE_FAILED_INIT);
        mMulti = multi;
    }

    void finish(CURLcode result) {
        if (result != CURLE_OK) {
            using enum HttpResponse::Outcome;
            // A connection that the library reused and found broken is tried again on a new one, so a
            // connection refused may end a transfer whose first attempt reached the peer.
            mResponse = {.outcome = sentNothing(result) && !mMayHaveLeft ? NotSent : Failed,
                         .error = mTooLarge ? "The answer is too large" : curl().easy_strerror(result)};
            return;
        }
        long status = 0;
        curl().easy_getinfo(mHandle.get(), CURLINFO_RESPONSE_CODE, &status);
        mResponse = {.status = static_cast<int>(status), .body = std::move(mBody)};
    }

    /// Before the transfer has left the queue.
    void fail(std::string error) {
        mResponse = {.outcome = HttpResponse::Outcome::NotSent, .error = std::move(error)};
    }

    void checkTime() {
        const Milliseconds now = runTime();
        curl_off_t sent = 0;
        long headerSize = 0;
        curl().easy_getinfo(mHandle.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
        curl().easy_getinfo(mHandle.get(), CURLINFO_HEADER_SIZE, &headerSize);
        const std::size_t moved = static_cast<std::size_t>(sent + headerSize) + mBody.size();
        if (std::exchange(mBytesMoved, moved) != moved) mLastActivity = now;

        if (now - mLastActivity >= mRequest.idleTimeout || now - mStartTime >= MAX_TRANSFER_TIME) {
            mResponse = {.outcome = HttpResponse::Outcome::TimedOut, .error = "No answer in time"};
        }
    }

    void deliver() {
        mOwner.ifAlive([this] { mCallback(std::move(*mResponse)); });
    }

private:
    /// A setting that the library refuses ends the transfer before it starts.
    template <class Setting>
    void set(CURLoption option, Setting setting) {
        const CURLcode result = curl().easy_setopt(mHandle.get(), option, setting);
        if (mRefused == CURLE_OK) mRefused = result;
    }

    void setUpConnection() {
        set(CURLOPT_URL, mRequest.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, mRequest.url.starts_with("https:") ? "https" : "http,https");
        set(CURLOPT_FOLLOWLOCATION, long{mRequest.followRedirects});
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_PREREQFUNCTION, &Transfer::beforeRequest);
        set(CURLOPT_PREREQDATA, this);
        // The library sends a request again by itself only when a connection that it reused breaks.
        if (!mRequest.repeatable) set(CURLOPT_FRESH_CONNECT, 1L);
        // Ending a transfer would otherwise wait for the thread of its name look-up, however long that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);

        // Where the system has a hashed certificate folder (`CURLOPT_CAPATH`), only that is used, which is
        // read one issuer at a time. Parsing the whole bundle (`CURLOPT_CAINFO`) held up the first secure
        // connection's step of the loop for 28 to 45 ms, against 3 to 4 ms with the folder alone.
        const char* certificateFolder = nullptr;
        curl().easy_getinfo(mHandle.get(), CURLINFO_CAPATH, &certificateFolder);
        if (certificateFolder) set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    }

    void setUpMessage() {
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (mRequest.method == HttpMethod::Head) set(CURLOPT_NOBODY, 1L);
        if (mRequest.method != HttpMethod::Post) return;

        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(mRequest.body.size()));
        set(CURLOPT_POSTFIELDS, mRequest.body.empty() ? "" : asText(mRequest.body).data());
        // The empty `Expect:` header keeps the library from sending `Expect: 100-continue` before a large
        // body, and then waiting up to a second for the peer's `100 Continue`.
        mHeaders.reset(curl().slist_append(curl().slist_append(nullptr, "Expect:"),
                                           ("Content-Type: " + mRequest.contentType).c_str()));
        set(CURLOPT_HTTPHEADER, mHeaders.get());
    }

    /// Called on every attempt once its connection stands, just before the request goes out on it.
    static int beforeRequest(void* context, char*, char*, int, int) {
        static_cast<Transfer*>(context)->mMayHaveLeft = true;
        return CURL_PREREQFUNC_OK;
    }

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* context) {
        Transfer& transfer = *static_cast<Transfer*>(context);
        transfer.mTooLarge = transfer.mBody.size() + size > transfer.mRequest.maxAnswerSize;
        if (transfer.mTooLarge) return CURL_WRITEFUNC_ERROR;
        transfer.mBody.insert(transfer.mBody.end(), data, data + size);
        return size;
    }

    Lifetime mOwner;
    HttpRequest mRequest;
    HttpCallback mCallback;

    std::unique_ptr<curl_slist, CurlDeleter> mHeaders;
    std::unique_ptr<CURL, CurlDeleter> mHandle;
    CURLM* mMulti = nullptr;
    /// The first setting that the library refused.
    CURLcode mRefused = CURLE_OK;

    Milliseconds mStartTime{};
    Milliseconds mLastActivity{};
    std::size_t mBytesMoved = 0;
    Bytes mBody;
    bool mTooLarge = false;
    /// Whether an attempt has had a connection to send the request on.
    bool mMayHaveLeft = false;
    std::optional<HttpResponse> mResponse;
};

CurlTransport::CurlTransport() {
    eventLoop().addSource(*this);
}

CurlTransport::~CurlTransport() = default;

void CurlTransport::send(const Owner& owner, HttpRequest request, HttpCallback callback) {
    curlLibrary();
    mTransfers.push_back(std::make_unique<Transfer>(owner, std::move(request), std::move(callback)));
}

void CurlTransport::poll() {
    if (mTransfers.empty() || !curlLibrary().settled()) return;
    if (!curl().error().empty()) {
        for (const auto& transfer : mTransfers)
            transfer->fail("The transfer library cannot be used: " + curl().error());
        deliverEnded();
        return;
    }
    if (!mSession) mSession = std::make_unique<Session>();
    CURLM* multi = mSession->multi();

    for (const auto& transfer : mTransfers) {
        if (transfer->wanted() && !transfer->started()) transfer->start(multi);
    }
    int count = 0;
    curl().multi_perform(multi, &count);
    while (const CURLMsg* message = curl().multi_info_read(multi, &count)) {
        for (const auto& transfer : mTransfers) {
            if (transfer->uses(message->easy_handle)) transfer->finish(message->data.result);
        }
    }

    for (const auto& transfer : mTransfers) {
        if (transfer->wanted() && !transfer->finished()) transfer->checkTime();
    }
    deliverEnded();
}

void CurlTransport::deliverEnded() {
    // Taken out first, since a callback may send the next request.
    std::vector<std::unique_ptr<Transfer>> ended;
    for (auto& transfer : mTransfers) {
        if (!transfer->wanted() || transfer->finished()) ended.push_back(std::move(transfer));
    }
    std::erase(mTransfers, nullptr);
    for (const auto& transfer : ended) transfer->deliver();
}

}  // namespace platform
