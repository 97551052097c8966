#include "screens/compare/slide_select.h"

#include "platform/gfx/font.h"
#include "screens/compare/compare_app.h"
#include "shell/religion_app.h"
#include "toolkit/dialog_button.h"

CSlideSelectBase::CSlideSelectBase(Form f, int s, int initial)
    : form(f), side(s), initialEntry(initial) {
    ok_.SetLayout(&layout_);
    cancel_.SetLayout(&layout_);
}

int CSlideSelectBase::DoModal(platform::WindowSystem& ui, platform::Window* owner) {
    const platform::Rect frame = dialogRect(0, 0, 270, 117);
    if (!createDialog(ui, owner, kCaption, frame.size()))
        return -1;
    const int result = runModal();
    destroy();
    return result;
}

platform::Rect CSlideSelectBase::ButtonRect(int left, int dpiX, int dpiY) {
    const int x = int(int64_t(left) * dpiX / 96);
    const int y = int(int64_t(160) * dpiY / 96);
    return {x, y, x + 67, y + 24};
}

void CSlideSelectBase::onInitDialog() {
    using namespace platform;
    list_.createList(*this, kListId, dialogRect(7, 7, 256, 84),
                     kStyleVisible | kStyleVScroll | kStyleBorder | kListBoxNotify |
                         kListBoxNoIntegralHeight);
    applyDialogFont();
    if (Lists(form)) {
        const CReligionApp* app = TheReligionApp();
        const int religion = app ? (side == 2 ? app->religion2 : app->religion) : 0;
        CSlideTexts& texts = TheSlideTexts();
        // Titles up to the first missing one: the list holds no more lines
        // than the file has titles.
        const int count = Count(texts, religion);
        for (int n = 1; n <= count; ++n)
            list_.addString(Title(texts, religion, n));
        if (count > 0)
            list_.setCurrentSelection(initialEntry);
    }
    // Without the layout's pictures the buttons are standard ones, so that the
    // list can still be answered, captioned in the title's language.
    layout_.Load(ContentFile("dialog.cui"));
    const int dpi = platform::logicalDpi();
    PlaceDialogButton(ok_, okStandard_, *this, kOk, "OK_MID", "OK_HI", "OK_MID", "OK_HI",
                      kOkCaption, ButtonRect(150, dpi, dpi));
    PlaceDialogButton(cancel_, cancelStandard_, *this, kCancel, "CANCEL_MID", "CANCEL_HI",
                      "CANCEL_MID", "CANCEL_HI", kCancelCaption, ButtonRect(220, dpi, dpi));
    list_.setFocus();
    centerOnOwner();
}

std::string CSlideSelectBase::automationText() const {
    std::string out = "entry " + std::to_string(list_.currentSelection());
    for (int i = 0; i < list_.count(); ++i)
        out += "\n" + list_.getText(i);
    return out;
}

bool CSlideSelectBase::onEraseBackground(platform::DeviceContext&) {
    return true;
}

void CSlideSelectBase::onPaint(platform::DeviceContext& dc, const platform::Rect&) {
    if (!layout_.TileNamed(dc, clientRect(), "tile", nullptr, 0))
        dc.fillRect(clientRect(), platform::Brush::solid(platform::rgb(192, 192, 192)));
}

void CSlideSelectBase::Choose() {
    chosenEntry = list_.currentSelection();
    endDialog(platform::kResultOk);
}

bool CSlideSelectBase::onCommand(const platform::Command& c) {
    if (c.id == kOk || c.id == platform::kResultOk ||
        (c.id == kListId && c.code == platform::kListBoxDoubleClick)) {
        Choose();
        return true;
    }
    if (c.id == kCancel || c.id == platform::kResultCancel) {
        chosenEntry = initialEntry;
        endDialog(platform::kResultCancel);
        return true;
    }
    return c.id == kListId;
}

int CSlideSelect::Count(CSlideTexts& texts, int religion) const {
    const CReligionApp* app = TheReligionApp();
    const int theme = app ? app->theme : 0;
    return texts.AspectTitledSlides(religion, theme, texts.AspectSlideCount(religion, theme));
}

std::string CSlideSelect::Title(CSlideTexts& texts, int religion, int n) const {
    const CReligionApp* app = TheReligionApp();
    return texts.AspectSlideTitle(religion, app ? app->theme : 0, n);
}

int CSlideSelect1::Count(CSlideTexts& texts, int religion) const {
    const CReligionApp* app = TheReligionApp();
    const int issue = app ? app->issue : 0;
    return texts.IssueTitledSlides(religion, issue, texts.IssueSlideCount(religion, issue));
}

std::string CSlideSelect1::Title(CSlideTexts& texts, int religion, int n) const {
    const CReligionApp* app = TheReligionApp();
    return texts.IssueSlideTitle(religion, app ? app->issue : 0, n);
}
