// The game as `cmake --install` lays it out under a prefix, started from another folder: it must find the
// installed assets (not the checkout's) and play, and keep doing so when the whole prefix is moved.
// The install is of the build these tests belong to (no separate Release build): only the game, its assets, its
// desktop entry and icon are installed, a copy of some 15 MB.

#include "tests/common/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Runs a shell command; its standard output, and the exit code in `code`.
std::string Shell(const std::string& command, int& code)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if(!pipe)
    {
        code = -1;
        return output;
    }
    char buffer[4096];
    for(size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    int status = pclose(pipe);
    code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

std::string Quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

// One run of the installed game from `workFolder` on a fresh data folder, its log kept in `log`. The XDG folders
// point at empty places, so only the install itself can supply the assets.
std::vector<json> PlayInstalled(const fs::path& game, const fs::path& workFolder, const std::string& script,
                                const fs::path& log, int& code)
{
    fs::path data = workFolder / "data";
    fs::remove_all(data);
    WriteFile(workFolder / "script.txt", script);
    std::string command = "cd " + Quoted(workFolder) + " && XDG_DATA_HOME=" + Quoted(workFolder / "xdg-home") +
                          " XDG_DATA_DIRS=" + Quoted(workFolder / "xdg-dirs") + " " + Quoted(game) +
                          " --headless --seed 7 --now 2026-12-29T12:00:00Z --data-dir " + Quoted(data) +
                          " < script.txt 2> " + Quoted(log);
    std::vector<json> answers;
    std::istringstream lines(Shell(command, code));
    for(std::string line; std::getline(lines, line);)
        answers.push_back(json::parse(line, nullptr, false));
    return answers;
}

// What the log says of missing assets: pictures, fonts, translations. Empty when nothing was missing.
std::string MissingAssetLines(const std::string& log)
{
    std::string missing;
    std::istringstream lines(log);
    for(std::string line; std::getline(lines, line);)
        if(line.find("no picture") != std::string::npos || line.find(" lacks ") != std::string::npos ||
           line.find("Glossa:") != std::string::npos)
            missing += line + "\n";
    return missing;
}
}

TEST(Install, TheInstalledGameFindsItsAssetsFromAnyFolderAndPlays)
{
    const char* build = std::getenv("CRYPTA_TEST_BIN");
    ASSERT_NE(build, nullptr) << "CTest sets CRYPTA_TEST_BIN to the build folder; run the test through ctest";
    TempDir root("crypta-install");
    fs::path fromBuild = fs::relative(root.path, build);
    ASSERT_TRUE(fromBuild.empty() || *fromBuild.begin() == "..")
        << "the prefix must lie outside the build folder, or the game could fall back to the checkout";
    fs::path prefix = root.path / "prefix";
    int code = -1;
    std::string installLog = Shell(std::string(CRYPTA_CMAKE_COMMAND) + " --install " + Quoted(build) +
                                   " --prefix " + Quoted(prefix) + " 2>&1", code);
    ASSERT_EQ(code, 0) << installLog;

    fs::path assets = prefix / "share" / "cryptaminer" / "assets";
    EXPECT_TRUE(fs::is_regular_file(assets / "Glossa" / "LocalizationManager.json"));
    std::string desktop = ReadFile(prefix / "share" / "applications" / "cryptaminer.desktop");
    EXPECT_NE(desktop.find("\nExec=cryptaminer\n"), std::string::npos) << desktop;
    EXPECT_NE(desktop.find("\nIcon=cryptaminer\n"), std::string::npos) << desktop;
    std::string icon = ReadFile(prefix / "share" / "icons" / "hicolor" / "512x512" / "apps" / "cryptaminer.png");
    ASSERT_GE(icon.size(), 24u);
    EXPECT_EQ(icon.substr(1, 3), "PNG");
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(icon[at]) << 24) | (static_cast<unsigned char>(icon[at + 1]) << 16) |
               (static_cast<unsigned char>(icon[at + 2]) << 8) | static_cast<unsigned char>(icon[at + 3]);
    };
    EXPECT_EQ(be32(16), 512) << "the icon's size is the one its folder names";
    EXPECT_EQ(be32(20), 512);

    fs::path work = root.path / "elsewhere";
    fs::create_directories(work);
    const std::string script = "advance 0.2\nscene\npress StartButton\nadvance 0.2\nscene\ntap\ntext Header\nquit\n";
    fs::path log = root.path / "game.log";
    std::vector<json> answers = PlayInstalled(prefix / "bin" / "cryptaminer", work, script, log, code);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(answers.size(), 8u);
    EXPECT_EQ(answers[1]["scene"], "Start");
    EXPECT_EQ(answers[2]["clicked"], true);
    EXPECT_EQ(answers[4]["scene"], "Home");
    EXPECT_EQ(answers[5]["taps"], 1);
    EXPECT_EQ(answers[6]["text"], "My coins") << "the translations were read";
    EXPECT_EQ(answers[7]["ok"], true);
    std::string output = ReadFile(log);
    EXPECT_NE(output.find("Assets: " + assets.string() + "\n"), std::string::npos) << output;
    EXPECT_EQ(MissingAssetLines(output), "");

    // The prefix moved as a whole (an unpacked archive, a renamed folder) still holds a working game.
    fs::path moved = root.path / "moved";
    fs::rename(prefix, moved);
    answers = PlayInstalled(moved / "bin" / "cryptaminer", work, "advance 0.2\nscene\nquit\n", log, code);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[1]["scene"], "Start");
    output = ReadFile(log);
    EXPECT_NE(output.find("Assets: " + (moved / "share" / "cryptaminer" / "assets").string() + "\n"),
              std::string::npos) << output;
}

TEST(Install, AGameWithoutAssetsSaysWhereItLookedAndStops)
{
    TempDir root("crypta-noassets");
    fs::path game = root.path / "bin" / "cryptaminer";
    fs::create_directories(game.parent_path());
    fs::copy_file(CRYPTAMINER_PATH, game);
    int code = -1;
    std::string command = "cd " + Quoted(root.path) + " && XDG_DATA_HOME=" + Quoted(root.path / "home") +
                          " XDG_DATA_DIRS=" + Quoted(root.path / "dirs") + " " + Quoted(game) +
                          " --headless --data-dir data < /dev/null 2>&1";
    std::string output = Shell(command, code);
    EXPECT_EQ(code, 1);
    for(const fs::path& place : {root.path / "bin" / "assets", root.path / "share" / "cryptaminer" / "assets",
                                 root.path / "home" / "cryptaminer" / "assets",
                                 root.path / "dirs" / "cryptaminer" / "assets"})
        EXPECT_NE(output.find("  " + place.string() + "\n"), std::string::npos) << place << " in:\n" << output;
    EXPECT_NE(output.find("--assets-dir"), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(root.path / "data")) << "nothing was started, so no saved game was made";

    output = Shell(Quoted(game) + " --assets-dir " + Quoted(root.path) + " --headless < /dev/null 2>&1", code);
    EXPECT_EQ(code, 1);
    EXPECT_NE(output.find("--assets-dir " + root.path.string() + " holds no game assets"), std::string::npos)
        << output;
}
