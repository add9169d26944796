// The bare store rate: the server's own store (SQLite in a folder, or PostgreSQL) taking batches of player updates
// in a loop on its writer connections, no HTTP. Usage: bench_server_upsert (--data DIR | --postgres URL [--writers N])
// [--batch N] [--seconds S] [--sync full|normal]; prints upserts per second.
#include "server/Store.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace crypta::server;

int main(int argc, char** argv)
{
    std::string data, url;
    int writers = 4, batch = 100;
    double seconds = 5;
    bool fullSync = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--data")) data = argv[i + 1];
        else if (!std::strcmp(argv[i], "--postgres")) url = argv[i + 1];
        else if (!std::strcmp(argv[i], "--writers")) writers = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--batch")) batch = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seconds")) seconds = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--sync")) fullSync = !std::strcmp(argv[i + 1], "full");
    }
    std::unique_ptr<Store> store = url.empty() ? OpenSqliteStore(data, fullSync) : OpenPostgresStore(url, writers);
    std::atomic<long long> done{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int w = 0; w < store->WriterCount(); ++w)
        threads.emplace_back([&, w] {
            std::mt19937_64 random(w);
            std::vector<StoreWrite> writes;
            while (!stop) {
                writes.clear();
                for (int i = 0; i < batch; ++i) {
                    std::string device = "d";
                    device += std::to_string(random() % 1000000);
                    writes.emplace_back(PlayerUpdate{device, static_cast<double>(random() % 1000000000), "de"});
                }
                store->Apply(writes, w);
                done += batch;
            }
        });
    auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    for (auto& t : threads)
        t.join();
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.0f\n", done / elapsed);
}
