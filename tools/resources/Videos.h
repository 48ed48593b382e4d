#pragma once

#include <vector>

#include "resources/ResWriter.h"
#include "resources/characters/CharacterArt.h"

namespace blixes {

// The two demo videos the players show, drawn and scored by code: the same bytes on every build.
// The intro (6 s) has the three Blixes walk in under the title; the logo clip (4 s) pops them up
// beneath it. Both are AVI files of 320 x 240 uncompressed frames at 12 per second with a
// 22050 Hz mono sound track.
std::vector<unsigned char> introVideo();
std::vector<unsigned char> logoVideo();

// One of the Blixes as a video frame shows it: the Character's own drawing, the rig its SpriteSheet is drawn
// from, in a pose, with its feet at (x, groundY), scaled about them.
struct VideoActor {
    const art::CharacterArt* art = nullptr;
    art::Figure figure;
    double x = 0;
    double groundY = 0;
    double scale = 1;
    bool facingLeft = false;
};
// The cast of each video seconds into it, in drawing order.
std::vector<VideoActor> introCast(double seconds);
std::vector<VideoActor> logoCast(double seconds);

// Writes res/intro.avi and "res/logo 2.avi". Throws std::runtime_error when a file cannot be written.
void buildVideos(const ResWriter& res);

}  // namespace blixes
