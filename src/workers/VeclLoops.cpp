#include "workers/Vecl.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

// Loops are holes: background that ink encloses on every side. The ink is thickened by 1, 3 and 4 cells
// (closing gaps of up to 2, 6 and 8 cells), the outside of each thick copy is marked, and whatever
// background is left is a hole.

namespace {

// A grid column's cells as the bits of one word (bit y for row y).
using Column = std::uint64_t;
constexpr std::size_t COLUMNS = std::tuple_size_v<Vecl::Grid>;
constexpr std::size_t ROWS = std::tuple_size_v<Vecl::Grid::value_type>;
static_assert(ROWS < 64);
constexpr Column ALL_ROWS = (Column{1} << ROWS) - 1;
using Columns = std::array<Column, COLUMNS>;

// The runs of consecutive cells of `cells` that hold a cell of `from`.
Column runsThrough(Column cells, Column from) {
    const Column seeds = from & cells;
    // Upwards by carrying through each run; downwards by doubling steps.
    const Column up = (cells & ~(cells + seeds)) | seeds;
    Column down = seeds;
    Column through = cells;
    for (int shift = 1; shift < 64; shift *= 2) {
        down |= through & (down >> shift);
        through &= through >> shift;
    }
    return up | down;
}

bool strictlyInside(const Vecl::RegionRecord& loop, const Vecl::RegionRecord& box) {
    return box.minX < loop.minX && loop.maxX < box.maxX && box.minY < loop.minY && loop.maxY < box.maxY;
}

} // namespace

void Vecl::cm(int area) {
    const Grid ink = grid(area); // a copy: the selector may name a thick grid
    const int lastX = static_cast<int>(gridWidth - 1);
    const int lastY = static_cast<int>(gridHeight - 1);

    thickGrid1 = ink;
    thickGrid3 = ink;
    thickGrid4 = ink;

    // Each pass adds one ring of ink around thickGrid4; the thinner copies stop after one and three. The
    // ring is the background next to ink (8 neighbours): a column's cells are the bits of one word, so a
    // ring is a few shifts and ors per column. A cell already marked turns to ink in the first pass.
    using Column = std::uint64_t;
    constexpr int COLUMNS = std::tuple_size_v<Grid>;
    constexpr int ROWS = std::tuple_size_v<Grid::value_type>;
    static_assert(ROWS < 64);
    constexpr Column ALL_ROWS = (Column{1} << ROWS) - 1;
    std::array<Column, COLUMNS> inkCells{}, backgroundCells{}, markedCells{};
    for (int x = 0; x < COLUMNS; ++x)
        for (int y = 0; y < ROWS; ++y) {
            const int cell = ink[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            const Column bit = Column{1} << y;
            if (cell == CELL_INK)
                inkCells[static_cast<std::size_t>(x)] |= bit;
            else if (cell == CELL_BACKGROUND)
                backgroundCells[static_cast<std::size_t>(x)] |= bit;
            else if (cell == CELL_MARK)
                markedCells[static_cast<std::size_t>(x)] |= bit;
        }
    for (int pass = 1; pass <= 4; ++pass) {
        std::array<Column, COLUMNS> ring{};
        for (int x = 0; x < COLUMNS; ++x) {
            const auto cx = static_cast<std::size_t>(x);
            Column near = inkCells[cx];
            if (x > 0)
                near |= inkCells[cx - 1];
            if (x < COLUMNS - 1)
                near |= inkCells[cx + 1];
            ring[cx] = ((near | near << 1 | near >> 1) & ALL_ROWS & backgroundCells[cx]) |
                       (pass == 1 ? markedCells[cx] : 0);
        }
        for (int x = 0; x < COLUMNS; ++x) {
            const auto cx = static_cast<std::size_t>(x);
            inkCells[cx] |= ring[cx];
            backgroundCells[cx] &= ~ring[cx];
            for (Column bits = ring[cx]; bits != 0; bits &= bits - 1) {
                const auto cy = static_cast<std::size_t>(std::countr_zero(bits));
                thickGrid4[cx][cy] = CELL_INK;
                if (pass == 1)
                    thickGrid1[cx][cy] = CELL_INK;
                if (pass <= 3)
                    thickGrid3[cx][cy] = CELL_INK;
            }
        }
    }

    cl(thickGrid1);
    cl(thickGrid3);
    cl(thickGrid4);

    for (int x = 1; x <= lastX - 1; ++x) {
        for (int y = 1; y <= lastY - 1; ++y) {
            const auto cx = static_cast<std::size_t>(x);
            const auto cy = static_cast<std::size_t>(y);
            if (thickGrid1[cx][cy] == CELL_BACKGROUND) {
                RegionRecord r;
                ck(thickGrid1, x, y, r);
                (r.cells > bigLoopCells ? bigLoops : smallLoops).push_back(r);
            }
            if (thickGrid3[cx][cy] == CELL_BACKGROUND) {
                RegionRecord r;
                ck(thickGrid3, x, y, r);
                if (r.cells > minLoopCells && cj(r, 3))
                    loopsAt3.push_back(r);
            }
            if (thickGrid4[cx][cy] == CELL_BACKGROUND) {
                RegionRecord r;
                ck(thickGrid4, x, y, r);
                if (r.cells > minLoopCells && cj(r, 3)) {
                    loopsAt4.push_back(r);
                    if (cj(r, 4))
                        newLoopsAt4.push_back(r);
                }
            }
        }
    }
}

// Marks with 2 every background cell that reaches the grid border through background.
void Vecl::cl(Grid& g) {
    // Straight runs first: from both sides along every row through cells that are not ink, and for every
    // background cell they meet, the column's run of cells that are not ink through it; and the runs down
    // from the top and up from the bottom of every column. All these cells are marked, whatever they held.
    // Then the pockets that the straight runs miss: background joined to a mark through background (8
    // neighbours). A column's cells are the bits of one word.
    Columns ink{}, background{}, marked{};
    for (std::size_t x = 0; x < COLUMNS; ++x)
        for (std::size_t y = 0; y < ROWS; ++y) {
            const int cell = g[x][y];
            ink[x] |= static_cast<Column>(cell == CELL_INK) << y;
            background[x] |= static_cast<Column>(cell == CELL_BACKGROUND) << y;
            marked[x] |= static_cast<Column>(cell == CELL_MARK) << y;
        }

    Columns nonInk{}, openToRight{};
    Column open = ALL_ROWS;
    for (std::size_t x = COLUMNS; x-- > 0;) {
        nonInk[x] = ~ink[x] & ALL_ROWS;
        open &= nonInk[x];
        openToRight[x] = open;
    }
    constexpr Column ENDS = Column{1} | Column{1} << (ROWS - 1);
    Columns out{};
    open = ALL_ROWS;
    for (std::size_t x = 0; x < COLUMNS; ++x) {
        open &= nonInk[x];
        const Column from = ((open | openToRight[x]) & background[x]) | (nonInk[x] & ENDS);
        out[x] = runsThrough(nonInk[x], from);
    }

    // Every background cell on the border is marked by now, so the rest lies inside. A sweep each way across
    // the columns until nothing more joins.
    Columns rest{}, marks{};
    for (std::size_t x = 0; x < COLUMNS; ++x) {
        rest[x] = background[x] & ~out[x];
        marks[x] = out[x] | marked[x];
    }
    auto spread = [&](std::size_t x) {
        Column near = marks[x];
        if (x > 0)
            near |= marks[x - 1];
        if (x + 1 < COLUMNS)
            near |= marks[x + 1];
        const Column touching = rest[x] & (near | near << 1 | near >> 1);
        if (touching == 0)
            return false;
        const Column joined = runsThrough(rest[x], touching);
        rest[x] &= ~joined;
        marks[x] |= joined;
        out[x] |= joined;
        return true;
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t x = 0; x < COLUMNS; ++x)
            joined = spread(x) || joined;
        for (std::size_t x = COLUMNS; x-- > 0;)
            joined = spread(x) || joined;
    }

    for (std::size_t x = 0; x < COLUMNS; ++x)
        for (std::size_t y = 0; y < ROWS; ++y)
            if ((out[x] >> y & 1) != 0)
                g[x][y] = CELL_MARK;
}

