#include "screens/compare/slide_pane.h"

#include "screens/compare/compare_app.h"

namespace {

platform::Rect RectOf(const CCUILayout& layout, std::string_view name) {
    CCUIRect r;
    return layout.FindRect(name, r) ? r.GetRect() : platform::Rect{};
}

} // namespace

void CSlidePane::Create(platform::Window& owner, const CCUILayout& layout, std::string_view image,
                        std::string_view text, Orientation start) {
    owner_ = &owner;
    layout_ = &layout;
    imageRect_ = RectOf(layout, image);
    textRect_ = RectOf(layout, text);
    orientation_ = start;
    CreatePage();
}

void CSlidePane::CreatePage() {
    page_.Destroy();
    page_.Create(*owner_, textRect_.left, textRect_.top, textRect_.width(), textRect_.height(),
                 CMSDbrowser::kControlId);
    ++panes_;
}

void CSlidePane::Show(std::string_view picture, std::string_view page) {
    if (!owner_)
        return;
    if (picture_.LoadFile(picture)) {
        const Orientation o =
            picture_.Height() < picture_.Width() ? Orientation::kLandscape : Orientation::kUpright;
        if (o != orientation_) {
            const bool landscape = o == Orientation::kLandscape;
            imageRect_ = RectOf(*layout_, landscape ? "imageH" : "imageV");
            textRect_ = RectOf(*layout_, landscape ? "textH" : "textV");
            CreatePage();
            orientation_ = o;
            owner_->invalidate();
            owner_->update();
        }
    }
    page_.Navigate(page);
    owner_->invalidate(imageRect_);
    owner_->update();
}

void CSlidePane::Paint(platform::DeviceContext& dc) const {
    if (!picture_.IsValid())
        return;
    const platform::Rect at = CentredPictureRect({picture_.Width(), picture_.Height()}, imageRect_);
    picture_.Draw(dc, &at, nullptr, &imageRect_);
}
