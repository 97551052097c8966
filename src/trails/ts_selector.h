#pragma once
// The trail viewer's slide selection: the trail's titles in a list over a
// tiled background, with OK and CANCEL buttons drawn from "dialog.cui"
// (standard ones without them).

#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_box.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_layout.h"

class CTrailSaveList;

class CTSselector : public platform::Dialog {
public:
    static constexpr const char* kCaption = "Επιλογή Διαφάνειας";
    static constexpr const char* kLayoutFile = "dialog.cui";
    // Without the layout's pictures: standard buttons, in the title's language.
    static constexpr const char* kOkCaption = "Εντάξει";
    static constexpr const char* kCancelCaption = "Άκυρο";
    static constexpr int kOk = 0x8001;
    static constexpr int kCancel = 0x8002;
    static constexpr int kListId = 1003;

    CTSselector(const CTrailSaveList& trail, int initial);

    // kResultOk or kResultCancel; -1 when the dialog could not be made.
    int Run(platform::WindowSystem& system, platform::Window* owner);
    // The line selected at OK, -1 when none was.
    int Chosen() const { return chosen_; }

    std::string automationKind() const override { return "select"; }

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    bool onEraseBackground(platform::DeviceContext&) override { return true; }
    bool onCommand(const platform::Command& c) override;
    int defaultCommand() const override { return kOk; }
    int cancelCommand() const override { return kCancel; }

private:
    void Accept();

    const CTrailSaveList& trail_;
    int initial_;
    int chosen_ = -1;
    CCUILayout layout_;
    platform::ListBox list_;
    CCUIButton ok_{&layout_};
    CCUIButton cancel_{&layout_};
    platform::Button okStandard_, cancelStandard_; // stand in without the layout
};
