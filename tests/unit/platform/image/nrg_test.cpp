// Nero images (.nrg): the data track found from the footer, at any offset,
// with cooked or raw sectors, after an audio track; a footer that lies is
// refused with the file's name and what is wrong.

#include "platform/base/files.h"
#include "platform/image/disc_image.h"
#include "platform/image/image_source.h"
#include "unit/platform/image/image_builder.h"

#include <gtest/gtest.h>

using platform::DiscImage;
using namespace imagetest;

namespace {

struct Kind {
    const char* label;
    NrgSpec spec;
    bool raw; // the track is the .bin of a MODE1/2352 pair
};

const Kind kKinds[] = {
    {"v2_track_at_once_after_pregap", {true, false, 2048, 150 * 2048, false}, false},
    {"v1_track_at_once", {false, false, 2048, 0, false}, false},
    {"v2_disc_at_once_raw_sectors", {true, true, 2352, 0, false}, true},
    {"v1_disc_at_once_after_audio", {false, true, 2048, 0, true}, false},
    {"v2_track_at_once_raw_after_audio", {true, false, 2352, 4096, true}, true},
};

class NrgImage : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = freshFolder("nrg");
        std::string tree = writeTree(folder_ + "/tree");
        ASSERT_TRUE(makeIso(tree, "-J", folder_ + "/disc.iso"));
        iso_ = readAll(folder_ + "/disc.iso");
        ASSERT_FALSE(makeBinCue(folder_ + "/disc.iso", folder_ + "/raw").empty());
        bin_ = readAll(folder_ + "/raw.bin");
    }
    std::string folder_, iso_, bin_;
};

TEST_F(NrgImage, ReadsTheDataTrackWhereTheFooterPutsIt) {
    platform::enableDiscImages();
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.label);
        std::string path = folder_ + "/" + k.label + ".nrg";
        writeAll(path, nrgOf(k.raw ? bin_ : iso_, k.spec));
        std::string error;
        auto image = DiscImage::open(path, &error);
        ASSERT_TRUE(image) << error;
        EXPECT_EQ(image->format(), DiscImage::Format::Nrg);
        EXPECT_EQ(image->nameSource(), "Joliet");
        auto big = image->stat("sub.dir/big.bin", &error);
        ASSERT_TRUE(big) << error;
        std::string bytes(big->size, '\0');
        EXPECT_EQ(image->read(*big, 0, bytes.data(), bytes.size(), &error), bytes.size()) << error;
        EXPECT_EQ(bytes, bigPattern());
        std::set<std::string> seen;
        EXPECT_TRUE(image->walk(
            [&](const std::string& p, const platform::ImageEntry&) { return seen.insert(p), true; },
            &error))
            << error;
        EXPECT_TRUE(seen.count("Sub.Dir/deep/LongFileName-here.html"));
        // The file layer reads it as it reads any image.
        EXPECT_EQ(platform::readFile(path + "/SUB.DIR/BIG.BIN"), bigPattern());
    }
}

TEST_F(NrgImage, FooterThatLiesIsRefusedWithTheReason) {
    std::string good = nrgOf(iso_, {true, false, 2048, 0, false});
    size_t chain = iso_.size();
    auto be = [](uint64_t v, int bytes) {
        std::string out;
        for (int i = bytes - 1; i >= 0; --i)
            out += char(v >> (8 * i));
        return out;
    };
    struct Case {
        const char* label;
        std::function<void(std::string&)> damage;
        const char* message;
    } cases[] = {
        {"footer points outside",
         [&](std::string& b) { b.replace(b.size() - 8, 8, be(b.size() + 100, 8)); },
         "outside the image"},
        {"chunk runs past the footer",
         [&](std::string& b) { b.replace(chain + 4, 4, be(0x7FFFFFF0, 4)); },
         "runs past the end of the footer"},
        {"track runs into the footer",
         [&](std::string& b) { b.replace(chain + 16, 8, be(iso_.size() + 4096, 8)); },
         "past the end of the image's data"},
        {"track list of a broken length",
         [&](std::string& b) { b.replace(chain + 4, 4, be(31, 4)); }, "fits no track list"},
        {"no END! chunk", [&](std::string& b) { b.replace(b.size() - 20, 4, "XXXX"); },
         "has no end"},
        {"no ISO 9660 volume in its track",
         [&](std::string& b) { b.replace(16 * 2048 + 1, 5, "XXXXX"); },
         "no track of the Nero image holds an ISO 9660 volume"},
        {"footer cut off", [&](std::string& b) { b.resize(b.size() - 3); }, "no Nero footer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string bytes = good;
        c.damage(bytes);
        ASSERT_NE(bytes, good);
        std::string path = folder_ + "/broken.nrg";
        writeAll(path, bytes);
        std::string error;
        EXPECT_FALSE(DiscImage::open(path, &error));
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

} // namespace
