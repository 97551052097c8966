#pragma once
// What one page may cost the loop, settled before any parser sees it.
//
// Layout runs on the loop, so a page that takes seconds freezes the whole
// program. Two costs grow faster than the page: gumbo's time grows with the
// square of the nesting, and litehtml lays each table's cells out several
// times over to size its columns, so every level of nested tables multiplies
// the work of all that lies inside it. The page's text is therefore bounded
// first, in one linear pass over its tags:
//
//  - start tags nested deeper than kMaxOpenElements are dropped, with their
//    end tags;
//  - tables nested deeper than a level (8, lowered toward 3 when the page is
//    large) become plain blocks: their rows and cells still stack, they only
//    no longer line up in columns;
//  - what would still cost more than one layout's budget is cut off.
//
// Pages of the time nest tables 3 to 8 deep and are a few tens of kilobytes,
// so they pass through unchanged.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kMaxOpenElements = 256;
inline constexpr int kMaxTableLevels = 8;
inline constexpr int kMinTableLevels = 3;

// Work units one page may cost: one unit is about what litehtml spends on
// one word or tag of a flat page, and the budget is what lays out in well
// under a tenth of a second.
inline constexpr double kPageBudget = 50000;

struct BoundedPage {
    std::string text;
    // Tables nested deeper than this became blocks.
    int tableLevels = kMaxTableLevels;
    // Tables that became blocks, start tags dropped for their depth, and
    // whether the page's end was cut off for the budget.
    size_t flattenedTables = 0;
    size_t droppedTags = 0;
    bool cut = false;
    // Whether rules of the page's style sheets were left out for the budget.
    bool stylesCut = false;
    // The estimated cost of laying out what is left, in the units of
    // kPageBudget, and the number of its elements.
    double cost = 0;
    size_t elements = 0;

    // How many rules of linked style sheets the rest of the budget allows:
    // each is matched against every element.
    size_t styleRuleAllowance(double budget = kPageBudget) const;

    bool changed() const { return flattenedTables || droppedTags || cut || stylesCut; }
};

BoundedPage boundPage(std::string_view utf8, double budget = kPageBudget);

// How deeply tables nest as the parser builds the page.
int parsedTableNesting(std::string_view html);

// The first `rules` rules of a style sheet, whole.
std::string_view firstStyleRules(std::string_view css, size_t rules);
size_t countStyleRules(std::string_view css);

} // namespace platform
