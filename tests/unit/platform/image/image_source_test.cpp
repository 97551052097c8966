// The file layer over disc images: a path through an image file reads the
// file inside it, with every call of the layer, as from a folder.

#include "platform/base/decoded_cache.h"
#include "platform/base/file_source.h"
#include "platform/base/files.h"
#include "platform/image/image_source.h"
#include "unit/platform/image/image_builder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

using namespace imagetest;

namespace {

struct Kind {
    const char* label;
    const char* options;
    bool binCue;
    const char* dir;  // the folder as the image names it
    const char* file; // Sub.Dir/Big.bin as the image names it
};

const Kind kKinds[] = {
    {"plain", "", false, "SUB.DIR", "BIG.BIN"},
    {"joliet", "-J", false, "Sub.Dir", "Big.bin"},
    {"rockridge", "-R", false, "Sub.Dir", "Big.bin"},
    {"bincue", "-J", true, "Sub.Dir", "Big.bin"},
};

class ImageSourceTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        platform::enableDiscImages();
        folder_ = freshFolder(std::string("source_") + GetParam().label);
        std::string tree = writeTree(folder_ + "/tree");
        std::string iso = folder_ + "/disc.iso";
        ASSERT_TRUE(makeIso(tree, GetParam().options, iso));
        image_ = GetParam().binCue ? makeBinCue(iso, folder_ + "/disc") : iso;
        ASSERT_FALSE(image_.empty());
        real_ = std::filesystem::canonical(image_).string();
    }
    std::string folder_, image_, real_;
};

TEST_P(ImageSourceTest, EveryCallOfTheFileLayerReadsInsideTheImage) {
    const Kind& k = GetParam();
    std::string big = real_ + "/" + k.dir + "/" + k.file;
    // Any case, either separator, found under the image's own names.
    for (std::string asked : {image_ + "/sub.dir/big.bin", image_ + "\\SUB.DIR\\BIG.BIN",
                              image_ + "/Sub.Dir/./Big.bin"}) {
        SCOPED_TRACE(asked);
        EXPECT_EQ(platform::resolvePath(asked), big);
        EXPECT_TRUE(platform::fileExists(asked));
        EXPECT_FALSE(platform::isDirectory(asked));
        EXPECT_EQ(platform::fileSize(asked), 100000u);
        EXPECT_EQ(platform::readFile(asked), bigPattern());
    }
    EXPECT_EQ(platform::resolvePath(image_ + "/"), real_ + "/");
    EXPECT_TRUE(platform::isDirectory(image_));
    EXPECT_TRUE(platform::isDirectory(image_ + "/sub.dir"));
    EXPECT_FALSE(platform::fileSize(image_ + "/sub.dir"));
    EXPECT_FALSE(platform::fileExists(image_ + "/sub.dir/missing.bin"));
    EXPECT_FALSE(platform::fileExists(image_ + "/readme.txt/deeper"));
    EXPECT_FALSE(platform::readFile(image_ + "/sub.dir/big.bin", 99999)) << "over the limit";
    EXPECT_EQ(platform::fileAttributes(image_ + "/sub.dir/big.bin"), platform::kFileReadOnly);
    EXPECT_TRUE(platform::isInsideImage(image_ + "/sub.dir"));
    EXPECT_FALSE(platform::isInsideImage(folder_));

    auto stamp = platform::fileStamp(image_ + "/sub.dir/big.bin");
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->realPath, big);
    EXPECT_EQ(stamp->size, 100000u);

    // The image lists as a folder, and its folders as folders.
    std::vector<std::string> root;
    for (const auto& e : platform::listDirectory(image_))
        root.push_back(e.name + (e.isDirectory ? "/" : ""));
    EXPECT_NE(std::find(root.begin(), root.end(), std::string(k.dir) + "/"), root.end());
    EXPECT_TRUE(std::is_sorted(root.begin(), root.end()));
    auto inFolder = platform::listDirectory(folder_);
    auto entry = std::find_if(inFolder.begin(), inFolder.end(), [&](const platform::DirEntry& e) {
        return e.name == std::filesystem::path(image_).filename().string();
    });
    ASSERT_NE(entry, inFolder.end());
    EXPECT_TRUE(entry->isImage);
    EXPECT_FALSE(entry->isDirectory);

    // Nothing is written into an image.
    std::string error;
    EXPECT_FALSE(platform::writeFileAtomically(image_ + "/sub.dir/new.txt", "x", &error));
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
}

