#include "platform/media/media_system.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace platform {

MediaSystem::MediaSystem(std::unique_ptr<AudioOutput> audio, const Clock& clock,
                         MediaNotifySink sink)
    : audio_(std::move(audio)), devices_(std::make_unique<MediaDevices>(*audio_, clock)),
      commands_(std::make_unique<MediaCommands>(*devices_, std::move(sink))) {}

// The interpreter closes its devices first, then the table the rest, then the
// output goes.
MediaSystem::~MediaSystem() {
    commands_.reset();
    devices_.reset();
}

bool mediaDecodersAvailable() {
    if (!av_find_input_format("avi") || !av_find_input_format("wav"))
        return false;
    for (AVCodecID id : {AV_CODEC_ID_CINEPAK, AV_CODEC_ID_MSVIDEO1, AV_CODEC_ID_MSRLE,
                         AV_CODEC_ID_RAWVIDEO, AV_CODEC_ID_PCM_U8, AV_CODEC_ID_PCM_S16LE,
                         AV_CODEC_ID_ADPCM_MS, AV_CODEC_ID_ADPCM_IMA_WAV})
        if (!avcodec_find_decoder(id))
            return false;
    return true;
}

} // namespace platform
