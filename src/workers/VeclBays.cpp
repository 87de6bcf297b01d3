#include "workers/Vecl.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

// A bay scan walks in from every background cell of an entry border, sinks as deep as it can, slides
// along the far wall both ways and leaves a seed (4) at the deepest end it reached. Seeds are walls for
// later walks, so the walks of one pocket line their seeds up along its far wall; each cluster of more
// than minBayCells seeds is one bay.

namespace {

struct Step {
    int dx = 0;
    int dy = 0;
};

struct Cell {
    int x = 0;
    int y = 0;
};

// Where a scan enters and what its depth is measured from; its directions are the walker's template
// arguments, so that every scan's walk is compiled for its own directions.
struct ScanPlan {
    // Entry borders: a row (y fixed, x 1..last-1) and/or a column (x fixed, y 1..last-1); -1 when unused.
    int entryRow = -1;
    int entryColumn = -1;
    // Diagonal scanners: the corner that depth is measured from.
    Cell corner;
};

constexpr int COLUMNS = std::tuple_size_v<Vecl::Grid>;
constexpr int ROWS = std::tuple_size_v<Vecl::Grid::value_type>;

// The straight lines along a scan's inward direction that the grid is cut into.
enum class Lines {
    Columns, // x fixed, position y
    Rows,    // y fixed, position x
    Falling, // x - y fixed, position x
    Rising,  // x + y fixed, position x
};

template <Step D> constexpr Lines linesAlong() {
    if (D.dx == 0)
        return Lines::Columns;
    if (D.dy == 0)
        return Lines::Rows;
    return D.dx == D.dy ? Lines::Falling : Lines::Rising;
}

// Where a cell lies on the lines of a scan: which line, and where along it.
struct Spot {
    int line = 0;
    int position = 0;
};

// The background cells of a grid, one bit word per line. The ring of cells around the grid has lines and
// positions of its own, always clear, so that a walk may look one cell past any edge.
template <Lines L> class OpenCells {
  public:
    static constexpr int COUNT =
        L == Lines::Columns ? COLUMNS + 2 : (L == Lines::Rows ? ROWS + 2 : COLUMNS + ROWS + 3);
    static_assert((L == Lines::Columns ? ROWS : COLUMNS) + 2 <= 64);

    static Spot spotOf(Cell c) {
        if (L == Lines::Columns)
            return {c.x + 1, c.y + 1};
        if (L == Lines::Rows)
            return {c.y + 1, c.x + 1};
        if (L == Lines::Falling)
            return {c.x - c.y + ROWS + 1, c.x + 1};
        return {c.x + c.y + 2, c.x + 1};
    }
    static Cell cellOf(Spot s) {
        if (L == Lines::Columns)
            return {s.line - 1, s.position - 1};
        const int x = s.position - 1;
        if (L == Lines::Rows)
            return {x, s.line - 1};
        if (L == Lines::Falling)
            return {x, x - (s.line - ROWS - 1)};
        return {x, s.line - 2 - x};
    }
    // How a step moves a spot: across lines and along them.
    static constexpr Spot moveOf(Step s) {
        if (L == Lines::Columns)
            return {s.dx, s.dy};
        if (L == Lines::Rows)
            return {s.dy, s.dx};
        if (L == Lines::Falling)
            return {s.dx - s.dy, s.dx};
        return {s.dx + s.dy, s.dx};
    }

    explicit OpenCells(const Vecl::Grid& g) {
        for (int x = 0; x < COLUMNS; ++x)
            for (int y = 0; y < ROWS; ++y) {
                const bool open =
                    g[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] == Vecl::CELL_BACKGROUND;
                const Spot s = spotOf({x, y});
                mBits[static_cast<std::size_t>(s.line)] |= static_cast<std::uint64_t>(open) << s.position;
            }
    }

    bool open(Spot s) const { return (bits(s.line) >> s.position & 1) != 0; }
    void close(Spot s) { mBits[static_cast<std::size_t>(s.line)] &= ~(std::uint64_t{1} << s.position); }
    std::uint64_t bits(int line) const { return mBits[static_cast<std::size_t>(line)]; }

  private:
    std::array<std::uint64_t, COUNT> mBits{};
};

// D: inward; S1: the first slide of pair A; S2 the other way. The walker moves on the lines along D: a
// sink is one count of a run in a line's word, a slide step one bit test.
template <bool Diagonal, Step D, Step S1, Step S2> class BayWalker {
  public:
    using Open = OpenCells<linesAlong<D>()>;

    // `open` is the grid's background; the walker keeps a copy of its own that its seeds close.
    BayWalker(Vecl::Grid& grid, const Open& open, const ScanPlan& plan)
        : mGrid(grid), mOpen(open), mPlan(plan) {
        if (Diagonal)
            for (int line = 1; line < Open::COUNT - 1; ++line)
                findEnterable(line);
    }

    void seedFrom(Cell e) {
        const Spot start = Open::spotOf(e);
        if (!mOpen.open(start))
            return;
        const Spot p = sink(start);
        const Cell pc = Open::cellOf(p);
        if (!exists(pc.x + D.dx, pc.y + D.dy))
            return; // the valley runs out of the grid: open
        Spot a = slide<S1>(p);
        if (mayTurnBack<S1>(Open::cellOf(a)))
            a = slide<S2>(a);
        Spot b = slide<S2>(p);
        if (mayTurnBack<S2>(Open::cellOf(b)))
            b = slide<S1>(b);
        const Cell ac = Open::cellOf(a);
        const Cell bc = Open::cellOf(b);
        if (!strictlyInside(ac) || !strictlyInside(bc))
            return;
        const bool deeperB = depth(bc) > depth(ac);
        const Cell seed = deeperB ? bc : ac;
        mGrid[static_cast<std::size_t>(seed.x)][static_cast<std::size_t>(seed.y)] = Vecl::CELL_SEED;
        const Spot closed = deeperB ? b : a;
        mOpen.close(closed);
        if (Diagonal)
            for (int line = closed.line - 1; line <= closed.line + 1; ++line)
                findEnterable(line);
        mSeeds[mSeedCount++] = seed.x * ROWS + seed.y;
    }

    // The cells seeded, in the order of a scan down the columns: x * ROWS + y.
    std::span<int> seedsInScanOrder() {
        const std::span<int> seeds(mSeeds.data(), mSeedCount);
        std::sort(seeds.begin(), seeds.end());
        return seeds;
    }

  private:
    static constexpr int LAST_X = COLUMNS - 1;
    static constexpr int LAST_Y = ROWS - 1;
    // A walk leaves at most one seed, and no scan has more entry cells than two borders.
    static constexpr std::size_t MAX_SEEDS = COLUMNS + ROWS;
    static constexpr Spot ALONG = Open::moveOf(D);
    static_assert(ALONG.line == 0);

    bool exists(int x, int y) const { return x >= 0 && x <= LAST_X && y >= 0 && y <= LAST_Y; }
    bool strictlyInside(Cell c) const {
        return c.x >= 1 && c.x <= LAST_X - 1 && c.y >= 1 && c.y <= LAST_Y - 1;
    }

    // The cells of a line that a step S may enter: background and, diagonally, not squeezed between the
    // two cells beside the step, (t.x, t.y - S.dy) and (t.x - S.dx, t.y) for a step into t.
    template <Step S> std::uint64_t enterableBy(int line) const {
        const std::uint64_t open = mOpen.bits(line);
        if (!Diagonal)
            return open;
        return open & (beside<Step{0, -S.dy}>(line) | beside<Step{-S.dx, 0}>(line));
    }
    // The background of the cells one step B from the cells of a line, at their positions.
    template <Step B> std::uint64_t beside(int line) const {
        constexpr Spot move = Open::moveOf(B);
        const std::uint64_t bits = mOpen.bits(line + move.line);
        return move.position < 0 ? bits << -move.position : bits >> move.position;
    }
    void findEnterable(int line) {
        const auto at = static_cast<std::size_t>(line);
        mEnterD[at] = enterableBy<D>(line);
        mEnterS1[at] = enterableBy<S1>(line);
        mEnterS2[at] = enterableBy<S2>(line);
    }
    template <Step S> std::uint64_t enterable(int line) const {
        if (!Diagonal)
            return mOpen.bits(line);
        const auto at = static_cast<std::size_t>(line);
        if (S.dx == D.dx && S.dy == D.dy)
            return mEnterD[at];
        if (S.dx == S1.dx && S.dy == S1.dy)
            return mEnterS1[at];
        return mEnterS2[at];
    }

    // As far along D as the cells allow: the run of enterable cells next to s on its line.
    Spot sink(Spot s) const {
        const std::uint64_t enter = enterable<D>(s.line);
        if (ALONG.position > 0)
            return {s.line, s.position + std::countr_one(enter >> (s.position + 1))};
        return {s.line, s.position - std::countl_one(enter << (64 - s.position))};
    }

    template <Step S> Spot slide(Spot s) const {
        constexpr Spot move = Open::moveOf(S);
        for (;;) {
            const Spot next{s.line + move.line, s.position + move.position};
            if ((enterable<S>(next.line) >> next.position & 1) == 0)
                return s;
            s = sink(next);
        }
    }

    // Whether the end of a slide towards S may slide back the other way.
    template <Step S> bool mayTurnBack(Cell c) const {
        if (Diagonal)
            return strictlyInside(c);
        return !onBorderOf<S>(c) && !onBorderOf<D>(c);
    }
    // On the border that direction S leads to.
    template <Step S> bool onBorderOf(Cell c) const {
        return (S.dx < 0 && c.x == 0) || (S.dx > 0 && c.x == LAST_X) || (S.dy < 0 && c.y == 0) ||
               (S.dy > 0 && c.y == LAST_Y);
    }

    int depth(Cell c) const {
        if (Diagonal)
            return std::abs(c.x - mPlan.corner.x) + std::abs(c.y - mPlan.corner.y);
        // Distance from the entry border along the inward direction.
        if (D.dy < 0)
            return LAST_Y - c.y;
        if (D.dy > 0)
            return c.y;
        if (D.dx < 0)
            return LAST_X - c.x;
        return c.x;
    }

    Vecl::Grid& mGrid;
    Open mOpen;
    // Diagonally, the cells each of the three directions may enter, per line.
    std::array<std::uint64_t, Open::COUNT> mEnterD{}, mEnterS1{}, mEnterS2{};
    const ScanPlan& mPlan;
    std::array<int, MAX_SEEDS> mSeeds{};
    std::size_t mSeedCount = 0;
};

constexpr Step UP{0, -1};
constexpr Step DOWN{0, 1};
constexpr Step LEFT{-1, 0};
constexpr Step RIGHT{1, 0};
constexpr Step UP_LEFT{-1, -1};
constexpr Step UP_RIGHT{1, -1};
constexpr Step DOWN_LEFT{-1, 1};
constexpr Step DOWN_RIGHT{1, 1};

// The entry borders of the scans.
constexpr ScanPlan BOTTOM_ENTRY{ROWS - 1, -1, {}};
constexpr ScanPlan TOP_ENTRY{0, -1, {}};
constexpr ScanPlan RIGHT_ENTRY{-1, COLUMNS - 1, {}};
constexpr ScanPlan LEFT_ENTRY{-1, 0, {}};
constexpr ScanPlan LOWER_RIGHT_ENTRY{ROWS - 1, COLUMNS - 1, {COLUMNS - 1, ROWS - 1}};
constexpr ScanPlan UPPER_RIGHT_ENTRY{0, COLUMNS - 1, {COLUMNS - 1, 0}};
constexpr ScanPlan LOWER_LEFT_ENTRY{ROWS - 1, 0, {0, ROWS - 1}};
constexpr ScanPlan UPPER_LEFT_ENTRY{0, 0, {0, 0}};

// Runs both phases of one scan: seeding from the entry cells, then one record per seed cluster. `open` is
// the grid's background. When `onlyOwnSeeds`, the grid held no seed before the walks, and the clusters are
// looked for at the walks' seeds alone, in the order of a scan down the columns as ever.
template <bool Diagonal, Step D, Step S1, Step S2>
void scanBays(Vecl& v, Vecl::Grid& g, Vecl::RegionList& results, bool cleanUp, const ScanPlan& plan,
              const OpenCells<linesAlong<D>()>& open, bool onlyOwnSeeds) {
    constexpr int lastX = COLUMNS - 1;
    constexpr int lastY = ROWS - 1;

    BayWalker<Diagonal, D, S1, S2> walker(g, open, plan);
    if (plan.entryRow >= 0)
        for (int x = 1; x <= lastX - 1; ++x)
            walker.seedFrom({x, plan.entryRow});
    if (plan.entryColumn >= 0)
        for (int y = 1; y <= lastY - 1; ++y)
            walker.seedFrom({plan.entryColumn, y});

    // Without clean-up the seeds keep a mark of their own, apart from ink and the seed value.
    const int color = cleanUp ? Vecl::CELL_BACKGROUND : Vecl::CELL_MARK;
    auto collect = [&](int x, int y) {
        if (g[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] != Vecl::CELL_SEED)
            return; // taken in by an earlier cluster
        Vecl::RegionRecord r;
        v.bg(g, x, y, color, r);
        if (r.cells > v.minBayCells)
            results.push_back(r);
    };
    if (onlyOwnSeeds) {
        for (int seed : walker.seedsInScanOrder())
            collect(seed / ROWS, seed % ROWS);
        return;
    }
    for (int x = 0; x <= lastX; ++x)
        for (int y = 0; y <= lastY; ++y)
            collect(x, y);
}

// One scan on its own: it looks at the grid for itself.
template <bool Diagonal, Step D, Step S1, Step S2>
void scanAlone(Vecl& v, int area, Vecl::RegionList& results, bool cleanUp, const ScanPlan& plan) {
    Vecl::Grid& g = v.grid(area);
    scanBays<Diagonal, D, S1, S2>(v, g, results, cleanUp, plan, OpenCells<linesAlong<D>()>(g), false);
}

bool holdsSeed(const Vecl::Grid& g) {
    return std::ranges::any_of(
        g, [](const auto& column) { return std::ranges::find(column, Vecl::CELL_SEED) != column.end(); });
}

} // namespace