TEST_P(ImageSourceTest, RangesAreReadAcrossSectorsFromAnyOffset) {
    auto file = platform::openFile(image_ + "/sub.dir/big.bin");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size(), 100000u);
    std::string want = bigPattern();
    struct Range {
        uint64_t offset;
        size_t length;
        size_t expected;
    };
    for (Range r :
         {Range{0, 10, 10}, Range{2040, 20, 20}, Range{4095, 2, 2}, Range{1000, 70000, 70000},
          Range{99990, 100, 10}, Range{100000, 10, 0}, Range{500000, 10, 0}}) {
        SCOPED_TRACE(r.offset);
        std::string got(r.length, '\0');
        auto n = file->readAt(r.offset, got.data(), got.size());
        ASSERT_TRUE(n);
        EXPECT_EQ(*n, r.expected);
        if (r.expected) {
            EXPECT_EQ(got.substr(0, *n), want.substr(size_t(r.offset), r.expected));
        }
    }
    EXPECT_FALSE(platform::openFile(image_ + "/sub.dir")) << "a folder is not opened";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ImageSourceTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ImageSource, ImageRewrittenRemovedOrBrokenIsNeverReadStale) {
    platform::enableDiscImages();
    std::string folder = freshFolder("source_life");
    std::string tree = writeTree(folder + "/tree");
    std::string iso = folder + "/disc.iso";
    ASSERT_TRUE(makeIso(tree, "-J", iso));
    ASSERT_EQ(platform::readFile(iso + "/readme.txt"), "hello\n");
    auto open = platform::openFile(iso + "/sub.dir/big.bin");
    ASSERT_TRUE(open);

    // A new image under the same name: its own files, not the old tables.
    writeAll(tree + "/ReadMe.txt", "changed");
    std::filesystem::remove(tree + "/NoDot");
    std::string next = folder + "/next.iso";
    ASSERT_TRUE(makeIso(tree, "-J", next));
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::filesystem::rename(next, iso);
    EXPECT_EQ(platform::readFile(iso + "/readme.txt"), "changed");
    EXPECT_FALSE(platform::fileExists(iso + "/nodot"));
    // A file opened before still reads its own image, which stays open.
    std::string head(16, '\0');
    EXPECT_EQ(open->readAt(0, head.data(), head.size()), 16u);
    EXPECT_EQ(head, bigPattern().substr(0, 16));

    std::filesystem::remove(iso);
    EXPECT_FALSE(platform::fileExists(iso + "/readme.txt"));
    EXPECT_FALSE(platform::isDirectory(iso));

    // Not an image: refused with the file's name and the reason, as is a
    // folder; a file without an image's name is not opened on its own.
    writeAll(iso, std::string(100000, 'x'));
    std::string error;
    EXPECT_FALSE(platform::mountImage(iso, &error));
    EXPECT_NE(error.find(iso), std::string::npos) << error;
    EXPECT_NE(error.find("not a disc image"), std::string::npos) << error;
    EXPECT_FALSE(platform::fileExists(iso + "/readme.txt"));
    EXPECT_FALSE(platform::mountImage(folder, &error));
    EXPECT_NE(error.find("not a disc image"), std::string::npos) << error;
    EXPECT_FALSE(platform::mountImage(folder + "/none.iso", &error));
    EXPECT_NE(error.find("no such file"), std::string::npos) << error;
    ASSERT_TRUE(makeIso(tree, "-J", folder + "/disc.data"));
    EXPECT_FALSE(platform::fileExists(folder + "/disc.data/readme.txt"));
    auto mounted = platform::mountImage(folder + "/disc.data", &error);
    ASSERT_TRUE(mounted) << error;
    EXPECT_EQ(platform::readFile(*mounted + "readme.txt"), "changed");
}

} // namespace
