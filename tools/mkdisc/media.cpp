#include "media.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <cstring>

namespace mkdisc {

Sound Chimes(int ms, unsigned seed) {
    static const double scale[] = {261.6, 293.7, 329.6, 392.0, 440.0, 523.3, 587.3};
    Sound s(size_t(kSoundRate) * size_t(ms) / 1000, 128);
    const int noteLen = kSoundRate * 2 / 5;
    for (size_t start = 0, k = 0; start < s.size(); start += size_t(noteLen), ++k) {
        seed = seed * 1103515245u + 12345u;
        double f = scale[(seed >> 16) % 7];
        for (int i = 0; i < noteLen && start + size_t(i) < s.size(); ++i) {
            double t = double(i) / kSoundRate;
            double env = std::exp(-4.0 * t) * std::min(1.0, i / 60.0);
            double v = env * (std::sin(2 * M_PI * f * t) + 0.3 * std::sin(4 * M_PI * f * t));
            s[start + size_t(i)] = uint8_t(std::clamp(128 + int(std::lround(70 * v)), 0, 255));
        }
    }
    return s;
}

std::string WavFile(const Sound& sound) {
    auto u32 = [](std::string& o, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            o += char(v >> (8 * i) & 255);
    };
    auto u16 = [](std::string& o, uint16_t v) {
        o += char(v & 255);
        o += char(v >> 8);
    };
    std::string o = "RIFF";
    uint32_t data = uint32_t(sound.size()), pad = data & 1;
    u32(o, 36 + data + pad);
    o += "WAVEfmt ";
    u32(o, 16);
    u16(o, 1); // PCM
    u16(o, 1);
    u32(o, kSoundRate);
    u32(o, kSoundRate);
    u16(o, 1);
    u16(o, 8);
    o += "data";
    u32(o, data);
    o.append(reinterpret_cast<const char*>(sound.data()), sound.size());
    if (pad)
        o += char(0);
    return o;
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
    Dib palette; // the program palette, for 8-bit clips

    ~Writer() {
        avcodec_free_context(&venc);
        avcodec_free_context(&aenc);
        if (fmt && fmt->pb)
            avio_closep(&fmt->pb);
        avformat_free_context(fmt);
        av_packet_free(&pkt);
        av_frame_free(&frame);
    }
    bool fail(std::string why) {
        error = std::move(why);
        return false;
    }
    bool drain(AVCodecContext* enc, AVStream* st, const AVFrame* f) {
        if (avcodec_send_frame(enc, f) < 0)
            return fail("encoder refused a frame");
        for (;;) {
            int r = avcodec_receive_packet(enc, pkt);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0)
                return fail("encoding failed");
            if (enc == venc && enc->pix_fmt == AV_PIX_FMT_PAL8) {
                uint8_t* side = av_packet_new_side_data(pkt, AV_PKT_DATA_PALETTE, AVPALETTE_SIZE);
                if (!side)
                    return fail("out of memory");
                std::memcpy(side, f ? f->data[1] : frame->data[1], AVPALETTE_SIZE);
            }
            av_packet_rescale_ts(pkt, enc->time_base, st->time_base);
            pkt->stream_index = st->index;
            if (av_interleaved_write_frame(fmt, pkt) < 0)
                return fail("muxing failed");
        }
    }
};

