/*
 * These tests put a broken progress or settings file into the data folder, start the engine on it
 * and check what it salvaged. Control runs the same way through them: a file is written straight
 * to disk, start() drops the cached stores and reads the folder again, and the result is judged
 * from stderr, from the .corrupt- and .kept- files beside the store, and from the store's new
 * contents. Table rows share one folder and one engine pointer, so each row clears the folder
 * before it writes its own file. A store that cannot be parsed is expected to be moved aside
 * whole, while one that parses but holds bad values is copied aside and mended in place.
 */
#include "EngineFixture.h"

#include "platform/SharedObject.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace enginetest {
namespace {

using DamagedStoreTest = EngineTest;

TEST_F(DamagedStoreTest, UnparseableFileIsRenamedAsideAndTheStoreStartsFresh) {
    // The same bytes go into either file in turn. The other file is absent in that pass, so the
    // start must also create it, and the checks on both stores hold whichever one was damaged.
    for (const std::string& file : {kProgressFile, kSettingsFile}) {
        SCOPED_TRACE(file);
        // Leftovers of the previous pass have to go, or its .corrupt- file and its finished stores
        // would blur the counts below.
        for (const auto& e : fs::directory_iterator(data))
            fs::remove(e.path());
        const std::string garbage = "{\"gameProgress\": [[[";
        writeStore(file, garbage);
        testing::internal::CaptureStderr();
        start();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(file), std::string::npos) << err;

        const auto aside = filesStartingWith(file + ".corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readText(aside[0]), garbage);
        // writeStore writes the file in place and so raises no move event. The single count is
        // therefore the engine's own rewrite, and reading it also drains the events for the next
        // pass.
        EXPECT_EQ(flushes()[file], 1);
        EXPECT_EQ(changes(json{{"gameProgress", freshGrid(32)}, {"totalNumberOfStars", zeroTotals()}},
                          stored(kProgressFile)),
                  "[]");
        EXPECT_EQ(stored(kSettingsFile)["selectedApp"], 1);
    }
}

// Merges at the top level only: a key in more replaces the whole value of that key in base. base
// is taken by value, so the caller's object keeps its contents.
json with(json base, const json& more) {
    base.update(more);
    return base;
}

// The indexes run range, type, level, as in the stored grid. The other records stay as a first
// start builds them, so a rebuilt grid can be compared with a plain freshGrid(32).
json gridWith(int range, int type, int level, const json& record) {
    json g = freshGrid(32);
    g[range][type][level] = record;
    return g;
}

TEST_F(DamagedStoreTest, OnlyTheBadPartOfAKeyIsRebuiltAfterTheFileIsKeptAside) {
    // The grid and the totals agree here: two stars on level 0 of range 0 and type 0, and a total
    // of 2 in cell [0][0].
    json starredGrid = gridWith(0, 0, 0, level(0, true, 2, 0));
    json totalsWithStars = zeroTotals();
    totalsWithStars[0][0] = 2;
    // Erasing index 5 of six leaves ranges 0 to 4, which is why the message is expected to name
    // gameProgress9[5].
    json fiveRanges = freshGrid(32);
    fiveRanges.erase(5);
    // The short totals in the table have one good row. That row must survive and the five missing
    // ones start at zero.
    json firstRowKept = zeroTotals();
    firstRowKept[0] = json::array({1, 2, 3, 4});

    // One damaged file with its expected repair. The expected store is contents overlaid with
    // rebuilt, so a key that is left out of rebuilt must come through unchanged.
    struct Case {
        const char* what;
        std::string file;
        json contents;
        int suffix;                     // chosen after the start; 0 for none
        json rebuilt;                   // the damaged keys and what they become
        std::vector<std::string> named; // on stderr
    };
    // The unsuffixed keys are sound, so in the rows built on this the damage lies in the suffixed
    // keys alone.
    const json goodProgress = {{"gameProgress", starredGrid}, {"totalNumberOfStars", totalsWithStars}};
    // Suffix 9 mixes good and bad: range 7 and the short grid are replaced, while type 2 and the
    // totals must stay. The junk total of suffix 5 has to survive as it is, because that suffix is
    // not chosen in this row.
    const json bundle = with(goodProgress, {{"gameProgress9", fiveRanges},
                                            {"gameTaskRange9", 7},
                                            {"gameTaskType9", 2},
                                            {"totalNumberOfStars9", totalsWithStars},
                                            {"totalNumberOfStars5", "junk"},
                                            {"gameProgress3", starredGrid}});
    // Damage is judged value by value. In the settings row, for example, 2.5, a quoted number, a 1
    // for a flag and a null fall back to defaults, but decimalLocalization 1 and
    // firstDezuzazCompleted true are valid and are kept.
    const std::vector<Case> cases = {
        {"grid with 5 ranges, range 7",
         kProgressFile,
         bundle,
         9,
         {{"gameProgress9", freshGrid(32)}, {"gameTaskRange9", 0}},
         {"gameProgress9[5]", "\"gameTaskRange9\""}},
        {"type out of 0-3",
         kProgressFile,
         with(goodProgress, {{"gameTaskType4", 4}, {"gameTaskRange4", 1}}),
         4,
         {{"gameTaskType4", 0}},
         {"\"gameTaskType4\""}},
        {"unsuffixed grid with a number for a flag",
         kProgressFile,
         {{"gameProgress", gridWith(3, 2, 5, json::array({0, 1, 0, 0}))},
          {"totalNumberOfStars", totalsWithStars}},
         0,
         {{"gameProgress", freshGrid(32)}},
         {"gameProgress[3][2][5]"}},
        {"totals of the wrong length",
         kProgressFile,
         {{"gameProgress", starredGrid}, {"totalNumberOfStars", json::array({json::array({1, 2, 3, 4})})}},
         0,
         {{"totalNumberOfStars", firstRowKept}},
         {"totalNumberOfStars[1]", "totalNumberOfStars[5]"}},
        {"settings of the wrong types",
         kSettingsFile,
         {{"selectedApp", 2.5},
          {"mathLocalization", "1"},
          {"decimalLocalization", 1},
          {"firstBirdLaunched", 1},
          {"firstDezuzazCompleted", true},
          {"firstTrickShotCompleted", nullptr}},
         0,
         {{"selectedApp", 1},
          {"mathLocalization", 2},
          {"firstBirdLaunched", false},
          {"firstTrickShotCompleted", false}},
         {"\"selectedApp\"", "\"mathLocalization\"", "\"firstBirdLaunched\"", "\"firstTrickShotCompleted\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(data))
            fs::remove(e.path());
        // The undamaged store is missing from the folder and gets created by the start. It must
        // not gain a .kept- copy, which the last check of the loop body looks for.
        const std::string other = c.file == kProgressFile ? kSettingsFile : kProgressFile;
        // Kept as text because the copy is compared byte for byte, not as parsed JSON.
        const std::string original = c.contents.dump();
        writeStore(c.file, original);
        testing::internal::CaptureStderr();
        start();
        // Suffixed keys come into use with the choice, so it falls inside the stderr capture. The
        // single .kept- copy and the single flush checked below cover the start and the choice
        // together.
        if (c.suffix != 0)
            choose(c.suffix);
        const std::string err = testing::internal::GetCapturedStderr();

        const auto kept = filesStartingWith(c.file + ".kept-");
        ASSERT_EQ(kept.size(), 1u) << err;
        EXPECT_EQ(readText(kept[0]), original) << "the file as found";
        EXPECT_EQ(flushes()[c.file], 1);
        // Worked example: for the row with type 4, gameTaskType4 becomes 0 while gameTaskRange4
        // stays 1, since only the former is listed as rebuilt.
        json expected = c.contents;
        for (const auto& [key, value] : c.rebuilt.items())
            expected[key] = value;
        for (const std::string& name : c.named)
            EXPECT_NE(err.find(name), std::string::npos) << name << " not named in: " << err;
        const json now = stored(c.file);
        // In the row for suffix 4 the choice also adds a grid and totals that the file never had.
        // A comparison of whole stores would report those additions, so just the expected keys are
        // compared.
        if (c.file == kProgressFile && c.suffix != 0) {
            // The choice writes what it lacked; the damaged keys were checked above.
            for (const auto& [key, value] : expected.items())
                EXPECT_EQ(changes(value, now[key]), "[]") << key;
        } else {
            EXPECT_EQ(changes(expected, now), "[]");
        }
        EXPECT_TRUE(filesStartingWith(other + ".kept-").empty());
    }
    // A malformed total counts as nothing when the selection screen sums a suffix.
    writeStore(kProgressFile, bundle.dump());
    // No suffix is chosen after this start, so the junk total is still in the store when it is
    // summed. The capture opens afterwards, which ties the message to the sum itself.
    start();
    testing::internal::CaptureStderr();
    EXPECT_EQ(engine->getTotalNumberOfStarsBundle(5), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("totalNumberOfStars5"), std::string::npos);
    // The short grid and the bad range of suffix 9 do not matter here, since its totals are sound
    // and hold the one entry of 2.
    EXPECT_EQ(engine->getTotalNumberOfStarsBundle(9), 2);
    EXPECT_EQ(engine->getTotalNumberOfStarsBundle(0), 2);
}

// A store file as a tester might leave it, and what one start of the program makes of it.
enum class Outcome {
    Kept,        // read as it is: nothing written, nothing kept aside
    Repaired,    // the file as found is kept aside once; only the bad part takes its default
    SetAside,    // the whole file is moved aside; the store starts fresh
    LeftInPlace, // the file is left as it is and never written during the run
};

// An aggregate filled by position. Rows that are set aside stop after line, as they are compared
// with a fresh store; rows that inject a failure pass an empty json() just to reach seam.
struct StoreRow {
    const char* what;
    std::function<void(const fs::path&)> make; // puts the store file in place
    Outcome outcome;
    std::string line;                   // what stderr must say
    json expected = nullptr;            // Kept, Repaired: the store after the start
    std::function<void()> seam = [] {}; // an injected failure for the start
};

// Progress that must survive: stars in two ranges and the totals that go with them.
json starredProgress() {
    json g = freshGrid(32);
    g[0][0][0] = level(0, true, 3, 0);
    g[0][0][1] = level(0, true, 2, 0);
    // An open level without a star. It adds nothing to the total, and the test of the int limit
    // later wins its first star here.
    g[0][0][2] = level(0, true, 0, 0);
    g[2][1][0] = level(0, true, 1, 0);
    json t = zeroTotals();
    // 3 + 2 + 0 stars in range 0, type 0. The total is stored apart from the grid, so the two must
    // be kept in step by hand.
    t[0][0] = 5;
    t[2][1] = 1;
    return {{"gameProgress", g}, {"totalNumberOfStars", t}};
}

// Works on a copy, so one good store can serve many rows. The pointer has to name an existing
// cell, which is then overwritten.
json withCell(json store, const json::json_pointer& at, const json& value) {
    store[at] = value;
    return store;
}

// The contents are captured by value because the returned function runs long after the argument is
// gone. Binary mode and the string's own length carry NUL bytes and line ends through unchanged.
std::function<void(const fs::path&)> text(const std::string& contents) {
    return [contents](const fs::path& file) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
    };
}

// Puts both injected errors back to 0 when a row ends. As a destructor it also runs when a failed
// ASSERT leaves the test early, so no failure leaks into later tests.
struct SeamReset {
    ~SeamReset() {
        platform::SharedObject::failForTesting(platform::SharedObject::Step::Open, 0);
        platform::SharedObject::failForTesting(platform::SharedObject::Step::Write, 0);
    }
};

TEST_F(DamagedStoreTest, EachDamagedStoreCostsOnlyItsBadPartAndTheFileAsFoundIsKept) {
    using platform::SharedObject;
    const json good = starredProgress();
    const std::string goodText = good.dump();
    // Range 0, type 0, level 1, field 2. Field 2 is the star count in the order that level()
    // builds a record.
    const json::json_pointer level1Stars("/gameProgress/0/0/1/2");
    // A bad star count costs the whole record: the level loses its stars and is locked again. The
    // stored total stays 5, although the grid then sums to 3, because totals are not recomputed
    // from the grid.
    const json repairedLevel1 =
        withCell(good, json::json_pointer("/gameProgress/0/0/1"), level(0, false, 0, 0));
    json fiveRanges = good;
    // The removed range held no stars, so rebuilding it fresh gives back exactly the good store,
    // and good can serve as the expected result.
    fiveRanges["gameProgress"].erase(5);
    // Assembled as text, so the test never has to build or dump a value 100,000 levels deep. The
    // totals are left out on purpose.
    std::string deep = R"({"gameProgress":)" + good["gameProgress"].dump() + R"(,"deep":)";
    deep += std::string(100000, '[') + std::string(100000, ']') + "}";
    // What the store keeps of it: the progress, and the arrays down to the limit; the totals it never had
    // start at zero.
    json deepCut = good;
    deepCut["totalNumberOfStars"] = zeroTotals();
    deepCut["deep"] = json::array();
    // The root object is level 1 and the first empty array level 2. The loop wraps it 62 times,
    // for i from 2 to 63, which gives 63 arrays and 64 levels in total.
    for (int i = 2; i < 64; ++i)
        deepCut["deep"] = json::array({deepCut["deep"]});
    std::string big = goodText;
    // Spaces after the closing brace leave the JSON valid, so size is the sole reason to refuse
    // this file: 17 << 20 is 17,825,792 bytes.
    big.resize(17u << 20, ' ');

    // Star counts must be whole and from 0 to 3, whatever their JSON number type: 3.0 passes and
    // is not even rewritten, while 2.5, -5, 4 and 1e30 cost level 1 its record. A bad total costs
    // just its own cell, which becomes 0 even though the grid holds one star there.
    const std::vector<StoreRow> rows = {
        {"truncated", text(goodText.substr(0, goodText.size() / 2)), Outcome::SetAside, "is not valid JSON"},
        {"empty", text(""), Outcome::SetAside, "is not valid JSON"},
        {"binary", text(std::string("\x89PNG\r\n\x1a\n\0\0\xff", 12)), Outcome::SetAside,
         "is not valid JSON"},
        {"stars as the text \"3\"", text(withCell(good, level1Stars, "3").dump()), Outcome::Repaired,
         "gameProgress[0][0][1]", repairedLevel1},
        {"stars as 3.0", text(withCell(good, level1Stars, 3.0).dump()), Outcome::Kept, "",
         withCell(good, level1Stars, 3.0)},
        {"stars as 2.5", text(withCell(good, level1Stars, 2.5).dump()), Outcome::Repaired,
         "gameProgress[0][0][1]", repairedLevel1},
        {"stars as 1e30", text(withCell(good, level1Stars, 1e30).dump()), Outcome::Repaired,
         "gameProgress[0][0][1]", repairedLevel1},
        {"stars as -5", text(withCell(good, level1Stars, -5).dump()), Outcome::Repaired,
         "gameProgress[0][0][1]", repairedLevel1},
        {"stars as 4", text(withCell(good, level1Stars, 4).dump()), Outcome::Repaired,
         "gameProgress[0][0][1]", repairedLevel1},
        {"total as 1e30", text(withCell(good, json::json_pointer("/totalNumberOfStars/2/1"), 1e30).dump()),
         Outcome::Repaired, "totalNumberOfStars[2][1]",
         withCell(good, json::json_pointer("/totalNumberOfStars/2/1"), 0)},
        {"one range missing", text(fiveRanges.dump()), Outcome::Repaired, "gameProgress[5]", good},
        {"nested 100,000 deep under a key of its own", text(deep), Outcome::Repaired,
         "content nested more than 64 levels deep under \"deep\" dropped", deepCut},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, Outcome::SetAside, "is a folder"},
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, Outcome::SetAside,
         "is a FIFO"},
        {"a socket",
         [](const fs::path& f) {
             sockaddr_un addr{};
             addr.sun_family = AF_UNIX;
             // sun_path is a fixed array, and the strict comparison leaves room for the
             // terminating NUL that strcpy adds.
             ASSERT_LT(f.string().size(), sizeof addr.sun_path);
             std::strcpy(addr.sun_path, f.c_str());
             int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
             // bind created the socket's file, and closing the descriptor does not remove it, so
             // the path stays behind for the engine to find.
             close(fd);
         },
         Outcome::SetAside, "is not a regular file"},
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         Outcome::SetAside, "is a device"},
        {"17 MB", text(big), Outcome::SetAside, "more than a store may hold"},
        {"unreadable", text(goodText), Outcome::LeftInPlace, "cannot be read: Permission denied", json(),
         [] { SharedObject::failForTesting(SharedObject::Step::Open, EACCES); }},
        {"full disk during the safety copy", text(withCell(good, level1Stars, "3").dump()),
         Outcome::LeftInPlace, "progress will not be saved until space is freed", json(),
         [] { SharedObject::failForTesting(SharedObject::Step::Write, ENOSPC); }},
    };
    const json fresh = {{"gameProgress", freshGrid(32)}, {"totalNumberOfStars", zeroTotals()}};
    const fs::path file = data / kProgressFile;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Declared before the seam is set and destroyed at the end of the row, so an injected
        // failure is not cleared until the level has been completed below.
        SeamReset seamReset;
        engine.reset();
        // Deleting the folder also ends the fixture's inotify watch on it, so these rows judge by
        // file contents and never call flushes().
        fs::remove_all(data);
        fs::create_directories(data);
        writeStore(kSettingsFile, "{}"); // settings are not under test here
        row.make(file);
        // symlink_status does not follow links. Reading through the link to /dev/zero would never
        // end and opening the FIFO would block, so for such entries before stays empty.
        const std::string before = fs::is_regular_file(fs::symlink_status(file)) ? readText(file) : "";

        row.seam();
        testing::internal::CaptureStderr();
        start();
        const std::string err = testing::internal::GetCapturedStderr();
        // The row that is kept has an empty line, which find() locates at position 0, so for that
        // row this check passes whatever stderr holds.
        EXPECT_NE(err.find(row.line), std::string::npos) << "stderr: " << err;

        const auto corrupt = filesStartingWith(kProgressFile + ".corrupt-");
        const auto kept = filesStartingWith(kProgressFile + ".kept-");
        switch (row.outcome) {
        case Outcome::Kept:
            EXPECT_TRUE(corrupt.empty() && kept.empty());
            EXPECT_EQ(readText(file), before) << "not rewritten";
            EXPECT_EQ(engine->getLevelNumberOfStars(1), 3) << "3.0 is read as 3";
            break;
        case Outcome::Repaired:
            EXPECT_TRUE(corrupt.empty());
            ASSERT_EQ(kept.size(), 1u) << err;
            EXPECT_EQ(readText(kept[0]), before) << "the file as found";
            EXPECT_EQ(changes(row.expected, stored(kProgressFile)), "[]");
            break;
        case Outcome::SetAside: {
            EXPECT_TRUE(kept.empty());
            ASSERT_EQ(corrupt.size(), 1u) << err;
            EXPECT_NE(err.find(corrupt[0].string()), std::string::npos) << err;
            // Nothing can be compared for folders, devices and the like, nor for the empty file;
            // for those the moved entry itself, counted above, is the evidence.
            if (!before.empty()) {
                EXPECT_EQ(readText(corrupt[0]), before) << "kept byte for byte";
            }
            EXPECT_EQ(changes(fresh, stored(kProgressFile)), "[]");
            break;
        }
        case Outcome::LeftInPlace:
            EXPECT_TRUE(corrupt.empty() && kept.empty());
            break;
        }
        // Play goes on; in place, the file stays as it was found even after a level is won.
        engine->levelCompleted(0);
        if (row.outcome == Outcome::LeftInPlace) {
            // The denied open is injected rather than set as a file permission, so the test can
            // still read the file itself.
            EXPECT_EQ(readText(file), before);
            EXPECT_TRUE(filesStartingWith(kProgressFile + ".tmp-").empty());
        }
    }
}

