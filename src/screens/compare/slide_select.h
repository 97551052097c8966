#pragma once
// The slide lists: a modal dialog listing the titles of the slides of one
// side's religion, with OK and CANCEL buttons drawn from "dialog.cui"
// (standard ones without them).
// CSlideSelect lists aspect slides, CSlideSelect1 issue slides.

#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_box.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_layout.h"

#include <string>

class CSlideTexts;

class CSlideSelectBase : public platform::Dialog {
public:
    static constexpr int kDialogId = 145;
    static constexpr const char* kCaption = "Επιλογή Διαφάνειας";
    static constexpr int kListId = 1003;
    static constexpr int kOk = 32769;
    static constexpr int kCancel = 32770;
    // The captions of the standard buttons that stand in without "dialog.cui".
    static constexpr const char* kOkCaption = "Εντάξει";
    static constexpr const char* kCancelCaption = "Άκυρο";
    enum Form { kAspect, kIssue };

    // `side` is 1 (religion) or 2 (religion2); `initialEntry` is the current
    // slide number less one.
    CSlideSelectBase(Form form, int side, int initialEntry);

    // Runs the dialog over `owner`: kResultOk or kResultCancel, -1 when the
    // window can't be made.
    int DoModal(platform::WindowSystem& ui, platform::Window* owner);

    Form form;
    int side;
    int initialEntry;
    int chosenEntry = -1; // meaningful after an OK ending

    const platform::ListBox& List() const { return list_; }

    // Where OK (left 150) and CANCEL (left 220) sit on a display of the
    // given pixels per logical inch: only the places scale, truncated.
    static platform::Rect ButtonRect(int left, int dpiX, int dpiY);

    std::string automationKind() const override { return "slides"; }
    // The selected entry, then the titles, a line each.
    std::string automationText() const override;

protected:
    // Whether this class lists the slides of `form`.
    virtual bool Lists(Form f) const = 0;
    // How many slides the list shows.
    virtual int Count(CSlideTexts& texts, int religion) const = 0;
    virtual std::string Title(CSlideTexts& texts, int religion, int n) const = 0;

    void onInitDialog() override;
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    bool onEraseBackground(platform::DeviceContext& dc) override;
    bool onCommand(const platform::Command& c) override;
    int defaultCommand() const override { return kOk; }
    int cancelCommand() const override { return kCancel; }

private:
    void Choose();

    platform::ListBox list_;
    CCUILayout layout_;
    CCUIButton ok_;
    CCUIButton cancel_;
    platform::Button okStandard_, cancelStandard_; // stand in without the layout
};

class CSlideSelect : public CSlideSelectBase {
public:
    CSlideSelect(int side, int initialEntry) : CSlideSelectBase(kAspect, side, initialEntry) {}

protected:
    bool Lists(Form f) const override { return f == kAspect; }
    int Count(CSlideTexts& texts, int religion) const override;
    std::string Title(CSlideTexts& texts, int religion, int n) const override;
};

class CSlideSelect1 : public CSlideSelectBase {
public:
    CSlideSelect1(int side, int initialEntry) : CSlideSelectBase(kIssue, side, initialEntry) {}

protected:
    bool Lists(Form f) const override { return f == kIssue; }
    int Count(CSlideTexts& texts, int religion) const override;
    std::string Title(CSlideTexts& texts, int religion, int n) const override;
};
