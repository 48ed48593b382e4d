#pragma once

#include <chrono>
#include <cstdint>

namespace blixes {

// Milliseconds from some fixed start; the players' timer runs on it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t milliseconds() = 0;
};

class SteadyClock final : public Clock {
public:
    std::int64_t milliseconds() override {
        using namespace std::chrono;
        return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace blixes
