#pragma once
// The question screen: the question, its picture, three answer buttons, the
// question number and the score. Each answer brings up a feedback dialog;
// after the last question the score is shown and the screen goes back to the
// menu. The letters Α, Β, Γ (or A, B, C) answer as the buttons do. What the
// quiz asks and counts is CQuizQuestState's.

#include "screens/explore/quiz_quest_state.h"
#include "shell/context_window.h"
#include "shell/tool_box.h"
#include "toolkit/cui_button.h"
#include "toolkit/cui_layout.h"
#include "toolkit/dib.h"

#include <array>
#include <memory>

class CQuizQuest : public CContextWindow {
public:
    static constexpr const char* kLayout = "quizquest.cui";

    CQuizQuest();

    // Takes the menu's set-up (a CQuizSetup) only.
    bool AcceptsParam(const CContextParam& param) const override {
        return ParamAs<CQuizSetup>(param) != nullptr;
    }
    bool CreateContext(const CContextParam& param) override;
    bool Reactivate() override;
    // The question and its three answers.
    std::string SpokenOnView() const override;
    const CQuizQuestState* State() const { return state_.get(); }

protected:
    void onPaint(platform::DeviceContext& dc, const platform::Rect& area) override;
    bool onEraseBackground(platform::DeviceContext&) override { return true; }
    bool onCommand(const platform::Command& c) override;
    bool onKeyDown(int key) override;
    bool onChar(char32_t c) override;

private:
    // Answers as the answer button at `position` does.
    void AnswerFromKeyboard(int position);
    // Puts the question on view: captions, picture, the areas redrawn.
    void ShowQuestion();
    // The score in a message box, then back to the menu (this screen goes).
    void Finish();
    void RedrawAreas();

    CCUILayout layout_;
    CToolBox toolBox_;
    std::unique_ptr<CQuizQuestState> state_;
    std::array<CCUIButton, 3> answers_;
    std::unique_ptr<CDib> picture_;
    std::string pictureLoaded_;
    // How many feedback dialogs have run: the events after a key that
    // answered went to the dialog when one did.
    int feedbackShown_ = 0;
    // A key answered: the character it types answers nothing more.
    bool swallowChar_ = false;
};
