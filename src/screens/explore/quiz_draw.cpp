#include "screens/explore/quiz_draw.h"

#include "content/quiz_questions.h"
#include "screens/explore/quiz_setup.h"

#include <utility>

std::vector<int> DrawQuestionList(int pool, int n, CQuizRandom& random) {
    std::vector<int> left;
    for (int q = 1; q <= pool; ++q)
        left.push_back(q);
    std::vector<int> list;
    for (int i = 0; i < n && !left.empty(); ++i) {
        int r = random.Below(int(left.size()));
        list.push_back(left[size_t(r)]);
        left.erase(left.begin() + r);
    }
    return list;
}

int DrawQuestionReligion(int q, CQuizRandom& random) {
    // Every religion has the first 25; the others have up to 40. Without this
    // check a number no file has would be drawn for ever.
    if (q < 1 || q > QuizQuestionLimit(kQuizFirstReligion, true))
        return -1;
    for (;;) {
        int religion = random.Below(kQuizLastReligion) + 1;
        if (q <= QuizQuestionLimit(religion, true))
            return religion;
    }
}

int DrawCorrectPosition(CQuizRandom& random) {
    return random.Below(3);
}

std::array<std::string, 3> ArrangeAnswers(const std::array<std::string, 3>& answers, int k) {
    std::array<std::string, 3> captions = answers;
    if (k == 1 || k == 2)
        std::swap(captions[0], captions[size_t(k)]);
    return captions;
}
