#include "content/quiz_questions.h"

#include "content/keyed_file.h"

std::string QuizFileName(std::string_view religionCode) {
    return "qu" + std::string(religionCode) + ".txt";
}

std::string QuizQuestionSection(int n) { return "question_" + std::to_string(n); }

int QuizQuestionLimit(int religion, bool allReligions) {
    if (religion == 9)
        return 25;
    if (allReligions)
        return 40;
    if (religion == 3)
        return 50;
    if (religion == 4)
        return 39;
    return 40;
}

std::array<std::string, 3> SplitQuizAnswers(std::string_view text) {
    std::array<std::string, 3> answers;
    size_t pos = 0;
    for (std::string& answer : answers) {
        size_t open = text.find('"', pos);
        if (open == std::string_view::npos)
            break;
        size_t close = text.find('"', open + 1);
        if (close == std::string_view::npos)
            break;
        answer.assign(text.substr(open + 1, close - open - 1));
        pos = close + 1;
    }
    return answers;
}

namespace {

std::string readOnce(std::string_view path, const std::string& section, const char* key) {
    CKeyedFile file;
    if (!file.Load(path))
        return {};
    const char* value = file.GetValue(section, key, nullptr);
    std::string text = value ? value : "";
    file.Unload();
    return text;
}

} // namespace

CQuizQuestion ReadQuizQuestion(std::string_view path, int n) {
    const std::string section = QuizQuestionSection(n);
    CQuizQuestion q;
    q.instructions = readOnce(path, section, "instructions");
    q.picture = readOnce(path, section, "file_1");
    q.answers = SplitQuizAnswers(readOnce(path, section, "text_1"));
    return q;
}
