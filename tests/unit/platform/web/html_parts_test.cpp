// The pieces of the HTML view that need no window: character sets,
// addresses, frameset lengths, presentational attributes, pictures.

#include "platform/web/frameset.h"
#include "platform/web/html_address.h"
#include "platform/web/html_charset.h"
#include "platform/web/html_image.h"
#include "platform/web/presentational.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace platform;

TEST(HtmlCharset, DeclarationsAndTheGreekDefault) {
    struct Case {
        std::string page;
        std::optional<int> codePage;
    };
    const Case cases[] = {
        {"<html><body>x</body></html>", std::nullopt},
        {"<meta charset=\"utf-8\">", 65001},
        {"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1253\">", 1253},
        {"<meta http-equiv=content-type content='text/html;charset=ISO-8859-7'>", 28597},
        {"\xEF\xBB\xBF<p>x", 65001},
        {"<meta charset=\"klingon\">", std::nullopt},
        {"<meta charset=windows-99999999>", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(declaredHtmlCodePage(c.page), c.codePage) << c.page;
    EXPECT_EQ(htmlToUtf8("<p>\xC1\xE8\xE7\xED\xDC</p>"), "<p>Αθηνά</p>");
    EXPECT_EQ(htmlToUtf8("<meta charset=utf-8><p>\xCE\xB1</p>"), "<meta charset=utf-8><p>α</p>");
}

TEST(HtmlAddress, ParsingAndResolving) {
    EXPECT_EQ(parsePageAddress("/a/b.htm#x").path, "/a/b.htm");
    EXPECT_EQ(parsePageAddress("/a/b.htm#x").fragment, "x");
    EXPECT_EQ(parsePageAddress("file:///a/b%20c.htm").path, "/a/b c.htm");
    EXPECT_EQ(parsePageAddress("file://localhost/a.htm").path, "/a.htm");
    EXPECT_EQ(parsePageAddress("FILE:///C:/x/y.htm").path, "C:/x/y.htm");
    EXPECT_FALSE(parsePageAddress("http://example.org/").isFile);
    EXPECT_FALSE(parsePageAddress("file://server/share/a.htm").isFile);
    EXPECT_TRUE(parsePageAddress("C:\\data\\a.htm").isFile);

    const std::map<std::string, std::string> links = {
        {"b.htm", "/c/d/b.htm"},          {"../e/f.htm", "/c/e/f.htm"},
        {"sub\\g.htm", "/c/d/sub/g.htm"}, {"#top", "/c/d/a.htm#top"},
        {"/abs.htm", "/abs.htm"},         {"mailto:x@y", "mailto:x@y"},
        {"../../../../x.htm", "/x.htm"},
    };
    for (const auto& [href, expected] : links)
        EXPECT_EQ(resolveLink(href, "/c/d/a.htm"), expected) << href;
}

TEST(Frameset, LengthsOfRowsAndCols) {
    struct Case {
        const char* list;
        int total;
        std::vector<int> lengths;
    };
    const Case cases[] = {
        {"120,*", 525, {120, 405}},
        {"25%,75%", 400, {100, 300}},
        {"1*,2*", 300, {100, 200}},
        {"100,*,*", 300, {100, 100, 100}},
        {"100,200", 600, {200, 400}}, // fixed lengths scaled to fill
        {"400,*", 300, {300, 0}},     // more than there is: the rest gets none
        {"", 80, {80}},
        {"abc", 50, {50}},
        {"-5,*", 50, {0, 50}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitFrameLengths(c.list, c.total), c.lengths) << c.list;
}

TEST(Frameset, OutlineOfPages) {
    PageOutline o =
        outlinePage("<frameset rows='10,*'><frame src=a.htm name=top><frameset cols=*,*>"
                    "<frame src=b.htm><frame src=c.htm name=c></frameset></frameset>");
    ASSERT_TRUE(o.frameset);
    EXPECT_EQ(o.frameset->rows, "10,*");
    ASSERT_EQ(o.frameset->children.size(), 2u);
    EXPECT_EQ(o.frameset->children[0].name, "top");
    EXPECT_TRUE(o.frameset->children[1].isFrameset);
    EXPECT_EQ(o.frameset->children[1].children[1].src, "c.htm");

    o = outlinePage("<meta http-equiv=Refresh content='3; URL=next.htm'><body link=red>");
    EXPECT_FALSE(o.frameset);
    EXPECT_EQ(o.refreshSeconds, 3);
    EXPECT_EQ(o.refreshUrl, "next.htm");
    EXPECT_EQ(o.linkColor, "red");

    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<div>";
    EXPECT_TRUE(outlinePage(deep).tooDeep);
}

TEST(Presentational, AttributesBecomeStyles) {
    auto style = [](std::string_view tag, std::map<std::string, std::string> attrs) {
        return presentationalStyle(tag, [&attrs](const char* n) -> const char* {
            auto it = attrs.find(n);
            return it == attrs.end() ? nullptr : it->second.c_str();
        });
    };
    EXPECT_EQ(style("font", {{"face", "Arial Greek, Arial"}, {"size", "+1"}, {"color", "ff0000"}}),
              "color:#ff0000;font-family:'Arial Greek','Arial';font-size:large;");
    EXPECT_EQ(style("body", {{"bgcolor", "White"}, {"text", "#000080"}, {"background", "bg.gif"}}),
              "background-color:white;color:#000080;background-image:url(bg.gif);");
    EXPECT_EQ(style("td", {{"align", "center"}, {"valign", "top"}, {"width", "50%"}}),
              "width:50%;text-align:center;vertical-align:top;");
    EXPECT_EQ(style("table", {{"align", "center"}, {"width", "300"}}),
              "width:300px;margin-left:auto;margin-right:auto;");
    // Nothing that could end the declaration gets through.
    EXPECT_EQ(style("font", {{"face", "x;}body{color:red"}, {"color", "red;x"}}),
              "font-family:'xbodycolor:red';");
    EXPECT_EQ(style("span", {{"align", "center"}}), "");
}

TEST(HtmlImage, ReadsPicturesAndRefusesHugeClaims) {
    // A 2 x 1 24-bit BMP: blue, red.
    std::string bmp = std::string("BM") + std::string(8, '\0') + std::string("\x36\0\0\0", 4) +
                      std::string("\x28\0\0\0\x02\0\0\0\x01\0\0\0\x01\0\x18\0", 16) +
                      std::string(24, '\0') + std::string("\xFF\0\0\0\0\xFF\0\0", 8);
    std::optional<RgbaImage> img = decodeHtmlImage(bmp);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 2);
    EXPECT_EQ(img->pixels, (std::vector<uint32_t>{0xFF0000FF, 0xFFFF0000}));

    // Headers that claim 60,000 x 60,000 pixels: refused before decoding.
    std::string hugeBmp = bmp;
    hugeBmp.replace(18, 8, std::string("\x60\xEA\0\0\x60\xEA\0\0", 8));
    std::string error;
    EXPECT_FALSE(decodeHtmlImage(hugeBmp, &error));
    EXPECT_NE(error.find("too large"), std::string::npos);
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xEA\x60\0\0\xEA\x60\x08\x06\0\0\0", 29);
    png += std::string(4, '\0') + std::string(64, '\0');
    EXPECT_FALSE(decodeHtmlImage(png, &error));
    // Within what stb_image accepts but beyond the view's own bound.
    png.replace(16, 8, std::string("\0\0\x23\x28\0\0\0\x0a", 8)); // 9000 x 10
    EXPECT_FALSE(decodeHtmlImage(png, &error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
    std::string gif("GIF89a\x60\xEA\x60\xEA\0\0\0", 13);
    gif += std::string(32, '\0');
    EXPECT_FALSE(decodeHtmlImage(gif));
    EXPECT_FALSE(decodeHtmlImage("not a picture"));
}

} // namespace
