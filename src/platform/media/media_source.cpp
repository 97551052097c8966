// Opening, demuxing and seeking. The two decoders pull packets through here;
// a packet of the other stream waits in its queue, which is bounded so that a
// file whose streams are not interleaved cannot make us hold it all.

#include "platform/base/files.h"
#include "platform/media/media_source_impl.h"

extern "C" {
#include <libavutil/log.h>
}

#include <algorithm>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

constexpr size_t kMaxQueuedBytes = size_t(32) << 20;

void setError(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
}

void quietLibraries() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// Which demuxer a file needs, from its first 12 bytes; null when it is neither
// an AVI nor a WAVE file (nothing else is ever handed to FFmpeg).
const AVInputFormat* riffFormat(const char* head, size_t size) {
    if (size < 12 || std::memcmp(head, "RIFF", 4) != 0)
        return nullptr;
    if (std::memcmp(head + 8, "AVI ", 4) == 0)
        return av_find_input_format("avi");
    if (std::memcmp(head + 8, "WAVE", 4) == 0)
        return av_find_input_format("wav");
    return nullptr;
}

int readInput(void* opaque, uint8_t* buf, int size) {
    auto* impl = static_cast<MediaSource::Impl*>(opaque);
    int64_t left = impl->inputSize - impl->inputPos;
    if (left <= 0 || size <= 0)
        return AVERROR_EOF;
    size_t n = size_t(std::min<int64_t>(left, size));
    if (impl->file) {
        auto got = impl->file->readAt(uint64_t(impl->inputPos), buf, n);
        if (!got)
            return AVERROR(EIO);
        if (*got == 0)
            return AVERROR_EOF;
        n = *got;
    } else {
        std::memcpy(buf, impl->memory.data() + impl->inputPos, n);
    }
    impl->inputPos += int64_t(n);
    return int(n);
}

int64_t seekInput(void* opaque, int64_t offset, int whence) {
    auto* impl = static_cast<MediaSource::Impl*>(opaque);
    int64_t size = impl->inputSize;
    if (whence & AVSEEK_SIZE)
        return size;
    int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
        base = 0;
        break;
    case SEEK_CUR:
        base = impl->inputPos;
        break;
    case SEEK_END:
        base = size;
        break;
    default:
        return AVERROR(EINVAL);
    }
    if (offset > size || offset < -size)
        return AVERROR(EINVAL);
    int64_t pos = base + offset;
    if (pos < 0 || pos > size)
        return AVERROR(EINVAL);
    impl->inputPos = pos;
    return pos;
}

// Opens the demuxer over the input already set in `m`.
bool openInput(MediaSource::Impl& m, const AVInputFormat* format, std::string* error) {
    // A small buffer: FFmpeg's reads are the file layer's, which cache nothing.
    constexpr int kBuffer = 32768;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBuffer));
    m.fmt = avformat_alloc_context();
    if (buffer)
        m.avio = avio_alloc_context(buffer, kBuffer, 0, &m, readInput, nullptr, seekInput);
    if (!m.avio || !m.fmt) {
        if (!m.avio)
            av_free(buffer);
        setError(error, "out of memory");
        return false;
    }
    m.fmt->pb = m.avio;
    m.fmt->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (avformat_open_input(&m.fmt, nullptr, format, nullptr) < 0) {
        setError(error, "unreadable file");
        return false; // avformat_open_input freed the context
    }
    return true;
}

