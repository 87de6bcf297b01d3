#include "platform/internal/Damage.h"

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/Stage.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

struct Shown {
    const BitmapData* data;
    Matrix toDevice;
};

// Main thread only, as is every change to the display tree.
struct State {
    bool everything = true;
    std::vector<Rectangle> areas;              // device pixels to draw again, while not everything
    std::vector<const DisplayObject*> pending; // changed since the last frame: where they show next
    std::vector<Shown> shown;                  // where the last frame drew each bitmap
    bool recording = false;
    std::uint64_t round = 1;
    std::uint64_t drawn = 0; // the round of the last frame drawn
};

State& state() {
    static State s;
    return s;
}

// A changed pixel reaches its neighbours through filtering (a source pixel each way) and its device
// position is rounded (a device pixel each way). Antialiased edges reach a device pixel past the bounds.
constexpr double SOURCE_MARGIN = 2;
constexpr double DEVICE_MARGIN = 2;
// Boxes closer than this are drawn as one: every box costs each drawing call a little.
constexpr int JOIN_GAP = 16;
constexpr std::size_t MAX_BOXES = 12;
// Past this share of the frame, drawing it whole costs no more than drawing its parts.
constexpr double WHOLE_SHARE = 0.6;

bool finite(const Rectangle& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

void add(State& s, const Rectangle& r) {
    if (!finite(r)) {
        Damage::everything();
        return;
    }
    if (r.isEmpty())
        return;
    s.areas.push_back({r.x - DEVICE_MARGIN, r.y - DEVICE_MARGIN, r.width + 2 * DEVICE_MARGIN,
                       r.height + 2 * DEVICE_MARGIN});
}

enum class Place { OffStage, Known, Unknown };

// Where o and its children show in the frame, in device pixels; empty when hidden or transparent. The
// stage itself has no place of its own: it is the whole frame.
Place placeOf(const DisplayObject& o, Rectangle& out) {
    if (!o.parent())
        return dynamic_cast<const Stage*>(&o) ? Place::Unknown : Place::OffStage;
    Matrix m = o.localMatrix();
    bool shows = o.visible() && o.alpha() > 0;
    const DisplayObject* p = o.parent();
    // The stage draws its children untransformed.
    for (; p->parent(); p = p->parent()) {
        m.concat(p->localMatrix());
        shows = shows && p->visible() && p->alpha() > 0;
    }
    if (!dynamic_cast<const Stage*>(p))
        return Place::OffStage;
    out = shows ? m.transformRect(o.inkBounds()) : Rectangle{};
    return finite(out) ? Place::Known : Place::Unknown;
}

struct Span {
    int x0, y0, x1, y1;
    long long area() const { return static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool near(const Span& o) const {
        return x0 - JOIN_GAP < o.x1 && o.x0 - JOIN_GAP < x1 && y0 - JOIN_GAP < o.y1 && o.y0 - JOIN_GAP < y1;
    }
    Span joined(const Span& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
};

// Whole device pixels covering the areas, joined where they touch or nearly do: the boxes are apart.
std::vector<Span> boxesOf(const std::vector<Rectangle>& areas, int width, int height) {
    std::vector<Span> boxes;
    for (const Rectangle& r : areas) {
        Span b{static_cast<int>(std::max(0.0, std::floor(r.x))),
               static_cast<int>(std::max(0.0, std::floor(r.y))),
               static_cast<int>(std::min<double>(width, std::ceil(r.right()))),
               static_cast<int>(std::min<double>(height, std::ceil(r.bottom())))};
        if (b.x1 <= b.x0 || b.y1 <= b.y0)
            continue;
        for (bool joined = true; joined;) {
            joined = false;
            for (auto it = boxes.begin(); it != boxes.end(); ++it) {
                if (it->near(b)) {
                    b = b.joined(*it);
                    boxes.erase(it);
                    joined = true;
                    break;
                }
            }
        }
        boxes.push_back(b);
    }
    if (boxes.size() > MAX_BOXES) {
        Span all = boxes.front();
        for (const Span& b : boxes)
            all = all.joined(b);
        boxes = {all};
    }
    return boxes;
}

} // namespace

void Damage::everything() {
    State& s = state();
    s.everything = true;
    s.areas.clear();
    s.pending.clear();
}

void Damage::object(const DisplayObject& o) {
    State& s = state();
    if (s.everything)
        return;
    Rectangle now;
    switch (placeOf(o, now)) {
    case Place::Unknown:
        everything();
        return;
    case Place::OffStage:
        // Off the stage an object shows nowhere, unless a button shows it as its state.
        if (o.mDrawnRound == s.drawn) {
            everything();
            return;
        }
        break;
    case Place::Known:
        add(s, now);
        break;
    }
    s.pending.push_back(&o);
}

void Damage::forget(const DisplayObject& o) {
    std::erase(state().pending, &o);
}

void Damage::pixels(const BitmapData& data, const Rectangle& area) {
    State& s = state();
    if (s.everything || area.isEmpty())
        return;
    Rectangle grown{area.x - SOURCE_MARGIN, area.y - SOURCE_MARGIN, area.width + 2 * SOURCE_MARGIN,
                    area.height + 2 * SOURCE_MARGIN};
    for (const Shown& e : s.shown) {
        if (e.data == &data)
            add(s, e.toDevice.transformRect(grown));
        if (s.everything)
            return;
    }
}

void Damage::shown(const BitmapData& data, const Matrix& toDevice) {
    State& s = state();
    if (s.recording)
        s.shown.push_back({&data, toDevice});
}

std::uint64_t Damage::round() {
    return state().round;
}

bool Damage::drawing() {
    return state().recording;
}

std::uint64_t Damage::drawnRound() {
    return state().drawn;
}

Damage::Area Damage::take(int width, int height, bool whole) {
    State& s = state();
    Area out;
    if (!whole && !s.everything) {
        for (const DisplayObject* o : s.pending) {
            Rectangle now;
            Place p = placeOf(*o, now);
            if (p == Place::Unknown) {
                everything();
                break;
            }
            if (p == Place::Known)
                add(s, now);
            if (s.everything)
                break;
        }
    }
    if (!whole && !s.everything) {
        long long covered = 0;
        for (const Span& b : boxesOf(s.areas, width, height)) {
            out.boxes.push_back({b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0});
            covered += b.area();
        }
        out.whole = covered > WHOLE_SHARE * width * height;
        if (out.whole)
            out.boxes.clear();
    }
    s.everything = false;
    s.areas.clear();
    s.pending.clear();
    ++s.round;
    return out;
}

void Damage::begin() {
    State& s = state();
    s.shown.clear();
    s.recording = true;
    s.drawn = s.round;
}

void Damage::finish() {
    state().recording = false;
}

} // namespace platform