bool FillPicture(AVFrame* f, const Surface& s) {
    if (av_frame_make_writable(f) < 0)
        return false;
    if (f->format == AV_PIX_FMT_PAL8) {
        Dib dib = ToPaletted(s);
        for (int y = 0; y < f->height; ++y)
            std::memcpy(f->data[0] + y * f->linesize[0], dib.row(y), size_t(f->width));
        uint32_t* pal = reinterpret_cast<uint32_t*>(f->data[1]);
        for (int i = 0; i < 256; ++i) {
            const auto& c = dib.colors()[size_t(i)];
            pal[i] = 0xFF000000u | uint32_t(c.red) << 16 | uint32_t(c.green) << 8 | c.blue;
        }
        return true;
    }
    for (int y = 0; y < f->height; ++y) {
        uint8_t* row = f->data[0] + y * f->linesize[0];
        for (int x = 0; x < f->width; ++x) {
            Pixel p = s.pixel(x, y);
            uint8_t r = platform::pixelRed(p), g = platform::pixelGreen(p),
                    b = platform::pixelBlue(p);
            if (f->format == AV_PIX_FMT_RGB24) {
                row[3 * x] = r;
                row[3 * x + 1] = g;
                row[3 * x + 2] = b;
            } else {
                uint16_t v = uint16_t((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
                row[2 * x] = uint8_t(v);
                row[2 * x + 1] = uint8_t(v >> 8);
            }
        }
    }
    return true;
}

} // namespace

bool WriteAvi(const std::string& path, const Clip& clip, std::string* error) {
    Writer w;
    auto done = [&](bool ok) {
        if (!ok && error)
            *error = path + ": " + w.error;
        return ok;
    };
    if (avformat_alloc_output_context2(&w.fmt, nullptr, "avi", path.c_str()) < 0)
        return done(w.fail("no AVI muxer"));
    w.fmt->flags |= AVFMT_FLAG_BITEXACT;
    const AVCodec* vc = avcodec_find_encoder_by_name(clip.codec.c_str());
    if (!vc)
        return done(w.fail("no encoder " + clip.codec));
    w.venc = avcodec_alloc_context3(vc);
    w.venc->width = clip.width;
    w.venc->height = clip.height;
    w.venc->time_base = AVRational{1, clip.fps};
    w.venc->framerate = AVRational{clip.fps, 1};
    w.venc->pix_fmt = clip.codec == "rawvideo"  ? AV_PIX_FMT_PAL8
                      : clip.codec == "cinepak" ? AV_PIX_FMT_RGB24
                                                : AV_PIX_FMT_RGB555LE;
    w.venc->gop_size = clip.fps * 2;
    w.venc->flags |= AV_CODEC_FLAG_BITEXACT;
    w.venc->thread_count = 1;
    if (avcodec_open2(w.venc, vc, nullptr) < 0)
        return done(w.fail("cannot open encoder " + clip.codec));
    w.vst = avformat_new_stream(w.fmt, nullptr);
    avcodec_parameters_from_context(w.vst->codecpar, w.venc);
    w.vst->time_base = w.venc->time_base;
    w.vst->avg_frame_rate = w.venc->framerate;
    if (!clip.sound.empty()) {
        const AVCodec* ac = avcodec_find_encoder_by_name("pcm_u8");
        w.aenc = avcodec_alloc_context3(ac);
        w.aenc->sample_rate = kSoundRate;
        av_channel_layout_default(&w.aenc->ch_layout, 1);
        w.aenc->sample_fmt = AV_SAMPLE_FMT_U8;
        w.aenc->time_base = AVRational{1, kSoundRate};
        w.aenc->flags |= AV_CODEC_FLAG_BITEXACT;
        if (avcodec_open2(w.aenc, ac, nullptr) < 0)
            return done(w.fail("cannot open the sound encoder"));
        w.ast = avformat_new_stream(w.fmt, nullptr);
        avcodec_parameters_from_context(w.ast->codecpar, w.aenc);
        w.ast->time_base = w.aenc->time_base;
    }
    if (avio_open(&w.fmt->pb, path.c_str(), AVIO_FLAG_WRITE) < 0)
        return done(w.fail("cannot create the file"));
    if (avformat_write_header(w.fmt, nullptr) < 0)
        return done(w.fail("cannot write the header"));
    int64_t samples = int64_t(clip.sound.size()), at = 0;
    int n = 0;
    while (n < clip.frames || at < samples) {
        bool video = n < clip.frames &&
                     (!w.aenc || at >= samples || int64_t(n) * kSoundRate <= at * clip.fps);
        av_frame_unref(w.frame);
        if (video) {
            w.frame->format = w.venc->pix_fmt;
            w.frame->width = clip.width;
            w.frame->height = clip.height;
            if (av_frame_get_buffer(w.frame, 0) < 0 || !FillPicture(w.frame, clip.draw(n)))
                return done(w.fail("cannot make a picture"));
            w.frame->pts = n++;
            if (!w.drain(w.venc, w.vst, w.frame))
                return done(false);
        } else {
            int count = int(std::min<int64_t>(1024, samples - at));
            w.frame->format = AV_SAMPLE_FMT_U8;
            w.frame->sample_rate = kSoundRate;
            av_channel_layout_default(&w.frame->ch_layout, 1);
            w.frame->nb_samples = count;
            if (av_frame_get_buffer(w.frame, 0) < 0 || av_frame_make_writable(w.frame) < 0)
                return done(w.fail("cannot make sound"));
            std::memcpy(w.frame->data[0], clip.sound.data() + at, size_t(count));
            w.frame->pts = at;
            at += count;
            if (!w.drain(w.aenc, w.ast, w.frame))
                return done(false);
        }
    }
    if (!w.drain(w.venc, w.vst, nullptr) || (w.aenc && !w.drain(w.aenc, w.ast, nullptr)))
        return done(false);
    if (av_write_trailer(w.fmt) < 0)
        return done(w.fail("cannot finish the file"));
    return done(true);
}

} // namespace mkdisc
