#include "support/media_fixtures.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
}

#include <cmath>
#include <cstring>
#include <vector>

namespace testsupport {

uint32_t fixtureColour(int frame) {
    uint32_t r = uint32_t(40 + frame * 24) & 0xF8, g = uint32_t(200 - frame * 16) & 0xF8,
             b = uint32_t(frame * 56) & 0xF8;
    return 0xFF000000u | r << 16 | g << 8 | b;
}

int fixtureIndex(int frame) {
    return (frame * 37 + 5) & 0xFF;
}

std::array<uint32_t, 256> fixturePalette(bool second) {
    std::array<uint32_t, 256> p{};
    for (uint32_t i = 0; i < 256; ++i)
        p[i] = second ? 0xFF000000u | (255 - i) << 16 | (i / 2) << 8 | 0x40
                      : 0xFF000000u | i << 16 | (255 - i) << 8 | (i * 3 & 0xFF);
    return p;
}

namespace {

struct Writer {
    AVFormatContext* fmt = nullptr;
    AVCodecContext* venc = nullptr;
    AVCodecContext* aenc = nullptr;
    AVStream* vst = nullptr;
    AVStream* ast = nullptr;
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    std::string error;

    std::vector<AVPacket*> loop; // the video packets to repeat

    ~Writer() {
        for (AVPacket* p : loop)
            av_packet_free(&p);
        avcodec_free_context(&venc);
        avcodec_free_context(&aenc);
        if (fmt && !(fmt->oformat->flags & AVFMT_NOFILE))
            avio_closep(&fmt->pb);
        avformat_free_context(fmt);
        av_packet_free(&pkt);
        av_frame_free(&frame);
    }

    bool fail(std::string why) {
        error = std::move(why);
        return false;
    }

    // Sends one frame (or the end) and writes what the encoder gives back.
    bool drain(AVCodecContext* enc, AVStream* st, const AVFrame* f, int changePalette,
               const MediaFixture& fx) {
        if (avcodec_send_frame(enc, f) < 0)
            return fail("encoder refused a frame");
        for (;;) {
            int r = avcodec_receive_packet(enc, pkt);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0)
                return fail("encoding failed");
            if (enc == venc && fx.videoCodec == "rawvideo") {
                // The muxer writes a colour-table change when the packet's table differs.
                auto pal = fixturePalette(changePalette != 0);
                uint8_t* side = av_packet_new_side_data(pkt, AV_PKT_DATA_PALETTE, AVPALETTE_SIZE);
                if (!side)
                    return fail("out of memory");
                std::memcpy(side, pal.data(), AVPALETTE_SIZE);
            }
            if (enc == venc && fx.loopEvery > 0 && int(loop.size()) < fx.loopEvery)
                loop.push_back(av_packet_clone(pkt));
            if (!write(enc, st, pkt))
                return false;
        }
    }

    bool write(AVCodecContext* enc, AVStream* st, AVPacket* p) {
        av_packet_rescale_ts(p, enc->time_base, st->time_base);
        p->stream_index = st->index;
        if (av_interleaved_write_frame(fmt, p) < 0)
            return fail("muxing failed");
        return true;
    }

