#include "platform/image/disc_image.h"
#include "unit/platform/image/image_builder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>

using platform::DiscImage;
using namespace imagetest;

namespace {

std::set<std::string> names(const std::vector<platform::ImageEntry>& entries) {
    std::set<std::string> out;
    for (const auto& e : entries)
        out.insert(e.name + (e.isDirectory ? "/" : ""));
    return out;
}

struct Kind {
    const char* label;
    const char* genisoimageOptions;
    bool binCue;
    const char* nameSource;
    std::set<std::string> root; // names as the image gives them
    const char* deepFile;
};

const Kind kKinds[] = {
    {"plain", "", false, "ISO 9660", {"NODOT", "README.TXT", "SUB.DIR/"}, "LONGFILE.HTM"},
    {"joliet",
     "-J",
     false,
     "Joliet",
     {"NoDot", "ReadMe.txt", "Sub.Dir/"},
     "LongFileName-here.html"},
    {"rockridge",
     "-R",
     false,
     "Rock Ridge",
     {"NoDot", "ReadMe.txt", "Sub.Dir/"},
     "LongFileName-here.html"},
    {"joliet_rockridge",
     "-J -R",
     false,
     "Joliet",
     {"NoDot", "ReadMe.txt", "Sub.Dir/"},
     "LongFileName-here.html"},
    {"bincue_plain", "", true, "ISO 9660", {"NODOT", "README.TXT", "SUB.DIR/"}, "LONGFILE.HTM"},
    {"bincue_joliet",
     "-J",
     true,
     "Joliet",
     {"NoDot", "ReadMe.txt", "Sub.Dir/"},
     "LongFileName-here.html"},
};

// Each kind of image, read the same way: names as the image gives them, found
// without regard to case, and any range of a file's bytes.
TEST(DiscImage, ReadsEachKindOfImage) {
    const std::string big = bigPattern();
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.label);
        std::string folder = freshFolder(k.label);
        std::string tree = writeTree(folder);
        std::string path = folder + "/disc.iso";
        ASSERT_TRUE(makeIso(tree, k.genisoimageOptions, path));
        if (k.binCue) {
            path = makeBinCue(path, folder + "/disc");
            ASSERT_FALSE(path.empty());
        }
        std::string error;
        auto image = DiscImage::open(path, &error);
        ASSERT_TRUE(image) << error;
        EXPECT_EQ(image->format(), k.binCue ? DiscImage::Format::BinCue : DiscImage::Format::Iso);

        auto root = image->list("/", &error);
        ASSERT_TRUE(root) << error;
        EXPECT_EQ(names(*root), k.root);
        EXPECT_EQ(image->nameSource(), k.nameSource);

        auto deep = image->list("sub.dir\\DEEP", &error);
        ASSERT_TRUE(deep) << error;
        EXPECT_EQ(names(*deep), std::set<std::string>{k.deepFile});

        auto file = image->stat("SUB.dir/big.BIN", &error);
        ASSERT_TRUE(file) << error;
        EXPECT_FALSE(file->isDirectory);
        ASSERT_EQ(file->size, big.size());
        // Ranges that start mid-sector, cross sectors and the 64 KiB chunks,
        // and run past the end.
        for (auto [offset, length] :
             {std::pair<size_t, size_t>{0, 10}, {2047, 2}, {5000, 70000}, {99990, 100}}) {
            std::string got(length, '\0');
            auto n = image->read(*file, offset, got.data(), length, &error);
            ASSERT_TRUE(n) << error;
            size_t expected = std::min(length, big.size() - offset);
            ASSERT_EQ(*n, expected);
            EXPECT_EQ(got.substr(0, *n), big.substr(offset, expected)) << offset;
        }
        auto readme = image->stat("readme.txt", &error);
        ASSERT_TRUE(readme) << error;
        char text[16] = {};
        ASSERT_EQ(image->read(*readme, 0, text, sizeof text, &error), size_t(6));
        EXPECT_EQ(std::string(text, 6), "hello\n");

        EXPECT_FALSE(image->stat("sub.dir/missing.txt", &error));
        EXPECT_NE(error.find("missing.txt: no such file"), std::string::npos) << error;
        EXPECT_FALSE(image->list("readme.txt/x", &error));

        std::vector<std::string> walked;
        ASSERT_TRUE(image->walk(
            [&](const std::string& p, const platform::ImageEntry&) {
                walked.push_back(p);
                return true;
            },
            &error))
            << error;
        EXPECT_EQ(walked.size(), 6u);
    }
}

enum class Where { Open, List, Read, Walk };

struct Hostile {
    const char* label;
    // Damages a plain level-1 image of the tree (or replaces it).
    void (*damage)(std::string& iso);
    Where where;
    const char* message;
    const char* genisoimageOptions = ""; // of the image damaged
};

