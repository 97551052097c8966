#pragma once
// Settings of one profile section, read or written by the same calls: the
// object's storing flag says which way the values go, so that one function
// can both save and restore an object's state. Window placements are stored
// as texts of numbers, in a short and a long form.

#include "platform/base/geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Profile;
}

// A window's restored rectangle and show state.
struct CWindowPlacement {
    platform::Rect normal;
    bool maximized = false; // maximised, or would be restored to maximised
    bool minimized = false;
    friend bool operator==(const CWindowPlacement&, const CWindowPlacement&) = default;
};

// What a placement value reads from and writes to.
class CPlacementWindow {
public:
    virtual ~CPlacementWindow() = default;
    virtual bool PlacementWindowExists() const = 0;
    virtual CWindowPlacement GetWindowPlacement() const = 0;
    // The short form applies the rectangle without showing the window and
    // makes a maximised flag the state of its first showing; the long form
    // shows the window in the stored state.
    virtual void ApplyWindowPlacement(const CWindowPlacement& placement, bool longForm) = 0;
};

// "l,t,r,b,max" or "l,t,r,b,max,min".
std::string FormatPlacement(const CWindowPlacement& placement, bool longForm);
// Either form; numbers are read up to the first that is not there or not
// one, and missing trailing flags count as 0. None with fewer than 4 numbers.
std::optional<CWindowPlacement> ParsePlacement(std::string_view text);

class CPersistence {
public:
    CPersistence(platform::Profile* profile, std::string section)
        : profile_(profile), section_(std::move(section)) {}
    virtual ~CPersistence() = default;

    void SetStoring(bool storing) { storing_ = storing; }
    bool IsStoring() const { return storing_; }
    const std::string& Section() const { return section_; }
    platform::Profile* PersistenceProfile() const { return profile_; }

    void PersistValue(std::string_view key, std::string& text, std::string_view fallback);
    // Written as "1" or "0"; read as yes/on/1 or no/off/0 in any case, else
    // the fallback.
    void PersistValue(std::string_view key, bool& flag, bool fallback);
    void PersistPlacement(std::string_view key, CPlacementWindow& window,
                          const platform::Rect* fallback);
    void PersistPlacementLong(std::string_view key, CPlacementWindow& window,
                              const platform::Rect* fallback);

private:
    void persistPlacement(std::string_view key, CPlacementWindow& window,
                          const platform::Rect* fallback, bool longForm);

    platform::Profile* profile_;
    std::string section_;
    bool storing_ = false;
};
