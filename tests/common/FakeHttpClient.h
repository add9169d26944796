#pragma once
// An HTTP client for tests: it sends nothing, records every request and lets the test answer them.

#include "engine/HttpClient.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

using namespace crypta;

// Answers given by the test are delivered like real ones: on the next Poll(), never inside Respond/Fail.
// Requests that the real client would refuse before sending (see HttpClient::RequestProblem) fail here too.
class FakeHttpClient : public HttpClient {
public:
    // What became of a recorded request.
    enum class RequestState { Pending, Answered, Cancelled };

    // One request as the code under test made it.
    struct Request {
        RequestId id = 0;
        HttpRequest request;
        RequestState state = RequestState::Pending;
    };

    void Cancel(RequestId id) override;
    void Poll() override;
    std::size_t PendingCount() const override;

    // Answers a pending request with a complete reply. False when there is no such pending request.
    bool Respond(RequestId id, long status, std::string body = {});
    // Answers the oldest pending request for exactly this address.
    bool Respond(std::string_view url, long status, std::string body = {});
    // Fails a pending request as a network error (no HTTP answer).
    bool Fail(RequestId id, std::string error);
    // Fails the oldest pending request for exactly this address.
    bool Fail(std::string_view url, std::string error);

    // Every request made so far, oldest first, with what became of it.
    const std::vector<Request>& Requests() const { return requests; }
    // Addresses of the requests still waiting for an answer from the test, oldest first.
    std::vector<std::string> PendingUrls() const;
    // The recorded request, or null when the id was never handed out.
    const Request* Find(RequestId id) const;

protected:
    RequestId Start(HttpRequest request, HttpCallback onComplete) override;

private:
    struct Waiting {
        RequestId id = 0;
        HttpCallback callback;
    };
    struct Completion {
        HttpResponse response;
        HttpCallback callback;
        std::uint64_t sequence = 0;
    };

    Request* FindMutable(RequestId id);
    RequestId OldestPending(std::string_view url) const;
    bool Complete(RequestId id, HttpResponse response);

    RequestId nextId = 1;
    std::uint64_t nextSequence = 0;
    std::vector<Request> requests;
    std::vector<Waiting> waiting;
    std::deque<Completion> ready;
};

// ---- definitions (test-only code: it lives in this header) ----

inline RequestId FakeHttpClient::Start(HttpRequest request, HttpCallback onComplete)
{
    RequestId id = nextId++;
    std::string problem = RequestProblem(request);
    requests.push_back(Request{id, request, RequestState::Pending});
    waiting.push_back(Waiting{id, std::move(onComplete)});
    if(!problem.empty())
    {
        HttpResponse response;
        response.error = "refused before sending: " + problem;
        Complete(id, std::move(response));
    }
    return id;
}

inline void FakeHttpClient::Cancel(RequestId id)
{
    bool known = false;
    auto inWaiting = std::find_if(waiting.begin(), waiting.end(), [id](const Waiting& w) { return w.id == id; });
    if(inWaiting != waiting.end())
    {
        waiting.erase(inWaiting);
        known = true;
    }
    auto inReady = std::find_if(ready.begin(), ready.end(), [id](const Completion& c) { return c.response.id == id; });
    if(inReady != ready.end())
    {
        ready.erase(inReady);
        known = true;
    }
    if(Request* request = FindMutable(id); known && request)
        request->state = RequestState::Cancelled;
}

inline void FakeHttpClient::Poll()
{
    // Same delivery rule as the real client: only answers queued before this Poll began delivering run now.
    std::uint64_t end = nextSequence;
    while(!ready.empty() && ready.front().sequence < end)
    {
        Completion completion = std::move(ready.front());
        ready.pop_front();
        if(completion.callback)
            completion.callback(completion.response);
    }
}

inline std::size_t FakeHttpClient::PendingCount() const
{
    return waiting.size() + ready.size();
}

inline bool FakeHttpClient::Respond(RequestId id, long status, std::string body)
{
    HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    return Complete(id, std::move(response));
}

inline bool FakeHttpClient::Respond(std::string_view url, long status, std::string body)
{
    return Respond(OldestPending(url), status, std::move(body));
}

inline bool FakeHttpClient::Fail(RequestId id, std::string error)
{
    HttpResponse response;
    response.error = error.empty() ? std::string("network error") : std::move(error);
    return Complete(id, std::move(response));
}

inline bool FakeHttpClient::Fail(std::string_view url, std::string error)
{
    return Fail(OldestPending(url), std::move(error));
}

inline std::vector<std::string> FakeHttpClient::PendingUrls() const
{
    std::vector<std::string> urls;
    for(const Waiting& w : waiting)
        if(const Request* request = Find(w.id))
            urls.push_back(request->request.url);
    return urls;
}

inline const FakeHttpClient::Request* FakeHttpClient::Find(RequestId id) const
{
    // Ids are handed out in order and every request is recorded, so the record sits at index id - 1.
    if(id == 0 || id > requests.size())
        return nullptr;
    return &requests[id - 1];
}

inline FakeHttpClient::Request* FakeHttpClient::FindMutable(RequestId id)
{
    if(id == 0 || id > requests.size())
        return nullptr;
    return &requests[id - 1];
}

inline RequestId FakeHttpClient::OldestPending(std::string_view url) const
{
    for(const Waiting& w : waiting)
        if(const Request* request = Find(w.id); request && request->request.url == url)
            return w.id;
    return 0;
}

inline bool FakeHttpClient::Complete(RequestId id, HttpResponse response)
{
    auto it = std::find_if(waiting.begin(), waiting.end(), [id](const Waiting& w) { return w.id == id; });
    if(it == waiting.end())
        return false;
    Request* request = FindMutable(id);
    request->state = RequestState::Answered;
    response.id = id;
    response.url = request->request.url;
    ready.push_back(Completion{std::move(response), std::move(it->callback), nextSequence++});
    waiting.erase(it);
    return true;
}
