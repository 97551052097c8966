#include "platform/media/media_source.h"
#include "support/media_fixtures.h"
#include "support/temp_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>

using platform::MediaSource;
using platform::VideoFrame;
using testsupport::MediaFixture;

namespace {

constexpr platform::AudioFormat kOut{44100, 2};

std::string make(const testsupport::TempDir& dir, const std::string& name, const MediaFixture& s) {
    std::string path = dir / name;
    std::string error;
    EXPECT_TRUE(testsupport::writeMediaFixture(path, s, &error)) << error;
    return path;
}

std::unique_ptr<MediaSource> open(const std::string& path) {
    std::string error;
    auto src = MediaSource::openFile(path, kOut, &error);
    EXPECT_TRUE(src) << path << ": " << error;
    return src;
}

size_t readAllAudio(MediaSource& src) {
    std::vector<int16_t> buf(4096 * 2);
    size_t total = 0;
    while (size_t n = src.readAudio(buf.data(), 4096))
        total += n;
    return total;
}

} // namespace

TEST(MediaSource, DecodesEveryVideoCodecToFlatFrames) {
    testsupport::TempDir dir;
    for (const char* codec : {"msvideo1", "cinepak"}) {
        SCOPED_TRACE(codec);
        MediaFixture fx;
        fx.videoCodec = codec;
        fx.frames = 4;
        auto src = open(make(dir, std::string(codec) + ".avi", fx));
        ASSERT_TRUE(src);
        const auto& info = src->info();
        EXPECT_TRUE(info.hasVideo);
        EXPECT_FALSE(info.hasAudio);
        EXPECT_EQ(info.width, 32);
        EXPECT_EQ(info.height, 24);
        EXPECT_EQ(info.frameCount, 4);
        EXPECT_EQ(info.durationMs, 267); // 4 frames at 15 a second, rounded
        VideoFrame f;
        for (int n = 0; n < 4; ++n) {
            ASSERT_TRUE(src->nextVideoFrame(f)) << n;
            EXPECT_EQ(f.index, n);
            ASSERT_EQ(f.picture.size(), (platform::Size{32, 24}));
            // Lossy codecs: allow a little error in each component.
            uint32_t want = testsupport::fixtureColour(n), got = f.picture.pixel(7, 5);
            for (int shift : {0, 8, 16})
                EXPECT_NEAR(int(got >> shift & 0xFF), int(want >> shift & 0xFF), 8) << n;
            EXPECT_EQ(got >> 24, 0u) << "a surface's pixels carry no alpha";
        }
        EXPECT_FALSE(src->nextVideoFrame(f));
        EXPECT_TRUE(src->videoEnded());
    }
}

TEST(MediaSource, EightBitVideoFollowsItsPaletteChangesAndSeeksBackToTheOldTable) {
    testsupport::TempDir dir;
    MediaFixture fx;
    fx.videoCodec = "rawvideo";
    fx.frames = 6;
    fx.paletteChangeAt = 3;
    auto src = open(make(dir, "pal.avi", fx));
    ASSERT_TRUE(src);
    auto first = testsupport::fixturePalette(false), second = testsupport::fixturePalette(true);
    VideoFrame f;
    for (int n = 0; n < 6; ++n) {
        ASSERT_TRUE(src->nextVideoFrame(f)) << n;
        ASSERT_TRUE(f.paletted);
        const auto& table = n < 3 ? first : second;
        EXPECT_EQ(f.palette[10], table[10]) << n;
        EXPECT_EQ(f.picture.pixel(0, 0), table[testsupport::fixtureIndex(n)] & 0xFFFFFF) << n;
    }
    ASSERT_TRUE(src->seek(src->frameToMs(1)));
    ASSERT_TRUE(src->nextVideoFrame(f));
    EXPECT_EQ(f.index, 1);
    EXPECT_EQ(f.picture.pixel(0, 0), first[testsupport::fixtureIndex(1)] & 0xFFFFFF);
}

TEST(MediaSource, SoundOfEveryCodecIsConvertedWhole) {
    testsupport::TempDir dir;
    struct Case {
        const char* codec;
        int rate, channels;
    } cases[] = {{"pcm_u8", 11025, 1},
                 {"pcm_s16le", 22050, 2},
                 {"adpcm_ms", 22050, 1},
                 {"adpcm_ima_wav", 11025, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codec);
        MediaFixture fx;
        fx.container = "wav";
        fx.audioCodec = c.codec;
        fx.audioRate = c.rate;
        fx.audioChannels = c.channels;
        fx.audioMs = 500;
        auto src = open(make(dir, std::string(c.codec) + ".wav", fx));
        ASSERT_TRUE(src);
        EXPECT_FALSE(src->info().hasVideo);
        EXPECT_TRUE(src->info().hasAudio);
        // ADPCM pads its last block.
        auto ms = src->info().durationMs;
        EXPECT_GE(ms, 500);
        EXPECT_LE(ms, c.codec[0] == 'a' ? 560 : 501);
        // Every sample arrives, the resampler's tail included.
        size_t total = readAllAudio(*src);
        EXPECT_NEAR(double(total), 44.1 * double(ms), 45.0);
        EXPECT_TRUE(src->audioEnded());
        // A seek into the middle gives exactly the rest (the ADPCM headers made
        // here state a wrong byte rate, which must not matter).
        ASSERT_TRUE(src->seek(250));
        EXPECT_NEAR(double(readAllAudio(*src)), 44.1 * double(ms - 250), 45.0);
    }
}

