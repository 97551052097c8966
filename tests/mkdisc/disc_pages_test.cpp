// The sample disc's pages offer no link the title would not follow: the
// screens' page panes cancel every navigation the page starts (a link, a
// refresh), so such a link would be a dead one under the learner's pointer.
// Only the glossary, which the learner browses, carries links, and each of
// them leads to a page and an anchor that exist.

#include "platform/base/lz_expand.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The page as a reader sees it: packed pages expanded.
std::string ReadPage(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string data = bytes.str();
    if (platform::isSzdd(data)) {
        std::optional<std::string> expanded = platform::expandSzdd(data);
        EXPECT_TRUE(expanded) << path;
        return expanded ? *expanded : std::string();
    }
    return data;
}

std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str());
    return out;
}

const std::regex kHref(R"re(href\s*=\s*"([^"]*)")re", std::regex::icase);
const std::regex kRefresh(R"re(http-equiv\s*=\s*"?(refresh))re", std::regex::icase);

std::vector<fs::path> Pages(const fs::path& root) {
    std::vector<fs::path> pages;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string ext = Lower(e.path().extension().string());
        if (e.is_regular_file() && (ext == ".html" || ext == ".htm"))
            pages.push_back(e.path());
    }
    std::sort(pages.begin(), pages.end());
    return pages;
}

bool InGlossary(const fs::path& page) {
    return Lower(page.parent_path().filename().string()) == "glossary";
}

TEST(SampleDiscPages, NoPageOfAScreenCarriesALink) {
    const std::vector<fs::path> pages = Pages(RELIGION_SAMPLE_DISC);
    ASSERT_GT(pages.size(), 100u);
    size_t screenPages = 0;
    for (const fs::path& page : pages) {
        if (InGlossary(page))
            continue;
        ++screenPages;
        const std::string text = ReadPage(page);
        EXPECT_EQ(Matches(text, kHref), std::vector<std::string>{}) << page;
        EXPECT_EQ(Matches(text, kRefresh), std::vector<std::string>{}) << page;
    }
    EXPECT_GT(screenPages, 100u);
}

TEST(SampleDiscPages, EveryGlossaryLinkLeadsToAPageAndAnchorThatExist) {
    size_t links = 0;
    for (const fs::path& page : Pages(RELIGION_SAMPLE_DISC)) {
        if (!InGlossary(page))
            continue;
        for (const std::string& href : Matches(ReadPage(page), kHref)) {
            ++links;
            const size_t hash = href.find('#');
            const std::string file = href.substr(0, hash);
            const fs::path target = file.empty() ? page : page.parent_path() / file;
            ASSERT_TRUE(fs::is_regular_file(target)) << page << ": " << href;
            if (hash == std::string::npos)
                continue;
            const std::string anchor = href.substr(hash + 1);
            const std::string text = ReadPage(target);
            EXPECT_TRUE(text.find("name=\"" + anchor + "\"") != std::string::npos ||
                        text.find("id=\"" + anchor + "\"") != std::string::npos)
                << page << ": " << href;
        }
    }
    EXPECT_GT(links, 0u) << "the glossary's letters lead into its definitions";
}

} // namespace
