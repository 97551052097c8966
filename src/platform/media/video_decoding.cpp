// Pictures: decoding in frame order, conversion to 32 bits, and the 8-bit
// colour tables (which may change inside the video).

#include "platform/media/media_source_impl.h"
#include "platform/media/pixel_conversion.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace platform {
namespace {

// Frames larger than this are refused: no video of the era comes near it, and
// a hostile header must not make us allocate gigabytes.
constexpr int kMaxSide = 4096;

ColorTable toPalette(const uint8_t* table) {
    ColorTable p;
    std::memcpy(p.data(), table, sizeof p);
    for (auto& c : p)
        c |= 0xFF000000u;
    return p;
}

} // namespace

bool MediaSource::Impl::openVideo(AVStream* st) {
    const AVCodecParameters* par = st->codecpar;
    if (par->width <= 0 || par->height <= 0 || par->width > kMaxSide || par->height > kMaxSide)
        return false;
    AVRational rate = st->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = st->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = av_inv_q(st->time_base);
    if (rate.num <= 0 || rate.den <= 0 || av_q2d(rate) > 1000.0 || av_q2d(rate) < 0.001)
        return false;
    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    if (!codec)
        return false;
    video = avcodec_alloc_context3(codec);
    if (!video || avcodec_parameters_to_context(video, par) < 0) {
        avcodec_free_context(&video);
        return false;
    }
    video->thread_count = 1; // playback needs no decoding threads of its own
    video->max_pixels = int64_t(kMaxSide) * kMaxSide;
    if (avcodec_open2(video, codec, nullptr) < 0) {
        avcodec_free_context(&video);
        return false;
    }
    info.width = par->width;
    info.height = par->height;
    info.rateNum = rate.num;
    info.rateDen = rate.den;
    info.videoCodec = codec->name;
    int64_t frames = st->nb_frames;
    if (frames <= 0 && st->duration > 0)
        frames = av_rescale_q(st->duration, st->time_base, av_inv_q(rate));
    if (frames <= 0 && fmt->duration > 0)
        frames = av_rescale_q(fmt->duration, AVRational{1, AV_TIME_BASE}, av_inv_q(rate));
    info.frameCount = std::max<int64_t>(frames, 0);
    return true;
}

int64_t MediaSource::Impl::frameIndexOf(int64_t pts) const {
    if (pts == AV_NOPTS_VALUE)
        return nextFrameIndex;
    AVRational perFrame = av_inv_q(AVRational{info.rateNum, info.rateDen});
    return av_rescale_q_rnd(pts, fmt->streams[videoIndex]->time_base, perFrame,
                            AVRounding(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX));
}

bool MediaSource::Impl::decodeVideo(VideoFrame& out) {
    if (!video || videoDone)
        return false;
    for (;;) {
        int r = avcodec_receive_frame(video, frame);
        if (r == 0) {
            int64_t index = frameIndexOf(frame->best_effort_timestamp);
            nextFrameIndex = index + 1;
            if (frame->format == AV_PIX_FMT_PAL8 && frame->data[1])
                notePalette(index, frame->data[1]);
            bool ok = index >= skipFramesBefore && convertFrame(frame, out);
            av_frame_unref(frame);
            if (ok) {
                out.index = index;
                return true;
            }
            continue;
        }
        if (r == AVERROR_EOF) {
            videoDone = true;
            return false;
        }
        // The decoder wants input (or refused some: feed it on).
        if (videoQueue.empty()) {
            if (readPacket())
                continue;
            if (!videoFlushSent) {
                videoFlushSent = true;
                avcodec_send_packet(video, nullptr);
                continue;
            }
            videoDone = true;
            return false;
        }
        AVPacket* p = videoQueue.front();
        videoQueue.pop_front();
        queuedBytes -= size_t(std::max(p->size, 0));
        if (restorePaletteNext) {
            restorePaletteNext = false;
            restorePalette(p);
        }
        avcodec_send_packet(video, p); // a bad packet is skipped
        av_packet_free(&p);
    }
}

bool MediaSource::Impl::convertFrame(const AVFrame* f, VideoFrame& out) {
    const int w = f->width, h = f->height;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || !f->data[0])
        return false;
    // The frame before's surface is reused when the size stays.
    if (out.picture.width() != w || out.picture.height() != h)
        out.picture.resize(w, h);
    if (f->format == AV_PIX_FMT_PAL8) {
        if (!f->data[1])
            return false;
        out.paletted = true;
        out.palette = toPalette(f->data[1]);
        for (int y = 0; y < h; ++y) {
            const uint8_t* src = f->data[0] + ptrdiff_t(y) * f->linesize[0];
            Pixel* dst = out.picture.row(y);
            for (int x = 0; x < w; ++x)
                dst[x] = out.palette[src[x]] & 0x00FFFFFFu;
        }
        return true;
    }
    out.paletted = false;
    std::optional<PackedLayout> packed;
    switch (f->format) {
    case AV_PIX_FMT_RGB24:
        packed = PackedLayout::Rgb24;
        break;
    case AV_PIX_FMT_BGR24:
        packed = PackedLayout::Bgr24;
        break;
    case AV_PIX_FMT_RGB555LE:
        packed = PackedLayout::Rgb555;
        break;
    case AV_PIX_FMT_RGB565LE:
        packed = PackedLayout::Rgb565;
        break;
    default:
        break;
    }
    if (packed) {
        for (int y = 0; y < h; ++y)
            convertPackedRow(*packed, f->data[0] + ptrdiff_t(y) * f->linesize[0],
                             out.picture.row(y), w);
        return true;
    }
    sws = sws_getCachedContext(sws, w, h, AVPixelFormat(f->format), w, h, AV_PIX_FMT_RGB32,
                               SWS_POINT, nullptr, nullptr, nullptr);
    if (!sws)
        return false;
    uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(out.picture.data()), nullptr, nullptr, nullptr};
    int dstStride[4] = {w * 4, 0, 0, 0};
    if (sws_scale(sws, f->data, f->linesize, 0, h, dst, dstStride) != h)
        return false;
    // A surface's pixels carry no alpha.
    Pixel* px = out.picture.data();
    for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i)
        px[i] &= 0x00FFFFFFu;
    return true;
}

void MediaSource::Impl::notePalette(int64_t index, const uint8_t* table) {
    if (!paletteChanges.empty() && index <= paletteChanges.back().first)
        return; // a part of the video seen before
    ColorTable p = toPalette(table);
    if (paletteChanges.empty() || paletteChanges.back().second != p)
        paletteChanges.emplace_back(index, p);
}

// After a seek the decoder still holds the colour table it saw last, which
// may belong to a later part of the video; hand it the one in force here.
void MediaSource::Impl::restorePalette(AVPacket* p) {
    if (paletteChanges.empty() || av_packet_get_side_data(p, AV_PKT_DATA_PALETTE, nullptr))
        return;
    int64_t index = frameIndexOf(p->pts != AV_NOPTS_VALUE ? p->pts : p->dts);
    const ColorTable* table = &paletteChanges.front().second;
    for (const auto& [at, pal] : paletteChanges)
        if (at <= index)
            table = &pal;
    uint8_t* side = av_packet_new_side_data(p, AV_PKT_DATA_PALETTE, AVPALETTE_SIZE);
    if (side)
        std::memcpy(side, table->data(), AVPALETTE_SIZE);
}

} // namespace platform