void Vecl::ca(int area, RegionList& results, bool cleanUp) {
    scanAlone<false, UP, LEFT, RIGHT>(*this, area, results, cleanUp, BOTTOM_ENTRY);
}

void Vecl::cb(int area, RegionList& results, bool cleanUp) {
    scanAlone<false, DOWN, LEFT, RIGHT>(*this, area, results, cleanUp, TOP_ENTRY);
}

void Vecl::cc(int area, RegionList& results, bool cleanUp) {
    scanAlone<false, LEFT, UP, DOWN>(*this, area, results, cleanUp, RIGHT_ENTRY);
}

void Vecl::cd(int area, RegionList& results, bool cleanUp) {
    scanAlone<false, RIGHT, UP, DOWN>(*this, area, results, cleanUp, LEFT_ENTRY);
}

void Vecl::ce(int area, RegionList& results, bool cleanUp) {
    scanAlone<true, UP_LEFT, DOWN_LEFT, UP_RIGHT>(*this, area, results, cleanUp, LOWER_RIGHT_ENTRY);
}

void Vecl::cf(int area, RegionList& results, bool cleanUp) {
    scanAlone<true, DOWN_LEFT, UP_LEFT, DOWN_RIGHT>(*this, area, results, cleanUp, UPPER_RIGHT_ENTRY);
}

