// Overview pages and videos, visit pages, the glossary, the RTF texts and the
// opening video.

#include "catalogue.h"
#include "content.h"
#include "content/content_names.h"
#include "content/vocabulary.h"
#include "media.h"
#include "pages.h"
#include "platform/base/text.h"
#include "scenes.h"
#include "sheet.h"
#include "slides.h"

#include <cmath>

namespace mkdisc {

namespace {

bool Overviews(Disc& disc, std::string* error) {
    for (int r = 0; r < kReligionCount; ++r) {
        std::string code = ReligionCode(r);
        std::string body = "<h1>" + HtmlEscape(ReligionGreekName(r)) + "</h1>\r\n<p>" +
                           HtmlEscape(Txt("R_" + code + "_ABOUT")) +
                           "</p>\r\n<h3>Θέματα</h3>\r\n<ul>\r\n";
        for (int t = 0; t < kThemeCount; ++t)
            body += "<li>" + HtmlEscape(ForReligion("T_" + ThemeCode(t), r)) + "</li>\r\n";
        body += "</ul>\r\n";
        std::string base = AspectOverviewName(r);
        if (!disc.Put(base + ".html", HtmlPage(ReligionGreekName(r), body))) {
            *error = disc.Error();
            return false;
        }
        // video: the religion's scenes one after another under its name
        Clip clip;
        clip.codec = r == 9 ? "rawvideo" : r == 0 ? "cinepak" : "msvideo1";
        clip.width = r == 0 || r == 9 ? 160 : 320;
        clip.height = r == 0 || r == 9 ? 120 : 240;
        clip.fps = 8;
        clip.frames = r == 0 ? 16 : 24;
        std::string name = ReligionGreekName(r);
        int w = clip.width, h = clip.height;
        clip.draw = [r, name, w, h](int n) {
            Surface s = DrawScene({r, n / 8, n / 8 + r}, w, h);
            // a caption band that slides in
            int band = std::min(h / 5, n * 4);
            s.fill({0, h - band, w, h}, 0x000033);
            TextStyle st;
            st.size = h / 12;
            st.colour = kGold;
            Text(s, {0, h - band, w, h - band + h / 5}, name, st);
            return s;
        };
        clip.sound = Chimes(clip.frames * 1000 / clip.fps, unsigned(r + 7));
        std::string path = disc.Prepare(base + ".avi");
        if (!WriteAvi(path, clip, error))
            return false;
        disc.Count(path);
    }
    return true;
}

bool Logo(Disc& disc, std::string* error) {
    Clip clip;
    clip.width = 620;
    clip.height = 440;
    clip.fps = 10;
    clip.frames = 40;
    // The size of the intro screen's own window, so the video fills it.
    clip.draw = [](int n) {
        Surface s(620, 440);
        Gradient(s, {0, 0, 620, 440}, 0x000033, 0x003366, 16);
        for (int i = 0; i < 10; ++i) {
            double a = (i * 36 + n * 6) * M_PI / 180.0;
            int cx = 310 + int(std::lround(180 * std::cos(a))),
                cy = 200 + int(std::lround(130 * std::sin(a)));
            FillCircle(s, cx, cy, std::min(22, 2 + n), ReligionColour(i));
        }
        TextStyle st;
        st.size = 40;
        st.colour = n > 10 ? kGold : Mix(0x000033, kGold, n * 25);
        st.hasShadow = true;
        Text(s, {0, 175, 620, 230}, Label("TITLE_MAIN"), st);
        TextStyle sub;
        sub.size = 22;
        sub.bold = false;
        sub.colour = 0xFFFFCC;
        if (n > 20)
            Text(s, {0, 380, 620, 415}, Label("SUBTITLE"), sub);
        return s;
    };
    clip.sound = Chimes(4000, 1);
    std::string path = disc.Prepare("logo.avi");
    if (!WriteAvi(path, clip, error))
        return false;
    disc.Count(path);
    return true;
}

bool Visits(Disc& disc) {
    for (int r = 1; r <= 9; ++r) {
        std::string code = ReligionCode(r);
        std::string place = Txt("R_" + code + "_PLACE");
        std::string picture = AspectSlideName(r, 4, 1) + ".bmp";
        std::string page = "VI" + code + ".html";
        std::string up;
        for (char c : disc.PlaceOf(page))
            if (c == '/')
                up += "../";
        std::string body = "<h1>Επίσκεψη: " + HtmlEscape(ReligionGreekName(r)) + "</h1>\r\n" +
                           "<table width=\"100%\"><tr><td valign=\"top\"><img src=\"" + up +
                           disc.PlaceOf(picture) +
                           "\" alt=\"\"></td><td valign=\"top\">\r\n<p>Ο τόπος λατρείας: <b>" +
                           HtmlEscape(place) + "</b>.</p>\r\n<p>" +
                           HtmlEscape(Txt("R_" + code + "_ABOUT")) + "</p>\r\n<p>" +
                           HtmlEscape(Txt("VISIT_1")) + "</p>\r\n<p>" + HtmlEscape(Txt("VISIT_2")) +
                           "</p></td></tr></table>\r\n";
        if (!disc.Put(page, HtmlPage(place, body, "#F0F8FF")))
            return false;
    }
    return true;
}

bool Glossary(Disc& disc) {
    const std::string folder = "data/glossary/";
    std::string frames =
        platform::utf8ToCp1253("<html>\r\n<head><meta http-equiv=\"Content-Type\" "
                               "content=\"text/html; charset=windows-1253\">"
                               "<title>Γλωσσάριο</title></head>\r\n<frameset cols=\"90,*\">\r\n"
                               "<frame name=\"letters\" src=\"letters.html\">\r\n<frame "
                               "name=\"defs\" src=\"defs.html\">\r\n"
                               "</frameset>\r\n</html>\r\n");
    std::string letters, defs;
    std::string lastLetter;
    for (int i = 1; !Txt("G_" + std::to_string(i)).empty(); ++i) {
        std::string entry = Txt("G_" + std::to_string(i));
        size_t bar = entry.find('|');
        std::string term = entry.substr(0, bar), text = entry.substr(bar + 1);
        size_t len = (static_cast<unsigned char>(term[0]) & 0x80) ? 2 : 1;
        std::string letter = term.substr(0, len);
        std::string anchor = "t" + std::to_string(i);
        if (letter != lastLetter) {
            letters += "<p><a href=\"defs.html#" + anchor + "\" target=\"defs\"><b>" + letter +
                       "</b></a></p>\r\n";
            lastLetter = letter;
        }
        defs += "<p><a name=\"" + anchor + "\"></a><b>" + HtmlEscape(term) +
                "</b>: " + HtmlEscape(text) + "</p>\r\n";
    }
    return disc.PutAt(folder + "frames.html", frames) &&
           disc.PutAt(folder + "letters.html", HtmlPage("Γράμματα", letters, "#CCDDCC")) &&
           disc.PutAt(folder + "defs.html", HtmlPage("Γλωσσάριο", "<h2>Γλωσσάριο</h2>\r\n" + defs));
}

bool RtfTexts(Disc& disc) {
    return disc.Put("credits.ind",
                    RtfDocument(Label("TITLE_MAIN"),
                                {Txt("CREDITS_1"), Txt("CREDITS_2"), Txt("CREDITS_3")})) &&
           disc.Put("trailsave.ind", RtfDocument(Label("TITLE_TRAILEDIT"),
                                                 {Txt("TRAIL_1"), Txt("TRAIL_2"), Txt("TRAIL_3"),
                                                  Txt("TRAIL_4"), Txt("TRAIL_5")}));
}

} // namespace

bool WriteContent(Disc& disc, const std::string& data, std::string* error) {
    TextTable texts;
    if (!LoadTextTable(data + "/texts.txt", texts, error))
        return false;
    SetTexts(std::move(texts));
    std::vector<SlideRef> refs;
    if (!WriteSlides(disc, refs, error) || !WriteCatalogue(disc, refs, 5, error))
        return false;
    if (!Visits(disc) || !Glossary(disc) || !RtfTexts(disc)) {
        *error = disc.Error();
        return false;
    }
    return Overviews(disc, error) && Logo(disc, error);
}

} // namespace mkdisc
