#pragma once

#include <span>

namespace blixes::fuzz {

void fuzzThd(std::span<const unsigned char> input);
void fuzzAnimationThd(std::span<const unsigned char> input);
void fuzzBmp(std::span<const unsigned char> input);
void fuzzBorderFrames(std::span<const unsigned char> input);
void fuzzBackground(std::span<const unsigned char> input);
void fuzzStageFile(std::span<const unsigned char> input);
// A saved game, read, written back and held to its TileGrid as a restart holds it.
void fuzzSavedGame(std::span<const unsigned char> input);
void fuzzEntities(std::span<const unsigned char> input);
void fuzzEty(std::span<const unsigned char> input);
void fuzzEnemyList(std::span<const unsigned char> input);
void fuzzSettings(std::span<const unsigned char> input);
void fuzzPlayerProfile(std::span<const unsigned char> input);
// A help or credits file, read item by item.
void fuzzTextPages(std::span<const unsigned char> input);
// A stage file loaded as one of the demo Stages and played for a few ticks; its first byte picks the Stage.
void fuzzStageLoad(std::span<const unsigned char> input);

}  // namespace blixes::fuzz
