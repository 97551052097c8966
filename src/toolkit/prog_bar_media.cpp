#include "toolkit/prog_bar_media.h"

using namespace platform;

int64_t CMediaWindowProgBarMedia::GetStart() {
    return window_.send({kMwGetStart});
}

int64_t CMediaWindowProgBarMedia::GetEnd() {
    return window_.send({kMwGetEnd});
}

int64_t CMediaWindowProgBarMedia::GetPosition() {
    return window_.send({kMwGetPosition});
}

void CMediaWindowProgBarMedia::Play() {
    window_.send({kMciPlay});
}

void CMediaWindowProgBarMedia::Stop() {
    window_.send({kMciStop});
}

void CMediaWindowProgBarMedia::Seek(int64_t position) {
    window_.send({kMciSeek, 0, position});
}
