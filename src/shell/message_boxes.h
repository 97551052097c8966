#pragma once
// Message boxes with an OK button, as start-up needs them before the main
// frame exists. The window part shows them; tests record them.

#include <string_view>

class CMessageBoxes {
public:
    virtual ~CMessageBoxes() = default;
    // Shows the text with an OK button and returns when the learner closes it.
    virtual void ShowMessage(std::string_view text) = 0;
    // The same with a caption, where the box shows one.
    virtual void ShowCaptioned(std::string_view text, std::string_view caption) {
        (void)caption;
        ShowMessage(text);
    }
};
