#pragma once

#include <string>
#include <vector>

#include "data/Picture.h"
#include "resources/art/Style.h"
#include "resources/enemies/Enemies.h"

namespace blixes {

// One strip of a kind's sheet: its picture file's name and frames. A kind's strips are listed in strip order.
struct EnemyStrip {
    std::string fileName;
    Picture picture;
};

// Kind 0: the beetle guard that patrols, notices, charges and spits a glob.
std::vector<EnemyStrip> drawBeetleGuard(EnemyBodySize size);

// Kinds 1 and 2: goblins that walk, throw and turn around; the two tribes differ in colour and in what they throw.
struct GoblinTribe {
    art::Rgb skin;
    art::Rgb tunic;
    art::Rgb cap;
    art::Rgb missile;
    bool throwsFlask = false;  // kind 2 throws a little flask, kind 1 a rock
};
std::vector<EnemyStrip> drawGoblin(EnemyBodySize size, const GoblinTribe& tribe);

// Kind 3: the snapping plant that never moves and spits seeds.
std::vector<EnemyStrip> drawSnapPlant(EnemyBodySize size);

// Kind 4: the horned walker that rests at its range ends and rams sparks out of the ground.
std::vector<EnemyStrip> drawHornedWalker(EnemyBodySize size);

// Kind 5: the rolling pacer, an armadillo curled into a spiky ball.
std::vector<EnemyStrip> drawRoller(EnemyBodySize size);

// Kind 6: the gourd that paces and lobs seeds from the catapult sprouting on its head.
std::vector<EnemyStrip> drawSeedLobber(EnemyBodySize size);

// Kind 7: the stone stomper that stamps shock waves, sinks underground and rises elsewhere.
std::vector<EnemyStrip> drawStomper(EnemyBodySize size);

}  // namespace blixes
