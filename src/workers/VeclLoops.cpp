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

// Moves into `reached` every cell of `rest` joined to it through `rest` (8 neighbours): a sweep each way
// across the columns, a run of a column at a time, until nothing more joins.
void spread(Columns& reached, Columns& rest) {
    auto join = [&](std::size_t x) {
        Column near = reached[x];
        if (x > 0)
            near |= reached[x - 1];
        if (x + 1 < COLUMNS)
            near |= reached[x + 1];
        const Column touching = rest[x] & (near | near << 1 | near >> 1);
        if (touching == 0)
            return false;
        const Column joined = runsThrough(rest[x], touching);
        rest[x] &= ~joined;
        reached[x] |= joined;
        return true;
    };
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t x = 0; x < COLUMNS; ++x)
            joined = join(x) || joined;
        for (std::size_t x = COLUMNS; x-- > 0;)
            joined = join(x) || joined;
    }
}

// The cells that cl marks (with the cells marked already), given the grid's ink, background and marked
// cells. Straight runs first: from both sides along every row through cells that are not ink, and for
// every background cell they meet, the column's run of cells that are not ink through it; and the runs
// down from the top and up from the bottom of every column. All these cells are marked, whatever they
// held. Then the pockets that the straight runs miss: background joined to a mark through background (8
// neighbours).
Columns outside(const Columns& ink, const Columns& background, const Columns& marked) {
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

    // Every background cell on the border is marked by now, so the rest lies inside.
    Columns rest{};
    for (std::size_t x = 0; x < COLUMNS; ++x) {
        rest[x] = background[x] & ~out[x];
        out[x] |= marked[x];
    }
    spread(out, rest);
    return out;
}

// Takes the hole through (x, y) out of `holes` (8 neighbours): gives its cells the value 3 in g and
// returns its record, as ck does from the grid alone.
Vecl::RegionRecord takeHole(Vecl::Grid& g, Columns& holes, std::size_t x, int y) {
    Columns hole{};
    hole[x] = runsThrough(holes[x], Column{1} << y);
    holes[x] &= ~hole[x];
    spread(hole, holes);
    Vecl::RegionRecord r;
    for (std::size_t cx = 0; cx < COLUMNS; ++cx)
        for (Column rows = hole[cx]; rows != 0; rows &= rows - 1) {
            const int cy = std::countr_zero(rows);
            g[cx][static_cast<std::size_t>(cy)] = Vecl::CELL_HOLE;
            r.add(static_cast<int>(cx), cy);
        }
    return r;
}

// Each row's bit within its half of a column word: a table, so that the compiler can test many rows at once.
constexpr std::array<std::uint32_t, ROWS> ROW_BITS = [] {
    std::array<std::uint32_t, ROWS> bits{};
    for (std::size_t y = 0; y < ROWS; ++y)
        bits[y] = std::uint32_t{1} << (y % 32);
    return bits;
}();

// A thick copy's column: marked where `marked`, else ink where `inked`, else as the ink grid has it.
void writeColumn(Vecl::Grid::value_type& to, const Vecl::Grid::value_type& from, Column marked,
                 Column inked) {
    for (std::size_t half = 0; half < ROWS; half += 32) {
        const auto m = static_cast<std::uint32_t>(marked >> half);
        const auto k = static_cast<std::uint32_t>(inked >> half);
        const std::size_t end = half + 32 < ROWS ? half + 32 : ROWS;
        for (std::size_t y = half; y < end; ++y) {
            const int isMark = -static_cast<int>((m & ROW_BITS[y]) != 0);
            const int isInk = -static_cast<int>((k & ROW_BITS[y]) != 0);
            to[y] = (isMark & Vecl::CELL_MARK) | (~isMark & ((isInk & Vecl::CELL_INK) | (~isInk & from[y])));
        }
    }
}

bool strictlyInside(const Vecl::RegionRecord& loop, const Vecl::RegionRecord& box) {
    return box.minX < loop.minX && loop.maxX < box.maxX && box.minY < loop.minY && loop.maxY < box.maxY;
}

} // namespace

