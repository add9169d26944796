#pragma once
// The headless driver: runs the game with a manual clock and answers one line of JSON per command.

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace crypta {

class Engine;
class GameObject;

// Commands, one per line, are a table in HeadlessDriver.cpp (`help` lists them; the README documents them for QA
// and scripts).
// X is a bare object name (the first match in the active scene, then the persistent objects, inactive ones
// included) or a path with '/' from a root object. `focus lost` and `quit` answer "saved" (and "saveError" when
// the save did not reach the disk). Every answer is {"ok":true,...} or {"ok":false,"error":...};
// a malformed command is an error answer, never a crash.
class HeadlessDriver {
public:
    explicit HeadlessDriver(Engine& engine);

    // Reads commands until quit or the end of input (which acts as quit). Returns the process exit code.
    int Run(std::istream& in, std::ostream& out);
    // Runs one command line and returns its one-line JSON answer.
    std::string Execute(std::string_view line);
    bool Finished() const { return finished; }

    // Draws the current frame offscreen and, when file is not empty, writes it as a PNG; installed by the app when
    // rendering offscreen (--render). False with a message in error when it could not.
    using ScreenshotFunction = std::function<bool(const std::string& file, std::string& error)>;
    void SetScreenshotFunction(ScreenshotFunction function) { screenshot = std::move(function); }

private:
    struct Command;
    static const std::vector<Command>& Commands();
    GameObject* FindOrExplain(std::string_view nameOrPath, std::string& error);

    std::string Advance(std::string_view rest);
    std::string Settle(std::string_view rest);
    std::string SceneName(std::string_view rest);
    std::string Load(std::string_view rest);
    std::string FindObject(std::string_view rest);
    std::string TextOf(std::string_view rest);
    std::string ImageOf(std::string_view rest);
    std::string Press(std::string_view rest);
    std::string Tap(std::string_view rest);
    std::string Type(std::string_view rest);
    std::string Tree(std::string_view rest);
    std::string GetKey(std::string_view rest);
    std::string SetKey(std::string_view rest);
    std::string DeleteKey(std::string_view rest);
    std::string Focus(std::string_view rest);
    std::string Ads(std::string_view rest);
    std::string Draw(std::string_view rest);
    std::string Screenshot(std::string_view rest);
    std::string Export(std::string_view rest);
    std::string Import(std::string_view rest);
    std::string Help(std::string_view rest);
    std::string Quit(std::string_view rest);

    // {"saved": whether everything reached durable storage, "saveError": why not}.
    nlohmann::json SaveState();

    Engine& engine;
    bool finished = false;
    ScreenshotFunction screenshot = nullptr;
    // The whole line of the command being run (set takes its value with inner spaces from it).
    std::string_view currentLine;
};

} // namespace crypta
