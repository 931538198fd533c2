// ids.h: generational handles. A handle to a destroyed object resolves to nothing, never dangles.
#pragma once

#include <cstdint>
#include <functional>

namespace sq {

struct ObjectId {
    std::uint32_t index = 0;      // 0 is the null handle: slots start at 1
    std::uint32_t generation = 0;
    [[nodiscard]] bool null() const { return index == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
    // clang-tidy 14 reads the defaulted <=> as comparing with a literal 0.
    friend auto operator<=>(const ObjectId&, const ObjectId&) = default; // NOLINT(modernize-use-nullptr)
};

} // namespace sq
