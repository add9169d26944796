/*
 * Stands in for a network client by holding requests in memory until the caller supplies an answer
 * or a failure. A request waits from Start until Complete moves it, with its response, to the
 * ready queue; Poll then runs the callback. Cancel can withdraw it from either list, while its
 * record stays in the request history with its latest state.
 */
#include "engine/FakeHttpClient.h"

#include <algorithm>

RequestId FakeHttpClient::Start(HttpRequest request, HttpCallback onComplete)
{
    RequestId id = nextId++;
    std::string problem = RequestProblem(request);
    requests.push_back(Request{id, request, RequestState::Pending});
    // Must be filed before the refusal below, because Complete finds requests in this list. A
    // refused request therefore reports its error from a later Poll, not from inside Start.
    waiting.push_back(Waiting{id, std::move(onComplete)});
    if(!problem.empty())
    {
        HttpResponse response;
        response.error = "refused before sending: " + problem;
        Complete(id, std::move(response));
    }
    return id;
}

void FakeHttpClient::Cancel(RequestId id)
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
    // An id in neither list leaves the record alone, so cancelling after delivery keeps the state
    // Answered.
    if(Request* request = FindMutable(id); known && request)
        request->state = RequestState::Cancelled;
}

void FakeHttpClient::Poll()
{
    // Same delivery rule as the real client: only answers queued before this Poll began delivering run now.
    std::uint64_t end = nextSequence;
    while(!ready.empty() && ready.front().sequence < end)
    {
        // Taken off the queue before the call, so a callback may start, answer or cancel requests
        // without disturbing the entry being delivered. With end at 5, an answer queued by a
        // callback gets sequence 5 and stays for a later Poll.
        Completion completion = std::move(ready.front());
        ready.pop_front();
        if(completion.callback)
            completion.callback(completion.response);
    }
}

std::size_t FakeHttpClient::PendingCount() const
{
    // Answered requests count until Poll takes them out for delivery.
    return waiting.size() + ready.size();
}

bool FakeHttpClient::Respond(RequestId id, long status, std::string body)
{
    HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    return Complete(id, std::move(response));
}

bool FakeHttpClient::Respond(std::string_view url, long status, std::string body)
{
    // With no match the id is 0, which Complete turns down with false.
    return Respond(OldestPending(url), status, std::move(body));
}

bool FakeHttpClient::Fail(RequestId id, std::string error)
{
    HttpResponse response;
    // An empty message is replaced so that a failure still carries error text.
    response.error = error.empty() ? std::string("network error") : std::move(error);
    return Complete(id, std::move(response));
}

bool FakeHttpClient::Fail(std::string_view url, std::string error)
{
    return Fail(OldestPending(url), std::move(error));
}

std::vector<std::string> FakeHttpClient::PendingUrls() const
{
    std::vector<std::string> urls;
    for(const Waiting& w : waiting)
        if(const Request* request = Find(w.id))
            urls.push_back(request->request.url);
    return urls;
}

const FakeHttpClient::Request* FakeHttpClient::Find(RequestId id) const
{
    // Ids are handed out in order and every request is recorded, so the record sits at index id - 1.
    if(id == 0 || id > requests.size())
        return nullptr;
    return &requests[id - 1];
}

FakeHttpClient::Request* FakeHttpClient::FindMutable(RequestId id)
{
    if(id == 0 || id > requests.size())
        return nullptr;
    return &requests[id - 1];
}

RequestId FakeHttpClient::OldestPending(std::string_view url) const
{
    for(const Waiting& w : waiting)
        if(const Request* request = Find(w.id); request && request->request.url == url)
            return w.id;
    // Zero means no match, as in Find.
    return 0;
}

bool FakeHttpClient::Complete(RequestId id, HttpResponse response)
{
    auto it = std::find_if(waiting.begin(), waiting.end(), [id](const Waiting& w) { return w.id == id; });
    if(it == waiting.end())
        return false;
    Request* request = FindMutable(id);
    request->state = RequestState::Answered;
    response.id = id;
    response.url = request->request.url;
    // Rising sequence numbers keep the queue sorted, which lets Poll test only its front.
    ready.push_back(Completion{std::move(response), std::move(it->callback), nextSequence++});
    waiting.erase(it);
    return true;
}
