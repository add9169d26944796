/*
 * Queues requests that can never be sent and fails each one from Poll, so callers see the same
 * delayed completion as with a working client.
 */
#include "engine/HttpClient.h"

#include "engine/Log.h"

#include <algorithm>

namespace crypta {

RequestId HttpClientNotAvailable::Start(HttpRequest request, HttpCallback onComplete)
{
    if(!told)
    {
        told = true;
        Log::Warning("HTTP: this engine was given no HTTP client; every request fails without being sent");
    }
    // Incremented before use, so the first id is 1 and 0 is never handed out.
    RequestId id = ++lastId;
    pending.push_back(Pending{id, std::move(request.url), std::move(onComplete)});
    return id;
}

void HttpClientNotAvailable::Cancel(RequestId id)
{
    std::erase_if(pending, [id](const Pending& p) { return p.id == id; });
}

void HttpClientNotAvailable::Poll()
{
    // Callbacks may start or cancel requests: the ones due now are taken out first.
    std::vector<Pending> due;
    // Requests started by a callback land in the emptied list and fail in the next Poll, leaving
    // this loop undisturbed.
    due.swap(pending);
    for(Pending& request : due)
    {
        HttpResponse response;
        response.id = request.id;
        response.url = std::move(request.url);
        response.error = "no HTTP client in this engine";
        if(request.callback)
            request.callback(response);
    }
}

} // namespace crypta
