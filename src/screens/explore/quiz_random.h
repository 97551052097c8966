#pragma once
// The quiz's one random generator. It is seeded from the clock when a quiz
// starts, unless a seed was fixed for reproducible runs.

#include <cstdint>
#include <optional>
#include <random>

class CQuizRandom {
public:
    CQuizRandom() = default;
    explicit CQuizRandom(uint32_t seed) { Seed(seed); }

    void Seed(uint32_t seed) { engine_.seed(seed); }
    // The current time in seconds, as the quiz has always seeded itself.
    void SeedFromClock();

    // A number in 0 to 2^31 - 1, uniformly.
    uint32_t Next() { return uint32_t(engine_() >> 1); }
    // Next() mod n; 0 when n is not positive.
    int Below(int n) { return n > 0 ? int(Next() % uint32_t(n)) : 0; }

private:
    std::mt19937 engine_{5489u};
};

// Seeds a generator from the fixed seed when there is one, else from the clock.
void SeedQuizRandom(CQuizRandom& random, std::optional<uint32_t> fixedSeed);
