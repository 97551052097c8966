// reltool rtf: what the rich text view would show of an RTF file.

#include "command.h"
#include "platform/web/rtf_reader.h"

#include <cstdio>
#include <iostream>

namespace reltool {
namespace {

int run(const Args& a);

Registration reg({"rtf", "text|runs FILE",
                  "an RTF file's text, one line per paragraph, or its styled runs", run});

const char* alignmentName(platform::Alignment a) {
    switch (a) {
    case platform::Alignment::Left:
        return "left";
    case platform::Alignment::Center:
        return "center";
    case platform::Alignment::Right:
        return "right";
    case platform::Alignment::Justify:
        return "justify";
    }
    return "?";
}

void printRuns(const platform::RichTextDocument& doc) {
    int n = 0;
    for (const platform::Paragraph& p : doc.paragraphs) {
        std::cout << "paragraph " << ++n << " " << alignmentName(p.alignment)
                  << " left=" << p.leftIndent << " right=" << p.rightIndent
                  << " first=" << p.firstLineIndent << " before=" << p.spaceBefore
                  << " after=" << p.spaceAfter;
        for (const platform::TabStop& t : p.tabs)
            std::cout << " tab="
                      << "LCRD"[int(t.kind)] << t.position;
        std::cout << "\n";
        for (const platform::TextRun& r : p.runs) {
            const platform::TextStyle& s = r.style;
            std::cout << "  run face=\"" << s.face << "\" size=" << s.halfPoints / 2
                      << (s.halfPoints % 2 ? ".5" : "") << (s.bold ? " bold" : "")
                      << (s.italic ? " italic" : "");
            static const char* const underlines[] = {"",
                                                     " underline",
                                                     " underline=word",
                                                     " underline=double",
                                                     " underline=dotted",
                                                     " underline=dash",
                                                     " underline=thick",
                                                     " underline=wave"};
            std::cout << underlines[int(s.underline)]
                      << (s.strike == platform::Strike::Single   ? " strike"
                          : s.strike == platform::Strike::Double ? " strike=double"
                                                                 : "")
                      << (s.position == platform::VerticalPosition::Super ? " super"
                          : s.position == platform::VerticalPosition::Sub ? " sub"
                                                                          : "");
            if (s.raise)
                std::cout << " raise=" << s.raise;
            if (r.picture)
                std::cout << " picture=" << r.picture->kind << " box=" << r.picture->width << "x"
                          << r.picture->height
                          << (r.picture->image.width > 0 ? " drawn" : " box-only");
            if (s.color) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "#%02x%02x%02x", s.color->red, s.color->green,
                              s.color->blue);
                std::cout << " color=" << hex;
            }
            std::cout << " text=\"";
            for (char c : r.text)
                std::cout << (c == '\n' ? "\\n" : c == '\t' ? "\\t" : std::string(1, c));
            std::cout << "\"\n";
        }
    }
}

int run(const Args& a) {
    if (a.size() != 2 || (a[0] != "text" && a[0] != "runs"))
        return usage(reg.command);
    platform::RtfReader reader;
    if (!platform::streamFileInto(a[1], reader))
        return fail("rtf", "cannot read " + a[1]);
    platform::RichTextDocument doc = reader.finish();
    if (!reader.isRtf())
        std::cerr << "reltool rtf: " << a[1] << " is not RTF; read as plain text\n";
    else if (!reader.isComplete())
        std::cerr << "reltool rtf: " << a[1] << " ends before its groups are closed\n";
    if (a[0] == "text")
        std::cout << doc.plainText();
    else
        printRuns(doc);
    return 0;
}

} // namespace
} // namespace reltool
