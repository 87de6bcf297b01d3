// Starts the real program on an offscreen video driver and tells it to quit.

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testsupport::TempDir;

namespace {

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The program as a player starts it, its stderr in a file. `env` values are set; a null value unsets.
// `inChild` runs in the child before the program starts.
class Program {
  public:
    Program(const fs::path& data, const fs::path& err, std::vector<std::string> args = {},
            std::map<std::string, const char*> env = {}, const char* binary = GAME_BINARY,
            const std::function<void()>& inChild = {})
        : mErr(err) {
        mPid = fork();
        if (mPid != 0)
            return;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("ARITHMETIC_TRAINER_DATA_DIR", data.c_str(), 1);
        // The video drivers SDL loads and unloads at run time keep caches the leak checker cannot name
        // or suppress; our own code's leaks are caught by the in-process tests.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        for (const auto& [name, value] : env)
            value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
        int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0)
            dup2(fd, STDERR_FILENO);
        if (inChild)
            inChild();
        std::vector<char*> argv{const_cast<char*>(binary)};
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(binary, argv.data());
        _exit(127);
    }
    ~Program() {
        if (mPid > 0 && !mStatus) {
            kill(mPid, SIGKILL);
            waitpid(mPid, nullptr, 0);
        }
    }

    pid_t pid() const { return mPid; }
    std::string stderrText() const { return readText(mErr); }

