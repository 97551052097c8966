// What one page may cost: deep nesting, deeply nested tables, pages too
// large for one layout, and the style sheets in them are bounded before the
// parser; pages of the time pass unchanged.

#include "platform/backend/headless/headless_backend.h"
#include "platform/ui/owned_window.h"
#include "platform/ui/window_system.h"
#include "platform/web/html_bounds.h"
#include "platform/web/html_render.h"
#include "platform/web/html_view.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

using namespace platform;

std::string repeat(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

std::string nestedTables(int levels, std::string_view inner) {
    return "<html><body>" + repeat("<table border=1 cellpadding=3><tr><td>", levels) +
           std::string(inner) + repeat("</td></tr></table>", levels) + "</body></html>";
}

size_t count(std::string_view text, std::string_view what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

const std::string kParagraph =
    "<p><font face=\"Arial\" size=2>Ο <b>Βουδισμός</b> γεννήθηκε στην Ινδία τον 6ο αιώνα "
    "π.Χ. Η διδασκαλία του στηρίζεται στις <i>Τέσσερις Αλήθειες</i>.</font></p>\n";

TEST(PageBounds, PagesOfTheTimePassUnchanged) {
    const std::string pages[] = {
        nestedTables(3, repeat(kParagraph, 20)),
        nestedTables(6, "Ινδουισμός"),
        "<html><head><style>p { color: red } td { padding: 3px }</style></head><body>" +
            repeat(kParagraph, 40) +
            "<ul><li>ένα<li>δύο</ul><table><tr><td>a<td>b<tr><td>c</table>",
        "<p>unclosed <font size=4>fonts <b>and <i>tags",
        "<script>if (a < b && '<table>' != x) {}</script><p>x</p>",
        "text with a < sign and <!-- a <table> in a comment --> <!DOCTYPE html>",
    };
    for (const std::string& page : pages) {
        BoundedPage b = boundPage(page);
        EXPECT_FALSE(b.changed()) << page.substr(0, 80);
        EXPECT_EQ(b.text, page);
        EXPECT_LE(b.cost, kPageBudget);
    }
}

TEST(PageBounds, TablesNestedTooDeeplyBecomeBlocks) {
    // Eleven levels with little inside: the outer ones stay tables.
    BoundedPage ten = boundPage(nestedTables(10, "<table><tr><td>a<td>b</table>"));
    EXPECT_GE(ten.tableLevels, kMinTableLevels);
    EXPECT_EQ(ten.flattenedTables, size_t(11 - ten.tableLevels));
    EXPECT_EQ(count(ten.text, "<table"), size_t(ten.tableLevels));
    // The innermost table's cells, closed by the next cell as a parser would
    // close them, are closed explicitly once they are blocks.
    EXPECT_NE(ten.text.find("<div><div><div>a</div><div>b</div></div></div>"), std::string::npos)
        << ten.text;
    EXPECT_EQ(count(ten.text, "<div"), count(ten.text, "</div>"));

    // Twenty-five levels: fewer levels stay, and the cost is within budget.
    BoundedPage deep = boundPage(nestedTables(25, "x"));
    EXPECT_GE(deep.tableLevels, kMinTableLevels);
    EXPECT_LE(deep.tableLevels, kMaxTableLevels);
    EXPECT_EQ(count(deep.text, "<table"), size_t(deep.tableLevels));
    EXPECT_EQ(deep.flattenedTables, size_t(25 - deep.tableLevels));
    EXPECT_FALSE(deep.cut);
    EXPECT_LE(deep.cost, kPageBudget);

    // Much text inside eight levels lowers the level before anything is cut.
    BoundedPage heavy = boundPage(nestedTables(8, repeat(kParagraph, 8)));
    EXPECT_LT(heavy.tableLevels, kMaxTableLevels);
    EXPECT_FALSE(heavy.cut);
}

// End tags out of place do not close tables as the parser goes on nesting
// them: what the parser builds keeps no more levels than the bound says.
TEST(PageBounds, MisplacedEndTagsDoNotHideNesting) {
    std::ifstream found(
        std::string(RELIGION_FIXTURES) +
            "/../../fuzz/regressions/fuzz_html/tables-nested-past-misplaced-row-ends",
        std::ios::binary);
    std::string fuzzed((std::istreambuf_iterator<char>(found)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(fuzzed.empty());
    const std::string pages[] = {
        // A cell's end tag with no such cell in its own table closes nothing.
        repeat("<table><tr><th>x<table><tr><td>y</th>", 6),
        repeat("<table><tr><td><p><table><caption>z</td></tbody>", 6),
        fuzzed,
    };
    for (const std::string& page : pages) {
        BoundedPage b = boundPage(page);
        EXPECT_LE(parsedTableNesting(b.text), b.tableLevels) << page.substr(0, 60);
        EXPECT_GT(parsedTableNesting(page), b.tableLevels) << page.substr(0, 60);
    }
}

TEST(PageBounds, NestingPastTheLimitIsDroppedWithItsEndTags) {
    struct Case {
        std::string open, close;
    };
    const Case cases[] = {{"<div>", "</div>"},
                          {"<b>", "</b>"},
                          {"<font size=2>", "</font>"},
                          {"<blockquote>", "</blockquote>"}};
    for (const Case& c : cases) {
        BoundedPage b = boundPage("<body>" + repeat(c.open, 1000) + "x" + repeat(c.close, 1000) +
                                  "<p>after</p>");
        EXPECT_GT(b.droppedTags, 0u) << c.open;
        EXPECT_LE(count(b.text, c.open), size_t(kMaxOpenElements)) << c.open;
        // The dropped tags' end tags go too, so what follows is not closed early.
        EXPECT_EQ(count(b.text, c.open), count(b.text, c.close)) << c.open;
        EXPECT_NE(b.text.find("x"), std::string::npos);
        EXPECT_NE(b.text.find("<p>after</p>"), std::string::npos);
    }
}

TEST(PageBounds, WhatExceedsTheBudgetIsCut) {
    struct Case {
        const char* name;
        std::string page;
    };
    const Case cases[] = {
        {"paragraphs", "<html><body>" + repeat(kParagraph, 8000)},
        {"words", repeat("λέξη ", 200000)},
        {"one long word", repeat("λ", 500000)},
        {"cells", "<table><tr>" + repeat("<td>x", 100000)},
        {"rows", "<table>" + repeat("<tr><td>x", 100000)},
        {"tables", repeat("<table><tr><td>", 60000)},
        {"style",
         "<style>" + repeat("p b i { color: red } ", 20000) + "</style>" + repeat(kParagraph, 100)},
    };
    for (const Case& c : cases) {
        BoundedPage b = boundPage(c.page);
        EXPECT_TRUE(b.cut || b.stylesCut) << c.name;
        EXPECT_LE(b.cost, kPageBudget) << c.name;
        EXPECT_LT(b.text.size(), c.page.size()) << c.name;
        EXPECT_GT(b.text.size(), 0u) << c.name;
    }
    // A cut falls between words, never inside a character.
    BoundedPage words = boundPage(repeat("λέξη ", 200000));
    EXPECT_EQ(words.text.substr(0, 9), "λέξη ");
    EXPECT_EQ(words.text.back(), static_cast<char>("η"[1]));
    // A word too long for the budget is cut between its characters.
    BoundedPage word = boundPage(repeat("λ", 500000));
    EXPECT_EQ(word.text.size() % 2, 0u);
    EXPECT_EQ(word.text.substr(0, 4), "λλ");
    // Style sheets keep whole rules.
    BoundedPage style = boundPage(cases[6].page);
    size_t end = style.text.find("</style>");
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(style.text[end - 1], '}');
}

TEST(PageBounds, StyleRulesAreKeptWhole) {
    EXPECT_EQ(firstStyleRules("a { x: 1 } b { y: 2 } c { z: 3 }", 2), "a { x: 1 } b { y: 2 }");
    EXPECT_EQ(firstStyleRules("a { x: 1 } b { y", 2), "a { x: 1 } b { y");
    EXPECT_EQ(firstStyleRules("a { x: 1 }", 0), "");
    BoundedPage page = boundPage(repeat("<p>x</p>", 1000));
    size_t allowance = page.styleRuleAllowance();
    EXPECT_GT(allowance, 100u);
    EXPECT_LT(double(allowance) * double(page.elements) * 0.04, kPageBudget - page.cost);
}

// The frames of a set share one budget: eight frames of a heavy page show
// together about what one of them shows alone.
TEST(PageBounds, FramesShareOneBudget) {
    char folder[] = "/tmp/page_bounds.XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string dir = folder;
    std::ofstream(dir + "/heavy.htm", std::ios::binary)
        << "<meta charset=utf-8><body>" + repeat(kParagraph, 8000);
    std::string set = "<frameset rows=\"" + repeat("*,", 7) + "*\">" +
                      repeat("<frame src=heavy.htm>", 8) + "</frameset>";
    std::ofstream(dir + "/set.htm", std::ios::binary) << set;
    HeadlessBackend backend({640, 480});
    WindowSystem ui(backend);
    Window host;
    ASSERT_TRUE(host.createTopLevel(ui, {0, 0, 640, 480}, kStylePopup | kStyleVisible));
    platform::OwnedWindow<HtmlView> view;
    ASSERT_TRUE(view.create(host, {0, 0, 640, 480}, kStyleChild | kStyleVisible));
    ASSERT_TRUE(view.navigate(dir + "/heavy.htm"));
    size_t alone = view.page()->text().size();
    ASSERT_TRUE(view.navigate(dir + "/set.htm"));
    ASSERT_EQ(view.frames().size(), 8u);
    size_t together = 0;
    for (const auto& frame : view.frames()) {
        ASSERT_TRUE(frame->page());
        EXPECT_GT(frame->page()->text().size(), 0u);
        together += frame->page()->text().size();
    }
    EXPECT_LT(together, alone * 5 / 4);
    // A link followed afterwards has the whole budget again.
    ASSERT_TRUE(view.navigate(dir + "/heavy.htm"));
    EXPECT_EQ(view.page()->text().size(), alone);
    std::remove((dir + "/heavy.htm").c_str());
    std::remove((dir + "/set.htm").c_str());
    rmdir(folder);
}

// What one drawing fills with backgrounds is bounded: backgrounds stacked a
// thousand deep stop being drawn, a page's own few layers are all drawn.
TEST(PageBounds, StackedBackgroundsStopBeingDrawn) {
    char folder[] = "/tmp/page_bounds.XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    auto layers = [](int n, const char* top) {
        std::string s = "<body style=\"margin:0\">";
        for (int i = 0; i < n; ++i)
            s += std::string("<div style=\"height:100px;margin-bottom:-100px;background:") +
                 (i == n - 1 ? top : "#808080") + "\">&nbsp;</div>";
        return s;
    };
    const struct {
        int layers;
        bool topDrawn;
    } cases[] = {{10, true}, {2000, false}};
    for (const auto& c : cases) {
        std::string path = std::string(folder) + "/layers.htm";
        std::ofstream(path, std::ios::binary) << layers(c.layers, "#0000ff");
        std::optional<HtmlRendering> r = renderHtml(path, 200, 100);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->surface.row(50)[150] == 0x0000FFu, c.topDrawn) << c.layers;
        std::remove(path.c_str());
    }
    rmdir(folder);
}

// The pages that froze the view before now load and show their text.
TEST(PageBounds, TheViewShowsBoundedPages) {
    char folder[] = "/tmp/page_bounds.XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // A linked sheet is matched against every element too.
    std::ofstream(std::string(folder) + "/big.css") << repeat("p b i { color: red }\n", 200000);
    const std::pair<const char*, std::string> pages[] = {
        {"linked.htm", "<link rel=stylesheet href=big.css>" + repeat("<p>innermost</p>", 2000)},
        {"tables.htm", nestedTables(30, "innermost")},
        {"divs.htm", "<body>" + repeat("<div>", 5000) + "innermost"},
        {"long.htm", "<meta charset=utf-8><body>" + repeat(kParagraph, 8000)},
    };
    for (const auto& [name, page] : pages) {
        std::string path = std::string(folder) + "/" + name;
        std::ofstream(path, std::ios::binary) << page;
        std::optional<HtmlRendering> r = renderHtml(path, 400, 300);
        ASSERT_TRUE(r) << name;
        EXPECT_FALSE(r->showsError) << name;
        EXPECT_NE(r->text.find(std::string(name) == "long.htm" ? "Βουδισμός" : "innermost"),
                  std::string::npos)
            << name;
        std::remove(path.c_str());
    }
    std::remove((std::string(folder) + "/big.css").c_str());
    rmdir(folder);
}

} // namespace
