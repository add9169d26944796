// The real executable driven through its headless protocol, across runs on one data folder.

#include "tests/app/GameProcess.h"

#include <gtest/gtest.h>
#include <iterator>
#include <fstream>
#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <chrono>
#include <thread>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using nlohmann::json;

TEST(DriverProcess, FirstStartReachesTheStartSceneAfterATenthOfASecond)
{
    // Answers are matched to commands by position, one for each line: index 4 is the scene after
    // 0.05 + 0.05 seconds, and index 6 is the popup, looked up a little later.
    DataFolder data;
    int code = -1;
    auto answers = RunGame(data, "scene\nadvance 0.05\nscene\nadvance 0.05\nscene\nadvance 0.02\n"
                                 "find TranslatePopup\nquit\n", &code);
    ASSERT_EQ(answers.size(), 8u);
    EXPECT_EQ(answers[0]["scene"], "Preload");
    EXPECT_EQ(answers[2]["scene"], "Preload");
    EXPECT_EQ(answers[4]["scene"], "Start");
    EXPECT_EQ(answers[6]["active"], true) << "the language popup opens on the first start";
    EXPECT_EQ(code, 0);
}

TEST(DriverProcess, ChoosingALanguageEndsTheFirstLaunchForGood)
{
    DataFolder data;
    // The key is read on both sides of the confirmation: absent before it, 0 after it. The script
    // has no quit, so the end of input has to save the choice for the second run.
    auto first = RunGame(data, "advance 0.2\nget is_first_launch\npress Lang_ru\npress ConfirmBtn\n"
                               "get is_first_launch\nget userlanguage\nfind TranslatePopup\n");
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(first[1]["absent"], true);
    EXPECT_EQ(first[4]["value"], 0);
    EXPECT_EQ(first[5]["value"], "ru");
    EXPECT_EQ(first[6]["active"], false);

    // Same folder, new process: only what the first run saved can keep the popup closed.
    auto second = RunGame(data, "advance 0.2\nscene\nfind TranslatePopup\n");
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[1]["scene"], "Start");
    EXPECT_EQ(second[2]["active"], false) << "never shown again";
}

TEST(DriverProcess, StartButtonLeadsHome)
{
    DataFolder data;
    // The second advance gives the scene change time to happen before the scene is asked for.
    auto answers = RunGame(data, "advance 0.2\npress StartButton\nadvance 0.1\nscene\nget tutorialdialogid\n");
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[1]["ok"], true);
    EXPECT_EQ(answers[3]["scene"], "Home");
    EXPECT_EQ(answers[4]["value"], 9999999) << "with no tutorial to play, the first start counts it as finished";
}

TEST(DriverProcess, ValuesSurviveIntoTheNextRunAndQuitSaves)
{
    DataFolder data;
    // The two spaces in the name are deliberate: a text value must be kept as typed, not split
    // into words and joined again.
    auto first = RunGame(data, "set playername text Max  the Miner\nset sound float 0.7\nadvance 1\nquit\n");
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[3]["ok"], true);

    auto second = RunGame(data, "get playername\nget sound\nget minedcryptaamountlist\n", nullptr,
                          "2026-12-29T13:00:00Z");
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0]["value"], "Max  the Miner");
    EXPECT_EQ(second[1]["kind"], "float");
    // The value is stored as a float, whose nearest number to 0.7 is about 1e-8 away from the
    // double, so an exact comparison would fail.
    EXPECT_NEAR(second[1]["value"].get<double>(), 0.7, 1e-6);
    // Only the local save on quit writes the held amounts (the periodic save leaves them out).
    EXPECT_EQ(second[2]["kind"], "text") << "the quit of the first run saved the held crypta amounts";
}

TEST(DriverProcess, MalformedCommandsAreErrorAnswersAndEndOfInputQuits)
{
    DataFolder data;
    // Besides unknown words and missing arguments, the script tries numbers that are well formed
    // but out of range: 1e39 exceeds a float (about 3.4e38), 3000000000 a 32-bit int (2147483647)
    // and 1e400 a double (about 1.8e308).
    auto answers = RunGame(data, "jump\nadvance -3\nadvance lots\nset x int 1.5\nset x color 3\npress Nothing\n"
                                 "text\ntap\nget\ndelete\nfocus sideways\nscreenshot a.png\nload Nowhere\n"
                                 "set x float 1e39\nset x float -1e39\nset x float nan\nset x float inf\n"
                                 "set x int 3000000000\nadvance 1e400\n");
    // The full count shows that each bad line got its own answer and none ended the process early.
    ASSERT_EQ(answers.size(), 19u);
    for(const json& answer : answers)
    {
        EXPECT_EQ(answer["ok"], false) << answer.dump();
        EXPECT_TRUE(answer["error"].is_string());
    }
    auto after = RunGame(data, "get lastplayedtime\n");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0]["kind"], "text") << "end of input acted as quit, which saved";
}

TEST(DriverProcess, FindAndTreeDescribeTheScene)
{
    DataFolder data;
    // An object can be found by its bare name or by its path from the root; both must lead to the
    // same button.
    auto answers = RunGame(data, "advance 0.2\nfind StartButton\nfind Canvas/StartButton\nfind Missing\ntree StartButton\n");
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[1]["found"], true);
    EXPECT_EQ(answers[1]["path"], "Canvas/StartButton");
    EXPECT_EQ(answers[2]["found"], true);
    EXPECT_EQ(answers[3]["found"], false);
    EXPECT_EQ(answers[4]["tree"]["name"], "StartButton");
}

