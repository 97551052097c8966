// The font and colour tables of an RTF document.

#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/web/rtf_parser.h"

#include <algorithm>

namespace platform {
namespace {

constexpr size_t kMaxFaceBytes = 64;

} // namespace

void RtfParser::fontTableWord(std::string_view name, bool hasParam, int32_t param) {
    RtfWord w = lookupRtfWord(name);
    if (w == RtfWord::Font && hasParam) {
        tableFont_ = param;
        tableFontDepth_ = stack_.size();
        fonts_[param]; // defined, even if it never gets a name
        return;
    }
    auto it = fonts_.find(tableFont_);
    if (it == fonts_.end() || !hasParam)
        return;
    if (w == RtfWord::FontCharset)
        it->second.charset = param;
    else if (w == RtfWord::FontCodePage && isCodePageSupported(param))
        it->second.codePage = param;
}

void RtfParser::fontTableText(std::string_view bytes) {
    auto it = fonts_.find(tableFont_);
    if (it == fonts_.end())
        return;
    Font& font = it->second;
    size_t semicolon = bytes.find(';');
    std::string_view part = bytes.substr(0, semicolon);
    font.rawName.append(
        part.substr(0, std::min(part.size(), kMaxFaceBytes * 4 - font.rawName.size())));
    if (semicolon == std::string_view::npos)
        return;
    std::string face = codePageToUtf8(font.rawName, codePageOf(tableFont_));
    face = std::string(trim(face));
    if (face.size() > kMaxFaceBytes) {
        size_t cut = kMaxFaceBytes;
        while (cut > 0 && (uint8_t(face[cut]) & 0xC0) == 0x80)
            --cut; // not inside a character
        face.resize(cut);
    }
    font.face = std::move(face);
    font.rawName.clear();
    tableFont_ = -1;
    styleDirty_ = true;
}

void RtfParser::colorTableText(std::string_view bytes) {
    for (char c : bytes) {
        if (c != ';')
            continue;
        colors_.push_back(colorGiven_ ? std::optional<RgbColor>(colorBuilding_) : std::nullopt);
        colorBuilding_ = {};
        colorGiven_ = false;
    }
    styleDirty_ = true;
}

const RtfParser::Font* RtfParser::findFont(int number) const {
    auto it = fonts_.find(number);
    return it == fonts_.end() ? nullptr : &it->second;
}

int RtfParser::codePageOf(int fontNumber) const {
    const Font* f = findFont(fontNumber);
    if (!f)
        return documentCodePage_;
    return f->codePage ? f->codePage : codePageOfCharset(f->charset, documentCodePage_);
}

} // namespace platform