// Finds the streams and opens their decoders; the file must have at least one
// stream we can play.
bool openStreams(MediaSource::Impl& m, std::string* error) {
    // AVI and WAV headers say nearly all we need: look no further than a second in.
    m.fmt->max_analyze_duration = AV_TIME_BASE;
    if (avformat_find_stream_info(m.fmt, nullptr) < 0) {
        setError(error, "unreadable stream headers");
        return false;
    }
    for (unsigned i = 0; i < m.fmt->nb_streams; ++i) {
        AVStream* st = m.fmt->streams[i];
        st->discard = AVDISCARD_ALL;
        auto type = st->codecpar->codec_type;
        if (type == AVMEDIA_TYPE_VIDEO && m.videoIndex < 0 && m.openVideo(st))
            m.videoIndex = int(i);
        else if (type == AVMEDIA_TYPE_AUDIO && m.audioIndex < 0 && m.openAudio(st))
            m.audioIndex = int(i);
    }
    if (m.videoIndex >= 0)
        m.fmt->streams[m.videoIndex]->discard = AVDISCARD_DEFAULT;
    if (m.audioIndex >= 0)
        m.fmt->streams[m.audioIndex]->discard = AVDISCARD_DEFAULT;
    m.info.hasVideo = m.videoIndex >= 0;
    m.info.hasAudio = m.audioIndex >= 0;
    if (!m.info.hasVideo && !m.info.hasAudio) {
        setError(error, "no stream that can be played");
        return false;
    }
    // A video's length is its frames'; a sound's is its samples'.
    if (m.info.hasVideo)
        m.info.durationMs = av_rescale_rnd(m.info.frameCount, int64_t(1000) * m.info.rateDen,
                                           m.info.rateNum, AV_ROUND_UP);
    else
        m.info.durationMs = m.audioDurationMs;
    m.packet = av_packet_alloc();
    m.frame = av_frame_alloc();
    if (!m.packet || !m.frame) {
        setError(error, "out of memory");
        return false;
    }
    return true;
}

} // namespace

MediaSource::Impl::~Impl() {
    dropQueues();
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    sws_freeContext(sws);
    swr_free(&swr);
    av_channel_layout_uninit(&swrInLayout);
    avformat_close_input(&fmt);
    if (avio) {
        av_freep(&avio->buffer);
        avio_context_free(&avio);
    }
}

bool MediaSource::Impl::readPacket() {
    if (demuxEnded)
        return false;
    if (av_read_frame(fmt, packet) < 0) {
        demuxEnded = true;
        return false;
    }
    AVPacket* p = nullptr;
    if (packet->stream_index == videoIndex || packet->stream_index == audioIndex)
        p = av_packet_alloc();
    if (!p) {
        av_packet_unref(packet);
        return true;
    }
    av_packet_move_ref(p, packet);
    queue(p->stream_index == videoIndex ? videoQueue : audioQueue, p);
    return true;
}

void MediaSource::Impl::queue(std::deque<AVPacket*>& q, AVPacket* p) {
    q.push_back(p);
    queuedBytes += size_t(std::max(p->size, 0));
    while (queuedBytes > kMaxQueuedBytes) {
        auto& victim = videoQueue.size() > audioQueue.size() ? videoQueue : audioQueue;
        if (victim.empty())
            break;
        AVPacket* old = victim.front();
        victim.pop_front();
        queuedBytes -= size_t(std::max(old->size, 0));
        av_packet_free(&old);
    }
}

void MediaSource::Impl::dropQueues() {
    for (auto* q : {&videoQueue, &audioQueue}) {
        for (AVPacket* p : *q)
            av_packet_free(&p);
        q->clear();
    }
    queuedBytes = 0;
}

