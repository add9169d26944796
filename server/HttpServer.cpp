/*
 * Accepts connections, reads HTTP/1.1 requests, hands them to the Service, then writes and logs
 * the replies. The HttpServer constructor opens a listening acceptor per worker, Run starts an
 * accept loop on each, and an accepted socket becomes a Session kept alive by the shared_ptr in
 * its pending handler. A session handles one request at a time: ReadRequest, ReadBody if needed,
 * OnRead, Send, then ReadRequest again or Close. Sessions share settings, log and atomic counters,
 * and Stop uses the stopping flag and the in-flight count to drain them.
 */
#include "server/HttpServer.h"

#include <optional>
#include <utility>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

namespace crypta::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

bool IsLoopback(const std::string& address)
{
    // make_address parses numeric addresses and looks up no names, so this name has to be matched
    // first. Other host names fail to parse and count as not loopback, which makes the constructor
    // refuse them for plain HTTP.
    if (address == "localhost")
        return true;
    boost::system::error_code ec;
    auto parsed = asio::ip::make_address(address, ec);
    return !ec && parsed.is_loopback();
}

namespace {
// Shared by every connection of the server.
struct Shared {
    Service& service;
    RequestLog& log;
    HttpSettings settings;
    // Sessions on different threads and the caller of Stop touch these at the same time, hence the
    // atomics.
    std::atomic<int> connections{0};
    std::atomic<int> inFlight{0};
    std::atomic<bool> stopping{false};
};

std::string LogTime()
{
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    int millis = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, millis);
    return text;
}

template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
    template <class... Args>
    Session(Shared& shared, int thread, std::string address, Args&&... args)
        : shared_(shared), thread_(thread), address_(std::move(address)), stream_(std::forward<Args>(args)...)
    {
        // Counted from construction to destruction, so a connection still in its TLS handshake
        // already takes a place under maxConnections, and the place is freed however the session
        // ends.
        ++shared_.connections;
    }
    ~Session() { --shared_.connections; }

    // Kept apart from the constructor because shared_from_this needs a shared_ptr that already
    // owns the object. A plain stream reads at once; a TLS stream does its handshake first. If
    // that fails or times out, no further operation is started, so the last reference goes and the
    // destructor closes the socket.
    void Start()
    {
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            ReadRequest();
        } else {
            beast::get_lowest_layer(stream_).expires_after(shared_.settings.readTimeout);
            stream_.async_handshake(asio::ssl::stream_base::server,
                                    [self = this->shared_from_this()](beast::error_code ec) {
                                        if (!ec)
                                            self->ReadRequest();
                                    });
        }
    }

