#include "trails/ts_selector.h"

#include "content/trail_save_list.h"
#include "platform/gfx/font.h"
#include "shell/content_location.h"
#include "toolkit/dialog_button.h"

CTSselector::CTSselector(const CTrailSaveList& trail, int initial)
    : trail_(trail), initial_(initial) {}

int CTSselector::Run(platform::WindowSystem& system, platform::Window* owner) {
    using namespace platform;
    if (!createDialog(system, owner, kCaption, {300, 196}))
        return -1;
    if (!list_.createList(*this, kListId, {10, 10, 290, 150},
                          kStyleVisible | kStyleBorder | kStyleVScroll | kListBoxNotify |
                              kListBoxNoIntegralHeight)) {
        destroy();
        return -1;
    }
    applyDialogFont();
    for (size_t i = 0; i < trail_.GetCount(); ++i)
        list_.addString(trail_.GetAt(ptrdiff_t(i))->GetTitle());
    if (list_.count() > 0)
        list_.setCurrentSelection(initial_);
    list_.setFocus();
    double sx = logicalDpi() / 96.0, sy = sx;
    layout_.Load(ResolveContentPath(kLayoutFile));
    int top = int(160 * sy);
    int okLeft = int(150 * sx), cancelLeft = int(220 * sx);
    PlaceDialogButton(ok_, okStandard_, *this, kOk, "OK_MID", "OK_HI", "OK_MID", "OK_HI",
                      kOkCaption, {okLeft, top, okLeft + 67, top + 24});
    PlaceDialogButton(cancel_, cancelStandard_, *this, kCancel, "CANCEL_MID", "CANCEL_HI",
                      "CANCEL_MID", "CANCEL_HI", kCancelCaption,
                      {cancelLeft, top, cancelLeft + 67, top + 24});
    return runModal();
}

void CTSselector::Accept() {
    chosen_ = list_.currentSelection();
    endDialog(platform::kResultOk);
}

bool CTSselector::onCommand(const platform::Command& c) {
    if (c.id == kOk) {
        Accept();
    } else if (c.id == kCancel || c.id == platform::kResultCancel) {
        endDialog(platform::kResultCancel);
    } else if (c.id == kListId) {
        if (c.code == platform::kListBoxDoubleClick)
            Accept();
    } else {
        return Dialog::onCommand(c);
    }
    return true;
}

void CTSselector::onPaint(platform::DeviceContext& dc, const platform::Rect& area) {
    if (!layout_.TileNamed(dc, clientRect(), "tile", &area, 0))
        dc.fillRect(area, platform::Brush::solid(platform::rgb(192, 192, 192)));
}
