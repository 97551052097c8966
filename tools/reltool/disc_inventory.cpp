#include "disc_inventory.h"

#include "content/content_names.h"
#include "content/data_reader.h"
#include "content/index_catalogue.h"
#include "content/keyed_file.h"
#include "content/quiz_questions.h"
#include "content/slide_texts.h"
#include "content/tutorial_script.h"
#include "content/vocabulary.h"

#include <set>

namespace reltool {

namespace {

class Inventory {
public:
    explicit Inventory(const CContentLocation& disc) : disc_(disc) {}
    void Content(const std::string& name, const std::string& why) {
        Add(name, disc_.ResolveContentPath(name, false), why);
    }
    // A file the title finds from the base folder itself, not through path.inf.
    void Fixed(const std::string& relative, const std::string& why) {
        Add(relative, disc_.BasePath() + relative, why);
    }
    std::vector<DiscFile> files;

private:
    void Add(const std::string& name, const std::string& path, const std::string& why) {
        if (seen_.insert(path).second)
            files.push_back({name, path, why});
    }
    const CContentLocation& disc_;
    std::set<std::string> seen_;
};

const char* const kLayouts[] = {
    "mainmenu.cui",      "toolbox.cui",      "aspectsmenu.cui",  "aspectmatrix.cui",
    "aspectcompare.cui", "issuesmatrix.cui", "IssueCompare.cui", "PView.cui",
    "visitmen.cui",      "visit.cui",        "quizmenu.cui",     "quizquest.cui",
    "Index.cui",         "tutorial.cui",     "trailedit.cui",    "trailview.cui",
    "dialog.cui",
};

void Slides(Inventory& inv, const CContentLocation& disc) {
    CSlideTexts texts(disc);
    for (int r = 0; r < kReligionCount; ++r) {
        std::string rel(ReligionName(r));
        inv.Content(AspectOverviewName(r) + ".html", "aspects overview of " + rel);
        inv.Content(AspectOverviewName(r) + ".avi", "aspects overview of " + rel);
        inv.Content(AspectTextFile(r), "aspect slide texts of " + rel);
        inv.Content(IssueTextFile(r), "issue slide texts of " + rel);
        for (int t = 0; t < kThemeCount; ++t)
            for (int n = 1; n <= texts.AspectSlideCount(r, t); ++n) {
                std::string base = AspectSlideName(r, t, n);
                for (const char* ext : {".bmp", ".html", ".ful"})
                    inv.Content(base + ext, "aspect slide " + AspectTextSection(r, t) + " " +
                                                std::to_string(n));
            }
        for (int i = 0; i < kIssueCount; ++i)
            for (int n = 1; n <= texts.IssueSlideCount(r, i); ++n) {
                std::string base = IssueSlideName(r, i, n);
                std::string why = "issue slide " + IssueTextSection(r, i) + " " + std::to_string(n);
                for (const char* ext : {".bmp", ".html", ".ful"})
                    inv.Content(base + ext, why);
                // the quotation page and the personal view a slide names
                CKeyedFile file(disc.ResolveContentPath(IssueTextFile(r), false));
                std::string key = std::to_string(n);
                std::string section = IssueTextSection(r, i);
                if (const char* quote = file.GetValue(section, "quote" + key, nullptr);
                    quote && *quote)
                    inv.Content(std::string(quote) + ".html", why + " quotation");
                if (const char* view = file.GetValue(section, "view" + key, nullptr);
                    view && *view) {
                    std::string folder = "data/personal/" + std::string(ReligionShortName(r)) + "/";
                    inv.Fixed(folder + std::string(ReligionShortName(r)) + ".bmp",
                              why + " personal view");
                    inv.Fixed(folder + view + ".html", why + " personal view");
                    inv.Fixed(folder + view + ".wav", why + " personal view");
                }
            }
    }
}

void Catalogue(Inventory& inv, const CContentLocation& disc) {
    inv.Content("index.ind", "index");
    CIndexCatalogue index;
    if (index.OpenIndex(disc, "index"))
        for (int e = 1; e <= index.GetEntryCount(); ++e)
            for (int i = 1; i <= index.GetItemCount(e); ++i) {
                auto ref = SplitSlideReference(index.GetItemLink(e, i));
                if (!ref || ref->prefix.size() != 8)
                    continue;
                std::string kind = ref->prefix.substr(0, 2);
                int religion = ReligionIndex(ref->prefix.substr(2, 2));
                int n = std::atoi(ref->number.c_str());
                std::string why = "index entry " + std::to_string(e) + " item " + std::to_string(i);
                std::string base =
                    (kind == "as" || kind == "AS")
                        ? AspectSlideName(religion, ThemeIndex(ref->prefix.substr(4, 2)), n)
                        : IssueSlideName(religion, IssueIndex(ref->prefix.substr(4, 2)), n);
                inv.Content(base + ".bmp", why);
                inv.Content(base + ".html", why);
            }
    inv.Content("tutorial.dat", "tutorial");
    CTutorialScript tutorial(disc);
    if (tutorial.Open(disc.ResolveContentPath("tutorial.dat", false))) {
        std::string path;
        if (tutorial.GetBackdrop(path))
            inv.Content(path.substr(path.find_last_of("/\\") + 1), "tutorial backdrop");
        for (int s = 1; s <= tutorial.GetShowCount(); ++s) {
            std::string why = "tutorial show " + std::to_string(s);
            if (tutorial.GetShowAudio(s, path))
                inv.Content(path.substr(path.find_last_of("/\\") + 1), why);
            for (int p = 1; p <= tutorial.GetPicCount(s); ++p)
                if (tutorial.GetPicFile(s, p, path))
                    inv.Content(path.substr(path.find_last_of("/\\") + 1), why);
        }
    }
    for (int r = 1; r <= 9; ++r) {
        std::string file = QuizFileName(ReligionCode(r));
        inv.Content(file, "quiz");
        std::string path = disc.ResolveContentPath(file, false);
        int limit = std::max(QuizQuestionLimit(r, false), QuizQuestionLimit(r, true));
        CKeyedFile quiz(path);
        for (int q = 1; q <= limit; ++q) {
            const char* picture = quiz.GetValue(QuizQuestionSection(q), "file_1", nullptr);
            inv.Content(std::string(picture ? picture : "") + ".bmp",
                        file + " question " + std::to_string(q));
        }
    }
}

} // namespace

std::vector<DiscFile> DiscInventory(const CContentLocation& disc) {
    Inventory inv(disc);
    const char* test = disc.PathMap().GetValue("Info", "Test File", nullptr);
    inv.Content(test ? test : "", "path.inf Test File");
    for (const char* layout : kLayouts)
        inv.Content(layout, "layout");
    for (int issue = 0; issue < kTopLevelIssueCount; ++issue)
        if (SubThemeCount(issue) > 0)
            inv.Content(std::string(SubThemeLayout(issue)), "sub-theme layout");
    inv.Content("logo.avi", "intro video");
    inv.Content("credits.ind", "about box");
    inv.Content("trailsave.ind", "trail help");
    for (int r = 1; r <= 8; ++r)
        inv.Content("VI" + ReligionCode(r) + ".html", "visit");
    inv.Fixed("data/glossary/frames.html", "glossary");
    Slides(inv, disc);
    Catalogue(inv, disc);
    return inv.files;
}

} // namespace reltool