TEST(MediaSource, SeekStartsSoundAndPictureAtTheTarget) {
    testsupport::TempDir dir;
    MediaFixture fx;
    fx.videoCodec = "msvideo1";
    fx.frames = 15;
    fx.audioCodec = "pcm_s16le";
    fx.audioMs = 1000;
    auto src = open(make(dir, "av.avi", fx));
    ASSERT_TRUE(src);
    EXPECT_TRUE(src->info().hasAudio);
    ASSERT_TRUE(src->seek(600));
    VideoFrame f;
    ASSERT_TRUE(src->nextVideoFrame(f));
    EXPECT_EQ(f.index, 9); // 600 ms at 15 frames a second
    size_t rest = readAllAudio(*src);
    EXPECT_NEAR(double(rest), 44100 * 0.4, 64.0);
}

TEST(MediaSource, RefusesWhatIsNotAPlayableRiffFile) {
    testsupport::TempDir dir;
    std::string error;
    EXPECT_FALSE(MediaSource::openFile(dir / "missing.avi", kOut, &error));
    EXPECT_EQ(error, "file not found");
    EXPECT_FALSE(MediaSource::openMemory("RIFF\4\0\0\0AVI LIST", kOut, &error));
    EXPECT_FALSE(MediaSource::openMemory("ID3 not a riff file at all", kOut, &error));
    EXPECT_EQ(error, "not an AVI or WAVE file");
}

TEST(MediaSource, TruncatedFilesPlayWhatTheyHold) {
    testsupport::TempDir dir;
    MediaFixture fx;
    fx.videoCodec = "msvideo1";
    fx.frames = 10;
    fx.audioCodec = "pcm_u8";
    fx.audioMs = 600;
    std::string whole = testsupport::TempDir::read(make(dir, "t.avi", fx));
    for (size_t cut : {whole.size() / 2, whole.size() - 100, size_t(300)}) {
        auto src = MediaSource::openMemory(whole.substr(0, cut), kOut);
        if (!src)
            continue; // headers cut: refusing is fine
        VideoFrame f;
        int frames = 0;
        while (src->nextVideoFrame(f))
            ++frames;
        EXPECT_LE(frames, 10);
        readAllAudio(*src);
        EXPECT_TRUE(src->videoEnded() && src->audioEnded());
    }
}

namespace {

// Overwrites the 32-bit field `offset` bytes into the data of the first chunk
// `id` (after `after`, when given).
void patchChunk(std::string& file, const std::string& id, size_t offset, uint32_t value,
                const std::string& after = "") {
    size_t from = after.empty() ? 0 : file.find(after);
    size_t at = file.find(id, from);
    ASSERT_NE(at, std::string::npos) << id;
    for (int i = 0; i < 4; ++i)
        file[at + 8 + offset + size_t(i)] = char(value >> (8 * i) & 0xFF);
}

} // namespace

TEST(MediaSource, HostileVideoHeadersLeaveTheSoundOrFailCleanly) {
    testsupport::TempDir dir;
    MediaFixture fx;
    fx.videoCodec = "msvideo1";
    fx.frames = 4;
    fx.audioCodec = "pcm_u8";
    fx.audioMs = 300;
    std::string whole = testsupport::TempDir::read(make(dir, "h.avi", fx));
    struct Case {
        const char* what;
        const char* chunk;
        size_t offset;
        uint32_t value;
        const char* after;
    } cases[] = {
        {"zero frame rate", "strh", 24, 0, "vids"},
        {"huge width", "strf", 4, 100000, ""},
        {"huge height", "strf", 8, 0x7FFFFFF0, ""},
        {"absurd frame count", "avih", 16, 0xFFFFFFFF, ""},
        {"absurd stream length", "strh", 32, 0x7FFFFFFF, "vids"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file = whole;
        patchChunk(file, c.chunk, c.offset, c.value, c.after);
        auto src = MediaSource::openMemory(file, kOut);
        if (!src)
            continue;
        VideoFrame f;
        int frames = 0;
        while (src->nextVideoFrame(f) && frames < 100)
            ++frames;
        EXPECT_LE(frames, 4);
        EXPECT_LE(f.width() * f.height(), 4096 * 4096);
        EXPECT_GT(readAllAudio(*src), 0u); // the sound is still there
    }
}

TEST(MediaSource, AnAviWithOnlySoundPlaysItsSound) {
    testsupport::TempDir dir;
    MediaFixture fx;
    fx.audioCodec = "pcm_s16le";
    fx.audioMs = 200;
    auto src = open(make(dir, "sound.avi", fx));
    ASSERT_TRUE(src);
    EXPECT_FALSE(src->info().hasVideo);
    EXPECT_NEAR(double(readAllAudio(*src)), 44100 * 0.2, 8);
}
