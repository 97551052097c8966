#include "slides.h"

#include "content/content_names.h"
#include "content/personal_view_files.h"
#include "content/vocabulary.h"
#include "media.h"
#include "pages.h"
#include "scenes.h"
#include "speech.h"
#include "szdd.h"

#include <set>

namespace mkdisc {

int SampleAspectCount(int religion, int theme) {
    if (religion == 1 && theme == 1)
        return 12; // one long series, with two-digit slide numbers
    return 2 + (religion + theme) % 3;
}

int SampleIssueCount(int religion, int issue) {
    if (HasNumberedIssueSlides(religion))
        return 2 + issue % 2;
    return 1 + (issue % 3 == 0 ? 1 : 0); // one page, sometimes counted twice
}

namespace {
bool HasPersonalView(int religion) {
    return religion == 1 || religion == 2 || religion == 3 || religion == 4 || religion == 8;
}
} // namespace

std::string SampleView(int religion, int issue, int n) {
    if (n != 1 || !HasPersonalView(religion) || issue > 2)
        return {};
    return "view" + IssueCode(issue);
}

std::string SampleQuote(int religion, int issue, int n) {
    if (n != 1 || (issue + religion) % 2 == 0)
        return {};
    return "QO" + ReligionCode(religion) + IssueCode(issue);
}

bool WriteSlidePictures(Disc& disc, const std::string& base, int religion, int mood, int variant,
                        bool upperCase) {
    static const int sizes[3][2] = {{240, 180}, {150, 200}, {180, 180}};
    const int* size = sizes[variant % 3];
    SceneSpec spec{religion, mood, variant};
    return disc.Put(base + ".bmp", BmpFile(ToPaletted(DrawScene(spec, size[0], size[1])), true),
                    upperCase) &&
           disc.Put(base + ".ful", BmpFile(ToPaletted(DrawScene(spec, 640, 480)), true));
}

namespace {

// A link from one content file to another, as a relative address.
std::string RelativeLink(const Disc& disc, const std::string& from, const std::string& to) {
    std::string a = disc.PlaceOf(from), b = disc.PlaceOf(to);
    std::string up;
    for (char c : a)
        if (c == '/')
            up += "../";
    return up + b;
}

std::string SlidePage(const Disc& disc, const std::string& base, const std::string& title,
                      const std::string& caption, int religion, int n, bool aspect) {
    std::string code = ReligionCode(religion);
    std::string body = "<h2>" + HtmlEscape(title) + "</h2>\r\n<p><b>" + HtmlEscape(caption) +
                       "</b></p>\r\n<p>" + HtmlEscape(Txt("R_" + code + "_ABOUT")) + "</p>\r\n";
    body += "<p>" + HtmlEscape(Txt("S_" + std::to_string(1 + (n - 1) % 4))) + "</p>\r\n";
    if (n % 3 == 2 && !Txt("R_" + code + "_PLACE").empty()) {
        body += "<table border=\"1\" cellpadding=\"3\">\r\n";
        const char* rows[][2] = {{"Τόπος λατρείας", "_PLACE"},
                                 {"Ιερό κείμενο", "_BOOK"},
                                 {"Γιορτή", "_FEST"},
                                 {"Τόπος προέλευσης", "_ORIGIN"}};
        for (auto& r : rows)
            body += std::string("<tr><td><b>") + r[0] + "</b></td><td>" +
                    HtmlEscape(Txt("R_" + code + r[1])) + "</td></tr>\r\n";
        body += "</table>\r\n";
    }
    if (n % 2 == 1)
        body += "<p><img src=\"" + RelativeLink(disc, base + ".html", base + ".bmp") +
                "\" align=\"right\" alt=\"\">Η εικόνα της διαφάνειας σε μικρό μέγεθος.</p>\r\n";
    // In words, not as a link: the title's panes follow none.
    if (n == 1 && aspect)
        body += "<p>Τη γενική παρουσίαση της θρησκείας θα τη βρείτε στις «" +
                HtmlEscape(Label("TITLE_ASPECTS")) + "».</p>\r\n";
    return HtmlPage(title, body);
}

bool WriteQuotePage(Disc& disc, const std::string& base, int religion, int issue, bool packed) {
    std::string topic =
        issue < kTopLevelIssueCount ? Label(IssueName(issue)) : Label("SUB_" + IssueCode(issue));
    std::string body = "<h2>" + HtmlEscape(topic) +
                       "</h2>\r\n<p><i>(Δείγμα κειμένου: δεν είναι "
                       "πραγματικό παράθεμα.)</i></p>\r\n<blockquote><font size=\"4\">&laquo;" +
                       HtmlEscape(ForReligion("I_" + IssueCode(issue), religion)) +
                       " Κάθε άνθρωπος αξίζει σεβασμό και φροντίδα.&raquo;</font></blockquote>\r\n"
                       "<p>Ένα παράθεμα δείχνει πώς μιλούν για το θέμα οι ίδιοι οι πιστοί.</p>\r\n";
    std::string page = HtmlPage(topic, body, "#FFF8E0");
    return disc.Put(base + ".html", packed ? SzddPack(page, 'l') : page);
}

bool WritePersonalView(Disc& disc, int religion, int issue, const std::string& view,
                       bool portrait) {
    std::string folder = "data/personal/" + std::string(ReligionShortName(religion)) + "/";
    if (portrait && !disc.PutAt(folder + std::string(ReligionShortName(religion)) + ".bmp",
                                BmpFile(ToPaletted(DrawPortrait(religion, 200, 250)), true)))
        return false;
    std::string topic = Label(IssueName(issue));
    const std::string says = "Για μένα η πίστη μου σημαίνει να φέρομαι με σεβασμό σε όλους, "
                             "να ακούω τους άλλους και να βοηθώ όσο μπορώ.";
    // The speaker is the one the program's caption names for the religion.
    std::string speaker = PersonalViewCaption(religion);
    if (speaker.find_first_not_of(' ') == std::string::npos)
        speaker.clear();
    std::string body =
        "<h2>" + HtmlEscape(topic) + "</h2>\r\n" +
        (speaker.empty() ? "" : "<p><b>" + HtmlEscape(speaker) + "</b></p>\r\n") +
        "<p><i>(Δείγμα κειμένου: φανταστικό πρόσωπο, όχι πραγματικό.)</i></p>\r\n<p>" +
        HtmlEscape(ForReligion("I_" + IssueCode(issue), religion)) + "</p>\r\n<p>" +
        HtmlEscape(says) + "</p>\r\n";
    auto spoken = Speak(says);
    std::string sound =
        spoken ? WavFile16(*spoken) : WavFile(Chimes(4000, unsigned(religion * 31 + issue)));
    return disc.PutAt(folder + view + ".html", HtmlPage(topic, body, "#F0FFF0")) &&
           disc.PutAt(folder + view + ".wav", sound);
}

} // namespace

bool WriteSlides(Disc& disc, std::vector<SlideRef>& refs, std::string* error) {
    auto failed = [&] {
        *error = disc.Error();
        return false;
    };
    for (int r = 0; r < kReligionCount; ++r) {
        std::string code = ReligionCode(r);
        // aspects
        std::vector<std::string> lines{"; Aspect slides: " + ReligionGreekName(r)};
        for (int t = 0; t < kThemeCount; ++t) {
            int count = SampleAspectCount(r, t);
            lines.push_back("[" + AspectTextSection(r, t) + "]");
            lines.push_back("slides=" + std::to_string(count));
            const std::string& themeLabel = Label(t == 0 ? "T_GENERAL" : ThemeName(t));
            for (int n = 1; n <= count; ++n) {
                std::string title =
                    themeLabel + ": " + ReligionGreekName(r) + " " + std::to_string(n);
                std::string caption = ForReligion("T_" + ThemeCode(t), r);
                lines.push_back("title" + std::to_string(n) + "=" + title);
                lines.push_back("caption" + std::to_string(n) + "=" + caption);
                std::string base = AspectSlideName(r, t, n);
                if (!WriteSlidePictures(disc, base, r, t, n + r, r == 1 && t == 0 && n == 1) ||
                    !disc.Put(base + ".html", SlidePage(disc, base, title, caption, r, n, true)))
                    return failed();
                refs.push_back(
                    {"as" + code + ThemeCode(t) + "_" + std::to_string(n), title, r, t, false});
            }
        }
        if (!disc.Put(AspectTextFile(r), KeyedText(lines)))
            return failed();
        // contemporary issues
        lines = {"; Contemporary issues: " + ReligionGreekName(r)};
        // The quotations' titles, by the slide each belongs to, where a trail
        // looks them up for a quotation on view.
        std::vector<std::string> quoteLines{"; Quotations: " + ReligionGreekName(r)};
        std::set<std::string> sections;
        for (int i = 0; i < kIssueCount; ++i) {
            std::string section = IssueTextSection(r, i);
            if (!sections.insert(section).second)
                continue; // a sub-theme that shares its parent's code
            int count = SampleIssueCount(r, i);
            lines.push_back("[" + section + "]");
            lines.push_back("slides=" + std::to_string(count));
            std::string topic =
                i < kTopLevelIssueCount ? Label(IssueName(i)) : Label("SUB_" + IssueCode(i));
            for (int n = 1; n <= count; ++n) {
                std::string title = topic + ": " + ReligionGreekName(r) +
                                    (HasNumberedIssueSlides(r) ? " " + std::to_string(n) : "");
                std::string caption = ForReligion("I_" + IssueCode(i), r);
                std::string k = std::to_string(n);
                lines.push_back("title" + k + "=" + title);
                lines.push_back("caption" + k + "=" + caption);
                std::string view = SampleView(r, i, n), quote = SampleQuote(r, i, n);
                if (!view.empty()) {
                    lines.push_back("view" + k + "=" + view);
                    if (!WritePersonalView(disc, r, i, view, i == 0))
                        return failed();
                }
                if (!quote.empty()) {
                    lines.push_back("quote" + k + "=" + quote);
                    quoteLines.push_back("[" + IssueSlideName(r, i, n) + "]");
                    quoteLines.push_back("title1=" + Label("QUOTE") + ": " + title);
                    if (!WriteQuotePage(disc, quote, r, i, r == 1 && i == 0))
                        return failed();
                }
                refs.push_back({"ci" + code + IssueCode(i) + "_" + k, title, r, i, true});
                std::string base = IssueSlideName(r, i, n);
                if (n > 1 && !HasNumberedIssueSlides(r))
                    continue; // one page serves every slide number
                if (!WriteSlidePictures(disc, base, r, i + 2, n + i) ||
                    !disc.Put(base + ".html", SlidePage(disc, base, title, caption, r, n, false)))
                    return failed();
            }
        }
        if (!disc.Put(IssueTextFile(r), KeyedText(lines)))
            return failed();
        if (quoteLines.size() > 1 && !disc.Put("qo" + code + ".txt", KeyedText(quoteLines)))
            return failed();
    }
    return true;
}

} // namespace mkdisc
