#pragma once
// The state of the question screen and the quiz's rules, apart from any
// window: the screen shows what this says and hands it the learner's clicks.
// Question 1 comes up with the first NextQuestion; each answer is followed by
// a feedback dialog, after which FeedbackClosed moves on; after the last
// question the result text is shown and the screen goes back.

#include "content/content_paths.h"
#include "screens/explore/quiz_random.h"
#include "screens/explore/quiz_setup.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class CQuizAnswer {
    Ignored, // busy, no question on view, or not a button
    Right,
    Wrong,
};

// How much of the question on view could be read. What could not be read
// keeps the previous question text and picture and leaves the answers empty.
enum class CQuizQuestionLoad {
    Complete,
    Incomplete,     // some value missing, or fewer than three quoted answers
    NoSuchQuestion, // the file has none of the question's values
    FileUnreadable, // missing or not a keyed file
};

class CQuizQuestState {
public:
    // Stores the setup and draws the question list, after seeding the
    // generator from fixedSeed or, without one, from the clock. A count
    // above the pool asks the whole pool; a setup the menu never gives (an
    // unknown mode, a test religion outside 1 to 9) asks nothing.
    CQuizQuestState(const CQuizSetup& setup, const CContentPaths& paths,
                    std::optional<uint32_t> fixedSeed = std::nullopt);

    // Moves to the next question and reads it. False once the quiz is over:
    // then Finished() holds and ResultText() is the message to show.
    bool NextQuestion();

    // A click on answer button 0 (A), 1 (B) or 2 (C). A right answer scores.
    // Either way the quiz is busy until FeedbackClosed.
    CQuizAnswer Answer(int position);
    // The feedback dialog has closed: no longer busy, and the next question
    // comes up. Returns what NextQuestion returned; false when not busy.
    bool FeedbackClosed();

    int Mode() const { return mode_; }
    int Religion() const { return religion_; }
    int Total() const { return total_; }
    int Current() const { return current_; }
    int Score() const { return score_; }
    int CorrectPosition() const { return correctPosition_; }
    bool Busy() const { return busy_; }
    bool Finished() const { return current_ > total_; }
    const std::vector<int>& QuestionList() const { return questionList_; }

    // The question on view: its number in its file, the religion whose file
    // it comes from (drawn in a quiz over all religions), and the file.
    int QuestionNumber() const;
    int QuestionReligion() const { return questionReligion_; }
    const std::string& QuestionFile() const { return questionFile_; }
    CQuizQuestionLoad QuestionLoad() const { return load_; }

    const std::string& QuestionText() const { return questionText_; }
    // The full path of the question's picture; empty until one was named.
    const std::string& PicturePath() const { return picturePath_; }
    // The captions of A, B and C.
    const std::array<std::string, 3>& Captions() const { return captions_; }

    std::string NumberText() const; // "current/total"
    std::string ScoreText() const;  // "score/answered"
    std::string ResultText() const; // the message at the end

private:
    void LoadQuestion();

    const CContentPaths& paths_;
    CQuizRandom random_;
    int mode_;
    int religion_;
    int total_ = 0;
    int current_ = 0;
    int score_ = 0;
    int correctPosition_ = 0;
    int questionReligion_ = 0;
    bool busy_ = false;
    std::vector<int> questionList_;
    std::string questionFile_;
    CQuizQuestionLoad load_ = CQuizQuestionLoad::NoSuchQuestion;
    std::string questionText_;
    std::string picturePath_;
    std::array<std::string, 3> captions_;
};
