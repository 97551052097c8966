// The catalogue files: index.ind, tutorial.dat with its pictures and
// narration, and the quiz question files.

#include "catalogue.h"

#include "content/content_names.h"
#include "content/vocabulary.h"
#include "media.h"
#include "pages.h"
#include "sheet.h"
#include "speech.h"

#include <algorithm>
#include <map>
#include <optional>

namespace mkdisc {

namespace {

bool Index(Disc& disc, const std::vector<SlideRef>& refs) {
    // headword -> items (link, title)
    std::map<std::string, std::vector<const SlideRef*>> entries;
    for (const auto& ref : refs) {
        if (ref.religion == 0)
            continue;
        std::string topic =
            ref.issue ? (ref.topic < kTopLevelIssueCount ? Label(IssueName(ref.topic)) : "")
                      : Label(ref.topic == 0 ? "T_GENERAL" : ThemeName(ref.topic));
        if (!topic.empty() && ref.link.back() == '1')
            entries[topic].push_back(&ref);
        if (!ref.issue && ref.topic == 0)
            entries[ReligionGreekName(ref.religion)].push_back(&ref);
    }
    std::vector<std::string> lines{"; The index: headwords and the slides they lead to", "[index]",
                                   "entries=" + std::to_string(entries.size() + 1)};
    int e = 0;
    for (const auto& [title, items] : entries) {
        lines.push_back("[entry_" + std::to_string(++e) + "]");
        lines.push_back("title=\"" + title + "\"");
        lines.push_back("items=" + std::to_string(items.size()));
        for (size_t i = 0; i < items.size(); ++i)
            lines.push_back("item" + std::to_string(i + 1) + "=" + items[i]->link + ",\"" +
                            items[i]->title + "\"");
    }
    // a separator line that stands in the list but can't be picked
    lines.push_back("[entry_" + std::to_string(++e) + "]");
    lines.push_back("title=\" \"");
    lines.push_back("items=0");
    return disc.Put("index.ind", KeyedText(lines));
}

Surface TutorialPicture(int show, int pic) {
    Surface s(400, 300);
    Gradient(s, {0, 0, 400, 300}, 0x333366, 0x000033, 8);
    Frame(s, {0, 0, 400, 300}, kGold, 2);
    TextStyle head;
    head.size = 20;
    head.colour = kGold;
    Text(s, {10, 10, 390, 40}, "Οδηγός χρήσης " + std::to_string(show) + "/" + std::to_string(pic),
         head);
    // a small picture of the screen the step talks about
    Rect screen{130, 60, 270, 165};
    s.fill(screen, 0x003366);
    s.fill({screen.left, screen.top, screen.right, screen.top + 12}, 0x660000);
    for (int i = 0; i < 3; ++i)
        s.fill({screen.left + 12, screen.top + 22 + i * 26, screen.left + 64,
                screen.top + 40 + i * 26},
               ReligionColour(show + i + pic));
    s.fill({screen.left + 76, screen.top + 22, screen.right - 10, screen.bottom - 10}, kParchment);
    Frame(s, screen.inflate(2, 2), 0xCCCCCC, 2);
    TextStyle body;
    body.size = 16;
    body.bold = false;
    body.colour = 0xFFFFFF;
    body.flags = 0x11; // centred, word wrapped
    Text(s, {20, 185, 380, 290}, Txt("TU_" + std::to_string(show) + "_" + std::to_string(pic)),
         body);
    return s;
}

bool Tutorial(Disc& disc, int shows) {
    std::vector<std::string> lines{"; The tutorial's shows", "[tutorial]",
                                   "shows=" + std::to_string(shows), "def=tuback"};
    Surface back(400, 300);
    Gradient(back, {0, 0, 400, 300}, 0x000033, 0x333366, 8);
    TextStyle st;
    st.size = 24;
    st.colour = kGold;
    Text(back, {0, 0, 400, 300}, Label("TITLE_TUTORIAL"), st);
    if (!disc.Put("tuback.bmp", BmpFile(ToPaletted(back), true)))
        return false;
    for (int s = 1; s <= shows; ++s) {
        std::string n = std::to_string(s);
        lines.push_back("[show_" + n + "]");
        lines.push_back("count=3");
        lines.push_back("audio=tuts" + n);
        // the narration speaks one sentence for each picture; each picture
        // comes up when its sentence begins
        int times[3] = {0, 2500, 5000};
        std::string narration;
        std::optional<Speech> spoken = Speak(Txt("TU_" + n + "_1"));
        for (int p = 2; spoken && p <= 3; ++p) {
            auto next = Speak(Txt("TU_" + n + "_" + std::to_string(p)));
            if (!next) {
                spoken.reset();
                break;
            }
            AppendSpeech(*spoken, {spoken->rate, {}}, 400);
            times[p - 1] = int(int64_t(spoken->samples.size()) * 1000 / spoken->rate);
            AppendSpeech(*spoken, *next, 0);
        }
        if (spoken) {
            AppendSpeech(*spoken, {spoken->rate, {}}, 800);
            narration = WavFile16(*spoken);
        } else {
            narration = WavFile(Chimes(7000, unsigned(100 + s)));
        }
        for (int p = 1; p <= 3; ++p) {
            std::string pic = "tu" + n + "p" + std::to_string(p);
            int blink = (s + p) % 2; // some pictures come up with the blink
            lines.push_back("pic" + std::to_string(p) + "=" + std::to_string(times[p - 1]) + "," +
                            pic + "," + std::to_string(p == 1 ? 0 : blink) + ",0");
            if (!disc.Put(pic + ".bmp", BmpFile(ToPaletted(TutorialPicture(s, p)), true)))
                return false;
        }
        if (!disc.Put("tuts" + n + ".wav", narration))
            return false;
    }
    return disc.Put("tutorial.dat", KeyedText(lines));
}

int QuizPool(int religion) {
    return religion == 3 ? 50 : religion == 9 ? 25 : 40;
}

bool Quiz(Disc& disc) {
    static const char* kinds[] = {"PLACE", "BOOK", "FEST", "ORIGIN"};
    for (int r = 1; r <= 9; ++r) {
        std::string code = ReligionCode(r);
        std::vector<std::string> lines{"; Quiz questions: " + ReligionGreekName(r) +
                                       " (sample questions)"};
        for (int q = 1; q <= QuizPool(r); ++q) {
            std::string kind = kinds[(q - 1) % 4];
            std::string correct = Txt("R_" + code + "_" + kind);
            std::vector<std::pair<int, int>> pairs;
            for (int a = 1; a <= 8; ++a)
                for (int b = a + 1; b <= 8; ++b) {
                    std::string ta = Txt("R_" + ReligionCode(a) + "_" + kind),
                                tb = Txt("R_" + ReligionCode(b) + "_" + kind);
                    if (a != r && b != r && ta != correct && tb != correct && ta != tb)
                        pairs.emplace_back(a, b);
                }
            auto [a, b] = pairs[size_t((q - 1) / 4 * 5 + r) % pairs.size()];
            std::string section = "question_" + std::to_string(q);
            lines.push_back("[" + section + "]");
            lines.push_back("instructions=" + ForReligion("Q_" + kind, r));
            lines.push_back("file_1=" + AspectSlideName(r, (q - 1) % kThemeCount, 1));
            lines.push_back("text_1=\"" + correct + "\", \"" +
                            Txt("R_" + ReligionCode(a) + "_" + kind) + "\", \"" +
                            Txt("R_" + ReligionCode(b) + "_" + kind) + "\"");
        }
        if (!disc.Put("qu" + code + ".txt", KeyedText(lines)))
            return false;
    }
    return true;
}

} // namespace

bool WriteCatalogue(Disc& disc, const std::vector<SlideRef>& refs, int tutorialShows,
                    std::string* error) {
    if (Index(disc, refs) && Tutorial(disc, tutorialShows) && Quiz(disc))
        return true;
    *error = disc.Error();
    return false;
}

} // namespace mkdisc
