#include "platform/web/rtf_keywords.h"

#include <unordered_map>

namespace platform {
namespace {

// clang-format off
struct WordInfo {
    RtfWord word;
    char32_t special = 0; // the character of a Special word
};

const std::unordered_map<std::string_view, WordInfo>& words() {
    static const std::unordered_map<std::string_view, WordInfo> table = [] {
        std::unordered_map<std::string_view, WordInfo> t = {
            {"ansi", {RtfWord::Ansi}}, {"ansicpg", {RtfWord::AnsiCodePage}}, {"mac", {RtfWord::Mac}},
            {"pc", {RtfWord::Pc}}, {"pca", {RtfWord::Pca}}, {"deff", {RtfWord::DefaultFont}},
            {"uc", {RtfWord::UnicodeSkip}}, {"u", {RtfWord::Unicode}},
            {"fonttbl", {RtfWord::FontTable}}, {"colortbl", {RtfWord::ColorTable}},
            {"fcharset", {RtfWord::FontCharset}}, {"cpg", {RtfWord::FontCodePage}},
            {"red", {RtfWord::Red}}, {"green", {RtfWord::Green}}, {"blue", {RtfWord::Blue}},
            {"plain", {RtfWord::Plain}}, {"f", {RtfWord::Font}}, {"fs", {RtfWord::FontSize}},
            {"b", {RtfWord::Bold}}, {"i", {RtfWord::Italic}}, {"ul", {RtfWord::Underline}},
            {"ulw", {RtfWord::UnderlineWord}}, {"uldb", {RtfWord::UnderlineDouble}},
            {"uld", {RtfWord::UnderlineDotted}}, {"ulthd", {RtfWord::UnderlineDotted}},
            {"uldash", {RtfWord::UnderlineDash}}, {"uldashd", {RtfWord::UnderlineDash}},
            {"uldashdd", {RtfWord::UnderlineDash}}, {"ulldash", {RtfWord::UnderlineDash}},
            {"ulthdash", {RtfWord::UnderlineDash}}, {"ulthdashd", {RtfWord::UnderlineDash}},
            {"ulthdashdd", {RtfWord::UnderlineDash}}, {"ulthldash", {RtfWord::UnderlineDash}},
            {"ulth", {RtfWord::UnderlineThick}}, {"ulwave", {RtfWord::UnderlineWave}},
            {"ulhwave", {RtfWord::UnderlineWave}}, {"ululdbwave", {RtfWord::UnderlineWave}},
            {"ulnone", {RtfWord::UnderlineNone}},
            {"strike", {RtfWord::Strike}}, {"striked", {RtfWord::StrikeDouble}},
            {"super", {RtfWord::Super}}, {"sub", {RtfWord::Sub}},
            {"nosupersub", {RtfWord::NoSuperSub}}, {"up", {RtfWord::Up}}, {"dn", {RtfWord::Down}},
            {"v", {RtfWord::Hidden}}, {"cf", {RtfWord::ColorIndex}},
            {"pard", {RtfWord::ParagraphDefault}}, {"ql", {RtfWord::AlignLeft}},
            {"qc", {RtfWord::AlignCenter}}, {"qr", {RtfWord::AlignRight}}, {"qj", {RtfWord::AlignJustify}},
            {"qd", {RtfWord::AlignJustify}},
            {"li", {RtfWord::LeftIndent}}, {"ri", {RtfWord::RightIndent}},
            {"fi", {RtfWord::FirstLineIndent}}, {"sb", {RtfWord::SpaceBefore}},
            {"sa", {RtfWord::SpaceAfter}},
            {"tx", {RtfWord::TabPosition}}, {"tqr", {RtfWord::TabRight}}, {"tqc", {RtfWord::TabCenter}},
            {"tqdec", {RtfWord::TabDecimal}}, {"tb", {RtfWord::TabBar}}, {"deftab", {RtfWord::DefaultTab}},
            {"pict", {RtfWord::Picture}}, {"shppict", {RtfWord::ShapePicture}},
            {"dibitmap", {RtfWord::PictureDib}}, {"wbitmap", {RtfWord::PictureDdb}},
            {"wmetafile", {RtfWord::PictureWmf}}, {"emfblip", {RtfWord::PictureEmf}},
            {"pngblip", {RtfWord::PicturePng}}, {"jpegblip", {RtfWord::PictureJpeg}},
            {"macpict", {RtfWord::PictureMac}}, {"pmmetafile", {RtfWord::PictureOs2}},
            {"picw", {RtfWord::PictureWidth}}, {"pich", {RtfWord::PictureHeight}},
            {"picwgoal", {RtfWord::PictureGoalWidth}}, {"pichgoal", {RtfWord::PictureGoalHeight}},
            {"picscalex", {RtfWord::PictureScaleX}}, {"picscaley", {RtfWord::PictureScaleY}},
            {"wbmbitspixel", {RtfWord::DdbBitsPixel}}, {"wbmwidthbytes", {RtfWord::DdbWidthBytes}},
            {"intbl", {RtfWord::InTable}}, {"par", {RtfWord::Paragraph}}, {"sect", {RtfWord::Paragraph}},
            {"row", {RtfWord::Row}}, {"nestrow", {RtfWord::Row}},
            {"line", {RtfWord::Line}}, {"tab", {RtfWord::Tab}}, {"cell", {RtfWord::Cell}},
            {"nestcell", {RtfWord::Cell}},
            {"emdash", {RtfWord::Special, 0x2014}}, {"endash", {RtfWord::Special, 0x2013}},
            {"bullet", {RtfWord::Special, 0x2022}}, {"lquote", {RtfWord::Special, 0x2018}},
            {"rquote", {RtfWord::Special, 0x2019}}, {"ldblquote", {RtfWord::Special, 0x201C}},
            {"rdblquote", {RtfWord::Special, 0x201D}}, {"emspace", {RtfWord::Special, 0x2003}},
            {"enspace", {RtfWord::Special, 0x2002}}, {"qmspace", {RtfWord::Special, 0x2005}},
            {"zwj", {RtfWord::Special, 0x200D}}, {"zwnj", {RtfWord::Special, 0x200C}},
        };
        // Destinations whose content is not text on the page.
        for (std::string_view d :
             {"info", "stylesheet", "objclass", "objdata", "objname", "objalias", "objsect",
              "objtime", "objitem", "objtopic", "header", "headerl", "headerr",
              "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "annotation",
              "atnid", "atnauthor", "fldinst", "filetbl", "revtbl", "listtable",
              "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata",
              "colorschememapping", "latentstyles", "datastore", "pn", "bkmkstart", "bkmkend",
              "xe", "tc", "txe", "rxe", "private", "template", "docvar", "shpinst", "nonshppict",
              "fchars", "lchars", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn",
              "pgdsctbl", "listpicture", "author", "operator", "title", "subject", "keywords",
              "comment", "doccomm", "company", "creatim", "revtim", "printim", "buptim",
              "userprops", "falt", "panose", "fontemb", "fontfile"})
            t.emplace(d, WordInfo{RtfWord::SkipDestination});
        return t;
    }();
    return table;
}

// clang-format on

} // namespace

RtfWord lookupRtfWord(std::string_view name, char32_t* special) {
    auto it = words().find(name);
    if (it == words().end())
        return RtfWord::Unknown;
    if (special)
        *special = it->second.special;
    return it->second.word;
}

int codePageOfCharset(int charset, int documentCodePage) {
    switch (charset) {
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
    case 255:
        return 437;
    // 0 (ANSI) and 1 (default) mean the system's code page, which on the
    // title's systems was the Greek one. So do symbol fonts (2) for their
    // names; their text goes through symbol_font.h.
    default:
        return documentCodePage;
    }
}

} // namespace platform
