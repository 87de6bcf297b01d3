#include "platform/internal/Damage.h"

#include <cmath>
#include <vector>

namespace platform {

namespace {

struct Shown {
    const BitmapData* data;
    Matrix toDevice;
};

// Main thread only, as is every change to the display tree.
struct State {
    bool everything = true;
    Rectangle area;           // device pixels of the changed bitmap pixels, while not everything
    std::vector<Shown> shown; // where the last whole frame drew each bitmap
    bool recording = false;
};

State& state() {
    static State s;
    return s;
}

// A changed pixel reaches its neighbours through filtering (a source pixel each way) and its device
// position is rounded (a device pixel each way).
constexpr double SOURCE_MARGIN = 2;
constexpr double DEVICE_MARGIN = 2;

} // namespace

void Damage::everything() {
    State& s = state();
    s.everything = true;
    s.area = {};
}

void Damage::pixels(const BitmapData& data, const Rectangle& area) {
    State& s = state();
    if (s.everything || area.isEmpty())
        return;
    Rectangle grown{area.x - SOURCE_MARGIN, area.y - SOURCE_MARGIN, area.width + 2 * SOURCE_MARGIN,
                    area.height + 2 * SOURCE_MARGIN};
    for (const Shown& e : s.shown) {
        if (e.data != &data)
            continue;
        Rectangle d = e.toDevice.transformRect(grown);
        if (!(std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.width) &&
              std::isfinite(d.height))) {
            everything();
            return;
        }
        s.area = s.area.unionWith({d.x - DEVICE_MARGIN, d.y - DEVICE_MARGIN, d.width + 2 * DEVICE_MARGIN,
                                   d.height + 2 * DEVICE_MARGIN});
    }
}

void Damage::shown(const BitmapData& data, const Matrix& toDevice) {
    State& s = state();
    if (s.recording)
        s.shown.push_back({&data, toDevice});
}

Damage::Area Damage::take(int width, int height, bool whole) {
    State& s = state();
    Area out;
    if (!whole && !s.everything) {
        Rectangle r = s.area.intersection({0, 0, static_cast<double>(width), static_cast<double>(height)});
        out.whole = false;
        if (!r.isEmpty()) {
            out.x = static_cast<int>(std::floor(r.x));
            out.y = static_cast<int>(std::floor(r.y));
            out.width = static_cast<int>(std::ceil(r.right())) - out.x;
            out.height = static_cast<int>(std::ceil(r.bottom())) - out.y;
        }
    }
    // A whole frame records anew where every bitmap is shown; a partial one changes no placement.
    if (out.whole) {
        s.shown.clear();
        s.recording = true;
    }
    s.everything = false;
    s.area = {};
    return out;
}

void Damage::finish() {
    state().recording = false;
}

} // namespace platform
