#pragma once
// A real HTTPS game services server for tests: Python's ssl on 127.0.0.1 with a certificate for "localhost"
// signed by a throw-away certificate authority made with the openssl tool. It writes every request line's path
// (as sent, still percent-encoded) to a log the test reads, and answers the leaderboard's top list as the test's
// "mode" file says: "ok" (the file "toplist.json"), "malformed", "big" (10 MB), "hang" (never answers), "500".
// GET /v1/config answers "config.json" (or 503 unless "configmode" is "ok"); POST bodies are logged ("Posted").

#include "tests/common/TempDir.h"
#include "tests/common/TestCertificateAuthority.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

class GameServicesTestServer {
public:
    GameServicesTestServer()
    {
        if(access("/usr/bin/python3", X_OK) != 0)
            return;
        const std::filesystem::path& d = dir.path;
        std::ofstream(d / "server.py") << script;
        SetMode("ok");
        SetTopList(R"({"count":0,"leaderPlayers":[]})");
        SetConfig("{}");
        SetConfigMode("ok");
        TestCertificateAuthority authority;
        bool made = authority.Make(d, "DNS:localhost");
        caFile = authority.caFile;
        const std::string certificate = authority.certFile, key = authority.keyFile;
        if(!made)
            return;
        int pipeFds[2];
        if(pipe2(pipeFds, O_CLOEXEC) != 0)
            return;
        std::vector<std::string> args = {"/usr/bin/python3", "-I", (d / "server.py").string(), certificate, key,
                                         d.string()};
        std::vector<char*> argv;
        for(std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        if(spawned != 0)
        {
            pid = 0;
            close(pipeFds[0]);
            return;
        }
        // The server prints its port once it listens.
        std::string line;
        char c = 0;
        while(read(pipeFds[0], &c, 1) == 1 && c != '\n')
            line.push_back(c);
        close(pipeFds[0]);
        port = std::atoi(line.c_str());
    }

    ~GameServicesTestServer()
    {
        if(pid > 0)
        {
            kill(pid, SIGTERM);
            int status = 0;
            waitpid(pid, &status, 0);
        }
    }

    bool Running() const { return port > 0; }
    std::string BaseAddress(const std::string& host = "localhost") const
    {
        return "https://" + host + ":" + std::to_string(port);
    }
    void SetMode(const std::string& mode) const { WriteFile(dir.path / "mode", mode); }
    void SetTopList(const std::string& json) const { WriteFile(dir.path / "toplist.json", json); }
    // The reply of GET /config, and whether the service answers it ("ok") or fails (anything else: 503).
    // The operator's values (an object of key -> value), served in the reply's "values" as the game server does.
    void SetConfig(const std::string& json) const
    {
        WriteFile(dir.path / "config.json", "{\"values\":" + json + ",\"version\":\"1\"}");
    }
    void SetConfigMode(const std::string& mode) const { WriteFile(dir.path / "configmode", mode); }
    // Each POST's content type and body, one line each, oldest first.
    std::vector<std::string> Posted() const
    {
        std::vector<std::string> lines;
        std::ifstream in(dir.path / "posted.log");
        for(std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The paths with their queries of every request answered or being answered, oldest first.
    std::vector<std::string> Requests() const
    {
        std::vector<std::string> lines;
        std::ifstream in(dir.path / "requests.log");
        for(std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::string caFile;

private:

    static constexpr const char* script = R"(
import http.server, os, ssl, sys, threading, time

folder = sys.argv[3]
lock = threading.Lock()

class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        try:
            self.wfile.write(body)
        except OSError:
            pass  # the client gave up (a reply too long for it)

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        with lock:
            with open(os.path.join(folder, "requests.log"), "a") as log:
                log.write("POST " + self.path + "\n")
            with open(os.path.join(folder, "posted.log"), "ab") as log:
                log.write(self.headers.get("Content-Type", "") .encode() + b" " + body + b"\n")
        self.answer(200, b"ok")

    def do_GET(self):
        with lock:
            with open(os.path.join(folder, "requests.log"), "a") as log:
                log.write(self.path + "\n")
        if self.path == "/v1/config":
            with open(os.path.join(folder, "configmode")) as f:
                mode = f.read().strip()
            if mode != "ok":
                self.answer(503, b"down")
                return
            with open(os.path.join(folder, "config.json"), "rb") as f:
                self.answer(200, f.read())
            return
        if "op=gettoplist" not in self.path:
            self.answer(200, b"ok")
            return
        with open(os.path.join(folder, "mode")) as f:
            mode = f.read().strip()
        if mode == "hang":
            time.sleep(120)
        elif mode == "malformed":
            self.answer(200, b'{"count": 2, "leaderPlayers": [{"rank": 1}')
        elif mode == "big":
            self.answer(200, b" " * (10 * 1024 * 1024))
        elif mode == "500":
            self.answer(500, b"broken")
        else:
            with open(os.path.join(folder, "toplist.json"), "rb") as f:
                self.answer(200, f.read())

    def log_message(self, *args):
        pass

http.server.ThreadingHTTPServer.daemon_threads = True
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1], sys.argv[2])
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
)";

    TempDir dir{"crypta-services"};
    pid_t pid = 0;
    int port = 0;
};
