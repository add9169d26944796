// The transport: HTTP/1.1 (over TLS when a certificate is set) on Boost.Beast, one io_context per thread.
//
// Why this shape: each thread has its own acceptor on the same port (SO_REUSEPORT, the kernel spreads the
// connections) and runs its connections alone, so a request never crosses threads or takes a lock on its way
// in and out; an idle phone connection costs a socket and a small buffer, no thread. The one place a request
// leaves its thread is a write: the group-commit writer answers it, and the reply is posted back.
#pragma once

#include "server/RequestLog.h"
#include "server/Service.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace crypta::server {

struct HttpSettings {
    std::string bind = "127.0.0.1";
    unsigned short port = 8443;
    int threads = 1;
    std::string certFile;   // TLS when both are set; plain HTTP is only allowed on a loopback address
    std::string keyFile;
    std::size_t headerLimit = 8 * 1024;    // bytes of the request line and headers
    std::size_t bodyLimit = 64 * 1024;     // bytes of a request body (the analytics batches)
    std::chrono::seconds readTimeout{15};  // to receive a whole request (or the TLS handshake), idle wait included
    std::chrono::seconds writeTimeout{15};
    int maxConnections = 50000;            // open connections; further ones are closed at once
};

class HttpServer {
public:
    // Binds and listens; throws std::runtime_error with a message naming the fix when it cannot.
    HttpServer(const HttpSettings& settings, Service& service, RequestLog& log);
    ~HttpServer();

    // The port actually bound (when 0 was asked).
    unsigned short Port() const;
    bool Tls() const;
    // Runs the threads until Stop; returns once every thread has ended.
    void Run();
    // Stops accepting, lets requests in flight finish (up to `grace`), then ends every connection. Any thread.
    void Stop(std::chrono::milliseconds grace);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Whether an address text names the loopback interface (127.0.0.0/8, ::1, "localhost").
bool IsLoopback(const std::string& address);

} // namespace crypta::server
