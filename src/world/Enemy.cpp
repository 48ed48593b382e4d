#include "world/Enemy.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/RandomBetween.h"
#include "world/stages/EnemySetupTables.h"

namespace blixes {

namespace {

constexpr int Kind0ShotExtra = 2;
constexpr int OtherShotExtra = 1;
// The pacers (kinds 5 and 6) start their speed search here and lower the speed one step at a time until the
// speed-up takes less than half the range.
constexpr double PaceStartSpeed = 2.0;
constexpr double PaceSpeedStep = 0.1;
constexpr double PaceAcceleration = 0.15;
// The smallest speed the search tries is one step above zero; the search ends there for a range too narrow (or
// empty, or reversed) for any speed.
constexpr double PaceSmallestSpeed = PaceSpeedStep;
constexpr double PaceFallbackFraction = 0.5;
// The stomper's blows before it is defeated.
constexpr int StomperLives = 3;

// Sums and differences of record values, kept within int even for values no Stage would hold.
int saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool speedsUpInFirstHalf(double fraction) {
    return fraction > 0 && fraction < 0.5;
}

}  // namespace

Enemy::Enemy(const EnemyRecord& record, int stage, int slotNumber, SpriteSheet* kindSheet, GameRandom& random) {
    setUp(record, stage, slotNumber, random);
    sheet = kindSheet;
}

void Enemy::setUp(const EnemyRecord& record, int stage, int slotNumber, GameRandom& random) {
    // Every field returns to its set-up value, also those the kind does not use, so that a saved game's reset
    // leaves nothing of the Enemy's past behind.
    SpriteSheet* kindSheet = sheet;
    *this = Enemy{};
    sheet = kindSheet;

    x = record.x1;
    y = record.y1;
    slot = slotNumber;
    width = saturated(std::int64_t{record.x2} - record.x1);
    height = saturated(std::int64_t{record.y2} - record.y1);
    // Both offsets are measured from the body's left column.
    leftBound = saturated(std::int64_t{record.x1} + record.leftOffset);
    rightBound = saturated(std::int64_t{record.x1} + record.rightOffset);
    rangeWidth = static_cast<double>(rightBound) - leftBound;
    kind = record.kind;
    stageNumber = stage;

    for (const EnemySetupRule& rule : enemySetupRules(stageNumber)) {
        if (!rule.who.matches(slot, kind)) continue;
        if (rule.mode) mode = *rule.mode;
        if (rule.facingRight) facingRight = *rule.facingRight;
        if (rule.animation) animation = *rule.animation;
        if (rule.hittable) hittable = *rule.hittable;
    }

    // The kind's own set-up comes after the Stage's rules: kinds 4 to 7 always begin facing right.
    shotExtraColumns = shotExtraRows = kind == 0 ? Kind0ShotExtra : OtherShotExtra;
    switch (kind) {
        case 3:
            resting = true;  // idle
            attacking = false;
            break;
        case 4:
            facingRight = true;
            x = leftBound;
            break;
        case 5:
        case 6: {
            x = leftBound;
            facingRight = true;
            homeLeft = leftBound;
            homeRight = rightBound;
            // The speed is lowered step by step as the game does it, so that it carries the same rounding.
            baseSpeed = PaceStartSpeed;
            double fraction = 0;
            do {
                baseSpeed -= PaceSpeedStep;
                fraction = rangeWidth > 0 ? baseSpeed / PaceAcceleration / rangeWidth : 0;
            } while (!speedsUpInFirstHalf(fraction) && baseSpeed > PaceSmallestSpeed + PaceSpeedStep / 2);
            // No speed fits a range of 1.33 cells or less: the slowest one is kept, speeding up over the first
            // half and braking over the second.
            accelFraction = speedsUpInFirstHalf(fraction) ? fraction : PaceFallbackFraction;
            decelFraction = 1 - accelFraction;
            acceleration = PaceAcceleration;
            cruiseSpeed = baseSpeed;
            break;
        }
        case 7:
            facingRight = true;
            animation = frame = 0;
            walking = false;
            attacking = true;  // stomping
            cyclesBeforeChoice = static_cast<int>(randomBetween(random, 1.0, 4.0));
            break;
        default:
            break;
    }
}

void Enemy::keepInGrid(const TileGrid& grid) {
    // The body covers int(x) .. int(x) + width and int(y) .. int(y) + height.
    const double lastX =
        static_cast<double>(std::max<std::int64_t>(0, std::int64_t{grid.cols()} - 1 - std::max(width, 0)));
    const double lastY =
        static_cast<double>(std::max<std::int64_t>(0, std::int64_t{grid.rows()} - 1 - std::max(height, 0)));
    x = std::clamp(x, 0.0, lastX);
    y = std::clamp(y, 0.0, lastY);
}

CellBounds Enemy::box() const {
    int column = static_cast<int>(x);
    int row = static_cast<int>(y);
    return CellBounds{column, row, saturated(std::int64_t{column} + width), saturated(std::int64_t{row} + height)};
}

void Enemy::hurt() {
    if (kind != 7) {
        dead = true;
        return;
    }
    ++hits;
    if (hits >= StomperLives) {
        dead = true;
        return;
    }
    // The stomper goes underground and comes back elsewhere.
    attacking = false;
    walking = false;
    hiding = true;
    subTicks = 0;
    frame = 0;
}

Projectile* Enemy::launchShot() {
    if (shotCount >= MaxShots) return nullptr;
    Projectile& shot = shots[static_cast<std::size_t>(shotCount++)];
    shot = Projectile{};
    return &shot;
}

void Enemy::removeShot(int i) {
    if (i < 0 || i >= shotCount) return;
    auto first = shots.begin() + i;
    std::move(first + 1, shots.begin() + shotCount, first);
    --shotCount;
    shots[static_cast<std::size_t>(shotCount)] = Projectile{};
}

}  // namespace blixes
