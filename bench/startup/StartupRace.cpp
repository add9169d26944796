// The start-up race: the game against the minimal SDL2 + SDL_ttf program, alternating runs on the dummy video
// and audio drivers so that all see the same machine load. Two paths of the game run:
// - headless (--headless --render): the time runs from spawning the process to its driver's reply to `draw` on
//   the first Home frame (the frame is drawn when the reply is written); the time to its exit, which adds the
//   quit's save and the teardown, is shown beside it;
// - in a window (--frames 1): the path a player's start takes, window, renderer, fonts and the sound device
//   opened, then the first frame drawn and presented; the time runs to the game's log line saying so. The game
//   then quits as a closed window does (saving, closing the sound device); the time to its exit is shown beside.
// For the yardstick the time runs to its exit, since drawing its one line and leaving is all it does. Peak memory
// is each child's maximum resident set.
//   startup_race GAME MINIMAL [runs]

#include <fcntl.h>
#include <poll.h>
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

// What marks a run's first frame: the 1-based line of its standard output that answers the drawing command, or
// the first line of its standard error (the game's log) that contains a text. Neither: the time is the exit.
struct FrameMark {
    int outputLine = 0;
    std::string logText;
};

// Runs argv with `input` on its standard input and times the frame mark. Returns false when the program could
// not be run, failed, or never showed the mark.
bool RunOnce(const std::vector<std::string>& args, const std::string& input, const FrameMark& mark, Run& run)
{
    int in[2], out[2], err[2];
    if(pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    for(int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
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
    close(err[1]);
    if(spawned != 0)
    {
        close(in[1]);
        close(out[0]);
        close(err[0]);
        std::fprintf(stderr, "startup_race: cannot run %s\n", argv[0]);
        return false;
    }
    // The script is a few dozen bytes: it fits the pipe, so writing it all at once cannot block.
    if(!input.empty() && write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size()))
        std::fprintf(stderr, "startup_race: the script could not be written\n");
    close(in[1]);

    // Both outputs are read as they come (a full pipe would stall the child): lines of the first are counted,
    // the second is searched for the log text.
    int lines = 0;
    bool marked = false;
    std::string log;
    run.frameMs = 0;
    pollfd streams[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    for(int open = 2; open > 0;)
    {
        if(poll(streams, 2, -1) < 0)
            break;
        for(pollfd& stream : streams)
        {
            if(stream.fd < 0 || !(stream.revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            ssize_t n = read(stream.fd, buffer, sizeof(buffer));
            if(n <= 0)
            {
                close(stream.fd);
                stream.fd = -1;
                --open;
                continue;
            }
            if(marked)
                continue;
            if(stream.fd == out[0])
            {
                for(ssize_t i = 0; i < n && !marked; ++i)
                    marked = buffer[i] == '\n' && ++lines == mark.outputLine;
            }
            else if(!mark.logText.empty())
            {
                log.append(buffer, static_cast<size_t>(n));
                marked = log.find(mark.logText) != std::string::npos;
            }
            if(marked)
                run.frameMs = Since(start);
        }
    }

    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.exitMs = Since(start);
    run.peakKb = usage.ru_maxrss;
    if(mark.outputLine == 0 && mark.logText.empty())
        run.frameMs = run.exitMs;
    else if(!marked)
    {
        if(mark.outputLine)
            std::fprintf(stderr, "startup_race: the game answered %d lines, not the %d of the script\n", lines,
                         mark.outputLine);
        else
            std::fprintf(stderr, "startup_race: the game never logged \"%s\"\n", mark.logText.c_str());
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
    // bench/idle.sh races the window on a real X server (Xvfb) with STARTUP_RACE_VIDEODRIVER=x11.
    const char* video = std::getenv("STARTUP_RACE_VIDEODRIVER");
    setenv("SDL_VIDEODRIVER", video && *video ? video : "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    char pattern[] = "/tmp/crypta-startup-XXXXXX";
    if(!mkdtemp(pattern))
        return 1;
    std::string data = pattern;
    std::vector<std::string> gameArgs{game, "--headless", "--render", "--data-dir", data};
    std::vector<std::string> windowArgs{game, "--data-dir", data, "--frames", "1"};
    // A returning player (no language popup), so the first Home frame is the start button's result.
    Run setup;
    bool ok = RunOnce({game, "--headless", "--data-dir", data}, "set is_first_launch int 0\nquit\n", {}, setup);
    // Replies: advance, press, advance, draw (the fourth line is the drawn Home frame), quit.
    const std::string script = "advance 0.1\npress StartButton\nadvance 0.017\ndraw\nquit\n";

    std::vector<Run> gameRuns, windowRuns, minimalRuns;
    for(int i = 0; ok && i < runs; ++i)
    {
        Run g, w, m;
        ok = RunOnce(gameArgs, script, {.outputLine = 4, .logText = {}}, g) &&
             RunOnce(windowArgs, "", {.outputLine = 0, .logText = "Window: first frame shown"}, w) && RunOnce({minimal}, "", {}, m);
        gameRuns.push_back(g);
        windowRuns.push_back(w);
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
    double windowFrame = Median(windowRuns, frame), windowExit = Median(windowRuns, exit);
    double windowPeak = Median(windowRuns, peak);
    std::printf("first Home frame: %.1f ms (to exit, after the quit's save: %.1f ms), peak %.0f KB (median of %d)\n",
        gameFrame, gameExit, gamePeak, runs);
    std::printf("first window frame (the preload screen, sound open): %.1f ms (to exit: %.1f ms), peak %.0f KB "
        "(median of %d)\n", windowFrame, windowExit, windowPeak, runs);
    std::printf("minimal SDL2+SDL_ttf: %.1f ms, peak %.0f KB (median of %d)\n", minTime, minPeak, runs);
    std::printf("time ratio %.2f (budget 2), to exit %.2f, window %.2f; memory ratio %.2f (budget 3), window %.2f\n",
        gameFrame / minTime, gameExit / minTime, windowFrame / minTime, gamePeak / minPeak, windowPeak / minPeak);
    return 0;
}
