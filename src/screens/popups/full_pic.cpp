#include "screens/popups/full_pic.h"

#include "platform/gfx/font.h"
#include "platform/gfx/text_layout.h"
#include "shell/content_location.h"
#include "shell/context_registry.h"
#include "shell/religion_app.h"
#include "toolkit/palette_master.h"

bool CFullPic::CreateContext(const CContextParam& param) {
    const auto* params = ParamAs<CFullPicParams>(param);
    if (!params)
        return false;
    caption_ = params->caption;
    // A picture that can't be read leaves the window black under the caption.
    picture_.LoadFile(ResolveContentPath(params->baseName + ".ful"));
    if (!CreateChild({}, 0, kPictureRect, 0))
        return false;
    // The picture brings its own colours.
    if (CPaletteMaster* master = CPaletteMaster::Instance())
        master->Rebuild();
    return true;
}

int CFullPic::CaptionFontHeight(int dpi) {
    return CReligionApp::AdjustFontHeight(kCaptionHeight, dpi, dpi);
}

bool CFullPic::onEraseBackground(platform::DeviceContext& dc) {
    dc.fillRect(clientRect(), platform::Brush::solid(platform::rgb(0, 0, 0)));
    return true;
}

void CFullPic::onPaint(platform::DeviceContext& dc, const platform::Rect&) {
    Draw(dc, picture_, caption_);
}

void CFullPic::Draw(platform::DeviceContext& dc, const CDib& picture, const std::string& caption) {
    const platform::Rect whole = kPictureRect;
    picture.Draw(dc, &whole);
    if (caption.empty())
        return;
    platform::FontDescription desc;
    desc.face = "Arial";
    desc.height = CaptionFontHeight(platform::logicalDpi());
    desc.weight = 400;
    desc.charset = 161;
    platform::StateSaver saved(dc);
    dc.selectFont(platform::Font::create(desc));
    // The context's own colours: black on white behind the characters.
    platform::Rect r = kCaptionRect;
    dc.drawText(caption, r, platform::kTextCenter);
}

void CFullPic::onLeftDown(platform::Point, uint32_t) {
    GoBack();
}

bool CFullPic::GoBackFromKeyboard() {
    GoBack();
    return true;
}

bool RegisterFullPicScreens() {
    return RegisterContext<CFullPic>("CFullPic");
}