// One stray byte makes the whole file unreadable: it is set aside as before, and the store starts from the
// backup of the last good save, so the child keeps every star that was saved.
TEST_F(DamagedStoreTest, AnUnreadableStoreStartsFromTheBackupOfTheLastGoodSave) {
    // Position 1 is right behind the opening brace, so the inserted member becomes the first of
    // the object. The string must start with that brace.
    const auto afterBrace = [](const std::string& what) {
        return [what](std::string t) { return t.insert(1, what); };
    };
    enum class Backup { Good, Missing, Damaged };
    struct Row {
        const char* what;
        std::function<std::string(std::string)> damage;
        Backup backup = Backup::Good;
    };
    const auto garbageAfter = [](std::string t) { return t + "garbage"; };
    // Each damage breaks the syntax of the whole text rather than one value: 1e400 does not fit a
    // double, and a control character must be escaped inside a string. The NUL is built with a
    // count because a plain literal would end at it and be empty.
    const std::vector<Row> rows = {
        {"a raw 0x01 inside a key",
         [](std::string t) { return t.insert(t.find("gameProgress") + 4, "\x01"); }},
        {"garbage after the object", garbageAfter},
        {"a second object appended", [](std::string t) { return t + t; }},
        {"the number 1e400", afterBrace(R"("x":1e400,)")},
        {"a lone \\ud800", afterBrace(R"("x":"\ud800",)")},
        {"a NUL byte", afterBrace(std::string(1, '\0'))},
        {"garbage after the object, no backup", garbageAfter, Backup::Missing},
        {"garbage after the object, the backup damaged too", garbageAfter, Backup::Damaged},
    };
    const fs::path file = data / kProgressFile;
    const fs::path backup = data / (kProgressFile + ".backup");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        engine.reset();
        fs::remove_all(data);
        fs::create_directories(data);
        start();
        // Three wins give level 0 its three stars and one win gives level 1 a single star, so the
        // total to recover is 4.
        for (int level : {0, 0, 0, 1})
            engine->levelCompleted(level);
        ASSERT_EQ(readText(backup), readText(file)) << "the backup holds the last save";
        const std::string saved = readText(file);
        // The engine goes before the files are touched, so the old run is over when the damage is
        // done.
        engine.reset();
        if (row.backup == Backup::Missing)
            fs::remove(backup);
        // The backup suffers the same damage as the store, which leaves no readable copy and
        // forces an empty start.
        if (row.backup == Backup::Damaged)
            writeStore(kProgressFile + ".backup", row.damage(saved));
        const std::string damaged = row.damage(saved);
        writeStore(kProgressFile, damaged);

        testing::internal::CaptureStderr();
        start();
        const std::string err = testing::internal::GetCapturedStderr();
        const auto corrupt = filesStartingWith(kProgressFile + ".corrupt-");
        ASSERT_EQ(corrupt.size(), 1u) << err;
        EXPECT_EQ(readText(corrupt[0]), damaged) << "set aside byte for byte";
        if (row.backup == Backup::Good) {
            EXPECT_NE(err.find("from its backup " + backup.string()), std::string::npos) << err;
            EXPECT_EQ(engine->getLevelNumberOfStars(0), 3);
            EXPECT_EQ(engine->getLevelNumberOfStars(1), 1);
            EXPECT_EQ(engine->getTotalNumberOfStars(), 4);
            // Byte equality shows that recovery wrote the last save back, not just that it was
            // loaded into memory.
            EXPECT_EQ(readText(file), saved) << "the store is whole again on disk";
        } else {
            EXPECT_NE(err.find("started the store empty"), std::string::npos) << err;
            EXPECT_EQ(engine->getLevelNumberOfStars(0), 0);
        }
    }
}

TEST_F(DamagedStoreTest, ADoctoredTotalAtTheIntLimitStaysThere) {
    json store = starredProgress();
    // INT_MAX is still a valid int, so the start accepts it and the overflow can arise only when a
    // star is added.
    store["totalNumberOfStars"][0][0] = INT_MAX;
    writeStore(kProgressFile, store.dump());
    start();
    engine->levelCompleted(2);
    EXPECT_EQ(engine->getLevelNumberOfStars(2), 1);
    EXPECT_EQ(engine->getTotalNumberOfStars(), INT_MAX);
    EXPECT_EQ(stored(kProgressFile)["totalNumberOfStars"][0][0], INT_MAX);
    // The sum over the suffix must stop at the limit as well: cell [2][1] adds 1 to a total that
    // is already INT_MAX.
    EXPECT_EQ(engine->getTotalNumberOfStarsBundle(0), INT_MAX);
}

} // namespace
} // namespace enginetest
