#include "screens/explore/quiz_quest_state.h"

#include "content/quiz_questions.h"
#include "content/vocabulary.h"
#include "screens/explore/quiz_draw.h"
#include "screens/explore/quiz_texts.h"

#include <algorithm>

CQuizQuestState::CQuizQuestState(const CQuizSetup& setup, const CContentPaths& paths,
                                 std::optional<uint32_t> fixedSeed)
    : paths_(paths), mode_(setup.mode), religion_(setup.religion) {
    SeedQuizRandom(random_, fixedSeed);
    questionList_ = DrawQuestionList(QuizPoolSize(mode_, religion_), setup.count, random_);
    // The list is shorter than asked only when the count exceeds the pool;
    // asking its whole length keeps every question number a drawn one.
    total_ = int(questionList_.size());
}

int CQuizQuestState::QuestionNumber() const {
    if (current_ < 1 || current_ > total_)
        return 0;
    return questionList_[size_t(current_ - 1)];
}

bool CQuizQuestState::NextQuestion() {
    if (Finished())
        return false;
    ++current_;
    if (Finished())
        return false;
    LoadQuestion();
    return true;
}

void CQuizQuestState::LoadQuestion() {
    const int q = QuestionNumber();
    questionReligion_ = mode_ == kQuizAll ? DrawQuestionReligion(q, random_) : religion_;
    questionFile_ = QuizFileName(ReligionCode(questionReligion_));

    CQuizQuestionValues values =
        ReadQuizQuestionValues(paths_.ResolveContentPath(questionFile_, true), q);
    if (values.instructions)
        questionText_ = *values.instructions;
    if (values.picture)
        picturePath_ = paths_.ResolveContentPath(*values.picture + ".bmp", true);
    std::array<std::string, 3> answers = SplitQuizAnswers(values.answers.value_or(""));

    const bool any = values.instructions || values.picture || values.answers;
    const bool all = values.instructions && values.picture && values.answers &&
                     std::count(values.answers->begin(), values.answers->end(), '"') >= 6;
    if (!values.fileRead)
        load_ = CQuizQuestionLoad::FileUnreadable;
    else if (!any)
        load_ = CQuizQuestionLoad::NoSuchQuestion;
    else
        load_ = all ? CQuizQuestionLoad::Complete : CQuizQuestionLoad::Incomplete;

    correctPosition_ = DrawCorrectPosition(random_);
    captions_ = ArrangeAnswers(answers, correctPosition_);
}

CQuizAnswer CQuizQuestState::Answer(int position) {
    if (busy_ || current_ < 1 || Finished() || position < 0 || position > 2)
        return CQuizAnswer::Ignored;
    busy_ = true;
    if (position != correctPosition_)
        return CQuizAnswer::Wrong;
    ++score_;
    return CQuizAnswer::Right;
}

bool CQuizQuestState::FeedbackClosed() {
    if (!busy_)
        return false;
    busy_ = false;
    return NextQuestion();
}

std::string CQuizQuestState::NumberText() const {
    return QuizNumberText(current_, total_);
}

std::string CQuizQuestState::ScoreText() const {
    return QuizScoreText(score_, std::max(current_ - 1, 0));
}

std::string CQuizQuestState::ResultText() const {
    return QuizResultText(score_, total_);
}
