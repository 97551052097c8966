#include "screens/explore/quiz_quest.h"

#include "platform/gfx/text_layout.h"
#include "platform/ui/message_box.h"
#include "platform/ui/owned_window.h"
#include "screens/explore/explore_app.h"
#include "screens/explore/quiz_feedback.h"
#include "screens/explore/quiz_keys.h"
#include "screens/explore/quiz_menu.h"
#include "screens/explore/quiz_texts.h"
#include "shell/content_location.h"
#include "toolkit/navigation_groups.h"
#include "toolkit/spoken.h"

#include <algorithm>

using platform::Rect;

namespace {

const char* const kAreas[] = {"QUESTION_POS", "QNUMBER_POS", "SCORE_POS", "PICTURE_POS"};
// Posted to itself when a quiz has no question at all.
constexpr int kCmdFinish = 1;

} // namespace

CQuizQuest::CQuizQuest() {
    for (CCUIButton& b : answers_)
        b.SetLayout(&layout_);
}

bool CQuizQuest::CreateContext(const CContextParam& param) {
    const auto* setup = ParamAs<CQuizSetup>(param);
    if (!setup)
        return false;
    PublishNoPage();
    state_ = std::make_unique<CQuizQuestState>(*setup, ContentLocation(), QuizFixedSeed());
    layout_.Load(ResolveContentPath(kLayout));
    if (!layout_.IsLoaded() || !CreateChild({}, 0, {0, 0, 640, 480}, 0))
        return false;
    for (int k = 0; k < 3; ++k) {
        const std::string letter(1, char('A' + k));
        const std::string hover = letter + "_MID";
        if (!answers_[size_t(k)].CreateNamed(*this, kQuizCmdAnswerA + k, letter + "_POS",
                                             letter + "_HI", nullptr, hover.c_str()))
            return false;
        answers_[size_t(k)].setNavigationGroup(kNavigateAnswers);
    }
    if (!toolBox_.Create(*this))
        return false;
    if (state_->NextQuestion())
        ShowQuestion();
    else // the result can only be shown once the screen is on the stack
        postCommand(kCmdFinish, 0);
    return true;
}

bool CQuizQuest::Reactivate() {
    // The tool box may have led through screens that published a page.
    PublishNoPage();
    return CContextWindow::Reactivate();
}

std::string CQuizQuest::SpokenOnView() const {
    if (!state_ || state_->Finished())
        return {};
    // The answers by the letters on their buttons.
    static const char* const kLetters[] = {"Α", "Β", "Γ"};
    std::string text = state_->QuestionText();
    const std::array<std::string, 3>& captions = state_->Captions();
    for (size_t k = 0; k < 3; ++k)
        text += std::string("\n") + kLetters[k] + ": " + captions[k];
    return text;
}

void CQuizQuest::ShowQuestion() {
    const std::array<std::string, 3>& captions = state_->Captions();
    for (size_t k = 0; k < 3; ++k)
        answers_[k].SetCaption(captions[k]);
    const std::string& path = state_->PicturePath();
    if (!path.empty() && path != pictureLoaded_) {
        // A picture that can't be read leaves the one on view.
        auto next = std::make_unique<CDib>();
        if (next->LoadFile(path))
            picture_ = std::move(next);
        pictureLoaded_ = path;
    }
    RedrawAreas();
    // The first question comes with the screen, whose title the frame says first.
    if (isShown())
        Say(*this, SpokenOnView());
}

void CQuizQuest::RedrawAreas() {
    for (const char* name : kAreas) {
        CCUIRect r;
        if (layout_.FindRect(name, r))
            invalidate(r.GetRect());
    }
    // The backdrop is drawn over the whole update box, buttons included.
    for (CCUIButton& b : answers_)
        b.invalidate();
}

void CQuizQuest::Finish() {
    RedrawAreas();
    update();
    if (platform::WindowSystem* ui = system())
        platform::messageBox(*ui, this, state_->ResultText(), "Religion");
    GoBack();
}

void CQuizQuest::onPaint(platform::DeviceContext& dc, const Rect& area) {
    PublishBlankSlide();
    const Rect screen{0, 0, 640, 480};
    if (!layout_.DrawNamed(dc, screen, "backdrop", &area, 0))
        dc.fillRect(area, platform::Brush::solid(platform::rgb(255, 255, 255)));
    if (!state_)
        return;
    CCUIRect r;
    if (picture_ && layout_.FindRect("PICTURE_POS", r)) {
        Rect dst = r.GetRect();
        picture_->Draw(dc, &dst);
    }
    dc.setBkMode(platform::BackgroundMode::Transparent);
    dc.setTextColor(platform::rgb(0, 0, 0));
    if (layout_.FindRect("QUESTION_POS", r)) {
        Rect t = r.GetRect();
        dc.drawText(state_->QuestionText(), t, platform::kTextCenter | platform::kTextWordBreak);
    }
    const unsigned line =
        platform::kTextCenter | platform::kTextVCenter | platform::kTextSingleLine;
    if (layout_.FindRect("QNUMBER_POS", r)) {
        Rect t = r.GetRect();
        // Past the last question the number stays at the last one.
        const int shown = std::min(state_->Current(), state_->Total());
        dc.drawText(QuizNumberText(shown, state_->Total()), t, line);
    }
    if (layout_.FindRect("SCORE_POS", r)) {
        Rect t = r.GetRect();
        dc.drawText(state_->ScoreText(), t, line);
    }
}

bool CQuizQuest::onCommand(const platform::Command& c) {
    if (!state_)
        return false;
    if (c.id == kCmdFinish && c.sender == nullptr) {
        if (state_->Finished())
            Finish();
        return true;
    }
    const int position = QuizAnswerPosition(c.id);
    if (position < 0)
        return false;
    const CQuizAnswer answer = state_->Answer(position);
    if (answer == CQuizAnswer::Ignored)
        return true;
    if (platform::WindowSystem* ui = system()) {
        const int result = answer == CQuizAnswer::Right
                               ? platform::OwnedWindow<CDlgRight>().DoModal(*ui, this)
                               : platform::OwnedWindow<DlgWrong>().DoModal(*ui, this);
        if (result != -1)
            ++feedbackShown_;
    }
    // Closing the dialog moves the quiz on; false once it is over.
    if (state_->FeedbackClosed())
        ShowQuestion();
    else
        Finish();
    return true;
}

void CQuizQuest::AnswerFromKeyboard(int position) {
    send({platform::kMsgCommand, platform::makeParam(uint16_t(kQuizCmdAnswerA + position), 0)});
}

bool CQuizQuest::onKeyDown(int key) {
    swallowChar_ = false;
    const int position = QuizAnswerForKey(key);
    if (position < 0 || !IsCurrent() || !isShown())
        return CContextWindow::onKeyDown(key);
    const int shown = feedbackShown_;
    AnswerFromKeyboard(position);
    // A feedback dialog took the key's character already while it ran.
    swallowChar_ = feedbackShown_ == shown;
    return true;
}

bool CQuizQuest::onChar(char32_t c) {
    if (swallowChar_) {
        swallowChar_ = false;
        return true;
    }
    const int position = QuizAnswerForChar(c);
    if (position < 0 || !IsCurrent() || !isShown())
        return false;
    AnswerFromKeyboard(position);
    return true;
}
