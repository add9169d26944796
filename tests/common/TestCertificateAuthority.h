#pragma once
// A throw-away certificate authority and one server certificate signed by it, made with the openssl tool in a
// folder of the test's: what every HTTPS test (the engine's client, the game's services, the game's server) trusts.

#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

// Make() writes ca.pem (the authority), server.pem and server.key (the certificate for subjectAltNames, e.g.
// "DNS:localhost" or "DNS:localhost,IP:127.0.0.1") into the folder; false when openssl is missing or failed.
struct TestCertificateAuthority {
    std::string caFile, certFile, keyFile;

    bool Make(const std::filesystem::path& folder, const std::string& subjectAltNames = "DNS:localhost")
    {
        const std::string config = (folder / "openssl.cnf").string();
        std::ofstream(config) << "[req]\ndistinguished_name = dn\nprompt = no\n[dn]\nCN = Crypta Miner Test Authority\n"
                                 "[authority]\nbasicConstraints = critical,CA:TRUE\n"
                                 "keyUsage = critical,keyCertSign,cRLSign\nsubjectKeyIdentifier = hash\n"
                                 "[server]\nbasicConstraints = CA:FALSE\nkeyUsage = critical,digitalSignature\n"
                                 "extendedKeyUsage = serverAuth\nsubjectAltName = "
                              << subjectAltNames << "\n";
        caFile = (folder / "ca.pem").string();
        certFile = (folder / "server.pem").string();
        keyFile = (folder / "server.key").string();
        const std::string caKey = (folder / "ca.key").string(), request = (folder / "server.csr").string();
        return Quietly({"openssl", "req", "-x509", "-config", config, "-extensions", "authority", "-newkey", "ec",
                        "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", caKey, "-out", caFile,
                        "-days", "2"}) &&
               Quietly({"openssl", "req", "-new", "-config", config, "-newkey", "ec", "-pkeyopt",
                        "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", keyFile, "-out", request, "-subj",
                        "/CN=localhost"}) &&
               Quietly({"openssl", "x509", "-req", "-in", request, "-CA", caFile, "-CAkey", caKey, "-CAcreateserial",
                        "-out", certFile, "-days", "2", "-extfile", config, "-extensions", "server"});
    }

private:
    // Runs a program (no shell) with its output discarded; true when it exits with status 0.
    static bool Quietly(std::vector<std::string> args)
    {
        std::vector<char*> argv;
        for(std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if(spawned != 0)
            return false;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};
