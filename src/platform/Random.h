#pragma once

#include <cstdint>

namespace blixes {

// The game's random numbers: the classic linear congruential generator with values 0..32767.
class GameRandom {
public:
    static constexpr int Max = 32767;

    void seed(std::uint32_t value) { state_ = value; }
    std::uint32_t state() const { return state_; }
    int next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7fff);
    }

private:
    std::uint32_t state_ = 1;
};

}  // namespace blixes
