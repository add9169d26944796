#include "engine/CurlHttpClient.h"

#include "engine/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <vector>

namespace crypta {

namespace {
// libcurl's global set-up, run once per process before its first handle (older libcurls do not make it
// thread-safe, so it is never left to curl_easy_init). Empty when it worked, else why HTTP is unavailable.
const std::string& CurlStartProblem()
{
    static const std::string problem = [] {
        if(CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
        {
            std::string why = std::string("libcurl could not start: ") + curl_easy_strerror(code);
            Log::Error("HTTP: " + why + "; every request will fail");
            return why;
        }
        return std::string();
    }();
    return problem;
}

// Idle easy handles kept for reuse; more than this are freed.
constexpr std::size_t maxIdleHandles = 4;

std::string TooLargeMessage(std::size_t limit)
{
    return "reply larger than " + std::to_string(limit) + " bytes; transfer aborted";
}
}

// One transfer in flight. The easy handle points back at it (CURLOPT_PRIVATE, CURLOPT_WRITEDATA), so it
// stays at one address for its whole life.
struct CurlTransfer {
    RequestId id = 0;
    std::string url;
    HttpCallback callback;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~CurlTransfer()
    {
        if(headers)
            curl_slist_free_all(headers);
    }
};

// A finished request waiting for Poll() to run its callback.
struct CurlCompletion {
    HttpResponse response;
    HttpCallback callback;
    // Order of arrival in the queue, so a Poll runs only what was queued before it began delivering.
    std::uint64_t sequence = 0;
};

struct CurlHttpClient::Impl {
    CurlHttpSettings settings;
    // Made by the first request (Connect): runs that never send one never start libcurl.
    CURLM* multi = nullptr;
    // Set when libcurl or its multi handle could not be had: every request fails with it.
    std::string unavailable;
    RequestId nextId = 1;
    std::uint64_t nextSequence = 0;
    std::unordered_map<RequestId, std::unique_ptr<CurlTransfer>> active;
    std::deque<CurlCompletion> ready;
    std::vector<CURL*> idle;

    static size_t Write(char* data, size_t size, size_t count, void* user)
    {
        auto* transfer = static_cast<CurlTransfer*>(user);
        size_t bytes = size * count;
        if(bytes > transfer->maxBytes - transfer->body.size())
        {
            // Any count other than `bytes` makes libcurl abort the transfer with a write error.
            transfer->tooLarge = true;
            return 0;
        }
        transfer->body.append(data, bytes);
        return bytes;
    }

    // Starts libcurl and makes the multi handle on the first request; false (with `unavailable` set) for good
    // if either fails.
    bool Connect()
    {
        if(multi)
            return true;
        if(!unavailable.empty())
            return false;
        if(const std::string& problem = CurlStartProblem(); !problem.empty())
        {
            unavailable = "HTTP is unavailable (" + problem + ")";
            return false;
        }
        multi = curl_multi_init();
        if(!multi)
        {
            unavailable = "HTTP is unavailable (no libcurl multi handle)";
            Log::Error("HTTP: no libcurl multi handle; every request will fail");
            return false;
        }
        return true;
    }

    CURL* AcquireEasy()
    {
        if(!idle.empty())
        {
            CURL* easy = idle.back();
            idle.pop_back();
            return easy;
        }
        return curl_easy_init();
    }

    void ReleaseEasy(CURL* easy)
    {
        if(!easy)
            return;
        // Reset at once: the handle still points at the finished transfer's buffers.
        curl_easy_reset(easy);
        if(idle.size() < maxIdleHandles)
            idle.push_back(easy);
        else
            curl_easy_cleanup(easy);
    }

    void Fail(RequestId id, std::string url, std::string error, HttpCallback callback)
    {
        HttpResponse response;
        response.id = id;
        response.url = std::move(url);
        response.error = std::move(error);
        Queue(std::move(response), std::move(callback));
    }

