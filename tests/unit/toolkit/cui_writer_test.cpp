// The layout writer: what it writes reads back to the same picture and items.

#include "support/temp_dir.h"
#include "toolkit/cui_layout.h"
#include "toolkit/cui_writer.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

platform::Dib sixteenColours() {
    std::vector<platform::RgbQuad> table;
    for (int i = 0; i < 16; ++i)
        table.push_back({uint8_t(i * 16), uint8_t(255 - i * 16), uint8_t(i), 0});
    auto dib = platform::Dib::create(5, 3, 4, table);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            dib->setValue(x, y, uint32_t((x + 5 * y) % 16));
    return std::move(*dib);
}

TEST(CuiWriter, WrittenLayoutReadsBackIdentically) {
    const std::string longName(40, 'L');
    const CCUIRect itemRect("backdrop", {0, 0, 65535, 480});
    const CCUIInteger number("options", -2147483647 - 1);
    const CCUIString font("list_font", "\"Arial\" 14pt bold italic");
    const CCUIString greek("ΤΙΤΛΟΣ", "Θρησκείες του κόσμου");
    const CCUIString empty("empty", "");
    const CCUIItem generic("generic"); // stored, and skipped by the reader
    CuiFileContents contents{sixteenColours(),
                             {CCUIRect("backdrop", {1, 2, 3, 4}), CCUIRect(longName, {5, 6, 7, 8})},
                             {&itemRect, &number, &font, &greek, &generic, &empty}};
    testsupport::TempDir dir;
    const std::string path = dir / "written.cui";
    std::string error;
    ASSERT_TRUE(SaveCuiFile(path, contents, &error)) << error;

    CCUILayout layout;
    ASSERT_TRUE(layout.Load(path)) << layout.LoadError();
    std::vector<std::string> seen;
    for (const auto& i : layout.Items())
        seen.push_back(i->GetTypeName() + "|" + i->GetName() + "|" + i->GetValueText());
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "string|empty|",
                        "string|ΤΙΤΛΟΣ|Θρησκείες του κόσμου",
                        "string|list_font|\"Arial\" 14pt bold italic",
                        "number|options|-2147483648",
                        "rect|backdrop|0, 0: 65535 x 480",
                        "rect|" + std::string(31, 'L') + "|5, 6: 2 x 2",
                        "rect|backdrop|1, 2: 2 x 2",
                    }));
    const platform::Dib& back = layout.Picture().GetDib();
    EXPECT_EQ(back.bitCount(), 4);
    EXPECT_EQ(back.colors(), contents.picture.colors());
    EXPECT_TRUE(std::ranges::equal(back.bits(), contents.picture.bits()));
    ASSERT_NE(layout.Picture().GetPalette(), nullptr);
    EXPECT_EQ(layout.Picture().GetPalette()->GetEntryCount(), 16);
}

TEST(CuiWriter, RefusesWhatTheFormatCannotHold) {
    std::string error;
    EXPECT_FALSE(WriteCuiFile(CuiFileContents{}, &error));
    EXPECT_EQ(error, "no picture");
    EXPECT_FALSE(WriteCuiFile({sixteenColours(), {CCUIRect("far", {0, 0, 65536, 1})}, {}}, &error));
    EXPECT_FALSE(WriteCuiFile({sixteenColours(), {CCUIRect("neg", {-1, 0, 1, 1})}, {}}, &error));
    // The 16-bit count holds up to 65535; the terminator is not counted.
    const CCUIString huge("huge", std::string(65536, 'x'));
    EXPECT_FALSE(WriteCuiFile({sixteenColours(), {}, {&huge}}, &error));
    EXPECT_NE(error.find("huge"), std::string::npos);
    const CCUIString largest("largest", std::string(65535, 'x'));
    auto bytes = WriteCuiFile({sixteenColours(), {}, {&largest}});
    ASSERT_TRUE(bytes);
    CCUILayout layout;
    ASSERT_TRUE(layout.LoadData(*bytes)) << layout.LoadError();
    EXPECT_EQ(layout.FindItem<CCUIString>("largest")->GetValue().size(), 65535u);
}

} // namespace
