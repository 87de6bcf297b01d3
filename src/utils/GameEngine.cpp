#include "utils/GameEngine.h"
#include "platform/Trace.h"

#include "app/AppSettings.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SharedObject.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"
#include "utils/IGameEngineHost.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <utility>
#include <vector>

using nlohmann::json;

namespace {

constexpr const char* kGameProgress = "gameProgress";
constexpr const char* kTotalNumberOfStars = "totalNumberOfStars";
constexpr const char* kGameTaskType = "gameTaskType";
constexpr const char* kGameTaskRange = "gameTaskRange";
constexpr std::size_t kRanges = 6;
constexpr std::size_t kTaskTypes = 4;
constexpr std::size_t kLevels = 15;

// The base name alone for suffix 0, else the base followed by the suffix in decimal.
std::string keyFor(const std::string& base, int suffix) {
    return suffix == 0 ? base : base + std::to_string(suffix);
}

// An int, or a number with no fractional part in int range (3.0 is 3): stores edited by hand or by other
// tools write whole numbers that way.
bool isInt(const json& v) {
    if (v.is_number_unsigned())
        return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
    if (v.is_number_integer()) {
        const std::int64_t i = v.get<std::int64_t>();
        return i >= INT_MIN && i <= INT_MAX;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        return std::isfinite(d) && d == std::trunc(d) && d >= INT_MIN && d <= INT_MAX;
    }
    return false;
}

int asInt(const json* v) {
    if (!v || !isInt(*v))
        return 0;
    return v->is_number_float() ? static_cast<int>(v->get<double>())
                                : static_cast<int>(v->get<std::int64_t>());
}

bool isArrayOf(const json& v, std::size_t n) {
    return v.is_array() && v.size() == n;
}

// A level holds 0 to 3 stars; any other count would show as no stars or spill past the level's stars.
bool isRecord(const json& r) {
    if (!isArrayOf(r, 4) || !isInt(r[GameEngine::TYPE]) || !r[GameEngine::UNLOCKED].is_boolean() ||
        !isInt(r[GameEngine::NUMBER_OF_STARS]) || !isInt(r[GameEngine::NUMBER_OF_STARS_TO_UNLOCK]))
        return false;
    const int stars = asInt(&r[GameEngine::NUMBER_OF_STARS]);
    return stars >= 0 && stars <= 3;
}

bool isTotals(const json& t) {
    if (!isArrayOf(t, kRanges))
        return false;
    return std::all_of(t.begin(), t.end(), [](const json& range) {
        return isArrayOf(range, kTaskTypes) && std::all_of(range.begin(), range.end(), isInt);
    });
}

// Element i of an array, or null: navigation that cannot run off the stored data.
json* element(json* v, int i) {
    if (!v || !v->is_array() || i < 0 || static_cast<std::size_t>(i) >= v->size())
        return nullptr;
    return &(*v)[static_cast<std::size_t>(i)];
}

json* find(json& object, const std::string& key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

enum class Found { Missing, Usable, Damaged };

// Whether `v` has the shape of `fresh`, `depth` levels of arrays deep, with every leaf one `good` accepts.
bool wholeGood(const json& v, const json& fresh, int depth, const std::function<bool(const json&)>& good) {
    if (depth == 0)
        return good(v);
    if (!v.is_array() || v.size() != fresh.size())
        return false;
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (!wholeGood(v[i], fresh[i], depth - 1, good))
            return false;
    }
    return true;
}

// The paths a repair changed, as key[range][type][level]: those reset to their defaults, and those taken
// from the backup.
struct Changes {
    std::vector<std::string> reset;
    std::vector<std::string> fromBackup;
    bool empty() const { return reset.empty() && fromBackup.empty(); }
};

// Brings `stored` to the shape of `fresh`, `depth` levels of arrays deep: an array keeps its good
// elements; a leaf that `good` refuses, a missing element or anything that is not the expected array takes
// its value from the backup's value at the same place when that is whole and good, else from `fresh`, and
// elements past its length are dropped.
void repairAgainst(json& stored, const json& fresh, const json* backup, int depth,
                   const std::function<bool(const json&)>& good, const std::string& path, Changes& changes) {
    const auto replace = [&](json& target) {
        if (backup && wholeGood(*backup, fresh, depth, good)) {
            target = *backup;
            changes.fromBackup.push_back(path);
        } else {
            target = fresh;
            changes.reset.push_back(path);
        }
    };
    if (depth == 0) {
        if (!good(stored))
            replace(stored);
        return;
    }
    if (!stored.is_array()) {
        replace(stored);
        return;
    }
    for (std::size_t i = fresh.size(); i < stored.size(); ++i)
        changes.reset.push_back(path + "[" + std::to_string(i) + "]");
    if (stored.size() > fresh.size())
        stored.erase(stored.begin() + static_cast<std::ptrdiff_t>(fresh.size()), stored.end());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        const json* inBackup = backup && backup->is_array() && i < backup->size() ? &(*backup)[i] : nullptr;
        if (i >= stored.size())
            stored.push_back(nullptr); // not an array, nor a good leaf: replaced below
        repairAgainst(stored[i], fresh[i], inBackup, depth - 1, good, path + "[" + std::to_string(i) + "]",
                      changes);
    }
}

