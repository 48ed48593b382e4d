#pragma once

#include <utility>
#include <variant>

#include "data/DataError.h"

namespace blixes {

// What every data reader gives back: the value read, or the reason the file was refused.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::in_place_index<0>, std::move(value)) {}
    Result(DataError error) : value_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return value_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(value_); }
    const T& value() const& { return std::get<0>(value_); }
    T&& value() && { return std::get<0>(std::move(value_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const DataError& error() const { return std::get<1>(value_); }

private:
    std::variant<T, DataError> value_;
};

}  // namespace blixes
