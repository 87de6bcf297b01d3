/*
 * Puts a progress store and its backup into a chosen state, starts the game on them twice and
 * compares the stars, the messages and the files left behind with a table row. One save played at
 * the beginning supplies the text of the files, whole or altered. The second start gets no new
 * preparation, so it shows whether the first one's recovery reached the disk. Open and write
 * failures are injected through static switches of SharedObject, which must be set and cleared
 * around the right start.
 */
#include "EngineFixture.h"

#include "platform/SharedObject.h"

#include <sys/stat.h>

#include <cerrno>

namespace enginetest {
namespace {

using StoreBackupTest = EngineTest;

// Damaged is text that no longer parses. RenamedKey, EmptyObject and BadCells still parse, so
// there the loss lies in single keys or values and the store itself is not set aside.
enum class StoreFile { Good, Missing, Damaged, RenamedKey, EmptyObject, BadCells };
// Unreadable and Link both lead to a good save that must not be used: one fails on opening, the
// other is reached only through a symbolic link.
enum class BackupFile { Good, Absent, Damaged, Unreadable, Link };

// One start of the program: the stores are read, the topic with 12 stars is chosen, the window closes.
struct Start {
    int levelStars = 0; // the stars of the topic's levels, as its screen shows them
    int total = 0;      // the topic's star total
    std::string err;
};

// The stars a store holds in the topic that has them.
int storedStars(const json& store) {
    int stars = 0;
    // A const json must not be indexed with a key it lacks, so this check has to come first. It
    // also lets a store without the topic count as 0 stars.
    if (!store.contains("gameProgress1"))
        return 0;
    for (const auto& range : store["gameProgress1"])
        for (const auto& type : range)
            for (const auto& record : type)
                stars += record[2].get<int>();
    return stars;
}

// Each layout of a store and its backup, started twice: the second start reads what the first wrote. A
// child keeps every star of the last good save, a backup is replaced only by content the game accepted,
// and one line tells what happened to each file.
TEST_F(StoreBackupTest, EachLayoutOfStoreAndBackupKeepsTheLastGoodSaveOverTwoStarts) {
    // The switches are static and would outlive this test. The destructor clears them even when a
    // failed assertion or an exception ends it early.
    struct Reset {
        ~Reset() {
            platform::SharedObject::failForTesting(platform::SharedObject::Step::Open, 0);
            platform::SharedObject::failForTesting(platform::SharedObject::Step::Write, 0);
        }
    } reset;
    // The defaults describe a row where nothing is set aside, the backup ends with its 12 stars
    // and the second start is silent, so a row names only what differs.
    struct Row {
        const char* what;
        StoreFile store;
        BackupFile backup;
        int stars;                                     // at both starts
        std::vector<std::string> said = {};            // on the first start
        std::vector<std::string> notSaid = {};         // on the first start
        int storeAside = 0, backupAside = 0, kept = 0; // .corrupt- of each, .kept- of the store
        int backupStars = 12;                          // what the backup holds after both starts
        bool fullDiskAtFirstStart = false;             // every write of the first start fails
        std::vector<std::string> saidAgain = {};       // on the second start; none: nothing at all
    };
    const std::string backupName = kProgressFile + ".backup";
    // In the last row the damaged store is set aside but its replacement cannot be written. The
    // second start therefore finds no store and goes to the backup again, which is why it reports
    // a missing store and the count set aside stays at 1.
    const std::vector<Row> rows = {
        {.what = "store missing, backup good",
         .store = StoreFile::Missing,
         .backup = BackupFile::Good,
         .stars = 12,
         .said = {"is missing; started it from its backup"}},
        {.what = "store damaged, backup good",
         .store = StoreFile::Damaged,
         .backup = BackupFile::Good,
         .stars = 12,
         .said = {"started the store from its backup"},
         .storeAside = 1},
        {.what = "store damaged, backup damaged",
         .store = StoreFile::Damaged,
         .backup = BackupFile::Damaged,
         .stars = 0,
         .said = {"started the store empty; its backup",
                  "kept it as \"" + (data / backupName).string() + ".corrupt-"},
         .storeAside = 1,
         .backupAside = 1,
         .backupStars = 0},
        {.what = "store damaged, backup unreadable",
         .store = StoreFile::Damaged,
         .backup = BackupFile::Unreadable,
         .stars = 0,
         .said = {"started the store empty; its backup", "cannot be read (Permission denied)",
                  "not written over during this run"},
         .storeAside = 1},
        {.what = "store damaged, backup a link",
         .store = StoreFile::Damaged,
         .backup = BackupFile::Link,
         .stars = 0,
         .said = {"is a symbolic link, which is not followed", "not written over during this run"},
         .storeAside = 1},
        {.what = "store damaged, no backup",
         .store = StoreFile::Damaged,
         .backup = BackupFile::Absent,
         .stars = 0,
         .said = {"started the store empty; it has no backup"},
         .storeAside = 1,
         .backupStars = 0},
        {.what = "a key renamed, backup good",
         .store = StoreFile::RenamedKey,
         .backup = BackupFile::Good,
         .stars = 12,
         .said = {"\"gameProgress1\" is missing; taken from its backup"}},
        {.what = "{}, backup good",
         .store = StoreFile::EmptyObject,
         .backup = BackupFile::Good,
         .stars = 12,
         .said = {"\"gameProgress1\" is missing; taken from its backup",
                  "\"totalNumberOfStars1\" is missing; taken from its backup"}},
        {.what = "star cells of 7, backup good",
         .store = StoreFile::BadCells,
         .backup = BackupFile::Good,
         .stars = 12,
         .said = {"bad values taken from its backup: gameProgress1["},
         .notSaid = {"reset to their defaults"},
         .kept = 1},
        {.what = "both good",
         .store = StoreFile::Good,
         .backup = BackupFile::Good,
         .stars = 12,
         .notSaid = {"store"}},
        {.what = "store damaged, backup good, the disk full until the end of the first start",
         .store = StoreFile::Damaged,
         .backup = BackupFile::Good,
         .stars = 12,
         .said = {"started the store from its backup", "not saved", "not saved at the end of the run"},
         .storeAside = 1,
         .fullDiskAtFirstStart = true,
         .saidAgain = {"is missing; started it from its backup"}},
    };

    // The last good save: 12 stars in one topic.
    start();
    choose(1);
    // Four levels completed three times each are expected to give 4 x 3 = 12 stars.
    for (int level : {0, 1, 2, 3})
        for (int i = 0; i < 3; ++i)
            engine->levelCompleted(level);
    // The progress must be on disk before its text is read below.
    platform::SharedObject::flushAll();
    engine.reset();
    const std::string saved = readText(data / kProgressFile);
    ASSERT_EQ(storedStars(json::parse(saved)), 12);
    // The link row needs this file after the data directory has been removed, so it is kept
    // outside that directory.
    const fs::path elsewhere = root / "elsewhere.json";
    std::ofstream(elsewhere) << saved;

    const fs::path file = data / kProgressFile, backup = data / backupName;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The engine goes first, then the cached stores, then the files, so that the next start
        // reads this row's files and not objects left from the row before.
        engine.reset();
        platform::SharedObject::clearCache();
        fs::remove_all(data);
        fs::create_directories(data);
        json bad = json::parse(saved);
        switch (row.store) {
        case StoreFile::Good:
            writeStore(kProgressFile, saved);
            break;
        case StoreFile::Missing:
            break;
        case StoreFile::Damaged:
            // The full progress is still in the text, but the trailing characters make it invalid
            // JSON.
            writeStore(kProgressFile, saved + "xyz");
            break;
        case StoreFile::RenamedKey: {
            std::string text = saved;
            // Both quoted names are 15 characters long, so only the key changes and the text still
            // parses. The stars stay in the file under a name the game does not look up.
            text.replace(text.find("\"gameProgress1\""), 15, "\"gameProgresr1\"");
            writeStore(kProgressFile, text);
            break;
        }
        case StoreFile::EmptyObject:
            writeStore(kProgressFile, "{}");
            break;
        // Only cells that hold stars are changed; a 0 stays as it was.
        case StoreFile::BadCells:
            for (auto& range : bad["gameProgress1"])
                for (auto& type : range)
                    for (auto& record : type)
                        if (record[2] != 0)
                            record[2] = 7;
            writeStore(kProgressFile, bad.dump());
            break;
        }
        switch (row.backup) {
        case BackupFile::Good:
        case BackupFile::Unreadable:
            writeStore(backupName, saved);
            break;
        case BackupFile::Absent:
            break;
        case BackupFile::Damaged:
            writeStore(backupName, saved + "xyz");
            break;
        case BackupFile::Link:
            // The target holds 12 stars, so the 0 expected in this row shows that the link was not
            // followed for reading.
            fs::create_symlink(elsewhere, backup);
            break;
        }
        if (row.backup == BackupFile::Unreadable)
            platform::SharedObject::failForTesting(platform::SharedObject::Step::Open, EACCES, backupName);

        std::vector<Start> starts;
        for (int n = 0; n < 2; ++n) {
            const bool fullDisk = n == 0 && row.fullDiskAtFirstStart;
            // Set before the start, so that writes made while recovering fail as well as those at
            // the end.
            if (fullDisk)
                platform::SharedObject::failForTesting(platform::SharedObject::Step::Write, ENOSPC);
            // Capturing spans loading and the final flush, because a row may expect messages from
            // both.
            testing::internal::CaptureStderr();
            start();
            choose(1);
            Start s;
            // Levels and total are stored under separate keys, so they are added up and compared
            // separately; a partial recovery could make them disagree.
            for (int level = 0; level < 15; ++level)
                s.levelStars += engine->getLevelNumberOfStars(level);
            s.total = engine->getTotalNumberOfStars();
            platform::SharedObject::flushAll(); // the window closes
            s.err = testing::internal::GetCapturedStderr();
            // Cleared only after the flush, so the save at the end of the run fails too, while the
            // second start can write.
            if (fullDisk)
                platform::SharedObject::failForTesting(platform::SharedObject::Step::Write, 0);
            starts.push_back(s);
            // Set again so that the second start meets the same unreadable backup.
            if (row.backup == BackupFile::Unreadable)
                platform::SharedObject::failForTesting(platform::SharedObject::Step::Open, EACCES,
                                                       backupName);
        }
        // The last pass has set the failure once more, so it is cleared before the files are
        // checked and the next row is prepared.
        platform::SharedObject::failForTesting(platform::SharedObject::Step::Open, 0);

        for (int n = 0; n < 2; ++n) {
            SCOPED_TRACE(n == 0 ? "first start" : "second start");
            EXPECT_EQ(starts[n].levelStars, row.stars) << starts[n].err;
            EXPECT_EQ(starts[n].total, row.stars) << starts[n].err;
        }
        for (const std::string& line : row.said)
            EXPECT_NE(starts[0].err.find(line), std::string::npos) << line << " not in: " << starts[0].err;
        // With both files good, the word "store" must not appear at all in the first start's
        // messages.
        for (const std::string& line : row.notSaid)
            EXPECT_EQ(starts[0].err.find(line), std::string::npos) << line << " in: " << starts[0].err;
        // The second start reads a whole store quietly, but says again of a backup it may not write.
        std::vector<std::string> saidAgain = row.saidAgain;
        if (row.backup == BackupFile::Unreadable || row.backup == BackupFile::Link)
            saidAgain.push_back("not written over during this run");
        for (const std::string& line : saidAgain)
            EXPECT_NE(starts[1].err.find(line), std::string::npos) << line << " not in: " << starts[1].err;
        // With no expected line, even an unrelated message fails the row: a recovery must not be
        // reported twice.
        if (saidAgain.empty()) {
            EXPECT_EQ(starts[1].err, "");
        }

        // Read from disk, so stars that were recovered only in memory would not pass.
        EXPECT_EQ(storedStars(stored(kProgressFile)), row.stars);
        EXPECT_EQ(filesStartingWith(kProgressFile + ".corrupt-").size(),
                  static_cast<std::size_t>(row.storeAside));
        const auto backupAside = filesStartingWith(backupName + ".corrupt-");
        EXPECT_EQ(backupAside.size(), static_cast<std::size_t>(row.backupAside));
        EXPECT_EQ(filesStartingWith(kProgressFile + ".kept-").size(), static_cast<std::size_t>(row.kept));
        // Holds for the row with failing writes too: an unfinished save leaves no temporary file
        // behind.
        EXPECT_TRUE(filesStartingWith(kProgressFile + ".tmp-").empty());
        EXPECT_TRUE(filesStartingWith(backupName + ".tmp-").empty());
        // Reading the backup by name would follow the link and count the target's stars, so the
        // link and its target are checked separately.
        if (row.backup == BackupFile::Link) {
            EXPECT_TRUE(fs::is_symlink(backup)) << "the link is left as it is";
            EXPECT_EQ(readText(elsewhere), saved) << "nothing is written where it points";
        } else {
            EXPECT_FALSE(fs::is_symlink(backup));
            EXPECT_EQ(storedStars(stored(backupName)), row.backupStars);
        }
        if (row.backup == BackupFile::Unreadable) {
            EXPECT_EQ(readText(backup), saved) << "an unreadable backup is never written over";
        }
        // A failed EXPECT above does not stop the test, so the size is checked again before the
        // first element is used.
        if (backupAside.size() == 1) {
            EXPECT_EQ(readText(backupAside[0]), saved + "xyz") << "set aside byte for byte";
        }
    }
}

} // namespace
} // namespace enginetest