TEST(DriverProcess, AGameThatCannotSaveSaysSoAtFocusLossAndQuit)
{
    DataFolder data;
    // A first game holds the saved game's lock while it runs; a second one on the same folder cannot save.
    std::string command = std::string(CRYPTAMINER_PATH) + " --headless --data-dir '" + data.path.string() +
                          "' >/dev/null 2>&1";
    // RunGame cannot be used here because it waits for the process to end; a pipe opened for
    // writing keeps the first game alive, waiting for its next command.
    FILE* first = popen(command.c_str(), "w");
    ASSERT_NE(first, nullptr);
    std::fputs("advance 0.1\n", first);
    // Without the flush the command would stay in this process's buffer until the pipe is closed.
    std::fflush(first);
    // The first game has its store open once its answer to the first command could be read; wait for the file.
    for(int i = 0; i < 200 && !std::filesystem::exists(data.path / "settings.db"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop above gives up after 200 waits of 10 ms, about two seconds. The file's existence
    // alone does not show that the lock is held, hence this extra pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto second = RunGame(data, "advance 0.1\nfocus lost\nquit\n");
    // Sent only after the second game has ended, so the first is there for the whole of that run.
    // pclose then waits for its exit, which frees the folder for the run below.
    std::fputs("quit\n", first);
    pclose(first);

    ASSERT_EQ(second.size(), 3u);
    // Losing focus is itself a valid command, so it answers ok; the failed save is reported in
    // separate fields.
    EXPECT_EQ(second[1]["ok"], true);
    EXPECT_EQ(second[1]["saved"], false);
    EXPECT_TRUE(second[1]["saveError"].is_string());
    EXPECT_EQ(second[2]["saved"], false);

    // The same script on the same folder, with only the first game gone, shows that its presence
    // was what prevented the saves.
    auto alone = RunGame(data, "advance 0.1\nfocus lost\nquit\n");
    ASSERT_EQ(alone.size(), 3u);
    EXPECT_EQ(alone[1]["saved"], true);
    EXPECT_EQ(alone[2]["saved"], true);
}

TEST(DriverProcess, HelpListsEveryCommandWithItsUsage)
{
    DataFolder data;
    auto answers = RunGame(data, "help\n");
    ASSERT_EQ(answers.size(), 1u);
    std::vector<std::string> usages;
    for(const json& command : answers[0]["commands"])
    {
        EXPECT_FALSE(command["help"].get<std::string>().empty());
        usages.push_back(command["usage"]);
    }
    // Looks for a sample of five usages, so new commands can be added without changing this test,
    // but rewording one of these breaks it.
    for(const char* expected : {"advance SECONDS", "press X", "set KEY int|float|text VALUE", "focus lost|gained", "quit"})
        EXPECT_NE(std::find(usages.begin(), usages.end(), expected), usages.end()) << expected;
}

namespace {
// Runs the executable with arguments only (no driver script); its exit code and what it printed.
int RunCommand(const std::string& arguments, std::string* output = nullptr)
{
    // The arguments reach the shell as they are, so callers must quote paths themselves. Error
    // output is merged in, because messages may be printed there.
    std::string command = std::string(CRYPTAMINER_PATH) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if(!pipe)
        return -1;
    std::string text;
    char buffer[4096];
    for(size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, read);
    // Called only after reading to the end, so the child is not cut off while writing. The result
    // is a wait status, not an exit code; a process ended by a signal gives -1.
    int status = pclose(pipe);
    if(output)
        *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}

TEST(DriverProcess, ASavedGameMovesToAnotherFolderAsOneFileAndADamagedFileChangesNothing)
{
    DataFolder first, second;
    // The export lies inside the first data folder and is removed together with it.
    const std::string file = (first.path / "my-game.json").string();
    auto played = RunGame(first, "advance 0.2\npress StartButton\nadvance 0.1\ntap 40\npress BankBtn\nadvance 0.1\n"
                                 "press SellAllBtn\nget money\nexport " + file + "\n");
    ASSERT_EQ(played.size(), 9u);
    ASSERT_EQ(played[8]["ok"], true) << played[8].dump();
    const json money = played[7]["value"];
    // With nothing earned, an untouched second folder might show the same amount and the
    // comparison after the import would prove little.
    ASSERT_NE(money, "0");

    EXPECT_EQ(RunCommand("--data-dir '" + second.path.string() + "' --import-save '" + file + "'"), 0);
    auto moved = RunGame(second, "get money\n");
    EXPECT_EQ(moved[0]["value"], money);

    // One changed digit: the file's check refuses it and the folder keeps its game.
    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // If the key is missing, the inner find returns npos, the outer search then finds nothing, and
    // the assertion below stops the test.
    size_t digit = text.find_first_of("123456789", text.find("\"money\""));
    ASSERT_NE(digit, std::string::npos);
    // Swaps one digit for another, 4 to 5 or 9 to 8, so the file keeps its length and stays
    // readable JSON; only a check of the content can notice.
    text[digit] = text[digit] == '9' ? '8' : static_cast<char>(text[digit] + 1);
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the import reads it.
    std::ofstream(file, std::ios::trunc) << text;
    std::string message;
    EXPECT_EQ(RunCommand("--data-dir '" + second.path.string() + "' --import-save '" + file + "'", &message), 1);
    EXPECT_FALSE(message.empty());
    // One run covers three things: the money survived the refused import, the running game refuses
    // the file as well, and it still answers afterwards.
    auto kept = RunGame(second, "get money\nimport " + file + "\nscene\n");
    EXPECT_EQ(kept[0]["value"], money);
    EXPECT_EQ(kept[1]["ok"], false) << "the driver refuses the damaged file too";
    EXPECT_EQ(kept[2]["ok"], true) << "and the game goes on";
}
