#pragma once
// A passkey: a member that takes a Badge<T> can be called only from T, the
// one class that can make one. It carries nothing and costs nothing; it keeps
// a class's internals for its one partner out of everyone else's reach
// without making the partner a friend of everything.

namespace platform {

template <typename T> class Badge {
public:
    using Type = T;

private:
    friend T;
    constexpr Badge() = default;

    Badge(const Badge&) = delete;
    Badge& operator=(const Badge&) = delete;
    Badge(Badge&&) = delete;
    Badge& operator=(Badge&&) = delete;
};

} // namespace platform
