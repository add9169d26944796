// What the server's process tests share: a throw-away folder, a test certificate authority made with openssl, the
// server executable started and stopped like a service, a real HTTP(S) client (libcurl), and a throw-away
// PostgreSQL cluster (initdb and pg_ctl in a temporary folder, as the user postgres when the test runs as root).
#pragma once

#include <curl/curl.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include "tests/common/TestCertificateAuthority.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace server_test {

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "crypta-server-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path = pattern;
        // PostgreSQL runs as another user when the test is root: let it reach the folder.
        std::filesystem::permissions(path, std::filesystem::perms(0755));
    }
    ~TempDir()
    {
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path path;
};

inline pid_t Spawn(std::vector<std::string> args, const std::string& out = "/dev/null",
                   const std::string& err = "/dev/null")
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

// Runs a program (no shell); its exit status, or -1.
inline int Run(std::vector<std::string> args, const std::string& out = "/dev/null")
{
    pid_t pid = Spawn(std::move(args), out, out);
    if (pid < 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A certificate authority and a server certificate for localhost and 127.0.0.1 signed by it.
struct TestCa : TestCertificateAuthority {
    bool Make(const std::filesystem::path& d) { return TestCertificateAuthority::Make(d, "DNS:localhost,IP:127.0.0.1"); }
};

struct Reply {
    long status = 0;   // 0: no answer (connection refused, TLS failure)
    std::string body;
    std::string error;
    nlohmann::json Json() const { return nlohmann::json::parse(body, nullptr, false); }
};

// One libcurl handle, so that requests reuse a keep-alive connection as the game's client does.
class Client {
public:
    explicit Client(std::string caFile = "") : caFile_(std::move(caFile)) { curl_ = curl_easy_init(); }
    ~Client() { curl_easy_cleanup(curl_); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    Reply Get(const std::string& url) { return Send(url, nullptr); }
    Reply Post(const std::string& url, const std::string& body, std::vector<std::string> headers = {})
    {
        return Send(url, &body, headers);
    }

    // Percent-encodes a query value as the game does.
    std::string Escape(const std::string& value)
    {
        char* escaped = curl_easy_escape(curl_, value.data(), static_cast<int>(value.size()));
        std::string text = escaped ? escaped : "";
        curl_free(escaped);
        return text;
    }

private:
    static size_t Collect(char* data, size_t size, size_t count, void* out)
    {
        static_cast<std::string*>(out)->append(data, size * count);
        return size * count;
    }
    Reply Send(const std::string& url, const std::string* body, const std::vector<std::string>& extra = {})
    {
        Reply reply;
        curl_easy_reset(curl_);
        curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &Collect);
        curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &reply.body);
        curl_easy_setopt(curl_, CURLOPT_TIMEOUT, 10L);
        curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
        if (!caFile_.empty())
            curl_easy_setopt(curl_, CURLOPT_CAINFO, caFile_.c_str());
        struct curl_slist* headers = nullptr;
        if (body) {
            headers = curl_slist_append(headers, "Content-Type: application/json");
            for (const std::string& header : extra)
                headers = curl_slist_append(headers, header.c_str());
            curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers);
            curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body->c_str());
            curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
        }
        CURLcode code = curl_easy_perform(curl_);
        curl_slist_free_all(headers);
        if (code != CURLE_OK)
            reply.error = curl_easy_strerror(code);
        else
            curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &reply.status);
        return reply;
    }
    std::string caFile_;
    CURL* curl_ = nullptr;
};

