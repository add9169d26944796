#pragma once
// Runs the real game executable headless with a script, on a data folder of its own, for the process tests.

#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// A fresh data folder, removed afterwards.
class DataFolder {
public:
    DataFolder()
    {
        std::random_device random;
        path = std::filesystem::temp_directory_path() / ("crypta-process-" + std::to_string(random()));
        std::filesystem::create_directories(path);
    }
    ~DataFolder() { std::filesystem::remove_all(path); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    std::filesystem::path path;
};

// One game process with the script (lines separated by '\n') on standard input; its answers, one JSON value per
// line (a line that is not JSON reads as a discarded value). exitCode receives the process's exit code.
inline std::vector<nlohmann::json> RunGame(const DataFolder& data, const std::string& script, int* exitCode = nullptr,
                                           const std::string& now = "2026-12-29T12:00:00Z",
                                           const std::string& extraArguments = "")
{
    std::filesystem::path input = data.path / "script.txt";
    std::ofstream(input) << script;
    std::string command = std::string(CRYPTAMINER_PATH) + " --headless --seed 7 --now " + now + " --data-dir '" +
                          data.path.string() + "' " + extraArguments + " < '" + input.string() + "' 2>/dev/null";
    std::vector<nlohmann::json> answers;
    FILE* pipe = popen(command.c_str(), "r");
    if(!pipe)
        return answers;
    std::string output;
    char buffer[4096];
    for(size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    int status = pclose(pipe);
    if(exitCode)
        *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(output);
    for(std::string line; std::getline(lines, line);)
        answers.push_back(nlohmann::json::parse(line, nullptr, false));
    return answers;
}

// The same with the script as a list of lines.
inline std::vector<nlohmann::json> RunGame(const DataFolder& data, const std::vector<std::string>& script,
                                           const std::string& now = "2026-12-29T12:00:00Z")
{
    std::string text;
    for(const std::string& line : script)
        text += line + '\n';
    return RunGame(data, text, nullptr, now);
}
