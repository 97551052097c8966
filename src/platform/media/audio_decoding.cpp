// Sound: decoding and conversion to the mixer's format. The resampler holds
// back a few samples; it is flushed at the end so the last of the sound is
// heard.

#include "platform/media/media_source_impl.h"

#include <algorithm>

namespace platform {

bool MediaSource::Impl::openAudio(AVStream* st) {
    const AVCodecParameters* par = st->codecpar;
    if (par->sample_rate <= 0 || par->sample_rate > 384000 || par->ch_layout.nb_channels <= 0 ||
        par->ch_layout.nb_channels > 16)
        return false;
    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    if (!codec)
        return false;
    audio = avcodec_alloc_context3(codec);
    if (!audio || avcodec_parameters_to_context(audio, par) < 0) {
        avcodec_free_context(&audio);
        return false;
    }
    audio->thread_count = 1;
    if (avcodec_open2(audio, codec, nullptr) < 0) {
        avcodec_free_context(&audio);
        return false;
    }
    info.audioRate = par->sample_rate;
    info.audioChannels = par->ch_layout.nb_channels;
    info.audioCodec = codec->name;
    if (st->duration > 0)
        audioDurationMs = av_rescale_q(st->duration, st->time_base, AVRational{1, 1000});
    else if (fmt->duration > 0)
        audioDurationMs = fmt->duration / 1000;
    return true;
}

void MediaSource::Impl::resetResampler() {
    swr_free(&swr);
    av_channel_layout_uninit(&swrInLayout);
    swrInRate = 0;
    swrInFormat = -1;
    pcm.clear();
    pcmPos = 0;
}

bool MediaSource::Impl::decodeAudioChunk() {
    if (!audio)
        return false;
    pcm.clear();
    pcmPos = 0;
    while (!audioDone) {
        int r = avcodec_receive_frame(audio, frame);
        if (r == 0) {
            bool produced = convertAudio(frame);
            av_frame_unref(frame);
            if (produced)
                return true;
            continue;
        }
        if (r != AVERROR_EOF) {
            if (!audioQueue.empty()) {
                AVPacket* p = audioQueue.front();
                audioQueue.pop_front();
                queuedBytes -= size_t(std::max(p->size, 0));
                avcodec_send_packet(audio, p); // a bad packet is skipped
                av_packet_free(&p);
                continue;
            }
            if (readPacket())
                continue;
            if (!audioFlushSent) {
                audioFlushSent = true;
                avcodec_send_packet(audio, nullptr);
                continue;
            }
        }
        // End of the sound: what the resampler still holds.
        audioDone = true;
        convertAudio(nullptr);
    }
    return pcmPos < pcm.size();
}

// Converts one decoded frame (or, given none, the resampler's remainder) into
// `pcm`, dropping what lies before the seek target.
bool MediaSource::Impl::convertAudio(const AVFrame* f) {
    const int ch = out.channels;
    if (f) {
        if (f->sample_rate <= 0 || f->ch_layout.nb_channels <= 0 || f->nb_samples <= 0 ||
            !f->extended_data)
            return false;
        if (!swr || swrInRate != f->sample_rate || swrInFormat != f->format ||
            av_channel_layout_compare(&swrInLayout, &f->ch_layout) != 0) {
            resetResampler();
            AVChannelLayout outLayout;
            av_channel_layout_default(&outLayout, ch);
            if (swr_alloc_set_opts2(&swr, &outLayout, AV_SAMPLE_FMT_S16, outRate,
                                    const_cast<AVChannelLayout*>(&f->ch_layout),
                                    AVSampleFormat(f->format), f->sample_rate, 0, nullptr) < 0 ||
                swr_init(swr) < 0) {
                swr_free(&swr);
                return false;
            }
            av_channel_layout_copy(&swrInLayout, &f->ch_layout);
            swrInRate = f->sample_rate;
            swrInFormat = f->format;
        }
        if (audioPos < 0 && f->best_effort_timestamp != AV_NOPTS_VALUE)
            audioPos = av_rescale_q(f->best_effort_timestamp, fmt->streams[audioIndex]->time_base,
                                    AVRational{1, outRate});
    } else if (!swr) {
        return false;
    }
    if (audioPos < 0)
        audioPos = audioTarget;
    int room = swr_get_out_samples(swr, f ? f->nb_samples : 0);
    if (room <= 0)
        return false;
    std::vector<int16_t> converted(size_t(room) * size_t(ch));
    uint8_t* dst = reinterpret_cast<uint8_t*>(converted.data());
    int n = f ? swr_convert(swr, &dst, room, const_cast<const uint8_t**>(f->extended_data),
                            f->nb_samples)
              : swr_convert(swr, &dst, room, nullptr, 0);
    if (n <= 0)
        return false;
    converted.resize(size_t(n) * size_t(ch));
    // The first sound after a seek may start a little late: pad with silence
    // (at most a second) so the sound stays in step with the position.
    if (audioPos > audioTarget) {
        int64_t gap = std::min<int64_t>(audioPos - audioTarget, outRate);
        pcm.insert(pcm.end(), size_t(gap) * size_t(ch), int16_t(0));
        audioTarget = audioPos;
    }
    int64_t drop = std::clamp<int64_t>(audioTarget - audioPos, 0, n);
    pcm.insert(pcm.end(), converted.begin() + drop * ch, converted.end());
    audioPos += n;
    audioTarget = std::max(audioTarget, audioPos);
    return pcmPos < pcm.size();
}

} // namespace platform