    void Queue(HttpResponse response, HttpCallback callback)
    {
        ready.push_back(CurlCompletion{std::move(response), std::move(callback), nextSequence++});
    }

    // Empty on success, else what went wrong while setting the options.
    std::string Configure(CurlTransfer& transfer, const HttpRequest& request)
    {
        CURL* easy = transfer.easy;
        CURLcode code = CURLE_OK;
        auto set = [&code](CURLcode result) {
            if(code == CURLE_OK)
                code = result;
        };
        set(curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()));
        set(curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L));
        if(request.body)
        {
            // The size first: the copy then takes exactly these bytes (a body may hold NUL bytes).
            set(curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size())));
            set(curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->data()));
        }
        set(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, settings.allowedProtocols.c_str()));
        set(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, settings.allowedProtocols.c_str()));
        set(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, settings.maxRedirects > 0 ? 1L : 0L));
        set(curl_easy_setopt(easy, CURLOPT_MAXREDIRS, settings.maxRedirects));
        set(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
        set(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
        if(!settings.caFile.empty())
            set(curl_easy_setopt(easy, CURLOPT_CAINFO, settings.caFile.c_str()));
        set(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings.connectTimeout.count())));
        set(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.totalTimeout.count())));
        // Time-outs must not use signals: the game has other threads (audio) that must not receive them.
        set(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
        set(curl_easy_setopt(easy, CURLOPT_USERAGENT, settings.userAgent.c_str()));
        // Compressed replies are welcome; the size cap applies to the unpacked bytes.
        set(curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ""));
        // Refuses at once a reply whose announced length is already over the cap.
        set(curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxReplyBytes)));
        set(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::Write));
        set(curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer));
        set(curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer));
        set(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer));
        for(const std::string& line : request.headers)
        {
            curl_slist* grown = curl_slist_append(transfer.headers, line.c_str());
            if(!grown)
                return "out of memory for header lines";
            transfer.headers = grown;
        }
        if(transfer.headers)
            set(curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers));
        if(code != CURLE_OK)
            return std::string("could not set up the request: ") + curl_easy_strerror(code);
        return {};
    }

    void Finish(CURL* easy, CURLcode result)
    {
        // libcurl hands the private pointer back as a char*.
        char* privateData = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &privateData);
        auto* found = reinterpret_cast<CurlTransfer*>(privateData);
        auto it = found ? active.find(found->id) : active.end();
        if(it == active.end())
        {
            // Not ours (cannot happen unless libcurl reports a handle twice); drop it without touching it.
            curl_multi_remove_handle(multi, easy);
            return;
        }
        std::unique_ptr<CurlTransfer> transfer = std::move(it->second);
        active.erase(it);

        HttpResponse response;
        response.id = transfer->id;
        response.url = std::move(transfer->url);
        long status = 0;
        if(curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK)
            response.status = status;
        if(result == CURLE_OK)
            response.body = std::move(transfer->body);
        else if(transfer->tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        {
            response.error = TooLargeMessage(settings.maxReplyBytes);
            Log::Warning("HTTP: " + response.error + ": " + response.url);
        }
        else
        {
            response.error = curl_easy_strerror(result);
            if(transfer->errorBuffer[0] != '\0')
                response.error += std::string(": ") + transfer->errorBuffer;
        }
        curl_multi_remove_handle(multi, easy);
        ReleaseEasy(easy);
        Queue(std::move(response), std::move(transfer->callback));
    }
};

CurlHttpClient::CurlHttpClient(CurlHttpSettings settings)
    : impl(std::make_unique<Impl>())
{
    impl->settings = std::move(settings);
}

