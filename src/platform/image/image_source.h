#pragma once
// Disc images as sources of the file layer: once enabled, a path through an
// image file (disc.iso/VIDEO/A.AVI) reads the file inside it.

namespace platform {

// Registers the disc image reader with the file layer. Call once at start.
void enableDiscImages();

} // namespace platform
