#pragma once
// An HTTP client for tests: it sends nothing, records every request and lets the test answer them.

#include "engine/HttpClient.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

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
