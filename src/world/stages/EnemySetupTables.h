#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

namespace blixes {

// The Enemies of a Stage that a set-up rule reaches: listed slots, every slot, or every Enemy of one kind.
struct EnemySelector {
    std::uint32_t slotMask = 0;  // bit s: slot s
    bool everySlot = false;
    int kind = -1;  // 0 or more: every Enemy of that kind, whatever its slot

    bool matches(int slot, int enemyKind) const {
        if (everySlot) return true;
        if (kind >= 0) return enemyKind == kind;
        return slot >= 0 && slot < 32 && (slotMask >> slot & 1u) != 0;
    }
};

constexpr EnemySelector slots(std::initializer_list<int> list) {
    EnemySelector selector;
    for (int s : list)
        selector.slotMask |= std::uint32_t{1} << s;
    return selector;
}
inline constexpr EnemySelector EverySlot{0, true, -1};
constexpr EnemySelector everyOfKind(int kind) {
    return EnemySelector{0, false, kind};
}

// What a rule gives the Enemies it reaches, over the values of the common set-up; an empty value leaves the field
// as it is.
struct EnemySetupRule {
    EnemySelector who{};
    std::optional<int> mode{};
    std::optional<bool> facingRight{};
    std::optional<int> animation{};
    std::optional<bool> hittable{};
};

// The rules of a Stage's Enemies, to be applied in order (a later rule wins). Empty for a Stage without any.
std::span<const EnemySetupRule> enemySetupRules(int stageNumber);

}  // namespace blixes