void Vecl::cm(int area) {
    const Grid ink = grid(area); // a copy: the selector may name a thick grid

    // Each pass adds one ring of ink around the thickest copy; the thinner copies stop after one and three.
    // The ring is the background next to ink (8 neighbours). A cell already marked turns to ink in the
    // first pass.
    Columns inkCells{}, backgroundCells{}, markedCells{};
    for (std::size_t x = 0; x < COLUMNS; ++x)
        for (std::size_t y = 0; y < ROWS; ++y) {
            const int cell = ink[x][y];
            inkCells[x] |= static_cast<Column>(cell == CELL_INK) << y;
            backgroundCells[x] |= static_cast<Column>(cell == CELL_BACKGROUND) << y;
            markedCells[x] |= static_cast<Column>(cell == CELL_MARK) << y;
        }
    std::array<Grid*, 3> thick{&thickGrid1, &thickGrid3, &thickGrid4};
    std::array<Columns, 3> thickInk{}, thickBackground{};
    for (int pass = 1; pass <= 4; ++pass) {
        Columns ring{};
        for (std::size_t x = 0; x < COLUMNS; ++x) {
            Column near = inkCells[x];
            if (x > 0)
                near |= inkCells[x - 1];
            if (x + 1 < COLUMNS)
                near |= inkCells[x + 1];
            ring[x] = ((near | near << 1 | near >> 1) & ALL_ROWS & backgroundCells[x]) |
                      (pass == 1 ? markedCells[x] : 0);
        }
        for (std::size_t x = 0; x < COLUMNS; ++x) {
            inkCells[x] |= ring[x];
            backgroundCells[x] &= ~ring[x];
        }
        if (pass != 2) {
            const std::size_t copy = pass == 1 ? 0 : pass - 2;
            thickInk[copy] = inkCells;
            thickBackground[copy] = backgroundCells;
        }
    }

    // Each copy as cl leaves it: the outside marked, the thickened ink, and the rest as the ink grid has it
    // (the holes are its background). No copy has a marked cell before cl: marks turned to ink.
    std::array<Columns, 3> holes{};
    for (std::size_t copy = 0; copy < 3; ++copy) {
        const Columns out = outside(thickInk[copy], thickBackground[copy], Columns{});
        Grid& g = *thick[copy];
        for (std::size_t x = 0; x < COLUMNS; ++x) {
            writeColumn(g[x], ink[x], out[x], thickInk[copy][x]);
            holes[copy][x] = thickBackground[copy][x] & ~out[x];
        }
    }

    // Each hole in the order of a scan down the inner columns, the three copies cell by cell.
    constexpr Column INNER_ROWS = ALL_ROWS >> 1 & ~Column{1};
    for (std::size_t x = 1; x + 1 < COLUMNS; ++x) {
        for (Column rows = (holes[0][x] | holes[1][x] | holes[2][x]) & INNER_ROWS; rows != 0;
             rows &= rows - 1) {
            const int y = std::countr_zero(rows);
            auto holeAt = [&](std::size_t copy) { return (holes[copy][x] >> y & 1) != 0; };
            if (holeAt(0)) {
                const RegionRecord r = takeHole(thickGrid1, holes[0], x, y);
                (r.cells > bigLoopCells ? bigLoops : smallLoops).push_back(r);
            }
            if (holeAt(1)) {
                const RegionRecord r = takeHole(thickGrid3, holes[1], x, y);
                if (r.cells > minLoopCells && cj(r, 3))
                    loopsAt3.push_back(r);
            }
            if (holeAt(2)) {
                const RegionRecord r = takeHole(thickGrid4, holes[2], x, y);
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
    Columns ink{}, background{}, marked{};
    for (std::size_t x = 0; x < COLUMNS; ++x)
        for (std::size_t y = 0; y < ROWS; ++y) {
            const int cell = g[x][y];
            ink[x] |= static_cast<Column>(cell == CELL_INK) << y;
            background[x] |= static_cast<Column>(cell == CELL_BACKGROUND) << y;
            marked[x] |= static_cast<Column>(cell == CELL_MARK) << y;
        }
    const Columns out = outside(ink, background, marked);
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
