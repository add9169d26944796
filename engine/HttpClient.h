#pragma once
// HTTP GET and POST for the game: requests start at once and complete later, on the main thread, inside Poll().

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace crypta {

// Names one request of one client; never 0 and never reused by that client.
using RequestId = std::uint64_t;

// The outcome of one request, handed to its completion callback.
struct HttpResponse {
    RequestId id = 0;
    std::string url;
    // Status of the last HTTP answer received (after redirects); 0 when no HTTP answer arrived.
    long status = 0;
    // The whole reply body; empty when the transfer failed, so a half reply is never mistaken for data.
    std::string body;
    // Why the transfer did not complete (refused, timed out, bad certificate, reply too large, ...);
    // empty when a complete answer arrived, whatever its status.
    std::string error;

    // The transfer failed: no complete answer arrived.
    bool NetworkError() const { return !error.empty(); }
    // The server answered with an error status.
    bool HttpError() const { return status >= 400; }
    // A complete answer with a success status.
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

// One request: the address and optional extra header lines ("Name: value"); a GET, or a POST of body when it
// has one (its type given by a "Content-Type: ..." header line).
struct HttpRequest {
    std::string url;
    std::vector<std::string> headers;
    std::optional<std::string> body{};
};

using HttpCallback = std::function<void(const HttpResponse&)>;

// Contract, for every implementation:
// - Get never calls back from inside itself; every callback runs inside a later Poll(), on the thread that
//   calls Poll() (the main thread; clients are not thread-safe).
// - Each request gets exactly one callback, unless it is cancelled first: after Cancel(id) returns, that
//   request's callback never runs, even if its answer had already arrived. Cancel of an unknown or finished
//   id does nothing.
// - A callback may start new requests (they complete in a later Poll) and cancel others.
// - The client calls back whenever the answer comes, even if the object that asked is gone by then: callers
//   capture weak handles (or cancel in their destructor), never raw pointers to objects that may die first.
// - Destroying the client cancels everything still pending, without callbacks. It must not be destroyed from
//   inside one of its own callbacks.
// - A request that cannot even be started (malformed address, bad header line) fails through its callback
//   with an error, like any other failure.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Starts a GET of url; onComplete runs once inside a later Poll().
    RequestId Get(std::string url, HttpCallback onComplete)
    {
        return Start(HttpRequest{std::move(url), {}}, std::move(onComplete));
    }
    // Starts a GET with extra header lines.
    RequestId Get(HttpRequest request, HttpCallback onComplete)
    {
        return Start(std::move(request), std::move(onComplete));
    }

    // Starts a POST of body to url with the given content type ("application/json").
    RequestId Post(std::string url, std::string body, std::string_view contentType, HttpCallback onComplete)
    {
        return Start(HttpRequest{std::move(url), {"Content-Type: " + std::string(contentType)}, std::move(body)},
                     std::move(onComplete));
    }

    // Drops a request; its callback never runs.
    virtual void Cancel(RequestId id) = 0;
    // Advances the transfers without blocking and runs the callbacks of those that finished. Once per frame.
    virtual void Poll() = 0;
    // Requests whose callback has not run yet (and which were not cancelled).
    virtual std::size_t PendingCount() const = 0;

    // Why a request cannot be sent as given (control characters or spaces in the address, a header line that
    // is not "Name: value" or would split the header), or empty when it can.
    static std::string RequestProblem(const HttpRequest& request)
    {
        if(request.url.empty())
            return "empty address";
        for(unsigned char c : request.url)
            if(c <= 0x20 || c == 0x7f)
                return "address contains a space or control character";
        for(const std::string& line : request.headers)
        {
            std::size_t colon = line.find(':');
            if(colon == 0 || colon == std::string::npos)
                return "header line without a name: " + line;
            for(std::size_t i = 0; i < colon; ++i)
            {
                unsigned char c = static_cast<unsigned char>(line[i]);
                if(c <= 0x20 || c >= 0x7f)
                    return "header name with a space or control character: " + line.substr(0, colon);
            }
            for(unsigned char c : std::string_view(line).substr(colon + 1))
                if((c < 0x20 && c != '\t') || c == 0x7f)
                    return "header value with a control character in " + line.substr(0, colon);
        }
        return {};
    }

    // Percent-encodes text for use as one query value: every byte but the unreserved A-Z a-z 0-9 - . _ ~
    // becomes %XX, so spaces, "&", "=", "+" and non-ASCII text reach the server intact.
    static std::string EscapeQueryValue(std::string_view text)
    {
        static constexpr char hex[] = "0123456789ABCDEF";
        std::string escaped;
        escaped.reserve(text.size());
        for(unsigned char c : text)
        {
            bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                              c == '.' || c == '_' || c == '~';
            if(unreserved)
                escaped.push_back(static_cast<char>(c));
            else
            {
                escaped.push_back('%');
                escaped.push_back(hex[c >> 4]);
                escaped.push_back(hex[c & 0xf]);
            }
        }
        return escaped;
    }

protected:
    virtual RequestId Start(HttpRequest request, HttpCallback onComplete) = 0;
};

// No HTTP client: what an engine has when it was given none. It says so once in the log; every request fails
// through its callback, in the next Poll, with an error that says why (nothing is sent).
class HttpClientNotAvailable : public HttpClient {
public:
    void Cancel(RequestId id) override;
    void Poll() override;
    std::size_t PendingCount() const override { return pending.size(); }

protected:
    RequestId Start(HttpRequest request, HttpCallback onComplete) override;

private:
    struct Pending {
        RequestId id;
        std::string url;
        HttpCallback callback;
    };
    std::vector<Pending> pending;
    RequestId lastId = 0;
    bool told = false;
};

} // namespace crypta
