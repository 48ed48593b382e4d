#pragma once

#include <array>
#include <string>

namespace blixes {

struct PasswordEntry {
    std::string name;  // at most 11 characters
    int stage = 0;
};

// The build's edition: which Stage the first entry starts.
struct Edition {
    bool stage33 = false;
    bool stage34 = false;
};

// The thirteen entries in play order.
using PasswordTable = std::array<PasswordEntry, 13>;

PasswordTable makePasswordTable(const Edition& edition);
// The index of the entry with exactly this name, or -1; an edition build accepts none.
int lookUpPassword(const PasswordTable& table, const Edition& edition, const std::string& typed);

}  // namespace blixes
