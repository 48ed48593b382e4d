#pragma once

#include <functional>

#include "world/Stage.h"

namespace blixes {

// A real between a and b from the game's generator.
using RandomReal = std::function<double(double a, double b)>;

// The per-Stage fixes the loader makes after each section of the stage file.
void adjustProps(Stage& stage);
void adjustMovers(Stage& stage);
void adjustMachines(Stage& stage, const RandomReal& randomBetween);
void adjustLadders(Stage& stage);
void adjustItems(Stage& stage);

}  // namespace blixes