private:
    void ReadRequest()
    {
        if (shared_.stopping)
            return Close();
        // A Beast parser serves a single message, so each request gets a new one. buffer_ is kept,
        // because it may already hold the start of the next request, read along with the previous
        // one.
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(shared_.settings.headerLimit));
        parser_->body_limit(shared_.settings.bodyLimit);
        // One deadline covers headers, the 100-continue answer and the body, since ReadBody does
        // not renew it: with 15 s, headers that took 10 s leave 5 s for the rest.
        beast::get_lowest_layer(stream_).expires_after(shared_.settings.readTimeout);
        // The headers first: a client that sends "Expect: 100-continue" (libcurl does for bodies over 1 kB)
        // waits for the go-ahead before its body; the limits are checked on the headers before it is asked.
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                                    // is_done is already true after the headers when no body
                                    // follows, as with a usual GET, so OnRead gets the request
                                    // directly.
                                    if (ec || self->parser_->is_done())
                                        return self->OnRead(ec);
                                    auto expect = self->parser_->get()[http::field::expect];
                                    if (!beast::iequals(expect, "100-continue"))
                                        return self->ReadBody();
                                    self->continue_.emplace(http::status::continue_, 11);
                                    http::async_write(self->stream_, *self->continue_,
                                                      [self](beast::error_code ec, std::size_t) {
                                                          if (ec)
                                                              return self->Close();
                                                          self->ReadBody();
                                                      });
                                });
    }

    void ReadBody()
    {
        http::async_read(stream_, buffer_, *parser_,
                         [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec)
    {
        if (ec == http::error::end_of_stream || ec == beast::error::timeout || ec == asio::error::operation_aborted)
            return Close();
        if (ec) {
            // A request the parser refuses (too large, malformed): answer it when the stream still works.
            int status = ec == http::error::header_limit || ec == http::error::body_limit ? 413 : 400;
            // Comparing categories separates the parser's own errors, after which a reply can
            // still be written, from socket and TLS errors, which go to Close. With the default
            // limits a 70 kB body gives 413 and a malformed header 400. keepAlive_ is cleared
            // because it is no longer known where the next request would begin in the byte stream.
            if (ec.category() == http::make_error_code(http::error::bad_target).category()) {
                keepAlive_ = false;
                return Send(status, Service::Error(status == 413 ? "the request is too large" : "bad request"),
                            "refused", "-", "-");
            }
            return Close();
        }
        auto& request = parser_->get();
        keepAlive_ = request.keep_alive();
        started_ = std::chrono::steady_clock::now();
        // Raised before the service sees the request and lowered just before Send, so Stop waits
        // for the service's answers but not for their writing. A callback that never came would
        // make Stop wait out its whole grace.
        ++shared_.inFlight;
        ServiceRequest serviceRequest{std::string(request.method_string()), std::string(request.target()),
                                      std::move(request.body()), address_};
        std::string method = serviceRequest.method;
        std::string target = serviceRequest.target;
        // The log gets the path without the query; with no '?', find gives npos and substr keeps
        // the whole target. The cut to 100 bytes bounds the log line, not the target given to the
        // service.
        std::string path = target.substr(0, target.find('?'));
        if (path.size() > 100)
            path.resize(100);
        // Taken now because the callback may run on another thread, while stream_, response_ and
        // body_ have no lock and belong to this executor. The self in both lambdas keeps the
        // session alive while no socket operation is pending.
        auto executor = stream_.get_executor();
        shared_.service.Handle(serviceRequest, [self = this->shared_from_this(), executor, method,
                                                path](ServiceReply reply) mutable {
            // The writer thread may answer: the reply goes back to the connection's own thread.
            asio::post(executor, [self, reply = std::move(reply), method = std::move(method),
                                  path = std::move(path)]() mutable {
                --self->shared_.inFlight;
                self->Send(reply.status, std::move(reply.body), reply.op, method, path);
            });
        });
    }

    void Send(int status, std::shared_ptr<const std::string> body, const std::string& op, const std::string& method,
              const std::string& path)
    {
        // span_body points into this string and copies nothing, so the member has to hold the
        // reference until the write has ended; otherwise the response would read freed memory.
        body_ = std::move(body);
        response_.emplace();
        response_->version(11);
        response_->result(static_cast<http::status>(status));
        response_->set(http::field::server, "cryptaminer-server");
        response_->set(http::field::content_type, "application/json; charset=utf-8");
        response_->set(http::field::cache_control, "no-store");
        if (status == 429 || status == 503)
            response_->set(http::field::retry_after, "1");
        response_->body() = http::span_body<const char>::value_type(body_->data(), body_->size());
        // Decided once and captured by the write handler, so that the header sent and the action
        // after the write agree even when stopping is set in between.
        bool keepAlive = keepAlive_ && !shared_.stopping;
        response_->keep_alive(keepAlive);
        response_->prepare_payload();

        auto micros = started_.time_since_epoch().count() == 0
                          ? 0
                          : std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                                  started_).count();
        std::string line = LogTime();
        line += ' ';
        line += address_;
        line += ' ';
        line += method;
        line += ' ';
        line += path;
        line += ' ';
        line += op;
        line += ' ';
        line += std::to_string(status);
        line += ' ';
        line += std::to_string(body_->size());
        line += ' ';
        line += std::to_string(micros);
        line += "us";
        shared_.log.Add(thread_, line);

        beast::get_lowest_layer(stream_).expires_after(shared_.settings.writeTimeout);
        http::async_write(stream_, *response_,
                          [self = this->shared_from_this(), keepAlive](beast::error_code ec, std::size_t) {
                              if (ec)
                                  return self->Close();
                              if (!keepAlive)
                                  return self->Close();
                              self->ReadRequest();
                          });
    }

    void Close()
    {
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            beast::error_code ignored;
            stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
            stream_.socket().close(ignored);
        } else {
            // A TLS shutdown sends close_notify and waits for the peer's, so a new 2 s deadline
            // bounds the wait for a silent peer. The socket is closed whatever the result; the
            // plain branch above has nothing to wait for.
            beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(2));
            stream_.async_shutdown([self = this->shared_from_this()](beast::error_code) {
                beast::error_code ignored;
                beast::get_lowest_layer(self->stream_).socket().close(ignored);
            });
        }
    }

    Shared& shared_;
    int thread_;
    std::string address_;
    Stream stream_;
    beast::flat_buffer buffer_{8192};
    std::optional<http::request_parser<http::string_body>> parser_;
    std::optional<http::response<http::span_body<const char>>> response_;
    std::optional<http::response<http::empty_body>> continue_;
    std::shared_ptr<const std::string> body_;
    bool keepAlive_ = true;
    std::chrono::steady_clock::time_point started_{};
};

