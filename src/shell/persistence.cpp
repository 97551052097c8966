#include "shell/persistence.h"

#include "platform/base/profile.h"

#include <charconv>
#include <cstdio>

std::string FormatPlacement(const CWindowPlacement& p, bool longForm) {
    char text[96];
    const platform::Rect& r = p.normal;
    if (longForm)
        std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d,%d", r.left, r.top, r.right, r.bottom,
                      p.maximized ? 1 : 0, p.minimized ? 1 : 0);
    else
        std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d", r.left, r.top, r.right, r.bottom,
                      p.maximized ? 1 : 0);
    return text;
}

std::optional<CWindowPlacement> ParsePlacement(std::string_view text) {
    int values[6] = {0, 0, 0, 0, 0, 0};
    int count = 0;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (count < 6) {
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
        if (p < end && *p == '+')
            ++p;
        auto [next, ec] = std::from_chars(p, end, values[count]);
        if (ec != std::errc())
            break;
        ++count;
        p = next;
        if (p == end || *p != ',')
            break;
        ++p;
    }
    if (count < 4)
        return std::nullopt;
    CWindowPlacement placement;
    placement.normal = {values[0], values[1], values[2], values[3]};
    placement.maximized = values[4] == 1;
    placement.minimized = values[5] == 1;
    return placement;
}

void CPersistence::PersistValue(std::string_view key, std::string& text,
                                std::string_view fallback) {
    if (!profile_)
        return;
    if (storing_)
        profile_->write(section_, key, text);
    else
        text = profile_->getString(section_, key, fallback);
}

void CPersistence::PersistValue(std::string_view key, bool& flag, bool fallback) {
    if (!profile_)
        return;
    if (storing_)
        profile_->writeBool(section_, key, flag);
    else
        flag = profile_->getBool(section_, key, fallback);
}

void CPersistence::PersistPlacement(std::string_view key, CPlacementWindow& window,
                                    const platform::Rect* fallback) {
    persistPlacement(key, window, fallback, false);
}

void CPersistence::PersistPlacementLong(std::string_view key, CPlacementWindow& window,
                                        const platform::Rect* fallback) {
    persistPlacement(key, window, fallback, true);
}

void CPersistence::persistPlacement(std::string_view key, CPlacementWindow& window,
                                    const platform::Rect* fallback, bool longForm) {
    if (!profile_ || !window.PlacementWindowExists())
        return;
    if (storing_) {
        profile_->write(section_, key, FormatPlacement(window.GetWindowPlacement(), longForm));
        return;
    }
    std::optional<CWindowPlacement> stored;
    if (auto text = profile_->get(section_, key))
        stored = ParsePlacement(*text);
    if (!stored) {
        if (!fallback)
            return;
        stored = CWindowPlacement{*fallback};
    }
    window.ApplyWindowPlacement(*stored, longForm);
}