MediaSource::MediaSource(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
MediaSource::~MediaSource() = default;

std::unique_ptr<MediaSource> MediaSource::openFile(std::string_view path, AudioFormat out,
                                                   std::string* error) {
    quietLibraries();
    auto file = platform::openFile(path);
    if (!file) {
        setError(error, fileExists(path) && !isDirectory(path) ? "cannot read the file"
                                                               : "file not found");
        return nullptr;
    }
    char head[12] = {};
    auto n = file->readAt(0, head, sizeof head);
    if (!n) {
        setError(error, "cannot read the file");
        return nullptr;
    }
    const AVInputFormat* format = riffFormat(head, *n);
    if (!format) {
        setError(error, "not an AVI or WAVE file");
        return nullptr;
    }
    auto m = std::make_unique<Impl>();
    m->out = out;
    m->outRate = out.rate;
    m->inputSize = int64_t(file->size());
    m->file = std::move(file);
    if (!openInput(*m, format, error) || !openStreams(*m, error))
        return nullptr;
    return std::unique_ptr<MediaSource>(new MediaSource(std::move(m)));
}

std::unique_ptr<MediaSource> MediaSource::openMemory(std::string bytes, AudioFormat out,
                                                     std::string* error) {
    quietLibraries();
    const AVInputFormat* format = riffFormat(bytes.data(), bytes.size());
    if (!format) {
        setError(error, "not an AVI or WAVE file");
        return nullptr;
    }
    auto m = std::make_unique<Impl>();
    m->out = out;
    m->outRate = out.rate;
    m->inputSize = int64_t(bytes.size());
    m->memory = std::move(bytes);
    if (!openInput(*m, format, error) || !openStreams(*m, error))
        return nullptr;
    return std::unique_ptr<MediaSource>(new MediaSource(std::move(m)));
}

const MediaInfo& MediaSource::info() const {
    return impl_->info;
}

int64_t MediaSource::frameToMs(int64_t frame) const {
    const MediaInfo& i = impl_->info;
    if (i.rateNum <= 0)
        return 0;
    // Rounded up: the frame is on view from that millisecond on.
    return av_rescale_rnd(frame, int64_t(1000) * i.rateDen, i.rateNum, AV_ROUND_UP);
}

int64_t MediaSource::msToFrame(int64_t ms) const {
    const MediaInfo& i = impl_->info;
    if (i.rateNum <= 0)
        return 0;
    return av_rescale_rnd(ms, i.rateNum, int64_t(1000) * i.rateDen, AV_ROUND_DOWN);
}

bool MediaSource::seek(int64_t ms) {
    Impl& m = *impl_;
    ms = std::clamp<int64_t>(ms, 0, std::max<int64_t>(m.info.durationMs, 0));
    int index = m.videoIndex >= 0 ? m.videoIndex : m.audioIndex;
    AVStream* st = m.fmt->streams[index];
    int64_t ts = av_rescale_q(ms, AVRational{1, 1000}, st->time_base);
    if (m.videoIndex >= 0)
        ts = av_rescale_q(msToFrame(ms), av_inv_q(AVRational{m.info.rateNum, m.info.rateDen}),
                          st->time_base);
    else
        ts = 0; // a sound is read from its start and cut exactly: WAV headers misstate
                // the byte rate of compressed sound often enough to mislead a seek
    if (av_seek_frame(m.fmt, index, ts, AVSEEK_FLAG_BACKWARD) < 0 &&
        av_seek_frame(m.fmt, index, ts, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY) < 0)
        return false;
    m.dropQueues();
    m.demuxEnded = false;
    if (m.video) {
        avcodec_flush_buffers(m.video);
        m.videoFlushSent = m.videoDone = false;
        m.skipFramesBefore = msToFrame(ms);
        m.nextFrameIndex = 0;
        m.restorePaletteNext = true;
    }
    if (m.audio) {
        avcodec_flush_buffers(m.audio);
        m.audioFlushSent = m.audioDone = false;
        m.resetResampler();
        m.audioTarget = av_rescale(ms, m.outRate, 1000);
        m.audioPos = -1;
    }
    return true;
}

bool MediaSource::nextVideoFrame(VideoFrame& frame) {
    return impl_->decodeVideo(frame);
}
bool MediaSource::videoEnded() const {
    return impl_->videoDone || !impl_->video;
}
bool MediaSource::audioEnded() const {
    return (impl_->audioDone && impl_->pcmPos >= impl_->pcm.size()) || !impl_->audio;
}

size_t MediaSource::readAudio(int16_t* out, size_t frames) {
    Impl& m = *impl_;
    const size_t ch = size_t(m.out.channels);
    size_t done = 0;
    while (done < frames) {
        if (m.pcmPos < m.pcm.size()) {
            size_t n = std::min(frames - done, (m.pcm.size() - m.pcmPos) / ch);
            std::copy_n(m.pcm.data() + m.pcmPos, n * ch, out + done * ch);
            m.pcmPos += n * ch;
            done += n;
            continue;
        }
        if (!m.decodeAudioChunk())
            break;
    }
    return done;
}

void MediaSource::setAudioOutputRate(int rate) {
    Impl& m = *impl_;
    rate = std::clamp(rate, 1000, 1000000);
    if (rate == m.outRate)
        return;
    // Frames already converted keep their rate; what follows uses the new one.
    if (m.audioPos >= 0)
        m.audioPos = av_rescale(m.audioPos, rate, m.outRate);
    m.audioTarget = av_rescale(m.audioTarget, rate, m.outRate);
    m.outRate = rate;
    m.resetResampler();
}

} // namespace platform
