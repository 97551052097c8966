#pragma once
// Finds layout-drawn buttons by the layout name they were created with (the
// name of their normal image), for the automation's `press NAME`.

#include "platform/backend/backend.h"
#include "platform/base/geometry.h"
#include "platform/ui/window.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CCUIButton;

// The topmost visible button named `name` inside `root` (root included),
// searching the upper windows of the z-order first; none when there is none.
CCUIButton* FindCUIButton(platform::Window& root, std::string_view name);
// The screen point at its centre.
std::optional<platform::Point> FindCUIButtonCentre(platform::Window& root, std::string_view name);
// What a scripted run calls a control of the title: a button's layout name,
// "position bar", "page" for an HTML pane, "picture" for the keyboard's place
// over a picture; empty for others.
std::string TitleControlName(platform::Window& w);
// Adds every visible, enabled button inside `root` (root included), by layout
// name, for the automation's random runs.
void CollectCUIButtons(platform::Window& root, std::vector<platform::AutomationControl>& out);
