#pragma once

// The entry counts of an area's eight bay lists, and the two kinds of count veto that the rule sets build
// on them: comparisons of two or three counts, and the set of bay patterns (which lists have entries) that
// a digit admits.
//
// The counts stand in the order left, right, top, bottom, upper left, lower right, upper right, lower left;
// a bay pattern is written in that order with '+' for a list with entries and '-' for an empty one, so
// "+------+" means that only the left and lower-left lists have entries.

#include "workers/Vecl.h"

#include <array>
#include <bitset>
#include <initializer_list>
#include <span>
#include <string_view>

class BayCounts {
  public:
    enum Index { L, R, T, B, LT, RB, RT, LB, None };

    // What a comparison veto asks of its two or three counts. Sums are taken in double precision.
    enum class Form {
        AllAboveOne, // every count > 1
        AllEmpty,    // every count = 0
        AllPresent,  // every count > 0
        SumAbove,    // sum > limit
        SumBelow,    // sum < limit
    };

    // One comparison veto over two counts (c None) or three: holds when they satisfy its form.
    struct Comparison {
        Form form;
        Index a;
        Index b;
        Index c = None;
        double limit = 0;
    };

    // Patterns admitted by one rule set, as 256 flags indexed by pattern bits (bit 7 left ... bit 0 lower
    // left).
    using PatternSet = std::bitset<256>;

    // One row of a pattern table arranged by halves: the first four signs, and the admitted last four
    // signs separated by ", " (the word "all" admits all sixteen, "none" admits none).
    struct HalfRow {
        std::string_view firstHalf;
        std::string_view secondHalves;
    };

    // One rule set's count vetoes: its comparisons in evaluation order, then the patterns it admits.
    struct Vetoes {
        std::span<const Comparison> comparisons;
        PatternSet allowed;
    };

    // The count vetoes of the rule sets (defined beside each rule set).
    static const Vetoes& digit0Vetoes();
    static const Vetoes& digit1Vetoes();
    static const Vetoes& digit2Vetoes();
    static const Vetoes& digit3Vetoes();
    static const Vetoes& digit4Vetoes();
    static const Vetoes& digit5Vetoes();
    static const Vetoes& digit6Vetoes();
    static const Vetoes& digit7Vetoes();
    static const Vetoes& digit8Vetoes();
    static const Vetoes& digit9Vetoes();

    explicit BayCounts(const std::array<unsigned, 8>& counts) : n(counts) {}
    explicit BayCounts(const Vecl& v)
        : n{static_cast<unsigned>(v.leftBays.size()),       static_cast<unsigned>(v.rightBays.size()),
            static_cast<unsigned>(v.topBays.size()),        static_cast<unsigned>(v.bottomBays.size()),
            static_cast<unsigned>(v.upperLeftBays.size()),  static_cast<unsigned>(v.lowerRightBays.size()),
            static_cast<unsigned>(v.upperRightBays.size()), static_cast<unsigned>(v.lowerLeftBays.size())} {}

    unsigned operator[](Index i) const { return n[static_cast<std::size_t>(i)]; }
    bool operator==(const BayCounts&) const = default;

    bool holds(const Comparison& c) const {
        double sum = 0;
        for (Index i : {c.a, c.b, c.c}) {
            if (i == None)
                break;
            switch (c.form) {
            case Form::AllAboveOne:
                if (!((*this)[i] > 1))
                    return false;
                break;
            case Form::AllEmpty:
                if ((*this)[i] != 0)
                    return false;
                break;
            case Form::AllPresent:
                if (!((*this)[i] > 0))
                    return false;
                break;
            case Form::SumAbove:
            case Form::SumBelow:
                sum += static_cast<double>((*this)[i]);
                break;
            }
        }
        if (c.form == Form::SumAbove)
            return sum > c.limit;
        if (c.form == Form::SumBelow)
            return sum < c.limit;
        return true;
    }

    // True when a comparison of the set holds or the pattern is not admitted: the rule set answers false.
    bool vetoedBy(const Vetoes& vetoes) const {
        for (const Comparison& c : vetoes.comparisons)
            if (holds(c))
                return true;
        return !vetoes.allowed.test(pattern());
    }

    // The pattern's bits: bit 7 for the left list down to bit 0 for the lower-left list.
    unsigned pattern() const {
        unsigned bits = 0;
        for (unsigned count : n)
            bits = (bits << 1) | (count > 0 ? 1u : 0u);
        return bits;
    }

    // Bits of a pattern written in signs ("+-+-----", or a half "+-+-"); -1 when a character is neither
    // sign, which makes the set built from it throw std::out_of_range.
    static int bitsOf(std::string_view signs) {
        int bits = 0;
        for (char c : signs) {
            if (c != '+' && c != '-')
                return -1;
            bits = (bits << 1) | (c == '+' ? 1 : 0);
        }
        return bits;
    }

    // The set of whole patterns written one after another, separated by spaces.
    static PatternSet patternsFrom(std::initializer_list<std::string_view> rows) {
        PatternSet set;
        for (std::string_view row : rows)
            forEachWord(row, ' ',
                        [&set](std::string_view w) { set.set(static_cast<std::size_t>(bitsOf(w))); });
        return set;
    }

    // The set of the patterns listed, each given by its bits.
    static PatternSet patternsOf(std::span<const unsigned> patterns) {
        PatternSet set;
        for (unsigned bits : patterns)
            set.set(bits);
        return set;
    }

    // The set of the patterns that `admits` accepts, given their bits.
    static PatternSet patternsWhere(bool (*admits)(unsigned bits)) {
        PatternSet set;
        for (unsigned bits = 0; bits < 256; ++bits)
            if (admits(bits))
                set.set(bits);
        return set;
    }

    // The set of patterns of a table arranged by halves.
    static PatternSet patternsByHalves(std::initializer_list<HalfRow> rows) {
        PatternSet set;
        for (const HalfRow& row : rows) {
            const int first = bitsOf(row.firstHalf);
            if (row.secondHalves == "all") {
                for (int second = 0; second < 16; ++second)
                    set.set(static_cast<std::size_t>(first << 4 | second));
            } else if (row.secondHalves != "none") {
                forEachWord(row.secondHalves, ',', [&set, first](std::string_view w) {
                    set.set(static_cast<std::size_t>(first << 4 | bitsOf(w)));
                });
            }
        }
        return set;
    }

  private:
    template <typename F> static void forEachWord(std::string_view text, char separator, F f) {
        while (!text.empty()) {
            const std::size_t end = text.find(separator);
            std::string_view word = text.substr(0, end);
            while (!word.empty() && word.front() == ' ')
                word.remove_prefix(1);
            while (!word.empty() && word.back() == ' ')
                word.remove_suffix(1);
            if (!word.empty())
                f(word);
            if (end == std::string_view::npos)
                break;
            text.remove_prefix(end + 1);
        }
    }

    std::array<unsigned, 8> n;
};