    // Frame n of a looped clip: a copy of an encoded packet, retimed.
    bool repeat(const MediaFixture& fx, int n) {
        AVPacket* p = av_packet_clone(loop[size_t(n % fx.loopEvery)]);
        if (!p)
            return fail("out of memory");
        p->pts = p->dts = n;
        bool ok = write(venc, vst, p);
        av_packet_free(&p);
        return ok;
    }
};

bool fillVideo(AVFrame* f, const MediaFixture& fx, int n) {
    if (av_frame_make_writable(f) < 0)
        return false;
    if (f->format == AV_PIX_FMT_PAL8) {
        for (int y = 0; y < f->height; ++y)
            std::memset(f->data[0] + y * f->linesize[0], fixtureIndex(n), size_t(f->width));
        auto pal = fixturePalette(fx.paletteChangeAt >= 0 && n >= fx.paletteChangeAt);
        std::memcpy(f->data[1], pal.data(), AVPALETTE_SIZE);
        return true;
    }
    uint32_t c = fixtureColour(n);
    uint8_t r = uint8_t(c >> 16), g = uint8_t(c >> 8), b = uint8_t(c);
    for (int y = 0; y < f->height; ++y) {
        uint8_t* row = f->data[0] + y * f->linesize[0];
        for (int x = 0; x < f->width; ++x) {
            if (fx.textured) {
                r = uint8_t(x * 2 + n * 3);
                g = uint8_t(y * 3 - n * 2);
                b = uint8_t(((x / 8) ^ (y / 8)) * 16 + n);
            }
            if (f->format == AV_PIX_FMT_RGB24) {
                row[3 * x] = r;
                row[3 * x + 1] = g;
                row[3 * x + 2] = b;
            } else { // rgb555le
                uint16_t v = uint16_t((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
                row[2 * x] = uint8_t(v);
                row[2 * x + 1] = uint8_t(v >> 8);
            }
        }
    }
    return true;
}

int16_t toneSample(int64_t i, int rate) {
    return int16_t(8000.0 * std::sin(2.0 * M_PI * 441.0 * double(i) / rate));
}

bool fillAudio(AVFrame* f, int64_t first) {
    if (av_frame_make_writable(f) < 0)
        return false;
    int ch = f->ch_layout.nb_channels;
    for (int i = 0; i < f->nb_samples; ++i) {
        int16_t s = toneSample(first + i, f->sample_rate);
        for (int c = 0; c < ch; ++c) {
            switch (f->format) {
            case AV_SAMPLE_FMT_U8:
                f->data[0][i * ch + c] = uint8_t((s >> 8) + 128);
                break;
            case AV_SAMPLE_FMT_S16:
                reinterpret_cast<int16_t*>(f->data[0])[i * ch + c] = s;
                break;
            case AV_SAMPLE_FMT_S16P:
                reinterpret_cast<int16_t*>(f->data[c])[i] = s;
                break;
            default:
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool writeMediaFixture(const std::string& path, const MediaFixture& fx, std::string* error) {
    Writer w;
    auto done = [&](bool ok) {
        if (!ok && error)
            *error = w.error;
        return ok;
    };
    if (avformat_alloc_output_context2(&w.fmt, nullptr, fx.container.c_str(), path.c_str()) < 0)
        return done(w.fail("no muxer " + fx.container));
    if (!fx.videoCodec.empty()) {
        const AVCodec* c = avcodec_find_encoder_by_name(fx.videoCodec.c_str());
        if (!c)
            return done(w.fail("no encoder " + fx.videoCodec));
        w.venc = avcodec_alloc_context3(c);
        w.venc->width = fx.width;
        w.venc->height = fx.height;
        w.venc->time_base = AVRational{1, fx.fps};
        w.venc->framerate = AVRational{fx.fps, 1};
        w.venc->pix_fmt = fx.videoCodec == "rawvideo"  ? AV_PIX_FMT_PAL8
                          : fx.videoCodec == "cinepak" ? AV_PIX_FMT_RGB24
                                                       : AV_PIX_FMT_RGB555LE;
        w.venc->gop_size = 4;
        if (avcodec_open2(w.venc, c, nullptr) < 0)
            return done(w.fail("cannot open encoder " + fx.videoCodec));
        w.vst = avformat_new_stream(w.fmt, nullptr);
        avcodec_parameters_from_context(w.vst->codecpar, w.venc);
        w.vst->time_base = w.venc->time_base;
        w.vst->avg_frame_rate = w.venc->framerate;
    }
    if (!fx.audioCodec.empty()) {
        const AVCodec* c = avcodec_find_encoder_by_name(fx.audioCodec.c_str());
        if (!c)
            return done(w.fail("no encoder " + fx.audioCodec));
        w.aenc = avcodec_alloc_context3(c);
        w.aenc->sample_rate = fx.audioRate;
        av_channel_layout_default(&w.aenc->ch_layout, fx.audioChannels);
        w.aenc->sample_fmt = c->sample_fmts ? c->sample_fmts[0] : AV_SAMPLE_FMT_S16;
        w.aenc->time_base = AVRational{1, fx.audioRate};
        if (fx.audioCodec.rfind("adpcm", 0) == 0)
            w.aenc->block_align = 256 * fx.audioChannels;
        if (avcodec_open2(w.aenc, c, nullptr) < 0)
            return done(w.fail("cannot open encoder " + fx.audioCodec));
        w.ast = avformat_new_stream(w.fmt, nullptr);
        avcodec_parameters_from_context(w.ast->codecpar, w.aenc);
        w.ast->time_base = w.aenc->time_base;
    }
    if (avio_open(&w.fmt->pb, path.c_str(), AVIO_FLAG_WRITE) < 0)
        return done(w.fail("cannot create " + path));
    if (avformat_write_header(w.fmt, nullptr) < 0)
        return done(w.fail("cannot write the header"));

    int64_t totalSamples = int64_t(fx.audioRate) * fx.audioMs / 1000;
    int64_t sampleAt = 0;
    int frameAt = 0;
    int videoFrames = w.venc ? fx.frames : 0;
    // Interleave: the stream that is behind in time goes next.
    while (frameAt < videoFrames || (w.aenc && sampleAt < totalSamples)) {
        bool videoNext =
            frameAt < videoFrames && (!w.aenc || sampleAt >= totalSamples ||
                                      int64_t(frameAt) * fx.audioRate <= sampleAt * fx.fps);
        av_frame_unref(w.frame);
        if (videoNext) {
            if (fx.loopEvery > 0 && frameAt >= fx.loopEvery && int(w.loop.size()) == fx.loopEvery) {
                if (!w.repeat(fx, frameAt))
                    return done(false);
                ++frameAt;
                continue;
            }
            w.frame->format = w.venc->pix_fmt;
            w.frame->width = fx.width;
            w.frame->height = fx.height;
            if (av_frame_get_buffer(w.frame, 0) < 0 || !fillVideo(w.frame, fx, frameAt))
                return done(w.fail("cannot make a picture"));
            w.frame->pts = frameAt;
            int change = fx.paletteChangeAt >= 0 && frameAt >= fx.paletteChangeAt;
            if (!w.drain(w.venc, w.vst, w.frame, change, fx))
                return done(false);
            ++frameAt;
        } else {
            int n = w.aenc->frame_size > 0 ? w.aenc->frame_size : 1024;
            bool fixed = w.aenc->frame_size > 0 &&
                         !(w.aenc->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME);
            if (!fixed && sampleAt + n > totalSamples)
                n = int(totalSamples - sampleAt);
            w.frame->format = w.aenc->sample_fmt;
            w.frame->sample_rate = fx.audioRate;
            av_channel_layout_copy(&w.frame->ch_layout, &w.aenc->ch_layout);
            w.frame->nb_samples = n;
            if (av_frame_get_buffer(w.frame, 0) < 0 || !fillAudio(w.frame, sampleAt))
                return done(w.fail("cannot make sound"));
            w.frame->pts = sampleAt;
            if (!w.drain(w.aenc, w.ast, w.frame, 0, fx))
                return done(false);
            sampleAt += n;
        }
    }
    if ((w.venc && !w.drain(w.venc, w.vst, nullptr, 0, fx)) ||
        (w.aenc && !w.drain(w.aenc, w.ast, nullptr, 0, fx)))
        return done(false);
    if (av_write_trailer(w.fmt) < 0)
        return done(w.fail("cannot finish the file"));
    return done(true);
}

} // namespace testsupport