// One thread's io_context and its acceptor on the shared port.
struct Worker {
    // Declared first so that it is destroyed last, after the acceptor and the work guard that
    // refer to it. The 1 tells asio that a single thread runs this context.
    asio::io_context io{1};
    std::optional<tcp::acceptor> acceptor;
    // Keeps the thread running while a request waits for the writer and no socket operation is pending.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
};
} // namespace

struct HttpServer::Impl {
    // Member order matters: destroying the workers destroys their pending handlers and with them
    // the sessions, whose destructors still lower shared.connections. Being declared first, shared
    // is destroyed last.
    Shared shared;
    std::optional<asio::ssl::context> tls;
    std::vector<std::unique_ptr<Worker>> workers;
    unsigned short port = 0;
    std::vector<std::thread> threads;

    Impl(const HttpSettings& settings, Service& service, RequestLog& log) : shared{service, log, settings} {}

    void Accept(int index)
    {
        Worker& worker = *workers[index];
        worker.acceptor->async_accept(asio::make_strand(worker.io), [this, index](beast::error_code ec,
                                                                                  tcp::socket socket) {
            Worker& w = *workers[index];
            // Closing the acceptor in Stop ends the accept loop here. Other errors, such as a
            // client that vanished before it was accepted, fall through to the next Accept.
            if (ec == asio::error::operation_aborted || !w.acceptor->is_open())
                return;
            if (!ec) {
                beast::error_code ignored;
                socket.set_option(tcp::no_delay(true), ignored);
                std::string address = socket.remote_endpoint(ignored).address().to_string();
                if (shared.connections >= shared.settings.maxConnections) {
                    socket.close(ignored);
                } else if (tls) {
                    std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(shared, index, address,
                                                                                    std::move(socket), *tls)
                        ->Start();
                } else {
                    std::make_shared<Session<beast::tcp_stream>>(shared, index, address, std::move(socket))->Start();
                }
            }
            Accept(index);
        });
    }
};