// The system-use area (Rock Ridge entries) of a record.
size_t systemUse(const std::string& iso, size_t record) {
    size_t nameLen = uint8_t(iso[record + 32]);
    return record + 33 + nameLen + (nameLen % 2 == 0 ? 1 : 0);
}

const Hostile kHostile[] = {
    {"too short for a volume descriptor", [](std::string& iso) { iso.resize(20000); }, Where::Open,
     "too short for an ISO 9660 image"},
    {"something else", [](std::string& iso) { iso.assign(100000, 'x'); }, Where::Open,
     "not a disc image"},
    {"truncated through a file",
     [](std::string& iso) {
         size_t big = findRecord(iso, "SUB.DIR", "BIG.BIN;1");
         iso.resize(size_t(recordExtent(iso, big)) * 2048 + 4096);
     },
     Where::Read, "past the end of the truncated image"},
    {"extent past the end",
     [](std::string& iso) { setExtent(iso, findRecord(iso, "SUB.DIR", "BIG.BIN;1"), 0x00F00000); },
     Where::Read, "extent past the end of the image"},
    {"file larger than the image",
     [](std::string& iso) { setSize(iso, findRecord(iso, "SUB.DIR", "BIG.BIN;1"), 0xFFFFFFF0u); },
     Where::Read, "extent past the end of the image"},
    {"root directory larger than the image",
     [](std::string& iso) { setSize(iso, rootRecord(), 0xFFFFF000u); }, Where::List,
     "extends past the end of the image"},
    {"directory past the end",
     [](std::string& iso) { setExtent(iso, findRecord(iso, "", "SUB.DIR"), 0x7FFFFFF0u); },
     Where::Walk, "extends past the end of the image"},
    {"directory that loops to the root",
     [](std::string& iso) {
         setExtent(iso, findRecord(iso, "", "SUB.DIR"), recordExtent(iso, rootRecord()));
     },
     Where::Walk, "loops back"},
    {"directory that loops to itself",
     [](std::string& iso) {
         size_t sub = findRecord(iso, "", "SUB.DIR");
         setExtent(iso, findRecord(iso, "SUB.DIR", "DEEP"), recordExtent(iso, sub));
     },
     Where::Walk, "loops back"},
    {"two directories on the same sectors",
     [](std::string& iso) {
         // A second name at the root for DEEP's sectors: NODOT's record becomes a directory.
         size_t nodot = findRecord(iso, "", "NODOT.;1");
         setExtent(iso, nodot, recordExtent(iso, findRecord(iso, "SUB.DIR", "DEEP")));
         setSize(iso, nodot, 2048);
         iso[nodot + 25] = 2; // the directory flag
     },
     Where::Walk, "repeats the sectors of another directory"},
    {"record whose name runs past its end",
     [](std::string& iso) { iso[findRecord(iso, "", "README.TXT;1") + 32] = char(200); },
     Where::List, "has a broken record (sector"},
    {"record too short to be one",
     [](std::string& iso) { iso[findRecord(iso, "", "README.TXT;1")] = 20; }, Where::List,
     "shorter than a record"},
    {"Rock Ridge entry that runs past its end",
     [](std::string& iso) {
         size_t readme = findRecord(iso, "", "README.TXT;1");
         iso[systemUse(iso, readme) + 2] = char(uint8_t(iso[readme]) - 10);
     },
     Where::List, "a Rock Ridge entry runs past its end", "-R"},
    {"Nero image", [](std::string& iso) { iso += std::string("NER5\0\0\0\0\0\0\0\x10", 12); },
     Where::Open, "its Nero chunk ?CD0 runs past the end of the footer"},
};

