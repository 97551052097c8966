#pragma once
// The words a voice says for what the title shows as pictures: the Greek
// label of each layout button, by its layout name, and the title of each
// screen, by its class (the banner on view is part of the screen's art). The
// table is data, carried inside the program (resources/labels.txt).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The label of the button named `layoutName` in the layout file `layoutFile`
// ("god.cui"): the table's entry "god.cui/NAME" where the same name means
// different buttons in different layouts, else its entry "NAME"; or none.
std::optional<std::string> ButtonLabel(std::string_view layoutFile, std::string_view layoutName);
// The title of the screen of class `screenClass`, or none.
std::optional<std::string> ScreenTitle(std::string_view screenClass);

// Reads a table in the text form of resources/labels.txt: "[buttons]" and
// "[screens]" sections of NAME=Label lines, '#' comments. Lines that are not
// understood are named in `errors`, one each. For the table's own tests.
struct CLabelTable {
    std::optional<std::string> Button(std::string_view name) const;
    std::optional<std::string> Screen(std::string_view name) const;
    std::string errors;
    // Looked up linearly: the table is small and read only when something
    // is said.
    struct Entry {
        bool screen = false;
        std::string name;
        std::string label;
    };
    std::vector<Entry> entries;
};
CLabelTable ParseLabelTable(std::string_view text);
// The table the program carries.
const CLabelTable& ProgramLabels();
