#pragma once

#include <vector>

#include "resources/ResWriter.h"

namespace blixes {

// The two demo videos the players show, drawn and scored by code: the same bytes on every build.
// The intro (6 s) has the three Blixes walk in under the title; the logo clip (4 s) pops them up
// beneath it. Both are AVI files of 320 x 240 uncompressed frames at 12 per second with a
// 22050 Hz mono sound track.
std::vector<unsigned char> introVideo();
std::vector<unsigned char> logoVideo();

// Writes res/intro.avi and "res/logo 2.avi". Throws std::runtime_error when a file cannot be written.
void buildVideos(const ResWriter& res);

}  // namespace blixes