    // True once `ready` holds, false when the program ended first or time ran out.
    bool waitUntil(const std::function<bool()>& ready,
                   std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto deadline = Clock::now() + limit;
        while (Clock::now() < deadline) {
            if (ready())
                return true;
            if (ended())
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    bool ended() {
        if (mStatus)
            return true;
        int status = 0;
        if (waitpid(mPid, &status, WNOHANG) == mPid)
            mStatus = status;
        return mStatus.has_value();
    }

    // The exit code, or 128 + the signal that ended it; -1 when it is still running after `limit`.
    int exitCode(std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto deadline = Clock::now() + limit;
        while (!ended() && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!mStatus)
            return -1;
        return WIFEXITED(*mStatus) ? WEXITSTATUS(*mStatus) : 128 + WTERMSIG(*mStatus);
    }

  private:
    pid_t mPid = -1;
    fs::path mErr;
    std::optional<int> mStatus;
};

bool isRegularFile(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Whether some process holds the data folder's lock.
bool folderLocked(const fs::path& data) {
    int fd = ::open((data / "arithmetic-trainer.lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

// Whether the process has its own handler for `signal` yet (for SIGTERM: its main loop turns the signal
// into quit).
bool catches(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

bool catchesSigterm(pid_t pid) {
    return catches(pid, SIGTERM);
}

TEST(Program, RunsAndExitsCleanlyWhenTold) {
    TempDir dir("program-test");
    Program game(dir.path() / "data", dir.path() / "err");
    // Started: its stores exist once the game is up, however slow the machine is.
    ASSERT_TRUE(game.waitUntil([&] { return fs::exists(dir.path() / "data" / "appData_627.json"); }))
        << game.stderrText();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_FALSE(game.ended()) << "the program ended by itself";
    kill(game.pid(), SIGTERM);
    EXPECT_EQ(game.exitCode(), 0) << game.stderrText();
}

TEST(Program, ASecondCopyOnTheSameDataFolderExitsAndTheFirstKeepsItsStores) {
    TempDir dir("program-test");
    const fs::path data = dir.path() / "data";
    const fs::path progress = data / "appData_627.json", settings = data / "appConfig_627.json";
    Program first(data, dir.path() / "first.err");
    ASSERT_TRUE(first.waitUntil([&] { return fs::exists(progress) && fs::exists(settings); }))
        << first.stderrText();
    const std::string progressBefore = readText(progress), settingsBefore = readText(settings);

    // It leaves with status 1 and says why; how soon is no matter for a test under the sanitizers.
    Program second(data, dir.path() / "second.err");
    EXPECT_EQ(second.exitCode(), 1) << second.stderrText();
    EXPECT_NE(second.stderrText().find("already running with this data folder"), std::string::npos)
        << second.stderrText();
    EXPECT_EQ(readText(progress), progressBefore);
    EXPECT_EQ(readText(settings), settingsBefore);

    // A closed terminal ends the first copy as SIGTERM would.
    ASSERT_FALSE(first.ended()) << first.stderrText();
    kill(first.pid(), SIGHUP);
    EXPECT_EQ(first.exitCode(), 0) << first.stderrText();
    EXPECT_EQ(readText(progress), progressBefore);

    Program third(data, dir.path() / "third.err");
    // Up means holding the lock and ready to quit through its main loop.
    EXPECT_TRUE(third.waitUntil([&] { return folderLocked(data) && catchesSigterm(third.pid()); }))
        << third.stderrText();
    kill(third.pid(), SIGTERM);
    EXPECT_EQ(third.exitCode(), 0) << third.stderrText();
}

TEST(Program, StartsOverStoresThatWouldBlockCrashOrExhaustIt) {
    struct Start {
        const char* what;
        std::function<void(const fs::path& data)> make;
        std::vector<std::string> lines;
    };
    const std::vector<Start> starts = {
        {"a FIFO and a link to /dev/zero",
         [](const fs::path& data) {
             ASSERT_EQ(mkfifo((data / "appData_627.json").c_str(), 0600), 0);
             fs::create_symlink("/dev/zero", data / "appConfig_627.json");
         },
         {"is a FIFO", "is a device"}},
        {"nested 100,000 deep and 17 MB",
         [](const fs::path& data) {
             std::ofstream(data / "appData_627.json")
                 << R"({"gameProgress":)" << std::string(100000, '[') << std::string(100000, ']') << "}";
             std::ofstream(data / "appConfig_627.json").close();
             fs::resize_file(data / "appConfig_627.json", 17u << 20);
         },
         {"nested more than 64 levels deep", "more than a store may hold"}},
    };
    TempDir dir("program-test");
    std::vector<std::unique_ptr<Program>> games;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const fs::path data = dir.path() / std::to_string(i);
        fs::create_directories(data);
        starts[i].make(data);
        games.push_back(std::make_unique<Program>(data, dir.path() / (std::to_string(i) + ".err")));
    }
    for (std::size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(starts[i].what);
        const fs::path data = dir.path() / std::to_string(i);
        Program& game = *games[i];
        // Up once both stores were written fresh in place of what was there.
        ASSERT_TRUE(game.waitUntil([&] {
            return isRegularFile(data / "appData_627.json") && fs::file_size(data / "appData_627.json") > 0 &&
                   isRegularFile(data / "appConfig_627.json") &&
                   fs::file_size(data / "appConfig_627.json") < 1000;
        })) << game.stderrText();
        kill(game.pid(), SIGTERM);
        EXPECT_EQ(game.exitCode(), 0) << game.stderrText();
        const std::string err = game.stderrText();
        for (const auto& line : starts[i].lines)
            EXPECT_NE(err.find(line), std::string::npos) << line << " not in: " << err;
        // Moved aside whole, or copied aside before a repair (the deep nesting is dropped in place).
        int kept = 0;
        for (const auto& e : fs::directory_iterator(data)) {
            const std::string name = e.path().filename().string();
            kept += name.find(".corrupt-") != std::string::npos || name.find(".kept-") != std::string::npos;
        }
        EXPECT_GE(kept, 2) << "both kept aside";
    }
}

TEST(Program, RefusesToStartWithOneClearLine) {
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, const char*> env;
        int code;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{"--data-dir"}, {}, 2, "--data-dir needs a folder"},
        {{"--data-dir", ""}, {}, 2, "--data-dir needs a folder"},
        {{"--assets"}, {}, 2, "--assets needs a folder"},
        {{"--assets", "", "--trace"}, {}, 2, "--assets needs a folder"},
        {{},
         {{"SDL_VIDEODRIVER", nullptr}, {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}},
         1,
         "no display found; set DISPLAY or SDL_VIDEODRIVER=offscreen"},
    };
    for (const auto& c : cases) {
        TempDir dir("program-test");
        SCOPED_TRACE(c.line);
        Program game(dir.path() / "data", dir.path() / "err", c.args, c.env);
        EXPECT_EQ(game.exitCode(), c.code) << game.stderrText();
        EXPECT_NE(game.stderrText().find(c.line), std::string::npos) << game.stderrText();
        EXPECT_FALSE(fs::exists(dir.path() / "data" / "appData_627.json")) << "nothing was started";
    }
}

// Each program that runs the game in a window keeps a second copy off its data folder, and a lock file
// that is a link keeps every copy out without anything being made where the link points.
TEST(Program, EveryWindowProgramKeepsOneCopyPerDataFolderAndFollowsNoLockLink) {
    struct Binary {
        const char* name;
        const char* path;
    };
    const std::vector<Binary> binaries = {{"arithmetic-trainer", GAME_BINARY},
                                          {"dragdrop-window", DRAGDROP_BINARY},
                                          {"multiapp-window", MULTIAPP_BINARY}};
    for (const Binary& binary : binaries) {
        SCOPED_TRACE(binary.name);
        TempDir dir("program-test");
        const fs::path data = dir.path() / "data";
        const std::vector<std::string> args = {"--data-dir", data.string()};
        Program first(data, dir.path() / "first.err", args, {}, binary.path);
        ASSERT_TRUE(first.waitUntil([&] { return folderLocked(data) && catchesSigterm(first.pid()); }))
            << first.stderrText();
        Program second(data, dir.path() / "second.err", args, {}, binary.path);
        EXPECT_EQ(second.exitCode(), 1) << second.stderrText();
        EXPECT_NE(
            second.stderrText().find(std::string(binary.name) + ": already running with this data folder"),
            std::string::npos)
            << second.stderrText();
        kill(first.pid(), SIGTERM);
        EXPECT_EQ(first.exitCode(), 0) << first.stderrText();

        const fs::path elsewhere = dir.path() / "elsewhere";
        fs::create_directories(elsewhere);
        fs::remove(data / "arithmetic-trainer.lock");
        fs::create_symlink(elsewhere / "lock", data / "arithmetic-trainer.lock");
        Program linked(data, dir.path() / "linked.err", args, {}, binary.path);
        EXPECT_EQ(linked.exitCode(), 1) << linked.stderrText();
        EXPECT_NE(linked.stderrText().find("arithmetic-trainer.lock is a symbolic link"), std::string::npos)
            << linked.stderrText();
        EXPECT_FALSE(fs::exists(elsewhere / "lock"));
    }
}

// Stores that could not be written at all (a full disk: here a file size limit) are written when the
// program is told to end once there is room again: by SIGTERM, or by a closed terminal (SIGHUP), in the
// game and in each test edition.
TEST(Program, StoresThatFailedOnAFullDiskAreWrittenAtSigtermAndSighup) {
    struct Case {
        const char* name;
        const char* path;
        int signal;
    };
    const std::vector<Case> cases = {{"arithmetic-trainer", GAME_BINARY, SIGTERM},
                                     {"arithmetic-trainer", GAME_BINARY, SIGHUP},
                                     {"dragdrop-window", DRAGDROP_BINARY, SIGHUP},
                                     {"multiapp-window", MULTIAPP_BINARY, SIGHUP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + strsignal(c.signal));
        TempDir dir("program-test");
        const fs::path data = dir.path() / "data";
        const fs::path progress = data / "appData_627.json", settings = data / "appConfig_627.json";
        // stderr through a pipe, which the file size limit does not touch.
        int pipeEnds[2];
        ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
        Program game(data, dir.path() / "err", {"--data-dir", data.string()}, {}, c.path, [&] {
            dup2(pipeEnds[1], STDERR_FILENO);
            // Past the limit a write fails with EFBIG, as a full disk fails it with ENOSPC.
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 16;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        close(pipeEnds[1]);
        fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
        std::string err;
        auto readErr = [&] {
            char buf[4096];
            for (ssize_t n; (n = read(pipeEnds[0], buf, sizeof buf)) > 0;)
                err.append(buf, static_cast<std::size_t>(n));
            return err;
        };
        ASSERT_TRUE(game.waitUntil([&] {
            readErr();
            return err.find("appData_627.json\" not saved") != std::string::npos &&
                   err.find("appConfig_627.json\" not saved") != std::string::npos &&
                   catches(game.pid(), SIGTERM) && catches(game.pid(), c.signal);
        })) << readErr();
        EXPECT_FALSE(fs::exists(progress));
        EXPECT_FALSE(fs::exists(settings));

        // Room again, and at once the end of the run.
        rlimit unlimited{};
        getrlimit(RLIMIT_FSIZE, &unlimited);
        unlimited.rlim_cur = unlimited.rlim_max;
        ASSERT_EQ(prlimit(game.pid(), RLIMIT_FSIZE, &unlimited, nullptr), 0) << std::strerror(errno);
        kill(game.pid(), c.signal);
        EXPECT_EQ(game.exitCode(), 0) << readErr();
        close(pipeEnds[0]);
        const std::string stored = readText(progress);
        EXPECT_NE(stored.find("\"gameProgress\""), std::string::npos) << stored;
        EXPECT_NE(readText(settings).find("\"mathLocalization\""), std::string::npos);
    }
}

} // namespace