// Whether `key` is `base` followed by a storage suffix, or `base` alone.
bool isKeyOf(const std::string& key, const std::string& base) {
    return key.rfind(base, 0) == 0 && std::all_of(key.begin() + static_cast<std::ptrdiff_t>(base.size()),
                                                  key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// One open store: the platform object, or values kept for this run only when the platform refused the
// name (the game goes on without saving).
struct GameEngine::Store {
    std::string name;
    std::shared_ptr<platform::SharedObject> so;
    GameEngine& engine;
    json unsaved = json::object();
    bool keptAside = false;
    // A value was taken from the backup: the store is written with it.
    bool restored = false;

    Store(std::string storeName, GameEngine& owner)
        : name(std::move(storeName)), so(platform::SharedObject::getLocal(name)), engine(owner) {
        if (!so)
            platform::warn() << "store " << name << " cannot be opened; changes are kept for this run only\n";
    }

    json& data() { return so ? so->data() : unsaved; }

    // The backup's value of `key`, as found when the store was opened; null when it has none.
    const json* backupValue(const std::string& key) const {
        const json* backup = so ? so->backup() : nullptr;
        if (!backup)
            return nullptr;
        auto it = backup->find(key);
        return it == backup->end() ? nullptr : &*it;
    }

    // The end of the checks at opening: what they changed is written, or else the content as read is
    // good and may replace the backup.
    void checked(bool written) {
        if (written || std::exchange(restored, false))
            flush();
        else if (so)
            so->accept();
    }

    // The platform reports a failed write on stderr; play goes on with the values in memory, and the
    // write is tried again until it succeeds.
    void flush() {
        if (so)
            so->flush();
        engine.watchSaves();
    }

    // A key of the wrong shape is reported, and at the first one the file is copied aside before the
    // rebuilt key is written over it, so nothing the player had is lost. When no copy can be made the
    // platform keeps the file from being written at all. A key missing or of the wrong shape that the
    // backup holds good is taken from there (and is then usable).
    Found check(const std::string& key, const std::function<bool(const json&)>& wellFormed) {
        json* v = find(data(), key);
        if (v && wellFormed(*v))
            return Found::Usable;
        const json* saved = backupValue(key);
        const bool fromBackup = saved && wellFormed(*saved);
        if (v) {
            platform::warn() << "store " << name << ": \"" << key << "\" does not have the expected shape; "
                             << (fromBackup ? "taken from its backup\n" : "it is rebuilt\n");
            keepFileAside();
        } else if (fromBackup) {
            platform::warn() << "store " << name << ": \"" << key << "\" is missing; taken from its backup\n";
        }
        if (fromBackup) {
            data()[key] = *saved;
            restored = true;
            return Found::Usable;
        }
        return v ? Found::Damaged : Found::Missing;
    }

    // A grid or totals key: only the records, ranges or totals that are bad take their defaults from
    // `fresh`, so one bad value costs one record and not the player's whole progress.
    // The bad parts that the backup holds good are taken from there, and said so.
    Found repair(const std::string& key, const json& fresh, int depth,
                 const std::function<bool(const json&)>& good) {
        json* v = find(data(), key);
        const json* saved = backupValue(key);
        if (!v) {
            if (!saved || !wholeGood(*saved, fresh, depth, good))
                return Found::Missing;
            platform::warn() << "store " << name << ": \"" << key << "\" is missing; taken from its backup\n";
            data()[key] = *saved;
            restored = true;
            return Found::Damaged;
        }
        json repaired = *v;
        Changes changes;
        repairAgainst(repaired, fresh, saved, depth, good, key, changes);
        if (changes.empty())
            return Found::Usable;
        for (const auto* paths : {&changes.reset, &changes.fromBackup}) {
            if (paths->empty())
                continue;
            auto line = platform::warn();
            line << "store " << name << ": bad values "
                 << (paths == &changes.reset ? "reset to their defaults:" : "taken from its backup:");
            for (const std::string& path : *paths)
                line << " " << path;
        }
        restored |= !changes.fromBackup.empty();
        keepFileAside();
        data()[key] = std::move(repaired);
        return Found::Damaged;
    }

    void keepFileAside() {
        if (so && !keptAside) {
            so->keepAside();
            keptAside = true;
        }
    }

    // The stored value replaces `value`; a missing or damaged key gets `value` written instead.
    void syncInt(const std::string& key, int& value, bool& written, int lo = INT_MIN, int hi = INT_MAX) {
        auto fits = [&](const json& v) { return isInt(v) && asInt(&v) >= lo && asInt(&v) <= hi; };
        if (check(key, fits) == Found::Usable) {
            value = asInt(find(data(), key));
        } else {
            data()[key] = value;
            written = true;
        }
    }

    void syncFlag(const std::string& key, bool& value, bool& written) {
        if (check(key, [](const json& v) { return v.is_boolean(); }) == Found::Usable) {
            value = data()[key].get<bool>();
        } else {
            data()[key] = value;
            written = true;
        }
    }
};

namespace {

// Level 0 open, levels 1-13 locked, the last level the locked star level with the threshold of now.
json freshGrid(const std::array<int, 6>& ranges, const std::array<int, 4>& types, int levels, int starLevel) {
    json grid = json::array();
    for ([[maybe_unused]] int r : ranges) {
        json range = json::array();
        for ([[maybe_unused]] int t : types) {
            json type = json::array();
            for (int k = 0; k < levels; ++k) {
                if (k == 0) {
                    type.push_back(json::array({GameEngine::LEVEL_TYPE_REGULAR, true, 0, 0}));
                } else if (k == starLevel) {
                    type.push_back(json::array({GameEngine::LEVEL_TYPE_BIGSTAR, false, 0,
                                                AppSettings::NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON}));
                } else {
                    type.push_back(json::array({GameEngine::LEVEL_TYPE_REGULAR, false, 0, 0}));
                }
            }
            range.push_back(std::move(type));
        }
        grid.push_back(std::move(range));
    }
    return grid;
}

json freshTotals(const std::array<int, 6>& ranges, const std::array<int, 4>& types) {
    json totals = json::array();
    for ([[maybe_unused]] int r : ranges)
        totals.push_back(json(std::vector<int>(types.size(), 0)));
    return totals;
}

} // namespace

GameEngine::GameEngine(IGameEngineHost& app) : mApp(&app) {
    initSharedObject();
    openSettingsStore();
}

GameEngine::~GameEngine() = default;

std::string GameEngine::storageKey(const std::string& base) const {
    return keyFor(base, AppSettings::GAME_STORAGE_SUFFIX);
}

void GameEngine::setSelectedApp(int selectedApp) {
    mMultiAppSO->data()["selectedApp"] = selectedApp;
    mMultiAppSO->flush();
}

int GameEngine::getSelectedApp() const {
    const json* v = find(mMultiAppSO->data(), "selectedApp");
    return v && isInt(*v) ? asInt(v) : 1;
}

void GameEngine::switchSharedObject() {
    if (mSharedObjectInitialized)
        mSO->flush();
    initSharedObject();
}

void GameEngine::initSharedObject() {
    mSO = std::make_unique<Store>(AppSettings::SHARED_OBJECT_NAME + AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX,
                                  *this);
    mSharedObjectInitialized = true;
    json& d = mSO->data();
    bool created = false;
    // Only the unsuffixed keys, whatever the storage suffix: they are the working grid until a topic is
    // chosen.
    const json grid = freshGrid(mTaskRanges, mTaskTypes, mTotalNumberOfButtons, mStarButtonIndex);
    switch (mSO->repair(kGameProgress, grid, 3, isRecord)) {
    case Found::Usable:
        break;
    case Found::Missing:
        d[kGameProgress] = grid;
        d[kTotalNumberOfStars] = freshTotals(mTaskRanges, mTaskTypes);
        created = true;
        break;
    case Found::Damaged:
        created = true;
        break;
    }
    mGameProgress = kGameProgress;
    created |= repairOrCreateTotals(kTotalNumberOfStars);
    mTotalNumberOfStars = kTotalNumberOfStars;
    // Every topic's keys, before anything writes the store or its backup: one the store lost, or holds
    // bad, while the backup holds it good comes back from the backup now.
    if (const json* backup = mSO->so ? mSO->so->backup() : nullptr) {
        const auto fitsIn = [](std::size_t n) {
            return
                [n](const json& v) { return isInt(v) && asInt(&v) >= 0 && asInt(&v) < static_cast<int>(n); };
        };
        for (const auto& [key, value] : backup->items()) {
            if (isKeyOf(key, kGameProgress))
                mSO->repair(key, grid, 3, isRecord);
            else if (isKeyOf(key, kTotalNumberOfStars))
                mSO->repair(key, freshTotals(mTaskRanges, mTaskTypes), 2, isInt);
            else if (isKeyOf(key, kGameTaskRange))
                mSO->check(key, fitsIn(kRanges));
            else if (isKeyOf(key, kGameTaskType))
                mSO->check(key, fitsIn(kTaskTypes));
        }
    }
    mSO->checked(created);
}

bool GameEngine::repairOrCreateTotals(const std::string& key) {
    const json totals = freshTotals(mTaskRanges, mTaskTypes);
    switch (mSO->repair(key, totals, 2, isInt)) {
    case Found::Usable:
        return false;
    case Found::Missing:
        mSO->data()[key] = totals;
        return true;
    case Found::Damaged:
        return true;
    }
    return false;
}

void GameEngine::inializeForBundle() {
    Store& so = *mSO;
    bool written = false;
    mGameTaskRange = AppSettings::USE_RANGE_1 ? 0 : AppSettings::USE_RANGE_2 ? 1 : 2;
    // A range or type past the grid is damage, not a choice: it would index outside the levels.
    so.syncInt(storageKey(kGameTaskRange), mGameTaskRange, written, 0, static_cast<int>(kRanges) - 1);
    mGameTaskType = 0;
    so.syncInt(storageKey(kGameTaskType), mGameTaskType, written, 0, static_cast<int>(kTaskTypes) - 1);
    if (AppSettings::GAME_STORAGE_SUFFIX != 0) {
        const std::string grid = storageKey(kGameProgress);
        switch (so.repair(grid, freshGrid(mTaskRanges, mTaskTypes, mTotalNumberOfButtons, mStarButtonIndex),
                          3, isRecord)) {
        case Found::Usable:
            mGameProgress = grid;
            break;
        case Found::Missing:
            resetGameProgress(false);
            written = true;
            break;
        case Found::Damaged:
            mGameProgress = grid;
            written = true;
            break;
        }
        const std::string totals = storageKey(kTotalNumberOfStars);
        written |= repairOrCreateTotals(totals);
        mTotalNumberOfStars = totals;
    }
    if (written || std::exchange(so.restored, false))
        so.flush();
}

void GameEngine::setGameTaskType(int taskType) {
    if (taskType < 0 || taskType >= static_cast<int>(kTaskTypes)) {
        platform::warn() << "GameEngine::setGameTaskType: " << taskType
                         << " is not a task type (0-3); ignored\n";
        return;
    }
    mGameTaskType = taskType;
    mSO->data()[storageKey(kGameTaskType)] = taskType;
    mSO->flush();
}

int GameEngine::getGameTaskType() const {
    return mGameTaskType;
}

void GameEngine::setGameTaskRange(int taskRange) {
    if (taskRange < 0 || taskRange >= static_cast<int>(kRanges)) {
        platform::warn() << "GameEngine::setGameTaskRange: " << taskRange
                         << " is not a range (0-5); ignored\n";
        return;
    }
    mGameTaskRange = taskRange;
    mSO->data()[storageKey(kGameTaskRange)] = taskRange;
    mSO->flush();
}

int GameEngine::getGameTaskRange() {
    return mGameTaskRange;
}

void GameEngine::openSettingsStore() {
    mMultiAppSO = std::make_unique<Store>("appConfig" + AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX, *this);
    Store& so = *mMultiAppSO;
    bool written = false;
    int selectedApp = 1; // read through getSelectedApp, not kept here
    so.syncInt("selectedApp", selectedApp, written);
    // The language defaults are written on a first start; afterwards the player's choice wins.
    so.syncInt("mathLocalization", mApp->mathLocalization(), written);
    so.syncInt("decimalLocalization", mApp->decimalLocalization(), written);
    so.syncFlag("firstBirdLaunched", mFirstBirdLaunched, written);
    so.syncFlag("firstDezuzazCompleted", mFirstDezuzazCompleted, written);
    so.syncFlag("firstTrickShotCompleted", mFirstTrickShotCompleted, written);
    so.checked(written);
}

void GameEngine::setMathLocalization(int localizationValue) {
    mApp->mathLocalization() = localizationValue;
    mMultiAppSO->data()["mathLocalization"] = localizationValue;
    mMultiAppSO->flush();
}

void GameEngine::setDecimalLocalization(int localizationValue) {
    mApp->decimalLocalization() = localizationValue;
    mMultiAppSO->data()["decimalLocalization"] = localizationValue;
    mMultiAppSO->flush();
}

void GameEngine::firstBirdLaunched() {
    mFirstBirdLaunched = true;
    mMultiAppSO->data()["firstBirdLaunched"] = true;
    mMultiAppSO->flush();
}

void GameEngine::firstDezuzazCompleted() {
    mFirstDezuzazCompleted = true;
    mMultiAppSO->data()["firstDezuzazCompleted"] = true;
    mMultiAppSO->flush();
}

void GameEngine::firstTrickShotCompleted() {
    mFirstTrickShotCompleted = true;
    mMultiAppSO->data()["firstTrickShotCompleted"] = true;
    mMultiAppSO->flush();
}

int GameEngine::saveError() const {
    for (const Store* store : {mSO.get(), mMultiAppSO.get()}) {
        if (store && store->so && store->so->saveError() != 0)
            return store->so->saveError();
    }
    return 0;
}

void GameEngine::retrySaves() {
    const int before = saveError();
    for (const Store* store : {mSO.get(), mMultiAppSO.get()}) {
        if (store && store->so && store->so->retryPending()) {
            platform::SharedObject::retryFailedSaves();
            break;
        }
    }
    watchSaves();
    if (saveError() != before)
        mApp->saveErrorChanged();
}

void GameEngine::watchSaves() {
    bool pending = false;
    for (const Store* store : {mSO.get(), mMultiAppSO.get()})
        pending |= store && store->so && store->so->retryPending();
    if (!pending) {
        if (mRetryTimer)
            mRetryTimer->stop();
        return;
    }
    // Timers run on the runtime's clock; without one (the stores alone, in a tool) only screens retry.
    if (!platform::Runtime::current())
        return;
    if (!mRetryTimer) {
        mRetryTimer = std::make_unique<platform::Timer>(SAVE_RETRY_DELAY_MS);
        mListeners.add(*mRetryTimer, platform::TimerEvent::TIMER, this, &GameEngine::onRetryTimer);
    }
    if (!mRetryTimer->running())
        mRetryTimer->start();
}

void GameEngine::onRetryTimer(platform::Event&) {
    retrySaves();
}

bool GameEngine::hasGameProgress() const {
    json* grid = find(mSO->data(), mGameProgress);
    for (int r : mTaskRanges) {
        for (int t : mTaskTypes) {
            json* level0 = element(element(element(grid, r), t), 0);
            if (asInt(element(level0, NUMBER_OF_STARS)) > 0)
                return true;
        }
    }
    return false;
}

void GameEngine::generateRandomGameProgress() {
    json* total = currentTotal();
    if (total)
        *total = 0;
    for (int k = 0; k < mTotalNumberOfButtons; ++k) {
        json* rec = levelRecord(k, "generateRandomGameProgress");
        if (!element(rec, NUMBER_OF_STARS))
            continue;
        (*rec)[UNLOCKED] = true;
        if (k == mStarButtonIndex) {
            // The star level's star stays out of the total.
            (*rec)[NUMBER_OF_STARS] = 1;
            continue;
        }
        int stars = 3;
        if (k >= 3 && k <= 8) {
            stars = static_cast<int>(2 * platform::Random::next() + 2);
        } else if (k >= 9) {
            stars = static_cast<int>(3 * platform::Random::next() + 1);
        }
        (*rec)[NUMBER_OF_STARS] = stars;
        if (total)
            *total = asInt(total) + stars;
    }
}

void GameEngine::resetGameProgress(bool flush) {
    const std::string grid = storageKey(kGameProgress);
    mSO->data()[grid] = freshGrid(mTaskRanges, mTaskTypes, mTotalNumberOfButtons, mStarButtonIndex);
    mGameProgress = grid;
    resetTotalNumberOfStars();
    if (flush)
        mSO->flush();
}

void GameEngine::resetTotalNumberOfStars() {
    const std::string totals = storageKey(kTotalNumberOfStars);
    mSO->data()[totals] = freshTotals(mTaskRanges, mTaskTypes);
    mTotalNumberOfStars = totals;
}

json* GameEngine::levelRecord(int level, const char* operation) const {
    if (level < 0 || level >= mTotalNumberOfButtons) {
        platform::warn() << "GameEngine::" << operation << ": " << level << " is not a level (0-"
                         << mTotalNumberOfButtons - 1 << "); ignored\n";
        return nullptr;
    }
    json* grid = find(mSO->data(), mGameProgress);
    return element(element(element(grid, mGameTaskRange), mGameTaskType), level);
}

json* GameEngine::currentTotal() const {
    json* totals = find(mSO->data(), mTotalNumberOfStars);
    return element(element(totals, mGameTaskRange), mGameTaskType);
}

void GameEngine::levelCompleted(int level) {
    json* rec = levelRecord(level, "levelCompleted");
    if (!rec)
        return;
    json* type = element(rec, TYPE);
    json* stars = element(rec, NUMBER_OF_STARS);
    bool gained = false;
    if (type && stars && isInt(*type)) {
        const int n = asInt(stars);
        if (asInt(type) == LEVEL_TYPE_REGULAR) {
            if (n < 3) {
                *stars = n + 1;
                gained = true;
            }
        } else if (asInt(type) == LEVEL_TYPE_BIGSTAR && n != 1) {
            *stars = 1;
            gained = true;
        }
    }
    json* total = currentTotal();
    // A doctored total at the int limit stays there.
    if (gained && total)
        *total = std::min<std::int64_t>(static_cast<std::int64_t>(asInt(total)) + 1, INT_MAX);
    // Unconditionally, so a level the refresh unlocks is saved by this flush.
    mApp->updateGameButtons();
    mSO->flush();
}

int GameEngine::getLevelNumberOfStars(int level) const {
    return asInt(element(levelRecord(level, "getLevelNumberOfStars"), NUMBER_OF_STARS));
}

int GameEngine::getLevelNumberOfStartToUnlock(int level) const {
    return asInt(element(levelRecord(level, "getLevelNumberOfStartToUnlock"), NUMBER_OF_STARS_TO_UNLOCK));
}

int GameEngine::getLevelType(int level) const {
    return asInt(element(levelRecord(level, "getLevelType"), TYPE));
}

int GameEngine::isLevelUnlocked(int level) const {
    const json* unlocked = element(levelRecord(level, "isLevelUnlocked"), UNLOCKED);
    return unlocked && unlocked->is_boolean() && unlocked->get<bool>() ? 1 : 0;
}

void GameEngine::unlockLevel(int level) {
    // No flush: the next write of the store saves it.
    if (json* unlocked = element(levelRecord(level, "unlockLevel"), UNLOCKED))
        *unlocked = true;
}

int GameEngine::getTotalNumberOfStars() const {
    return asInt(currentTotal());
}

int GameEngine::getTotalNumberOfStarsBundle(int storageSuffix) const {
    const std::string key = keyFor(kTotalNumberOfStars, storageSuffix);
    json* totals = find(mSO->data(), key);
    if (!totals)
        return 0;
    if (!isTotals(*totals)) {
        platform::warn() << "store " << mSO->name << ": \"" << key
                         << "\" does not have the expected shape; its bad totals count as 0\n";
    }
    std::int64_t sum = 0;
    for (int r : mTaskRanges) {
        for (int t : mTaskTypes)
            sum += asInt(element(element(totals, r), t));
    }
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}
