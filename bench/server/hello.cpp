// The smallest server the real one can be measured against: Boost.Beast with one io_context per thread (each with
// its own SO_REUSEPORT acceptor), keep-alive, TCP_NODELAY, optionally TLS, answering every request with the same
// body. Usage: bench_server_hello PORT THREADS BODY_BYTES [CERT KEY]
#include <optional>
#include <utility>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// Filled in main before the threads start and only read afterwards, so the sessions of all threads
// share it without a lock.
static std::string body;

// One connection, plain or TLS by its Stream. Each pending operation's handler holds a shared_ptr
// to the session; when a handler returns without starting another operation, the last reference
// goes and the socket closes with it.
template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
    template <class... Args>
    explicit Session(Args&&... args) : stream_(std::forward<Args>(args)...) {}
    // Needs an object already owned by a shared_ptr, since shared_from_this throws otherwise; the
    // constructor therefore cannot start the work itself.
    void Start()
    {
        // Decided at compile time because a tcp_stream has no async_handshake, so the other branch
        // would not compile for it.
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>)
            Read();
        else
            stream_.async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](beast::error_code ec) {
                if (!ec)
                    self->Read();
            });
    }

private:
    void Read()
    {
        // Clears the previous request's fields before the next parse. buffer_ is kept, as it may
        // already hold the first bytes of a following request.
        request_ = {};
        http::async_read(stream_, buffer_, request_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec)
                return;
            self->response_.emplace(http::status::ok, 11);
            self->response_->set(http::field::content_type, "application/json");
            // The span points into the shared body, so no response copies it.
            self->response_->body() = http::span_body<const char>::value_type(body.data(), body.size());
            self->response_->keep_alive(self->request_.keep_alive());
            // Must follow the body, whose size it turns into the Content-Length header.
            self->response_->prepare_payload();
            http::async_write(self->stream_, *self->response_, [self](beast::error_code ec, std::size_t) {
                if (!ec)
                    self->Read();
            });
        });
    }
    Stream stream_;
    beast::flat_buffer buffer_;
    // With empty_body, a request that carries a body fails the read, which ends the session.
    http::request<http::empty_body> request_;
    // A member because async_write uses the message until its handler runs.
    std::optional<http::response<http::span_body<const char>>> response_;
};

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_server_hello PORT THREADS BODY_BYTES [CERT KEY]\n");
        return 2;
    }
    unsigned short port = static_cast<unsigned short>(std::atoi(argv[1]));
    int threads = std::atoi(argv[2]);
    body.assign(static_cast<std::size_t>(std::atoi(argv[3])), 'x');
    std::optional<asio::ssl::context> tls;
    // Both CERT and KEY are needed for TLS: with CERT alone argc is 5 and the server stays plain.
    if (argc >= 6) {
        tls.emplace(asio::ssl::context::tls_server);
        tls->use_certificate_chain_file(argv[4]);
        tls->use_private_key_file(argv[5], asio::ssl::context::pem);
    }
    std::vector<std::unique_ptr<asio::io_context>> ios;
    // Declared after the contexts so that the acceptors are destroyed first; each one refers to
    // its io_context.
    std::vector<std::unique_ptr<tcp::acceptor>> acceptors;
    std::vector<std::thread> runners;
    for (int i = 0; i < threads; ++i) {
        ios.push_back(std::make_unique<asio::io_context>(1));
        auto acceptor = std::make_unique<tcp::acceptor>(*ios.back());
        tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
        acceptor->open(endpoint.protocol());
        acceptor->set_option(asio::socket_base::reuse_address(true));
        int one = 1;
        // Lets every thread's acceptor bind the same port; without it the second bind would throw.
        // It has to be set between open and bind.
        setsockopt(acceptor->native_handle(), SOL_SOCKET, SO_REUSEPORT, &one, sizeof one);
        acceptor->bind(endpoint);
        acceptor->listen();
        acceptors.push_back(std::move(acceptor));
    }
    for (int i = 0; i < threads; ++i) {
        tcp::acceptor& acceptor = *acceptors[i];
        asio::io_context& io = *ios[i];
        // The function holds a shared_ptr to itself, so it outlives this loop pass and can start
        // the next accept from its own handler, after a failed accept too.
        auto accept = std::make_shared<std::function<void()>>();
        *accept = [&acceptor, &io, &tls, accept] {
            acceptor.async_accept(io, [&, accept](beast::error_code ec, tcp::socket socket) {
                if (!ec) {
                    socket.set_option(tcp::no_delay(true));
                    if (tls)
                        std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(std::move(socket), *tls)->Start();
                    else
                        std::make_shared<Session<beast::tcp_stream>>(std::move(socket))->Start();
                }
                (*accept)();
            });
        };
        (*accept)();
        // The first accept is already queued here; run() would return at once on a context without
        // work.
        runners.emplace_back([&io] { io.run(); });
    }
    std::fprintf(stderr, "hello: listening on 127.0.0.1:%u\n", port);
    // A pending accept keeps each run() going, so these joins keep main's contexts, acceptors and
    // TLS settings alive while the threads use them.
    for (auto& runner : runners)
        runner.join();
}
