/*
 * Turns text into vectors and quaternions through one shared number parser, and averages lists of
 * vectors.
 */
#include "core/utilities/VectorExtensions.h"

#include "core/utilities/StringExtensions.h"

#include <fmt/core.h>

#include <charconv>
#include <numeric>

namespace QuillfenGames::Core {
namespace {

std::vector<float> ParseFloats(std::string_view text, size_t count) {
    // Parentheses are removed only as a pair; a single one stays and makes its number fail to
    // parse.
    if (text.starts_with('(') && text.ends_with(')'))
        text = text.substr(1, text.size() - 2);
    const std::vector<std::string> pieces = StringExtensions::Split(text, ',');

    std::vector<float> values(count);
    for (size_t i = 0; i < count; ++i) {
        // from_chars skips no leading blanks, hence the trim. A missing piece becomes empty text,
        // which fails as well, so "1, 2" throws when three numbers are wanted.
        const std::string_view piece = i < pieces.size() ? StringExtensions::Trim(pieces[i]) : "";
        const auto [end, error] = std::from_chars(piece.begin(), piece.end(), values[i]);
        if (error != std::errc() || end != piece.end())
            throw std::invalid_argument(fmt::format("'{}' does not hold {} numbers.", text, count));
    }
    return values;
}

} // namespace

Vec3 Vector3Extensions::FromString(std::string_view text) {
    const std::vector<float> values = ParseFloats(text, 3);
    return {values[0], values[1], values[2]};
}

Vec3 Vector3Extensions::GetMeanVector(std::span<const Vec3> list) {
    return list.empty() ? Vec3(0)
                        : std::accumulate(list.begin(), list.end(), Vec3(0)) / static_cast<float>(list.size());
}

glm::quat QuaternionExtensions::FromString(std::string_view text) {
    const std::vector<float> values = ParseFloats(text, 4);
    // The constructor takes w first while the text has it last: "(0, 0, 0, 1)" becomes the
    // identity.
    return {values[3], values[0], values[1], values[2]};
}

} // namespace QuillfenGames::Core
