// A quiz question file, parsed from memory, and every question a quiz may ask
// of it read and split into its answers. The first byte picks the religion,
// and with it how many questions are asked. Whatever loads answers every
// question, and each answer found is one quoted in its text.

#include "content/keyed_file.h"
#include "content/quiz_questions.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t pick = data[0];
    std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    CKeyedFile file;
    const bool loaded = file.LoadBytes(bytes, "quiz.txt");
    if (loaded != file.IsLoaded())
        __builtin_trap();
    const int limit = QuizQuestionLimit(1 + pick % 9, pick & 0x10);
    for (int n = 1; n <= limit; ++n) {
        CQuizQuestionValues v = QuizQuestionValuesOf(file, n);
        if (v.fileRead != loaded || (!loaded && (v.instructions || v.picture || v.answers)))
            __builtin_trap();
        const std::string text = v.answers.value_or("");
        for (const std::string& answer : SplitQuizAnswers(text)) {
            if (answer.find('"') != std::string::npos)
                __builtin_trap();
            if (!answer.empty() && text.find('"' + answer + '"') == std::string::npos)
                __builtin_trap();
        }
    }
    return 0;
}
