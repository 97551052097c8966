#pragma once
// A 256-colour table for a true-colour picture, for callers that need a
// palette for a video that has none of its own.

#include "platform/media/media_source.h"

namespace platform {

// The most frequent colours of the frame (counted at 15 bits), each entry the
// mean of the pixels it stands for; unused entries are black.
ColorTable buildPalette(const VideoFrame& frame);

} // namespace platform
