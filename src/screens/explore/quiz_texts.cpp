#include "screens/explore/quiz_texts.h"

std::string QuizNumberText(int current, int total) {
    return std::to_string(current) + "/" + std::to_string(total);
}

std::string QuizScoreText(int score, int answered) {
    return std::to_string(score) + "/" + std::to_string(answered);
}

std::string QuizResultText(int score, int total) {
    return "Η βαθμολογία σας είναι " + std::to_string(score) + " σωστά από " +
           std::to_string(total);
}