// Gives the 8-connected background region around (x, y) the value 3 and adds its cells to the record.
// An explicit stack in place of recursion: the same cells and the same record.
Vecl::RegionRecord& Vecl::ck(Grid& g, int x, int y, RegionRecord& pixelCounter) {
    const int lastX = static_cast<int>(gridWidth - 1);
    const int lastY = static_cast<int>(gridHeight - 1);
    auto inGrid = [&](int cx, int cy) { return cx >= 0 && cx <= lastX && cy >= 0 && cy <= lastY; };
    auto at = [&g](int cx, int cy) -> int& {
        return g[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)];
    };
    if (!inGrid(x, y))
        return pixelCounter;

    std::vector<std::pair<int, int>> pending{{x, y}};
    at(x, y) = CELL_HOLE;
    while (!pending.empty()) {
        const auto [cx, cy] = pending.back();
        pending.pop_back();
        pixelCounter.add(cx, cy);
        for (int nx = cx - 1; nx <= cx + 1; ++nx)
            for (int ny = cy - 1; ny <= cy + 1; ++ny)
                if (inGrid(nx, ny) && at(nx, ny) == CELL_BACKGROUND) {
                    at(nx, ny) = CELL_HOLE;
                    pending.emplace_back(nx, ny);
                }
    }
    return pixelCounter;
}

bool Vecl::cj(const RegionRecord& loop, int depth) const {
    for (const RegionRecord& big : bigLoops)
        if (strictlyInside(loop, big))
            return false;
    if (depth < 4)
        return true;
    for (const RegionRecord& at3 : loopsAt3)
        if (strictlyInside(loop, at3))
            return false;
    return true;
}
