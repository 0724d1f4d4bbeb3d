/*
 * Prints a Rect readably when an expectation fails, and matches one field by field to within 0.01.
 */
#pragma once

#include "platform/base/Math.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace QuillfenGames {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("{}x{} at ({}, {})", rect.width, rect.height, rect.x, rect.y);
}

namespace Testing {

/// The same rectangle, but for rounding.
inline testing::Matcher<const Rect&> IsNear(const Rect& rect) {
    const auto near = [](float value) { return testing::FloatNear(value, 0.01f); };
    // FieldsAre goes by position, so this order has to be that of Rect's fields.
    return testing::FieldsAre(near(rect.x), near(rect.y), near(rect.width), near(rect.height));
}

} // namespace Testing
} // namespace QuillfenGames
