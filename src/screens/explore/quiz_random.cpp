#include "screens/explore/quiz_random.h"

#include <ctime>

void CQuizRandom::SeedFromClock() {
    Seed(uint32_t(std::time(nullptr)));
}

void SeedQuizRandom(CQuizRandom& random, std::optional<uint32_t> fixedSeed) {
    if (fixedSeed)
        random.Seed(*fixedSeed);
    else
        random.SeedFromClock();
}