// Broken images: a clear message naming the file, where the damage is met,
// and nothing else refused with it.
TEST(DiscImage, RefusesBrokenImagesWithAMessage) {
    std::string folder = freshFolder("hostile");
    std::string tree = writeTree(folder);
    std::map<std::string, std::string> cleanImages;
    for (const Hostile& h : kHostile) {
        SCOPED_TRACE(h.label);
        std::string& clean = cleanImages[h.genisoimageOptions];
        if (clean.empty()) {
            ASSERT_TRUE(makeIso(tree, h.genisoimageOptions, folder + "/clean.iso"));
            clean = readAll(folder + "/clean.iso");
        }
        std::string bytes = clean;
        h.damage(bytes);
        ASSERT_NE(bytes, clean);
        std::string path = folder + "/broken.iso";
        writeAll(path, bytes);
        std::string error;
        auto image = DiscImage::open(path, &error);
        if (h.where == Where::Open) {
            EXPECT_FALSE(image);
        } else {
            ASSERT_TRUE(image) << error;
            bool ok = true;
            if (h.where == Where::List)
                ok = image->list("/", &error).has_value();
            else if (h.where == Where::Walk) {
                std::set<std::string> seen;
                int problems = 0;
                ok = image->walk(
                    [&](const std::string& p, const platform::ImageEntry&) {
                        seen.insert(p);
                        return true;
                    },
                    &error, [&](const std::string&) { ++problems; });
                EXPECT_EQ(problems, 1);
                // The broken directory is left out, the rest is walked.
                EXPECT_TRUE(seen.count("README.TXT"));
            } else {
                auto big = image->stat("sub.dir/big.bin", &error);
                ASSERT_TRUE(big) << error;
                char buffer[4096];
                ok = image->read(*big, 0, buffer, sizeof buffer, &error).has_value() &&
                     image->read(*big, 90000, buffer, sizeof buffer, &error).has_value();
                // The rest of the image still reads.
                auto readme = image->stat("README.TXT", nullptr);
                ASSERT_TRUE(readme);
                EXPECT_EQ(image->read(*readme, 0, buffer, sizeof buffer, nullptr), size_t(6));
            }
            EXPECT_FALSE(ok);
        }
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(h.message), std::string::npos) << error;
    }
}

// A mixed-mode BIN/CUE: the data track first, audio after it in the same
// file. The sheet may be named otherwise than its file (as dumps name the
// tracks "Religion (Track 1).bin"), and the track may start after a pregap.
TEST(DiscImage, ReadsTheDataTrackOfAMixedModeSheet) {
    std::string folder = freshFolder("mixed");
    ASSERT_TRUE(makeIso(writeTree(folder), "-J", folder + "/disc.iso"));
    ASSERT_FALSE(makeBinCue(folder + "/disc.iso", folder + "/disc").empty());
    size_t dataSectors = readAll(folder + "/disc.iso").size() / 2048;
    std::string raw = readAll(folder + "/disc.bin");
    writeAll(folder + "/Religion (Track 1).bin", raw + std::string(2352 * 100, '\0'));
    writeAll(folder + "/gap.bin", std::string(2352 * 150, '\0') + raw);
    std::filesystem::remove(folder + "/disc.bin");
    auto msf = [](size_t sectors) {
        char out[48];
        std::snprintf(out, sizeof out, "%02zu:%02zu:%02zu", sectors / 4500, sectors / 75 % 60,
                      sectors % 75);
        return std::string(out);
    };
    struct Case {
        const char* cue;
        std::string sheet;
    } cases[] = {
        {"Religion.cue", "FILE \"Religion (Track 1).bin\" BINARY\n  TRACK 01 MODE1/2352\n"
                         "    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n    INDEX 01 " +
                             msf(dataSectors) + "\n"},
        {"gap.cue", "FILE \"gap.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 00 00:00:00\n"
                    "    INDEX 01 00:02:00\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cue);
        writeAll(folder + "/" + c.cue, c.sheet);
        std::string error;
        auto image = DiscImage::open(folder + "/" + c.cue, &error);
        ASSERT_TRUE(image) << error;
        EXPECT_EQ(image->dataBytes(), dataSectors * 2048);
        EXPECT_EQ(image->nameSource(), "Joliet");
        auto big = image->stat("Sub.Dir/Big.bin", &error);
        ASSERT_TRUE(big) << error;
        std::string bytes(big->size, '\0');
        ASSERT_EQ(image->read(*big, 0, bytes.data(), bytes.size(), &error), bytes.size()) << error;
        EXPECT_EQ(bytes, bigPattern());
    }
}

// A raw image without its sheet, and a sheet that lies about its file: both
// say what is wrong instead of listing nothing.
TEST(DiscImage, RefusesRawSectorsWithoutTheirSheet) {
    std::string folder = freshFolder("raw");
    ASSERT_TRUE(makeIso(writeTree(folder), "", folder + "/disc.iso"));
    ASSERT_FALSE(makeBinCue(folder + "/disc.iso", folder + "/disc").empty());
    std::string error;
    EXPECT_FALSE(DiscImage::open(folder + "/disc.bin", &error));
    EXPECT_NE(error.find("raw 2352-byte sectors: open the CUE sheet"), std::string::npos) << error;
    writeAll(folder + "/lie.cue",
             "FILE \"disc.bin\" BINARY\n  TRACK 01 MODE1/2048\n    INDEX 01 00:00:00\n");
    EXPECT_FALSE(DiscImage::open(folder + "/lie.cue", &error));
    EXPECT_NE(error.find(folder + "/lie.cue: says MODE1/2048"), std::string::npos) << error;
    EXPECT_FALSE(DiscImage::open(folder + "/none.iso", &error));
    EXPECT_EQ(error, folder + "/none.iso: no such file");
}

} // namespace
