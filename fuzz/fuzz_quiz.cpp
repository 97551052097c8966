// A whole quiz over one arbitrary question file, which stands for every
// religion's. The first byte picks the set-up and the seed. The quiz must
// end after its questions, with a score no higher than the count, and the
// correct answer must stand on its button.

#include "content/content_paths.h"
#include "content/quiz_questions.h"
#include "fuzz_temp.h"
#include "screens/explore/quiz_quest_state.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class OneFile : public CContentPaths {
public:
    explicit OneFile(std::string path) : path_(std::move(path)) {}
    std::string ResolveContentPath(std::string_view, bool) const override { return path_; }

private:
    std::string path_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t pick = data[0];
    std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);

    // A folder of its own keeps the file layer's listings small.
    static const std::string path = [] {
        std::string folder = fuzzsupport::tempPath("fuzz_quiz");
        ::mkdir(folder.c_str(), 0700);
        return folder + "/quiz.txt";
    }();
    fuzzsupport::writeFile(path, file);
    OneFile paths(path);
    CQuizSetup setup =
        pick & 1 ? QuizAllSetup(10 * (1 + (pick >> 1) % 3)) : QuizTestSetup(1 + (pick >> 1) % 9);
    CQuizQuestState quiz(setup, paths, pick);
    int asked = 0;
    for (bool on = quiz.NextQuestion(); on; on = quiz.FeedbackClosed()) {
        ++asked;
        if (asked > quiz.Total())
            __builtin_trap();
        CQuizQuestion q = ReadQuizQuestion(path, quiz.QuestionNumber());
        if (quiz.Captions()[size_t(quiz.CorrectPosition())] != q.answers[0])
            __builtin_trap();
        if (quiz.Answer((pick + asked) % 3) == CQuizAnswer::Ignored)
            __builtin_trap();
    }
    if (!quiz.Finished() || asked != quiz.Total() || quiz.Score() > quiz.Total())
        __builtin_trap();
    (void)quiz.ResultText();
    return 0;
}