CurlHttpClient::~CurlHttpClient()
{
    if(!impl->multi)
        return;
    for(auto& [id, transfer] : impl->active)
    {
        curl_multi_remove_handle(impl->multi, transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
    impl->active.clear();
    for(CURL* easy : impl->idle)
        curl_easy_cleanup(easy);
    impl->idle.clear();
    curl_multi_cleanup(impl->multi);
}

RequestId CurlHttpClient::Start(HttpRequest request, HttpCallback onComplete)
{
    RequestId id = impl->nextId++;
    if(std::string problem = RequestProblem(request); !problem.empty())
    {
        impl->Fail(id, std::move(request.url), "refused before sending: " + problem, std::move(onComplete));
        return id;
    }
    if(!impl->Connect())
    {
        impl->Fail(id, std::move(request.url), impl->unavailable, std::move(onComplete));
        return id;
    }
    auto transfer = std::make_unique<CurlTransfer>();
    transfer->id = id;
    transfer->url = request.url;
    transfer->maxBytes = impl->settings.maxReplyBytes;
    transfer->easy = impl->AcquireEasy();
    if(!transfer->easy)
    {
        impl->Fail(id, std::move(request.url), "out of memory for a request", std::move(onComplete));
        return id;
    }
    if(std::string problem = impl->Configure(*transfer, request); !problem.empty())
    {
        impl->ReleaseEasy(transfer->easy);
        impl->Fail(id, std::move(request.url), std::move(problem), std::move(onComplete));
        return id;
    }
    if(CURLMcode code = curl_multi_add_handle(impl->multi, transfer->easy); code != CURLM_OK)
    {
        impl->ReleaseEasy(transfer->easy);
        impl->Fail(id, std::move(request.url), std::string("could not start the request: ") + curl_multi_strerror(code),
                   std::move(onComplete));
        return id;
    }
    transfer->callback = std::move(onComplete);
    impl->active.emplace(id, std::move(transfer));
    return id;
}

void CurlHttpClient::Cancel(RequestId id)
{
    if(auto it = impl->active.find(id); it != impl->active.end())
    {
        curl_multi_remove_handle(impl->multi, it->second->easy);
        impl->ReleaseEasy(it->second->easy);
        impl->active.erase(it);
        return;
    }
    auto& ready = impl->ready;
    ready.erase(std::remove_if(ready.begin(), ready.end(),
                               [id](const CurlCompletion& completion) { return completion.response.id == id; }),
                ready.end());
}

void CurlHttpClient::Poll()
{
    if(impl->multi && !impl->active.empty())
    {
        int running = 0;
        if(CURLMcode code = curl_multi_perform(impl->multi, &running); code != CURLM_OK)
            Log::Error(std::string("HTTP: transfers stalled: ") + curl_multi_strerror(code));
        int left = 0;
        while(CURLMsg* message = curl_multi_info_read(impl->multi, &left))
        {
            if(message->msg != CURLMSG_DONE)
                continue;
            // Copied out first: the message dies with the handle's removal.
            CURL* easy = message->easy_handle;
            CURLcode result = message->data.result;
            impl->Finish(easy, result);
        }
    }
    // Only what finished before this point runs now; callbacks may queue more (for the next Poll) or cancel
    // entries still waiting here, which is why each one is taken off the queue just before it runs.
    std::uint64_t end = impl->nextSequence;
    while(!impl->ready.empty() && impl->ready.front().sequence < end)
    {
        CurlCompletion completion = std::move(impl->ready.front());
        impl->ready.pop_front();
        if(completion.callback)
            completion.callback(completion.response);
    }
}

std::size_t CurlHttpClient::PendingCount() const
{
    return impl->active.size() + impl->ready.size();
}

void CurlHttpClient::Wait(std::chrono::milliseconds timeout)
{
    if(!impl->multi || impl->active.empty() || !impl->ready.empty())
        return;
    curl_multi_poll(impl->multi, nullptr, 0, static_cast<int>(timeout.count()), nullptr);
}

const CurlHttpSettings& CurlHttpClient::Settings() const
{
    return impl->settings;
}

} // namespace crypta
