#pragma once

// A progress and settings store on a data folder of its own, with this edition's values, a double of the
// level screen, and a count of the store files' rewrites as the file system sees them.

#include "app/AppConfig.h"
#include "app/AppSettings.h"
#include "platform/Assets.h"
#include "platform/Random.h"
#include "platform/SharedObject.h"
#include "support/SettingsGuard.h"
#include "support/TempDir.h"
#include "utils/GameEngine.h"
#include "utils/IGameEngineHost.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace enginetest {

using nlohmann::json;
namespace fs = std::filesystem;

inline const std::string kProgressFile = "appData_627.json";
inline const std::string kSettingsFile = "appConfig_627.json";

// The document object and level screen as the stores see them. German device defaults: EU signs, comma.
class LevelScreenDouble : public IGameEngineHost {
  public:
    int math = 2;
    int decimal = 2;
    int refreshes = 0;
    std::function<void()> onRefresh;

    int& mathLocalization() override { return math; }
    int& decimalLocalization() override { return decimal; }
    void updateGameButtons() override {
        ++refreshes;
        if (onRefresh)
            onRefresh();
    }
};

// Every flush renames a finished temporary file over the store: one IN_MOVED_TO per flush. The moves
// away from the temporary names are watched too, only so that the kernel does not merge two flushes
// in a row into one event. The store's backup beside it is written the same way and is not counted.
class FlushCounter {
  public:
    explicit FlushCounter(const fs::path& dir) {
        mFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (mFd >= 0)
            inotify_add_watch(mFd, dir.c_str(), IN_MOVED_TO | IN_MOVED_FROM);
    }
    ~FlushCounter() {
        if (mFd >= 0)
            close(mFd);
    }
    bool ok() const { return mFd >= 0; }

    // Flushes per store file since the last call.
    std::map<std::string, int> take() {
        std::map<std::string, int> counts;
        alignas(inotify_event) char buf[8192];
        for (;;) {
            ssize_t n = read(mFd, buf, sizeof buf);
            if (n <= 0)
                break;
            for (char* p = buf; p < buf + n;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                if ((e->mask & IN_MOVED_TO) && e->len > 0 && std::string(e->name).ends_with(".json"))
                    ++counts[e->name];
                p += sizeof(inotify_event) + e->len;
            }
        }
        return counts;
    }

  private:
    int mFd = -1;
};

inline json level(int type, bool unlocked, int stars, int toUnlock) {
    return json::array({type, unlocked, stars, toUnlock});
}

// A grid as a first start builds it: level 0 open, 1-13 locked, 14 the locked star level.
inline json freshGrid(int threshold) {
    json levels = json::array();
    levels.push_back(level(0, true, 0, 0));
    for (int k = 1; k <= 13; ++k)
        levels.push_back(level(0, false, 0, 0));
    levels.push_back(level(1, false, 0, threshold));
    json types = json::array({levels, levels, levels, levels});
    return json::array({types, types, types, types, types, types});
}

inline json zeroTotals() {
    json row = json::array({0, 0, 0, 0});
    return json::array({row, row, row, row, row, row});
}

// What turns `expected` into `actual`, as a JSON patch: "[]" when they are equal. Keeps a failure's
// output readable where whole stores are compared.
inline std::string changes(const json& expected, const json& actual) {
    std::string patch = json::diff(expected, actual).dump();
    return patch.size() > 800 ? patch.substr(0, 800) + "..." : patch;
}

class EngineTest : public testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(data);
        platform::SharedObject::clearCache();
        platform::SharedObject::setDataDirectory(data);
        flushCounter = std::make_unique<FlushCounter>(data);
        ASSERT_TRUE(flushCounter->ok());
        platform::Assets::setDirectory(GAME_ASSET_DIR); // the edition's background picture
        edition = std::make_unique<AppConfig>();
        edition->config();
        platform::Random::clearScript();
    }
    void TearDown() override {
        engine.reset();
        platform::SharedObject::clearCache();
        platform::SharedObject::setDataDirectory({});
        platform::Random::clearScript();
        edition.reset();
        platform::Assets::setDirectory({});
    }

    // A start of the program: the stores are read from their files again.
    GameEngine& start() {
        engine.reset();
        platform::SharedObject::clearCache();
        engine = std::make_unique<GameEngine>(screen);
        return *engine;
    }

    // The topic and game kind with that storage suffix is chosen.
    void choose(int suffix) {
        AppSettings::GAME_STORAGE_SUFFIX = suffix;
        engine->inializeForBundle();
    }

    std::map<std::string, int> flushes() { return flushCounter->take(); }

    json stored(const std::string& file) const {
        std::ifstream in(data / file);
        return json::parse(in);
    }
    void writeStore(const std::string& file, const std::string& text) const {
        std::ofstream(data / file, std::ios::trunc) << text;
    }
    std::vector<fs::path> filesStartingWith(const std::string& prefix) const {
        std::vector<fs::path> found;
        for (auto& e : fs::directory_iterator(data)) {
            if (e.path().filename().string().rfind(prefix, 0) == 0)
                found.push_back(e.path());
        }
        return found;
    }
    static std::string readText(const fs::path& p) {
        std::ifstream in(p);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    testsupport::SettingsGuard settings;
    testsupport::TempDir folder{"engine"};
    const fs::path root = folder.path();
    const fs::path data = root / "data";
    LevelScreenDouble screen;
    std::unique_ptr<AppConfig> edition;
    std::unique_ptr<FlushCounter> flushCounter;
    std::unique_ptr<GameEngine> engine;
};

} // namespace enginetest
