#pragma once
// The small modal dialogs after each answer: "correct" and "wrong". Each
// paints its face tiled with the picture "tile" of dialog.cui, draws its icon
// at (10, 10) and has one layout-drawn OK button that closes it.

#include "platform/ui/button.h"
#include "platform/ui/dialog.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_layout.h"

#include <string>

class CQuizFeedback : public platform::Dialog {
public:
    static constexpr int kOkCommand = 32769;
    static constexpr const char* kLayout = "dialog.cui";

    CQuizFeedback(std::string text, bool right);

    // Makes the dialog over `owner` and runs it until OK (or Escape).
    int DoModal(platform::WindowSystem& system, platform::Window* owner);

    const std::string& Text() const { return text_; }
    std::string automationKind() const override { return "quiz-feedback"; }
    std::string automationText() const override { return text_; }
    std::string spokenText() const override { return text_; }

protected:
    void onInitDialog() override;
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    bool onEraseBackground(platform::DeviceContext&) override { return true; }
    bool onCommand(const platform::Command& c) override;
    int defaultCommand() const override { return kOkCommand; }
    int cancelCommand() const override { return kOkCommand; }

private:
    void DrawIcon(platform::DeviceContext& dc) const;

    std::string text_;
    bool right_;
    CCUILayout layout_;
    CCUIButton ok_{&layout_};
    platform::Button okStandard_; // stands in when the layout has no OK
};

class CDlgRight : public CQuizFeedback {
public:
    static constexpr const char* kText = "Σωστό ! ";
    CDlgRight() : CQuizFeedback(kText, true) {}
};

class DlgWrong : public CQuizFeedback {
public:
    static constexpr const char* kText = "Λάθος!     ";
    DlgWrong() : CQuizFeedback(kText, false) {}
};
