// Starts the real program on an offscreen video driver and tells it to quit.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

TEST(Program, RunsAndExitsCleanlyWhenTold) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The video drivers SDL loads and unloads at run time keep caches the leak checker cannot name
        // or suppress; our own code's leaks are caught by the in-process tests.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execl(GAME_BINARY, GAME_BINARY, static_cast<char*>(nullptr));
        _exit(127);
    }
    usleep(1500 * 1000);
    int status = 0;
    // Still running after a second and a half.
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0);
    kill(pid, SIGTERM);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