// The server executable as a service: started with a free port, stopped with SIGTERM or killed.
class ServerProcess {
public:
    ServerProcess() = default;
    ~ServerProcess() { Kill(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts the server with these options (plus a free port and a request log in `folder`); false when it did not
    // come up within 10 s (its standard error is then in Errors()).
    bool Start(const std::filesystem::path& folder, std::vector<std::string> options)
    {
        static std::atomic<int> starts{0};
        std::string name = "server-" + std::to_string(++starts);
        errFile_ = (folder / (name + ".err")).string();
        logFile_ = (folder / (name + ".log")).string();
        std::vector<std::string> args = {CRYPTA_SERVER_EXE, "--port", "0", "--log", logFile_};
        args.insert(args.end(), options.begin(), options.end());
        pid_ = Spawn(args, "/dev/null", errFile_);
        if (pid_ < 0)
            return false;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            std::string err = ReadFile(errFile_);
            std::size_t at = err.find("listening on ");
            if (at != std::string::npos && err.find(")", at) != std::string::npos) {
                std::size_t colon = err.find(':', err.find("://", at) + 3);
                port = std::atoi(err.c_str() + colon + 1);
                tls = err.compare(at + 13, 5, "https") == 0;
                return port > 0;
            }
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // SIGTERM and wait; the exit status.
    int Stop()
    {
        if (pid_ <= 0)
            return exitStatus;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return exitStatus;
    }
    void Kill()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    std::string Url(const std::string& pathAndQuery) const
    {
        return (tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port) + pathAndQuery;
    }
    std::string Errors() const { return ReadFile(errFile_); }
    std::string Log() const { return ReadFile(logFile_); }

    int port = 0;
    bool tls = false;
    int exitStatus = -1;

private:
    pid_t pid_ = -1;
    std::string errFile_, logFile_;
};

// A throw-away PostgreSQL cluster on a free loopback port, trusting local connections (it lives only for a test).
class PostgresCluster {
public:
    // The folder of initdb and pg_ctl, or empty when PostgreSQL's server is not installed.
    static std::string BinDir()
    {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec))
            if (std::filesystem::exists(entry.path() / "bin" / "initdb"))
                return (entry.path() / "bin").string();
        return "";
    }

    // Makes and starts the cluster in folder/pg; false with the reason in `why`.
    bool Start(const std::filesystem::path& folder, std::string& why)
    {
        std::string bin = BinDir();
        if (bin.empty()) {
            why = "PostgreSQL's server (Debian package postgresql) is not installed";
            return false;
        }
        data_ = (folder / "pg").string();
        std::filesystem::create_directory(data_);
        std::vector<std::string> as;
        if (geteuid() == 0) {
            // initdb refuses to run as root: the cluster belongs to the user postgres.
            if (!getpwnam("postgres")) {
                why = "running as root and there is no user postgres to own the cluster";
                return false;
            }
            Run({"chown", "postgres", data_});
            as = {"runuser", "-u", "postgres", "--"};
        }
        auto command = [&](std::vector<std::string> args) {
            std::vector<std::string> full = as;
            full.insert(full.end(), args.begin(), args.end());
            return full;
        };
        std::string log = (folder / "pg.log").string();
        Run({"touch", log});
        if (geteuid() == 0)
            Run({"chown", "postgres", log});
        if (Run(command({bin + "/initdb", "-D", data_ + "/data", "-A", "trust", "-U", "postgres", "--no-sync",
                         "-E", "UTF8", "--locale=C.UTF-8"}), log) != 0) {
            why = "initdb failed: " + ReadFile(log);
            return false;
        }
        for (int attempt = 0; attempt < 5; ++attempt) {
            port = 20000 + static_cast<int>((getpid() * 7 + attempt * 997 + std::rand()) % 30000);
            std::string options = "-p " + std::to_string(port) + " -k " + data_ +
                                  " -c listen_addresses=127.0.0.1 -c max_connections=60";
            if (Run(command({bin + "/pg_ctl", "-D", data_ + "/data", "-o", options, "-w", "-t", "20", "-l",
                             data_ + "/server.log", "start"}), log) == 0) {
                bin_ = bin;
                as_ = as;
                return true;
            }
        }
        why = "pg_ctl could not start the cluster: " + ReadFile(log);
        return false;
    }
    ~PostgresCluster() { Stop(); }
    void Stop()
    {
        if (bin_.empty())
            return;
        std::vector<std::string> args = as_;
        for (std::string a : {bin_ + "/pg_ctl", std::string("-D"), data_ + "/data", std::string("-m"),
                              std::string("immediate"), std::string("-w"), std::string("stop")})
            args.push_back(a);
        Run(args);
        bin_.clear();
    }
    std::string Url() const { return "postgresql://postgres@127.0.0.1:" + std::to_string(port) + "/postgres"; }
    int port = 0;

private:
    std::string bin_, data_;
    std::vector<std::string> as_;
};

} // namespace server_test
