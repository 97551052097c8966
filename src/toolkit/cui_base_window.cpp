#include "toolkit/cui_base_window.h"

bool CCUIBaseWindow::SetLayout(CCUILayout* layout) {
    if (exists())
        return false;
    layout_ = layout;
    return true;
}

bool CCUIBaseWindow::SetDoubleBuffered(bool on) {
    bool was = doubleBuffered_;
    if (allowDoubleBuffer_)
        doubleBuffered_ = on;
    return was;
}

bool CCUIBaseWindow::AllowDoubleBuffer(bool allow) {
    bool was = allowDoubleBuffer_;
    allowDoubleBuffer_ = allow;
    return was;
}

void CCUIBaseWindow::OnPaletteRealized(bool) {
    if (!exists())
        return;
    invalidate();
    update();
}

CSharedPalette* CCUIBaseWindow::GetSerfPalette() const {
    return HasLoadedLayout() ? layout_->Picture().GetPalette() : nullptr;
}

bool CCUIBaseWindow::CreateChild(platform::Window& parent, int id, const platform::Rect& r,
                                 uint32_t style) {
    return create(parent, r, style | platform::kStyleChild | platform::kStyleVisible, id, "");
}

void CCUIBaseWindow::SelectLayoutPalette(platform::DeviceContext& dc) const {
    if (CSharedPalette* p = GetSerfPalette()) {
        dc.selectPalette(p->GetPalette(), true);
        dc.realizePalette();
    }
}

bool CCUIBaseWindow::onCreate() {
    if (!HasLoadedLayout())
        return false;
    created_ = true;
    return true;
}

void CCUIBaseWindow::onDestroy() {
    created_ = false;
}
