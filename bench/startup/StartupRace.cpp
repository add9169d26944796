// The start-up race: the game against the minimal SDL2 + SDL_ttf program, alternating runs on the dummy video
// driver so that both see the same machine load. For the game, the time runs from spawning the process to its
// driver's reply to `draw` on the first Home frame (the frame is drawn when the reply is written); the time to its
// exit, which adds the quit's save and the teardown, is shown beside it. For the yardstick the time runs to its
// exit, since drawing its one line and leaving is all it does. Peak memory is each child's maximum resident set.
//   startup_race GAME MINIMAL [runs]

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// One run's figures: milliseconds to the first Home frame (or to the exit), to the exit, and the peak in KB.
struct Run {
    double frameMs = 0;
    double exitMs = 0;
    long peakKb = 0;
};

double Since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs argv with `input` on its standard input; `frameLine` is the 1-based reply line that marks the first Home
// frame (0: none, the time is the exit). Returns false when the program could not be run or failed.
bool RunOnce(const std::vector<std::string>& args, const std::string& input, int frameLine, Run& run)
{
    int in[2], out[2];
    if(pipe(in) != 0 || pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    for(int fd : {in[0], in[1], out[0], out[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<char*> argv;
    for(const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    Clock::time_point start = Clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    if(spawned != 0)
    {
        close(in[1]);
        close(out[0]);
        std::fprintf(stderr, "startup_race: cannot run %s\n", argv[0]);
        return false;
    }
    // The script is a few dozen bytes: it fits the pipe, so writing it all at once cannot block.
    if(!input.empty() && write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size()))
        std::fprintf(stderr, "startup_race: the script could not be written\n");
    close(in[1]);

    int lines = 0;
    run.frameMs = 0;
    char buffer[4096];
    for(ssize_t n; (n = read(out[0], buffer, sizeof(buffer))) > 0;)
        for(ssize_t i = 0; i < n; ++i)
            if(buffer[i] == '\n' && ++lines == frameLine)
                run.frameMs = Since(start);
    close(out[0]);

    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.exitMs = Since(start);
    run.peakKb = usage.ru_maxrss;
    if(frameLine == 0)
        run.frameMs = run.exitMs;
    else if(lines < frameLine)
    {
        std::fprintf(stderr, "startup_race: the game answered %d lines, not the %d of the script\n", lines, frameLine);
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <class Field>
double Median(std::vector<Run> runs, Field field)
{
    std::sort(runs.begin(), runs.end(), [&](const Run& a, const Run& b) { return field(a) < field(b); });
    size_t n = runs.size();
    return n % 2 ? field(runs[n / 2]) : (field(runs[n / 2 - 1]) + field(runs[n / 2])) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if(argc < 3)
    {
        std::fprintf(stderr, "usage: startup_race GAME MINIMAL [runs]\n");
        return 2;
    }
    std::string game = argv[1], minimal = argv[2];
    int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    char pattern[] = "/tmp/crypta-startup-XXXXXX";
    if(!mkdtemp(pattern))
        return 1;
    std::string data = pattern;
    std::vector<std::string> gameArgs{game, "--headless", "--render", "--data-dir", data};
    // A returning player (no language popup), so the first Home frame is the start button's result.
    Run setup;
    bool ok = RunOnce({game, "--headless", "--data-dir", data}, "set is_first_launch int 0\nquit\n", 0, setup);
    // Replies: advance, press, advance, draw (the fourth line is the drawn Home frame), quit.
    const std::string script = "advance 0.1\npress StartButton\nadvance 0.017\ndraw\nquit\n";

    std::vector<Run> gameRuns, minimalRuns;
    for(int i = 0; ok && i < runs; ++i)
    {
        Run g, m;
        ok = RunOnce(gameArgs, script, 4, g) && RunOnce({minimal}, "", 0, m);
        gameRuns.push_back(g);
        minimalRuns.push_back(m);
    }
    std::filesystem::remove_all(data);
    if(!ok)
    {
        std::fprintf(stderr, "startup_race: a run failed\n");
        return 1;
    }

    auto frame = [](const Run& r) { return r.frameMs; };
    auto exit = [](const Run& r) { return r.exitMs; };
    auto peak = [](const Run& r) { return static_cast<double>(r.peakKb); };
    double gameFrame = Median(gameRuns, frame), gameExit = Median(gameRuns, exit);
    double minTime = Median(minimalRuns, exit);
    double gamePeak = Median(gameRuns, peak), minPeak = Median(minimalRuns, peak);
    std::printf("first Home frame: %.1f ms (to exit, after the quit's save: %.1f ms), peak %.0f KB (median of %d)\n",
        gameFrame, gameExit, gamePeak, runs);
    std::printf("minimal SDL2+SDL_ttf: %.1f ms, peak %.0f KB (median of %d)\n", minTime, minPeak, runs);
    std::printf("time ratio %.2f (budget 2), to exit %.2f; memory ratio %.2f (budget 3)\n", gameFrame / minTime,
        gameExit / minTime, gamePeak / minPeak);
    return 0;
}
