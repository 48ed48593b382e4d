#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>

namespace blixes {

// A record that keeps only its latest entries, so that a run of any length stays in the same memory: once it holds
// its capacity, each new entry pushes out the oldest, and dropped() counts those pushed out.
template <typename T>
class BoundedLog {
public:
    // Enough for the whole of a Stage's play from start-up to its end, some 2,500 ticks: the music's step alone
    // records six sound calls a tick.
    static constexpr std::size_t DefaultCapacity = 50000;

    explicit BoundedLog(std::size_t capacity = DefaultCapacity) : capacity_(capacity > 0 ? capacity : 1) {}

    void push_back(T entry) {
        if (entries_.size() == capacity_) {
            entries_.pop_front();
            ++dropped_;
        }
        entries_.push_back(std::move(entry));
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::size_t capacity() const { return capacity_; }
    // How many of the earliest entries were pushed out.
    std::int64_t dropped() const { return dropped_; }

    const T& operator[](std::size_t i) const { return entries_[i]; }
    const T& front() const { return entries_.front(); }
    const T& back() const { return entries_.back(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::size_t capacity_;
    std::deque<T> entries_;
    std::int64_t dropped_ = 0;
};

}  // namespace blixes