HttpServer::HttpServer(const HttpSettings& settings, Service& service, RequestLog& log)
    : impl_(std::make_unique<Impl>(settings, service, log))
{
    bool tls = !settings.certFile.empty() || !settings.keyFile.empty();
    if (tls) {
        if (settings.certFile.empty() || settings.keyFile.empty())
            throw std::runtime_error("TLS needs both --cert and --key");
        impl_->tls.emplace(asio::ssl::context::tls_server);
        impl_->tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                                asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                                asio::ssl::context::no_tlsv1_1 | asio::ssl::context::single_dh_use);
        boost::system::error_code ec;
        impl_->tls->use_certificate_chain_file(settings.certFile, ec);
        if (ec)
            throw std::runtime_error("cannot read the certificate chain " + settings.certFile + ": " + ec.message());
        // Loaded after the certificate because OpenSSL checks a key against the certificate
        // already present, so a mismatched pair fails here and not at the first handshake.
        impl_->tls->use_private_key_file(settings.keyFile, asio::ssl::context::pem, ec);
        if (ec)
            throw std::runtime_error("cannot read the private key " + settings.keyFile + ": " + ec.message() +
                                     " (it must be PEM and match the certificate)");
    } else if (!IsLoopback(settings.bind)) {
        throw std::runtime_error("plain HTTP is only served on a loopback address (for local play); give --cert and "
                                 "--key to serve " + settings.bind);
    }
    boost::system::error_code ec;
    std::string host = settings.bind == "localhost" ? "127.0.0.1" : settings.bind;
    auto address = asio::ip::make_address(host, ec);
    if (ec)
        throw std::runtime_error("--bind " + settings.bind + " is not an IP address");
    impl_->port = settings.port;
    int threads = std::max(1, settings.threads);
    for (int i = 0; i < threads; ++i) {
        auto worker = std::make_unique<Worker>();
        worker->acceptor.emplace(worker->io);
        tcp::endpoint endpoint(address, impl_->port);
        worker->acceptor->open(endpoint.protocol(), ec);
        if (!ec)
            worker->acceptor->set_option(asio::socket_base::reuse_address(true), ec);
        if (!ec) {
            int one = 1;
            // Has to be set on each acceptor before bind, or the second worker's bind would fail
            // because the port is in use. A failure is put into ec, which skips the remaining
            // steps and reaches the throw below.
            if (::setsockopt(worker->acceptor->native_handle(), SOL_SOCKET, SO_REUSEPORT, &one, sizeof one) != 0)
                ec.assign(errno, boost::system::system_category());
        }
        if (!ec)
            worker->acceptor->bind(endpoint, ec);
        if (!ec)
            worker->acceptor->listen(asio::socket_base::max_listen_connections, ec);
        if (ec)
            throw std::runtime_error("cannot listen on " + settings.bind + ":" + std::to_string(impl_->port) + ": " +
                                     ec.message());
        // With port 0 the kernel picks a free port for the first worker, and storing it makes the
        // later ones bind the same: if the first gets 50123, the second asks for 50123, not 0.
        impl_->port = worker->acceptor->local_endpoint().port();
        impl_->workers.push_back(std::move(worker));
    }
}

HttpServer::~HttpServer()
{
    // Destroying a joinable std::thread ends the program, so threads still running are stopped and
    // joined first. After a completed Run the list is empty.
    for (auto& worker : impl_->workers)
        worker->io.stop();
    for (std::thread& thread : impl_->threads)
        if (thread.joinable())
            thread.join();
}

unsigned short HttpServer::Port() const { return impl_->port; }
bool HttpServer::Tls() const { return impl_->tls.has_value(); }

void HttpServer::Run()
{
    for (std::size_t i = 0; i < impl_->workers.size(); ++i) {
        // The guard and the first accept come before the thread starts, so run() finds work and
        // does not return at once. The guard is not released in Run or Stop, so run() ends through
        // io.stop().
        impl_->workers[i]->work.emplace(impl_->workers[i]->io.get_executor());
        impl_->Accept(static_cast<int>(i));
        impl_->threads.emplace_back([this, i] { impl_->workers[i]->io.run(); });
    }
    for (std::thread& thread : impl_->threads)
        thread.join();
    impl_->threads.clear();
}

void HttpServer::Stop(std::chrono::milliseconds grace)
{
    impl_->shared.stopping = true;
    // An acceptor must not be used from two threads at once, so the close is posted to the thread
    // that runs it.
    for (auto& worker : impl_->workers)
        asio::post(worker->io, [&worker] {
            boost::system::error_code ignored;
            worker->acceptor->close(ignored);
        });
    auto deadline = std::chrono::steady_clock::now() + grace;
    // Counts requests the service has not answered, so idle keep-alive connections do not hold
    // this up; they end when the contexts stop.
    while (impl_->shared.inFlight > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Give the answers of the last requests a moment to be written before the connections go.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (auto& worker : impl_->workers)
        worker->io.stop();
}

} // namespace crypta::server
