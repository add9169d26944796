// The library comparison behind the choice of Boost.Beast: a cpp-httplib hello-world server answering 8 kB, given
// its best settings for phones' keep-alive connections (unlimited requests per connection, TCP_NODELAY, one pool
// thread per connection, because cpp-httplib holds a thread for each open connection). Not part of the build: it
// needs Debian's libcpp-httplib-dev, which nothing else uses.
//   g++ -O2 -std=c++20 bench/server/httplib_hello.cpp -o /tmp/httplib_hello -lcpp-httplib -lpthread
//   taskset -c 0,1 /tmp/httplib_hello PORT 64 &
//   taskset -c 2-5 wrk -t4 -c64 -d8s http://127.0.0.1:PORT/
// beside   taskset -c 0,1 build/release/bench/server/bench_server_hello PORT 2 8192 &
#include <httplib.h>
#include <string>
int main(int argc, char** argv)
{
    std::string body(8192, 'x');
    httplib::Server server;
    server.new_task_queue = [n = std::atoi(argv[2])] { return new httplib::ThreadPool(n); };
    server.set_keep_alive_max_count(100000);
    server.set_tcp_nodelay(true);
    server.Get("/", [&](const httplib::Request&, httplib::Response& res) { res.set_content(body, "application/json"); });
    server.listen("127.0.0.1", std::atoi(argv[1]));
}
