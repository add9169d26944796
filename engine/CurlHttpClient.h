#pragma once
// The real HTTP client: libcurl's multi interface, advanced once per frame without threads of our own.
// libcurl's global set-up runs at the first request of the process; if it fails, every request fails with an
// error saying so.

#include "engine/HttpClient.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace crypta {

// How the client talks to servers. The defaults are the game's: HTTPS only, certificates checked against the
// system's store.
struct CurlHttpSettings {
    // A PEM file of trusted certificate authorities; empty uses the system's store. Tests point it at a local
    // test authority; certificate and host name checks stay on either way.
    std::string caFile;
    std::chrono::milliseconds connectTimeout{10'000};
    // Whole transfer, redirects included.
    std::chrono::milliseconds totalTimeout{30'000};
    // A longer reply is aborted and reported as an error.
    std::size_t maxReplyBytes = 1024 * 1024;
    std::string userAgent = "CryptaMiner/1.0";
    // Comma-separated protocols allowed for requests and for redirects. Only tests of a local plain server
    // should add "http".
    std::string allowedProtocols = "https";
    long maxRedirects = 5;
};

// Connections stay open between requests to the same server (one multi handle shares them), so only the first
// request to a server pays for the TLS handshake.
class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(CurlHttpSettings settings = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Cancel(RequestId id) override;
    void Poll() override;
    std::size_t PendingCount() const override;

    // Sleeps until some transfer has news or the timeout passes; callbacks still run only in Poll(). For tools
    // and tests that have nothing else to do between polls; the game never calls it.
    void Wait(std::chrono::milliseconds timeout);

    const CurlHttpSettings& Settings() const;

protected:
    RequestId Start(HttpRequest request, HttpCallback onComplete) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace crypta
