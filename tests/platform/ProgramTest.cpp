// Starts the real program on an offscreen video driver and tells it to quit.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(Program, RunsAndExitsCleanlyWhenTold) {
    fs::path data = fs::temp_directory_path() / ("program-test-" + std::to_string(::getpid()));
    fs::remove_all(data);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("ARITHMETIC_TRAINER_DATA_DIR", data.c_str(), 1);
        // The video drivers SDL loads and unloads at run time keep caches the leak checker cannot name
        // or suppress; our own code's leaks are caught by the in-process tests.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execl(GAME_BINARY, GAME_BINARY, static_cast<char*>(nullptr));
        _exit(127);
    }
    // Started: its stores exist once the game is up, however slow the machine is.
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(data / "appData_627.json") && std::chrono::steady_clock::now() < deadline) {
        ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended during start-up";
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(fs::exists(data / "appData_627.json"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended by itself";
    kill(pid, SIGTERM);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    fs::remove_all(data);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