void Vecl::cg(int area, RegionList& results, bool cleanUp) {
    scanAlone<true, UP_RIGHT, UP_LEFT, DOWN_RIGHT>(*this, area, results, cleanUp, LOWER_LEFT_ENTRY);
}

void Vecl::ch(int area, RegionList& results, bool cleanUp) {
    scanAlone<true, DOWN_RIGHT, UP_RIGHT, DOWN_LEFT>(*this, area, results, cleanUp, UPPER_LEFT_ENTRY);
}

void Vecl::collectBays(int area) {
    Grid& g = grid(area);
    if (holdsSeed(g)) {
        // A seed of the grid's own would be taken in, and the grid changed, by the first scan.
        cd(area, leftBays, true);
        cc(area, rightBays, true);
        cb(area, topBays, true);
        ca(area, bottomBays, true);
        ch(area, upperLeftBays, true);
        ce(area, lowerRightBays, true);
        cf(area, upperRightBays, true);
        cg(area, lowerLeftBays, true);
        return;
    }
    // Each scan with clean-up leaves the grid as it found it, so one look at it serves them all.
    const OpenCells<Lines::Rows> rows(g);
    scanBays<false, RIGHT, UP, DOWN>(*this, g, leftBays, true, LEFT_ENTRY, rows, true);
    scanBays<false, LEFT, UP, DOWN>(*this, g, rightBays, true, RIGHT_ENTRY, rows, true);
    const OpenCells<Lines::Columns> columns(g);
    scanBays<false, DOWN, LEFT, RIGHT>(*this, g, topBays, true, TOP_ENTRY, columns, true);
    scanBays<false, UP, LEFT, RIGHT>(*this, g, bottomBays, true, BOTTOM_ENTRY, columns, true);
    const OpenCells<Lines::Falling> falling(g);
    scanBays<true, DOWN_RIGHT, UP_RIGHT, DOWN_LEFT>(*this, g, upperLeftBays, true, UPPER_LEFT_ENTRY, falling,
                                                    true);
    scanBays<true, UP_LEFT, DOWN_LEFT, UP_RIGHT>(*this, g, lowerRightBays, true, LOWER_RIGHT_ENTRY, falling,
                                                 true);
    const OpenCells<Lines::Rising> rising(g);
    scanBays<true, DOWN_LEFT, UP_LEFT, DOWN_RIGHT>(*this, g, upperRightBays, true, UPPER_RIGHT_ENTRY, rising,
                                                   true);
    scanBays<true, UP_RIGHT, UP_LEFT, DOWN_RIGHT>(*this, g, lowerLeftBays, true, LOWER_LEFT_ENTRY, rising,
                                                  true);
}

