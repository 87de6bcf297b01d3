/*
 * Checks a named JSON store kept in a file: a test gets an object from getLocal(), changes data(),
 * calls flush() and then reads the file itself, or opens the store again. The data folder, the
 * cache of open stores and the failure set with failForTesting() are shared by the whole process,
 * so tests set them up and put them back. Forked children play other copies of the program and
 * hand back their result by exit code or through a pipe. Messages on stderr are checked as well,
 * since they tell the user what was not saved.
 */
#include "platform/SharedObject.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

using nlohmann::json;
using platform::SharedObject;
using testsupport::TempDir;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps each byte as stored, which the byte-for-byte comparisons need. A file that
// cannot be opened gives an empty string, the same as an empty file.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the content of an existing file. A missing folder is not created, so callers make it
// first.
void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

std::vector<fs::path> filesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> found;
    for (auto& e : fs::directory_iterator(dir)) {
        // rfind limited to position 0 is a test for a prefix. The result is sorted because a
        // directory is listed in no fixed order.
        if (e.path().filename().string().rfind(prefix, 0) == 0)
            found.push_back(e.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Runs body in a child process and returns its exit code (or 128 + signal).
int inChild(const std::function<int()>& body) {
    pid_t pid = fork();
    // _exit skips the exit handlers and destructors the child inherited, so it does not write out
    // the parent's buffered output a second time or clean up what the parent still uses.
    if (pid == 0)
        _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by signal 11 yields 139, which does not collide with the small codes the
    // bodies return.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Gives each test its own data folder and an empty cache. The folder itself is not made here:
// getLocal() creates it on first use.
class SharedObjectTest : public testing::Test {
  protected:
    void SetUp() override {
        SharedObject::clearCache();
        SharedObject::setDataDirectory(dir.path() / "data");
    }
    void TearDown() override {
        // Cached stores still carry paths into this test's folder, so they are dropped before the
        // directory setting is cleared.
        SharedObject::clearCache();
        SharedObject::setDataDirectory({});
    }
    fs::path storeFile(const std::string& name) const { return dir.path() / "data" / (name + ".json"); }

    TempDir dir{"sharedobject"};
};

TEST_F(SharedObjectTest, ValuesKeepTheirTypesWhenAnotherProcessReadsThem) {
    // LevelRecord-like rows: [type int, unlocked bool, stars int, threshold int].
    const json grid =
        json::array({json::array({json::array({0, true, 0, 0}), json::array({1, false, 3, 35})})});
    // Values chosen for what a careless round trip would lose: 3 against 3.0, and
    // 9007199254740993, which is 2^53 + 1 and would come back ending in 992 if it passed through a
    // double.
    const std::vector<std::pair<std::string, json>> cases = {
        {"int", 3},
        {"double", 3.0},
        {"fraction", 2.5},
        {"negative", -7},
        {"big", 9007199254740993LL},
        {"tiny", 1e-300},
        {"true", true},
        {"false", false},
        {"text", "Grüße \"quoted\"\n"},
        {"empty", ""},
        {"grid", grid},
        {"object", json{{"a", 1}, {"b", json{{"c", 1.5}, {"d", json::array()}}}}},
        {"emptyObject", json::object()},
    };
    // The child writes and the parent reads. The parent has not opened this store yet, so its
    // getLocal() below has to take the values from the file.
    int rc = inChild([&] {
        auto so = SharedObject::getLocal("types");
        for (auto& [key, value] : cases)
            so->data()[key] = value;
        return so->flush() ? 0 : 1;
    });
    ASSERT_EQ(rc, 0);

    auto so = SharedObject::getLocal("types");
    for (auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        // Checked first, since operator[] on a missing key would add a null entry.
        ASSERT_TRUE(so->data().contains(key));
        // The dump shows the type: 3 and 3.0 and true print differently.
        EXPECT_EQ(so->data()[key].dump(), value.dump());
        EXPECT_EQ(so->data()[key].type(), value.type());
    }
    EXPECT_TRUE(so->data()["int"].is_number_integer());
    EXPECT_FALSE(so->data()["int"].is_number_float());
    EXPECT_TRUE(so->data()["double"].is_number_float());
    EXPECT_EQ(so->data()["grid"][0][1][2].get<int>(), 3);
    EXPECT_FALSE(so->data().contains("missing"));
}

TEST_F(SharedObjectTest, SameNameGivesSameObjectAndBadNamesAreRefused) {
    auto a = SharedObject::getLocal("appData_627");
    EXPECT_EQ(a, SharedObject::getLocal("appData_627"));
    EXPECT_NE(a, SharedObject::getLocal("appConfig_627"));
    EXPECT_EQ(a->path(), storeFile("appData_627"));
    EXPECT_TRUE(fs::is_directory(dir.path() / "data")) << "created on first use";

    // Empty names, path separators of either kind and a leading dot are refused, so a name cannot
    // lead out of the data folder or make a hidden file. The caller gets a null pointer and a
    // message.
    for (std::string bad : {"", "a/b", "a\\b", ".hidden", "..", "../up"}) {
        SCOPED_TRACE(bad);
        testing::internal::CaptureStderr();
        EXPECT_EQ(SharedObject::getLocal(bad), nullptr);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("refused"), std::string::npos);
    }
}

TEST_F(SharedObjectTest, DamagedFileIsKeptAsideAndStoreOpensEmpty) {
    const std::vector<std::string> contents = {
        "", "{\"gameProgress\": [[0, true", "\x01\xff garbage", "[1, 2]", "42", "{\"a\":1} trailing"};
    // An empty file, a cut-off one, stray bytes and trailing text do not parse; [1, 2] and 42 do,
    // but a store has to be an object at the top. Each is treated as damaged.
    for (std::size_t i = 0; i < contents.size(); ++i) {
        SCOPED_TRACE(i);
        std::string name = "store" + std::to_string(i);
        fs::create_directories(storeFile(name).parent_path());
        writeFile(storeFile(name), contents[i]);

        testing::internal::CaptureStderr();
        auto so = SharedObject::getLocal(name);
        std::string err = testing::internal::GetCapturedStderr();

        ASSERT_NE(so, nullptr);
        EXPECT_TRUE(so->data().is_object());
        EXPECT_TRUE(so->data().empty());
        auto aside = filesStartingWith(dir.path() / "data", name + ".json.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(aside[0]), contents[i]) << "kept byte for byte";
        // The damaged file is moved, not copied, so its old name is free until the next flush.
        EXPECT_FALSE(fs::exists(storeFile(name)));
        EXPECT_NE(err.find(storeFile(name).string()), std::string::npos) << err;
        EXPECT_NE(err.find(aside[0].string()), std::string::npos) << err;

        // The game's defaults fill the empty store on the next flush.
        so->data()["selectedApp"] = 1;
        ASSERT_TRUE(so->flush());
        EXPECT_EQ(json::parse(readFile(storeFile(name))), json({{"selectedApp", 1}}));
    }
}

TEST_F(SharedObjectTest, AsideNamesNeverCollide) {
    // Two damaged files and two kept copies within the same second get distinct names.
    fs::create_directories(storeFile("s").parent_path());
    for (int round = 0; round < 2; ++round) {
        writeFile(storeFile("s"), "not json " + std::to_string(round));
        // Without this the second round would get the store already open and the new damaged file
        // would not be read.
        SharedObject::clearCache();
        testing::internal::CaptureStderr();
        SharedObject::getLocal("s");
        testing::internal::GetCapturedStderr();
    }
    auto corrupt = filesStartingWith(dir.path() / "data", "s.json.corrupt-");
    ASSERT_EQ(corrupt.size(), 2u);
    EXPECT_NE(readFile(corrupt[0]), readFile(corrupt[1]));

    auto so = SharedObject::getLocal("s");
    // keepAside() copies the file, so there must be one on disk before it is asked for two copies.
    ASSERT_TRUE(so->flush());
    testing::internal::CaptureStderr();
    fs::path first = so->keepAside();
    fs::path second = so->keepAside();
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(second.empty());
    EXPECT_NE(first, second);
}

TEST_F(SharedObjectTest, KeepAsideLeavesAByteIdenticalCopy) {
    auto so = SharedObject::getLocal("appData");
    so->data()["gameProgress"] = json::array({json::array({0, true, 2, 0})});
    so->data()["gameTaskType"] = "wrong shape";
    ASSERT_TRUE(so->flush());
    std::string before = readFile(so->path());

    testing::internal::CaptureStderr();
    fs::path copy = so->keepAside();
    std::string err = testing::internal::GetCapturedStderr();

    ASSERT_FALSE(copy.empty());
    EXPECT_EQ(copy.parent_path(), so->path().parent_path());
    EXPECT_EQ(copy.filename().string().rfind("appData.json.kept-", 0), 0u) << copy;
    EXPECT_NE(err.find(copy.string()), std::string::npos) << err;
    EXPECT_EQ(readFile(copy), before);

    so->data()["gameTaskType"] = 0;
    // The store is written anew after the copy was made; the copy must not share its content with
    // the live file, as a second link to a file written in place would.
    ASSERT_TRUE(so->flush());
    EXPECT_EQ(readFile(copy), before) << "the rewrite leaves the copy alone";
    EXPECT_NE(readFile(so->path()), before);
}

TEST_F(SharedObjectTest, FailedFlushLeavesOldFileAndReports) {
    auto so = SharedObject::getLocal("progress");
    so->data()["stars"] = 5;
    ASSERT_TRUE(so->flush());
    const std::string before = readFile(so->path());
    const fs::path data = dir.path() / "data";

    // restrict runs in the child after the fork. Dropped rights and a lowered file size limit
    // cannot simply be taken back, so they must not touch the test process.
    struct Case {
        const char* what;
        std::function<void()> restrict;
    };
    const std::vector<Case> cases = {
        {"read-only folder",
         [&] {
             fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
             if (geteuid() == 0) {
                 // root writes anywhere: take an ordinary user's rights for the child.
                 const passwd* nobody = getpwnam("nobody");
                 // The group goes first: once the user id is given up, the process may no longer
                 // change its group. Exit code 77 tells the parent to skip the test.
                 if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
                     _exit(77);
             }
         }},
        {"disk full",
         [&] {
             // Writing past the limit fails with EFBIG, as a full disk fails a write.
             signal(SIGXFSZ, SIG_IGN);
             // 16 bytes is far below the 1000-character string written later, so the write is cut
             // short. The signal is ignored above because its default action would kill the child
             // before flush() could report.
             rlimit limit{16, 16};
             setrlimit(RLIMIT_FSIZE, &limit);
         }},
    };
    // The test's folder must let other users pass through, or the ordinary user could not reach
    // the data folder at all and the flush would fail for the wrong reason.
    fs::permissions(dir.path(), fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The child's stderr goes through a pipe, which the file size limit does not touch.
        int err[2];
        ASSERT_EQ(pipe(err), 0);
        int rc = inChild([&] {
            dup2(err[1], STDERR_FILENO);
            c.restrict();
            so->data()["stars"] = std::string(1000, 'x');
            // The codes are turned round: 0 means that flush() reported the failure, which is the
            // result wanted here.
            return so->flush() ? 1 : 0;
        });
        close(err[1]);
        std::string message(4096, '\0');
        // The child has ended, so its whole message waits in the pipe. A failed read returns -1,
        // which becomes an empty string.
        message.resize(std::max<ssize_t>(0, read(err[0], message.data(), message.size())));
        close(err[0]);
        // Gives the owner write access again, so the next case fails for its own reason and not
        // for the read-only folder.
        fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
        if (rc == 77)
            GTEST_SKIP() << "no unprivileged user to test a read-only folder with";
        EXPECT_EQ(rc, 0) << "flush must report failure";
        EXPECT_EQ(readFile(so->path()), before);
        EXPECT_NE(message.find("not saved"), std::string::npos) << message;
        EXPECT_TRUE(filesStartingWith(data, "progress.json.tmp").empty()) << "no temporary file left";
    }
}

TEST_F(SharedObjectTest, UnusableDataFolderIsReportedOnceAndNothingIsSaved) {
    writeFile(dir.path() / "file", "x");
    // The first path runs through a regular file; the second has a component of 300 characters,
    // more than the 255 that common file systems take.
    const std::vector<std::pair<const char*, fs::path>> cases = {
        {"a file in its place", dir.path() / "file" / "data"},
        {"a path too long", dir.path() / std::string(300, 'd')},
    };
    for (const auto& [what, folder] : cases) {
        SCOPED_TRACE(what);
        SharedObject::clearCache();
        SharedObject::setDataDirectory(folder);
        testing::internal::CaptureStderr();
        auto progress = SharedObject::getLocal("appData");
        auto settings = SharedObject::getLocal("appConfig");
        ASSERT_NE(progress, nullptr);
        ASSERT_NE(settings, nullptr);
        settings->data()["mathLocalization"] = 2;
        EXPECT_FALSE(settings->flush());
        EXPECT_FALSE(progress->flush());
        std::string err = testing::internal::GetCapturedStderr();
        // Two stores and two failed flushes, but one fault of one folder: it must fill a single
        // line, counted by its newline.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("the data folder \"" + folder.string() + "\""), std::string::npos) << err;
        EXPECT_NE(err.find("cannot be used"), std::string::npos) << err;
        EXPECT_NE(err.find("progress will not be saved"), std::string::npos) << err;
        EXPECT_EQ(settings->data()["mathLocalization"], 2) << "the game keeps running on its data";
    }
    EXPECT_EQ(readFile(dir.path() / "file"), "x");
}

TEST(SharedObjectDirectory, OptionThenEnvironmentThenXdgThenHome) {
    // Remembers a variable and puts it back at the end of the test, even after a failure. had
    // keeps an unset variable apart from an empty one.
    struct Env {
        const char* name;
        std::string old;
        bool had;
        explicit Env(const char* n) : name(n), had(std::getenv(n) != nullptr) {
            if (had)
                old = std::getenv(n);
        }
        ~Env() { had ? setenv(name, old.c_str(), 1) : unsetenv(name); }
    } dirVar("ARITHMETIC_TRAINER_DATA_DIR"), xdg("XDG_DATA_HOME"), home("HOME");

    struct Case {
        const char* option;
        const char* dirEnv;
        const char* xdgEnv;
        const char* expected;
    };
    // The rows go from the strongest source to the weakest. An empty variable counts as unset and
    // a relative XDG path is ignored. The option and the program's own variable name the folder
    // itself, while under XDG or HOME a subfolder is added.
    const Case cases[] = {
        {"/opt/option", "/env/dir", "/xdg", "/opt/option"},
        {nullptr, "/env/dir", "/xdg", "/env/dir"},
        {nullptr, "", "/xdg", "/xdg/arithmetic-trainer"},
        {nullptr, nullptr, "/xdg", "/xdg/arithmetic-trainer"},
        {nullptr, nullptr, "relative/xdg", "/home/kid/.local/share/arithmetic-trainer"},
        {nullptr, nullptr, nullptr, "/home/kid/.local/share/arithmetic-trainer"},
    };
    setenv("HOME", "/home/kid", 1);
    for (auto& c : cases) {
        SCOPED_TRACE(c.expected);
        c.dirEnv ? setenv("ARITHMETIC_TRAINER_DATA_DIR", c.dirEnv, 1)
                 : unsetenv("ARITHMETIC_TRAINER_DATA_DIR");
        c.xdgEnv ? setenv("XDG_DATA_HOME", c.xdgEnv, 1) : unsetenv("XDG_DATA_HOME");
        SharedObject::setDataDirectory(c.option ? c.option : "");
        EXPECT_EQ(SharedObject::dataDirectory(), fs::path(c.expected));
    }
    SharedObject::setDataDirectory({});
}

TEST_F(SharedObjectTest, KilledWriterAlwaysLeavesOldOrNewContent) {
    // A child flushes in a loop, each generation a different, self-consistent content; it is killed at
    // random moments. The file must always parse and hold one whole generation, never going back.
    // Memory-backed when available: the test is about the process dying, not the disk, and a disk's
    // fsync would make each round slow.
    std::optional<TempDir> shm;
    if (access("/dev/shm", W_OK) == 0) {
        shm.emplace("sharedobject", "/dev/shm");
        SharedObject::setDataDirectory(shm->path());
    }
    const fs::path file = SharedObject::dataDirectory() / "crash.json";
    const unsigned seed = std::random_device{}();
    // The seed appears in a failure's output, so the same series of delays can be tried again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, 5000);
    long lastGeneration = 0;
    int roundsWithProgress = 0;
    // Every round gets a flush done before the kill, so each one counts; fifty take seconds under the
    // sanitizers on a busy machine.
    for (int round = 0; round < 50; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SharedObject::clearCache();
            auto so = SharedObject::getLocal("crash");
            // Counting goes on from the generation on disk, so numbers rise from round to round
            // and an older file coming back is noticed.
            long gen = so->data().value("gen", 0L);
            for (bool first = true;; first = false) {
                ++gen;
                so->data()["gen"] = gen;
                // half and rows repeat the generation, so a file mixed from two flushes gives
                // itself away: generation 7 must come with 7.5 and 100 rows that start with 7.
                so->data()["half"] = gen + 0.5;
                so->data()["rows"] = json::array();
                for (int i = 0; i < 100; ++i)
                    so->data()["rows"].push_back(json::array({gen, i % 2 == 0, i}));
                so->flush();
                // Start the clock for the kill once a flush is done, so that every round makes progress
                // however busy the machine is, and the kill lands among the flushes that follow.
                if (first && write(ready[1], "r", 1) != 1)
                    _exit(2);
            }
        }
        char byte = 0;
        // Waits until the child has flushed once; the random delay of up to 5 ms starts after
        // that.
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        close(ready[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // True only if a signal ended the child. One that left by itself, with code 2, fails here.
        ASSERT_TRUE(WIFSIGNALED(status));

        if (!fs::exists(file)) {
            ASSERT_EQ(lastGeneration, 0) << "the store vanished after round " << round;
            continue;
        }
        // With exceptions off, text that does not parse gives a discarded value, which the next
        // line can report with its round.
        json stored = json::parse(readFile(file), nullptr, false);
        ASSERT_FALSE(stored.is_discarded()) << "round " << round << ": the store does not parse";
        long gen = stored["gen"].get<long>();
        ASSERT_GE(gen, lastGeneration) << "round " << round;
        ASSERT_EQ(stored["half"].get<double>(), gen + 0.5);
        ASSERT_EQ(stored["rows"].size(), 100u);
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(stored["rows"][i], json::array({gen, i % 2 == 0, i}));
        if (gen > lastGeneration)
            ++roundsWithProgress;
        lastGeneration = gen;
    }
    EXPECT_GT(roundsWithProgress, 20) << "the children hardly ever got a flush done";
}

TEST_F(SharedObjectTest, FailedFlushSaysWhetherAnOlderFileRemains) {
    // Clears the forced error when the test ends, also when an ASSERT leaves early; left set, it
    // would break the writes of later tests.
    struct Reset {
        ~Reset() { SharedObject::failForTesting(SharedObject::Step::Write, 0); }
    } reset;
    for (bool existed : {false, true}) {
        SCOPED_TRACE(existed ? "a previous file" : "a first start");
        SharedObject::clearCache();
        auto so = SharedObject::getLocal(existed ? "old" : "new");
        so->data()["stars"] = 1;
        if (existed) {
            ASSERT_TRUE(so->flush());
        }
        so->data()["stars"] = 2;
        // Makes the write step fail as on a full disk, so the system's text for ENOSPC must appear
        // in the message.
        SharedObject::failForTesting(SharedObject::Step::Write, ENOSPC);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(so->flush());
        const std::string err = testing::internal::GetCapturedStderr();
        SharedObject::failForTesting(SharedObject::Step::Write, 0);
        EXPECT_NE(err.find("No space left on device"), std::string::npos) << err;
        // Of the two endings exactly one may appear, the one that matches whether a file was
        // there.
        EXPECT_EQ(err.find("previous file is unchanged") != std::string::npos, existed) << err;
        EXPECT_EQ(err.find("nothing was saved yet") != std::string::npos, !existed) << err;
        EXPECT_EQ(fs::exists(so->path()), existed);
    }
}

TEST_F(SharedObjectTest, OpeningAStoreRemovesTheTemporaryFilesOfKilledWriters) {
    std::optional<TempDir> shm;
    if (access("/dev/shm", W_OK) == 0) {
        shm.emplace("sharedobject", "/dev/shm");
        SharedObject::setDataDirectory(shm->path());
    }
    const fs::path dir = SharedObject::dataDirectory();
    fs::create_directories(dir);
    // One left by a crash long ago, so the sweep always has something to do; and files that are not this
    // store's temporaries.
    writeFile(dir / "crash.json.tmp-Ab12Cd", "{\"gen\": 1");
    fs::last_write_time(dir / "crash.json.tmp-Ab12Cd",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    // Names close to this store's temporaries: the same prefix with seven characters after it
    // instead of six, another store's temporary, and a kept copy. The sweep must leave them all.
    const std::vector<std::string> others = {"crash.json.tmp-notmine", "other.json.tmp-Ab12Cd",
                                             "crash.json.kept-x"};
    for (const auto& name : others)
        writeFile(dir / name, "x");

    std::mt19937 rng(std::random_device{}());
    std::uniform_int_distribution<int> delayUs(0, 3000);
    for (int round = 0; round < 30; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SharedObject::clearCache();
            auto so = SharedObject::getLocal("crash");
            for (long gen = 0;; ++gen) {
                so->data()["gen"] = gen;
                so->data()["rows"] = json::array();
                // 2,000 rows make each write last longer, so more of the kills land in the middle
                // of one and leave a temporary file.
                for (int i = 0; i < 2000; ++i)
                    so->data()["rows"].push_back(json::array({gen, i}));
                so->flush();
                if (gen == 0 && write(ready[1], "r", 1) != 1)
                    _exit(2);
            }
        }
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        close(ready[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    // The prefix also matches the decoy, which is taken out of the list so that only real
    // leftovers are counted.
    const auto ours = [&] {
        auto found = filesStartingWith(dir, "crash.json.tmp-");
        found.erase(std::remove(found.begin(), found.end(), dir / "crash.json.tmp-notmine"), found.end());
        return found;
    };
    // Each child opens the store and so sweeps first; only the last one killed has had no later
    // start to clean up after it.
    EXPECT_LE(ours().size(), 1u) << "each writer's start removed what the ones before it left";
    // One left by a crash long ago, so that the last start always has something to remove.
    writeFile(dir / "crash.json.tmp-Ab12Cd", "{\"gen\": 1");
    fs::last_write_time(dir / "crash.json.tmp-Ab12Cd",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    // A new process opens the store.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The child inherits the cache across the fork, so it must be cleared for getLocal() to open
    // the store anew and sweep.
    ASSERT_EQ(inChild([] {
                  SharedObject::clearCache();
                  return SharedObject::getLocal("crash") ? 0 : 1;
              }),
              0);
    EXPECT_TRUE(ours().empty());
    for (const auto& name : others)
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_FALSE(json::parse(readFile(dir / "crash.json"), nullptr, false).is_discarded());
}

// A lock file the copies cannot write (left by root, or a folder of that name) still keeps a second copy
// out: the lock is taken on a read-only descriptor.
TEST_F(SharedObjectTest, ALockFileThatCannotBeWrittenStillKeepsOutASecondCopy) {
    const fs::path data = dir.path() / "data";
    const fs::path lock = data / "arithmetic-trainer.lock";
    fs::create_directories(data);
    fs::permissions(dir.path(), fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"a folder of that name", [&] { fs::create_directory(lock); }},
        {"a file only its owner may write, and not these copies",
         [&] {
             writeFile(lock, "");
             fs::permissions(lock, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         }},
    };
    // root writes anything: the copies run as an ordinary user, as a child would.
    auto asOrdinaryUser = [] {
        if (geteuid() != 0)
            return;
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
            _exit(77);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(lock);
        c.make();
        // ready carries the first copy's answer to the parent; release holds that copy, and with
        // it the lock, until the parent closes its end.
        int ready[2], release[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(release), 0);
        pid_t first = fork();
        if (first == 0) {
            // Only the parent's end may hold the release pipe open, or the wait below never ends.
            close(release[1]);
            close(ready[0]);
            asOrdinaryUser();
            const char got = SharedObject::lockDataDirectory() ? '1' : '0';
            (void)!write(ready[1], &got, 1);
            // Nothing is written to this pipe: read() returns when the last writing end is closed.
            char wait;
            (void)!read(release[0], &wait, 1);
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        char got = 0;
        ASSERT_EQ(read(ready[0], &got, 1), 1) << "the first copy ended early";
        close(ready[0]);
        EXPECT_EQ(got, '1') << "the first copy takes the folder";
        const int second = inChild([&] {
            asOrdinaryUser();
            return SharedObject::lockDataDirectory() ? 1 : 0;
        });
        if (second == 77)
            GTEST_SKIP() << "no unprivileged user to run the copies as";
        EXPECT_EQ(second, 0) << "a second copy is refused";
        close(release[1]);
        // Waits for the first copy to be gone, since its lock ends with it, before the third one
        // tries.
        waitpid(first, nullptr, 0);
        EXPECT_EQ(inChild([&] {
                      asOrdinaryUser();
                      return SharedObject::lockDataDirectory() ? 1 : 0;
                  }),
                  1)
            << "once the first has gone, the next copy starts";
    }
}

// A safety copy that fails for lack of space holds the store back only until space is freed: the next
// flush makes the copy, then writes.
TEST_F(SharedObjectTest, SavingResumesOnceTheSafetyCopyCanBeMade) {
    struct Reset {
        ~Reset() { SharedObject::failForTesting(SharedObject::Step::Write, 0); }
    } reset;
    auto so = SharedObject::getLocal("appData");
    so->data()["stars"] = 1;
    ASSERT_TRUE(so->flush());
    const std::string before = readFile(so->path());

    SharedObject::failForTesting(SharedObject::Step::Write, ENOSPC);
    testing::internal::CaptureStderr();
    // An empty path means that no copy was made. The store then owes one, and the flush below must
    // not replace the file while it does.
    EXPECT_TRUE(so->keepAside().empty());
    so->data()["stars"] = 2;
    EXPECT_FALSE(so->flush());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(readFile(so->path()), before);

    SharedObject::failForTesting(SharedObject::Step::Write, 0);
    so->data()["stars"] = 3;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(so->flush());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(json::parse(readFile(so->path()))["stars"], 3);
    // One copy, holding stars 1. The value 2 from the refused flush did not reach the disk, and
    // the later flush made the copy before it wrote 3.
    const auto kept = filesStartingWith(dir.path() / "data", "appData.json.kept-");
    ASSERT_EQ(kept.size(), 1u) << err;
    EXPECT_EQ(readFile(kept[0]), before) << "the copy holds what the file held before the write";
}

// Content the program does not read is repaired where it stands, as a bad value is: the rest of the
// store, the progress with it, stays.
TEST_F(SharedObjectTest, BytesThatAreNotUtf8AndDeepNestingOutsideTheProgressAreRepaired) {
    std::string deep;
    for (int i = 0; i < 100; ++i)
        deep += "{\"a\": ";
    // Each level takes six characters to open and one to close, so a chain of 64 levels needs
    // about 448; the size check further down uses the same 7 per level.
    deep += "1" + std::string(100, '}');
    struct Case {
        const char* what;
        std::string text;
        // Null where the exact result is left open; the comparison with the whole store is then
        // skipped.
        json expected;
        std::string named;
    };
    // The byte e9 is a Latin-1 letter and not valid UTF-8 by itself; U+FFFD, written as ef bf bd,
    // takes its place and the rest of the text stays.
    const std::vector<Case> cases = {
        {"a byte that is not UTF-8",
         "{\"gameProgress\": [[0, true, 3, 2]], \"note\": \"caf\xe9\", \"mathLocalization\": 2}",
         {{"gameProgress", {{0, true, 3, 2}}}, {"note", "caf\xef\xbf\xbd"}, {"mathLocalization", 2}},
         "not UTF-8"},
        {"a key nested 100 deep",
         "{\"gameProgress\": [[0, true, 3, 2]], \"extra\": " + deep + "}",
         {},
         "\"extra\""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const std::string name = "store" + std::to_string(i);
        fs::create_directories(storeFile(name).parent_path());
        writeFile(storeFile(name), c.text);

        testing::internal::CaptureStderr();
        auto so = SharedObject::getLocal(name);
        const std::string err = testing::internal::GetCapturedStderr();

        ASSERT_NE(so, nullptr);
        EXPECT_EQ(so->data()["gameProgress"], json::array({json::array({0, true, 3, 2})})) << err;
        if (!c.expected.is_null()) {
            EXPECT_EQ(so->data(), c.expected);
        }
        if (so->data().contains("extra")) {
            // Only the part past the limit goes; what is left is a chain the store can write.
            EXPECT_LE(so->data().dump().size(), 64u * 7) << so->data().dump();
        }
        EXPECT_TRUE(filesStartingWith(dir.path() / "data", name + ".json.corrupt-").empty()) << err;
        const auto kept = filesStartingWith(dir.path() / "data", name + ".json.kept-");
        ASSERT_EQ(kept.size(), 1u) << err;
        EXPECT_EQ(readFile(kept[0]), c.text) << "the original, byte for byte";
        EXPECT_NE(err.find(c.named), std::string::npos) << err;
        EXPECT_NE(err.find(kept[0].string()), std::string::npos) << err;
        // The repaired store is what is on disk now, and opens again without a word.
        SharedObject::clearCache();
        testing::internal::CaptureStderr();
        // Opened from disk again with an empty cache, the repaired store must equal the one in
        // memory and give no message: the repair is not repeated.
        EXPECT_EQ(SharedObject::getLocal(name)->data(), so->data());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

} // namespace

// "Already running" is said only when another process holds the lock. A lock file that is a link is never
// followed (nothing is made where it points) and keeps every copy out, as any lock that cannot be used;
// each fault of the lock or the folder says what is wrong, with the system's error.
TEST_F(SharedObjectTest, EachLockOrFolderFaultSaysWhatIsWrong) {
    const fs::path base = dir.path();
    const fs::path data = base / "data";
    const fs::path lock = data / "arithmetic-trainer.lock";
    const fs::path elsewhere = base / "elsewhere";
    fs::permissions(base, fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
    struct Case {
        const char* what;
        std::function<fs::path()> make; // the data folder to use
        std::vector<std::string> said;
        bool asOrdinaryUser = false;
    };
    int holder = -1;
    const std::vector<Case> cases = {
        {"another copy holds the lock",
         [&] {
             // A flock() lock belongs to the open file, so a child that opens the path anew is
             // refused while the parent keeps this descriptor.
             holder = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
             EXPECT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
             return data;
         },
         {"already running with this data folder (" + data.string() + ")"}},
        {"a link to a folder that exists",
         [&] {
             fs::create_directories(elsewhere);
             // The link's target does not exist. An open that followed it with O_CREAT would make
             // the file, which the last check of the loop looks for.
             fs::create_symlink(elsewhere / "lock", lock);
             return data;
         },
         {"the lock file " + lock.string() + " is a symbolic link"}},
        {"a link into no folder",
         [&] {
             fs::create_symlink("/nonexistent/dir/lock", lock);
             return data;
         },
         {"the lock file " + lock.string() + " is a symbolic link"}},
        {"a link to itself",
         [&] {
             fs::create_symlink(lock, lock);
             return data;
         },
         {"the lock file " + lock.string() + " is a symbolic link"}},
        {"a FIFO",
         [&] {
             // Opening a FIFO for reading alone waits for a writer, so a plain blocking open would
             // hang here.
             EXPECT_EQ(mkfifo(lock.c_str(), 0600), 0);
             return data;
         },
         {"the lock file " + lock.string() + " is a FIFO, not a regular file"}},
        {"a socket",
         [&] {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", lock.c_str());
             // bind() creates the socket's file, which stays after the descriptor is closed.
             EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(fd);
             return data;
         },
         {"the lock file " + lock.string() + " is a socket, not a regular file"}},
        {"mode 000, another user's",
         [&] {
             writeFile(lock, "");
             // Root may open a file of mode 000, so this case runs as an ordinary user when the
             // test runs as root.
             fs::permissions(lock, fs::perms::none);
             return data;
         },
         {"the lock file " + lock.string() + " cannot be opened: Permission denied"},
         true},
        {"a file as the folder",
         [&] {
             writeFile(base / "file", "x");
             return base / "file";
         },
         {"the data folder " + (base / "file").string() + " cannot be used: it is not a folder"}},
        {"a folder path over 5,000 characters",
         [&] { return base / std::string(5000, 'd'); },
         {"cannot be used: File name too long"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A link is removed itself, not what it points to, so each case starts with an empty
        // folder. Its rights are then opened for the ordinary user.
        fs::remove_all(data);
        fs::remove_all(elsewhere);
        fs::create_directories(data);
        fs::permissions(data, fs::perms::all);
        const fs::path folder = c.make();
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        const int rc = inChild([&] {
            close(out[0]);
            if (c.asOrdinaryUser && geteuid() == 0) {
                const passwd* nobody = getpwnam("nobody");
                if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
                    return 77;
            }
            SharedObject::setDataDirectory(folder);
            std::string problem;
            const bool taken = SharedObject::lockDataDirectory(&problem);
            (void)!write(out[1], problem.data(), problem.size());
            return taken ? 1 : 0;
        });
        close(out[1]);
        std::string problem(8192, '\0');
        // The parent has closed its own writing end, so an empty message ends the read at once
        // instead of blocking it.
        problem.resize(std::max<ssize_t>(0, read(out[0], problem.data(), problem.size())));
        close(out[0]);
        // Releases the lock of the first case; -1 keeps the later ones from closing the descriptor
        // again.
        if (holder >= 0)
            ::close(holder), holder = -1;
        if (rc == 77)
            GTEST_SKIP() << "no unprivileged user to try a lock of another user with";
        EXPECT_EQ(rc, 0) << "the copy stays out";
        for (const std::string& line : c.said)
            EXPECT_NE(problem.find(line), std::string::npos) << problem;
        // Only the first case has another process holding the lock, so the others must not claim
        // that a copy is running.
        if (&c != &cases.front()) {
            EXPECT_EQ(problem.find("already running"), std::string::npos) << problem;
        }
        EXPECT_FALSE(fs::exists(elsewhere / "lock")) << "nothing is made where a link points";
    }
}

// Saves that failed are tried again, quietly while they fail for the same reason; at the end of the run
// every store whose data differs from its file is written, and only those.
TEST_F(SharedObjectTest, FailedSavesAreRetriedAndTheEndOfTheRunWritesWhatIsUnsaved) {
    struct Reset {
        ~Reset() { SharedObject::failForTesting(SharedObject::Step::Write, 0); }
    } reset;
    // Three stores in three states: a failed save, a change not flushed, and no change at all.
    auto failed = SharedObject::getLocal("failed");
    auto changed = SharedObject::getLocal("changed");
    auto untouched = SharedObject::getLocal("untouched");
    SharedObject::failForTesting(SharedObject::Step::Write, ENOSPC);
    failed->data()["stars"] = 1;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(failed->flush());
    EXPECT_TRUE(failed->retryPending());
    EXPECT_FALSE(SharedObject::retryFailedSaves());
    EXPECT_FALSE(SharedObject::retryFailedSaves());
    std::string err = testing::internal::GetCapturedStderr();
    // Three attempts have failed by now for the same reason, and only the first may print its
    // line.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line, not one per retry: " << err;

    SharedObject::failForTesting(SharedObject::Step::Write, 0);
    EXPECT_TRUE(SharedObject::retryFailedSaves());
    EXPECT_EQ(failed->saveError(), 0);
    EXPECT_EQ(json::parse(readFile(failed->path()))["stars"], 1);

    changed->data()["stars"] = 2; // never flushed by its owner
    // Only changed still differs from its file here, as failed was saved by the retry above.
    SharedObject::flushAll();
    EXPECT_EQ(json::parse(readFile(changed->path()))["stars"], 2);
    EXPECT_FALSE(fs::exists(untouched->path())) << "an unchanged store is not written";
}

// A backup that could not be written for lack of space is written by the retries, as a store would be,
// though the store itself is saved.
TEST_F(SharedObjectTest, ABackupThatFailedOnAFullDiskIsRetriedWithTheStore) {
    struct Reset {
        ~Reset() { SharedObject::failForTesting(SharedObject::Step::Write, 0); }
    } reset;
    auto so = SharedObject::getLocal("progress");
    const fs::path backup = storeFile("progress").string() + ".backup";
    so->data()["stars"] = 12;
    // The third argument limits the failure to the backup, so the store's own write succeeds and
    // flush() returns true while a retry stays pending.
    SharedObject::failForTesting(SharedObject::Step::Write, ENOSPC, "progress.json.backup");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(so->flush());
    EXPECT_TRUE(so->retryPending());
    EXPECT_FALSE(SharedObject::retryFailedSaves());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "said once: " << err;
    EXPECT_NE(err.find("its backup"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(backup));

    SharedObject::failForTesting(SharedObject::Step::Write, 0);
    EXPECT_TRUE(SharedObject::retryFailedSaves());
    EXPECT_FALSE(so->retryPending());
    EXPECT_EQ(readFile(backup), readFile(so->path()));
}
