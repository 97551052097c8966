#include "content/quiz_questions.h"

#include "content/keyed_file.h"

std::string QuizFileName(std::string_view religionCode) {
    return "qu" + std::string(religionCode) + ".txt";
}

std::string QuizQuestionSection(int n) {
    return "question_" + std::to_string(n);
}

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

std::optional<std::string> readOnce(std::string_view path, const std::string& section,
                                    const char* key, bool& fileRead) {
    CKeyedFile file;
    if (!file.Load(path)) {
        fileRead = false;
        return std::nullopt;
    }
    const char* value = file.GetValue(section, key, nullptr);
    std::optional<std::string> text;
    if (value)
        text = value;
    file.Unload();
    return text;
}

} // namespace

CQuizQuestionValues ReadQuizQuestionValues(std::string_view path, int n) {
    const std::string section = QuizQuestionSection(n);
    CQuizQuestionValues v;
    v.fileRead = true;
    v.instructions = readOnce(path, section, "instructions", v.fileRead);
    v.picture = readOnce(path, section, "file_1", v.fileRead);
    v.answers = readOnce(path, section, "text_1", v.fileRead);
    return v;
}

CQuizQuestionValues QuizQuestionValuesOf(const CKeyedFile& file, int n) {
    const std::string section = QuizQuestionSection(n);
    CQuizQuestionValues v;
    v.fileRead = file.IsLoaded();
    if (!v.fileRead)
        return v;
    auto value = [&](const char* key) -> std::optional<std::string> {
        const char* text = file.GetValue(section, key, nullptr);
        return text ? std::optional<std::string>(text) : std::nullopt;
    };
    v.instructions = value("instructions");
    v.picture = value("file_1");
    v.answers = value("text_1");
    return v;
}

CQuizQuestion ReadQuizQuestion(std::string_view path, int n) {
    CQuizQuestionValues v = ReadQuizQuestionValues(path, n);
    CQuizQuestion q;
    q.instructions = v.instructions.value_or("");
    q.picture = v.picture.value_or("");
    q.answers = SplitQuizAnswers(v.answers.value_or(""));
    return q;
}
