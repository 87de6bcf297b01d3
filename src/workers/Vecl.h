#pragma once

// The handwriting recogniser: up to six written symbols in, one digit (or "not a digit") per symbol out,
// plus a leading minus sign and a decimal comma. Every symbol is drawn onto a 32 x 48 grid, its bays
// (pockets open to one side) and loops (closed holes) are collected, and ten per-digit rule sets decide.
//
// A plain class with no platform call: it runs on the recogniser worker (RecognizerWorker feeds it) and in
// tests and benchmarks on any thread. All state is public so that tests can set up a feature fixture
// (lists, ink box, grid) and ask one rule set directly. The short operation names are the recogniser's
// own vocabulary and are kept as they are; each is described where it is declared.

#include "workers/RecognitionMessages.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class Vecl {
  public:
    // A grid is indexed [x][y]: 32 columns of 48 rows. Cell values below.
    using Grid = std::array<std::array<int, 48>, 32>;
    static constexpr int CELL_BACKGROUND = 0;
    static constexpr int CELL_INK = 1;
    static constexpr int CELL_MARK = 2;
    static constexpr int CELL_HOLE = 3;
    static constexpr int CELL_SEED = 4;

    // One bay or loop: cells, sum of x, sum of y, minX, maxX, minY, maxY.
    struct RegionRecord {
        int cells = 0;
        int sumX = 0;
        int sumY = 0;
        int minX = 100;
        int maxX = 0;
        int minY = 100;
        int maxY = 0;

        // Counts cell (x, y) into the record: its size, coordinate sums and bounding box.
        void add(int x, int y) {
            cells += 1;
            sumX += x;
            sumY += y;
            if (x < minX)
                minX = x;
            if (x > maxX)
                maxX = x;
            if (y < minY)
                minY = y;
            if (y > maxY)
                maxY = y;
        }

        bool operator==(const RegionRecord&) const = default;
    };
    using RegionList = std::vector<RegionRecord>;

    // One of the three symbols read together in a batch.
    struct AreaSlot {
        std::vector<std::vector<double>> strokes; // x0, y0, x1, y1, ... in board pixels
        int strokeCount = 0;
        double boxLeft = 9999; // unpadded ink box in board pixels
        double boxTop = 9999;
        double boxRight = 0;
        double boxBottom = 0;
        int inkCells = 0;
        double curvature = 0;
        Grid areaGrid{};
        unsigned inkMinX = 100; // extents of the cells plotted at stroke points
        unsigned inkMaxX = 0;
        unsigned inkMinY = 100;
        unsigned inkMaxY = 0;
        unsigned upperMaxX = 0;   // rows 0-23
        unsigned lowerMinX = 100; // rows 24-47
        unsigned lowerMaxX = 0;
        int areaResult = AREA_NO_RESULT; // 0-9 digit, 10 not a digit
    };

    // Receives the recogniser's trace lines ("Exit M: 001" and the like); may be empty.
    using TraceSink = std::function<void(const std::string&)>;

    explicit Vecl(TraceSink trace = {});

    // Reads one request: the minus and comma checks, then the digits in batches of three.
    // Works on its own copy (pass an rvalue to hand it over); the caller's list is never changed.
    RecognitionReply recognize(RecognitionRequest request);

    // ---- constants ----
    const double gridWidth = 32;
    const double gridHeight = 48;
    const double gridMidY = 23.5;
    const double gridMidX = 15.5;
    const double curvatureLimitA = 2.0;
    const double curvatureLimitB = 2.5;
    const int minBayCells = 4;
    const int bigLoopCells = 40;
    const int minLoopCells = 1;

    // ---- state ----
    std::array<AreaSlot, 3> slots{}; // slots[0] is area 1
    Grid thickGrid1{};
    Grid thickGrid3{};
    Grid thickGrid4{};

    RegionList leftBays;       // nL
    RegionList rightBays;      // nR
    RegionList topBays;        // nT
    RegionList bottomBays;     // nB
    RegionList upperLeftBays;  // nLT
    RegionList lowerRightBays; // nRB
    RegionList upperRightBays; // nRT
    RegionList lowerLeftBays;  // nLB
    RegionList bigLoops;       // nBig
    RegionList smallLoops;     // nSmall
    RegionList loopsAt3;       // nAt3
    RegionList loopsAt4;       // nAt4
    RegionList newLoopsAt4;    // nNew4
    RegionList rescanBays;     // scratch of the rescans of the rule sets for 4 and 5

    RecognitionRequest request; // the copy being read

    // Slot 1-3; throws std::out_of_range for any other value.
    AreaSlot& slot(int area);
    const AreaSlot& slot(int area) const;
    // Grid selector: 1-3 the slots' area grids, 4-6 thickGrid1, thickGrid3, thickGrid4; throws otherwise.
    Grid& grid(int area);

    // ---- resets ----
    void mf(); // new batch: slot fields, then me()
    void me(); // clears the three area grids
    void md(); // empties the thirteen feature lists (never rescanBays)

    // ---- rasteriser and curvature ----
    void mc();

    // ---- feature run and dispatcher ----
    void mb();
    int ma(int numOfVectors, int area);

    // The rule sets ma asks, in the order it asks them, and the digit each accepts. The defaults call the
    // member rule sets with every flag false; tests may replace entries to watch the dispatcher.
    using RuleSet = std::function<bool(Vecl& v, int numOfVectors, int area)>;
    static constexpr std::array<int, 10> ruleSetDigits{0, 1, 2, 3, 5, 6, 8, 9, 4, 7};
    static std::array<RuleSet, 10> defaultRuleSets();
    std::array<RuleSet, 10> ruleSets = defaultRuleSets();

    // ---- rule sets: true when the area in slot `area` is their digit ----
    bool rj(int numOfVectors, int area, bool skipFalsePositive);                          // 0
    bool ri(int numOfVectors, int area, bool skipFalsePositive, bool skipTopCheck);       // 1
    bool rh(int numOfVectors, int area, bool skipFalsePositive);                          // 2
    bool rg(int numOfVectors, int area, bool skipFalsePositive);                          // 3
    bool rf(int numOfVectors, int area, bool skipFalsePositive);                          // 4
    bool re(int numOfVectors, int area, bool skipFalsePositive);                          // 5
    bool rd(int numOfVectors, int area, bool skipFalsePositive);                          // 6
    bool rc(int numOfVectors, int area, bool skipFalsePositive);                          // 7
    bool rb(int numOfVectors, int area, bool skipFalsePositive);                          // 8
    bool ra(int numOfVectors, int area, bool skipFalsePositive, bool skipProbably4Check); // 9

    // ---- loop finder: loops, outside fill, hole fill, nesting filter ----
    void cm(int area);
    void cl(Grid& g);
    RegionRecord& ck(Grid& g, int x, int y, RegionRecord& pixelCounter);
    bool cj(const RegionRecord& loop, int depth) const;

    // ---- bay scanners (append to results) and the seed fill ----
    void ca(int area, RegionList& results, bool cleanUp); // open to the bottom
    void cb(int area, RegionList& results, bool cleanUp); // top
    void cc(int area, RegionList& results, bool cleanUp); // right
    void cd(int area, RegionList& results, bool cleanUp); // left
    void ce(int area, RegionList& results, bool cleanUp); // lower right
    void cf(int area, RegionList& results, bool cleanUp); // upper right
    void cg(int area, RegionList& results, bool cleanUp); // lower left
    void ch(int area, RegionList& results, bool cleanUp); // upper left
    RegionRecord& bg(Grid& g, int x, int y, int color, RegionRecord& pixelCounter);
    // The eight scans of the area in slot `area` with clean-up, each into its own list (cd, cc, cb, ca, ch,
    // ce, cf, cg in this order), as the dispatcher runs them.
    void collectBays(int area);

    // ---- window and band tests ----
    bool ad(int area, const RegionRecord& trap, bool useOnlyAverage, bool absolutePosition, double minX,
            double maxX, double minY, double maxY) const;
    unsigned bf(int area, const RegionList& traps, bool useOnlyAverage, bool absolutePosition, double minX,
                double maxX, double minY, double maxY) const;
    bool ae(int area, int depth, double maxValue, bool absolute) const; // top band
    bool af(int area, int depth, double maxValue, bool absolute) const; // bottom band
    bool bc(int area) const; // staircase top edge, one late rise allowed
    bool bb(int area) const; // staircase top edge, no rise, few gaps

    // ---- whole-answer checks on `request` ----
    int ab(); // minus sign: 1 when found and removed, else -1
    int aa(); // decimal comma: index of the removed area, else -1

    // Loads slot `area` from an area record (its unpadded box).
    void loadSlot(int area, const AreaRecord& record);
    void trace(const std::string& line) const;

  private:
    TraceSink mTrace;
};
