#pragma once
// Inside MediaSource: the FFmpeg state shared by the demuxing, the video
// decoding and the sound decoding files. Not for use outside this folder.

#include "platform/base/files.h"
#include "platform/media/media_source.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

struct MediaSource::Impl {
    ~Impl();

    // Demuxing (media_source.cpp).
    bool readPacket(); // false at the end of the file
    void queue(std::deque<AVPacket*>& q, AVPacket* p);
    void dropQueues();

    // Video (video_decoding.cpp).
    bool openVideo(AVStream* st);
    bool decodeVideo(VideoFrame& out);
    bool convertFrame(const AVFrame* f, VideoFrame& out);
    void notePalette(int64_t index, const uint8_t* table);
    void restorePalette(AVPacket* p);
    int64_t frameIndexOf(int64_t pts) const;

    // Sound (audio_decoding.cpp).
    bool openAudio(AVStream* st);
    bool decodeAudioChunk(); // false when no more sound will come
    bool convertAudio(const AVFrame* f);
    void resetResampler();

    AudioFormat out;
    int outRate = 44100; // the output rate as seen by the resampler (speed)
    MediaInfo info;

    AVFormatContext* fmt = nullptr;
    // The bytes reach FFmpeg through our own I/O: a file of the file layer
    // (in a folder or on a disc image), read a range at a time, or memory.
    AVIOContext* avio = nullptr;
    std::unique_ptr<ReadableFile> file;
    std::string memory;
    int64_t inputPos = 0;
    int64_t inputSize = 0;

    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    std::deque<AVPacket*> videoQueue, audioQueue;
    size_t queuedBytes = 0;
    bool demuxEnded = false;

    int videoIndex = -1;
    AVCodecContext* video = nullptr;
    SwsContext* sws = nullptr;
    bool videoFlushSent = false;
    bool videoDone = false;
    int64_t nextFrameIndex = 0;
    int64_t skipFramesBefore = 0;
    // Where the 8-bit colour table changed, in frame order, so that a seek
    // back can give the decoder the table that applied there.
    std::vector<std::pair<int64_t, ColorTable>> paletteChanges;
    bool restorePaletteNext = false;

    int audioIndex = -1;
    AVCodecContext* audio = nullptr;
    SwrContext* swr = nullptr;
    AVChannelLayout swrInLayout{};
    int swrInRate = 0;
    int swrInFormat = -1;
    bool audioFlushSent = false;
    bool audioDone = false;
    int64_t audioDurationMs = 0;
    std::vector<int16_t> pcm; // converted sound not yet read
    size_t pcmPos = 0;        // in samples
    int64_t audioPos = -1;    // output frame number of the next converted frame; -1 unknown
    int64_t audioTarget = 0;  // output frames before this one are dropped (after a seek)
};

} // namespace platform