// Gives the 8-connected cluster of seeds around (x, y) the value `color` and adds its cells to the record.
// An explicit stack in place of recursion: the same cells and the same record.
Vecl::RegionRecord& Vecl::bg(Grid& g, int x, int y, int color, RegionRecord& pixelCounter) {
    const int lastX = static_cast<int>(gridWidth - 1);
    const int lastY = static_cast<int>(gridHeight - 1);
    // Filling seeds with the seed value would never end; no scan asks for it.
    if (x < 0 || x > lastX || y < 0 || y > lastY || color == CELL_SEED)
        return pixelCounter;
    auto at = [&g](int cx, int cy) -> int& {
        return g[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)];
    };

    std::vector<std::pair<int, int>> pending{{x, y}};
    at(x, y) = color;
    while (!pending.empty()) {
        const auto [cx, cy] = pending.back();
        pending.pop_back();
        pixelCounter.add(cx, cy);

        const int left = cx - 1 < 0 ? 0 : cx - 1;
        const int right = cx + 1 > lastX ? lastX : cx + 1;
        const int up = cy - 1 < 0 ? 0 : cy - 1;
        const int down = cy + 1 > lastY ? lastY : cy + 1;
        const std::pair<int, int> around[8] = {{left, cy},  {left, up},    {cx, up},   {right, up},
                                               {right, cy}, {right, down}, {cx, down}, {left, down}};
        for (const auto& [nx, ny] : around)
            if (at(nx, ny) == CELL_SEED) {
                at(nx, ny) = color;
                pending.emplace_back(nx, ny);
            }
    }
    return pixelCounter;
}
