/*
 * Compares the Base64 functions with known pairs in both directions and checks the form of new
 * GUIDs.
 */
#include "platform/storage/Cryptography.h"

#include <gmock/gmock.h>

namespace QuillfenGames::Cryptography {
namespace {

TEST(Cryptography, Base64FollowsTheStandard) {
    // The last case gives its length because it ends in a zero byte, at which a plain literal
    // would stop.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {std::string("\xFF\xFE\0", 3), "//4A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        // A line break after the text is accepted when decoding.
        EXPECT_EQ(FromBase64(text + "\n"), bytes);
    }
    // Refused are missing or excess padding, data after the padding, and characters outside the
    // standard alphabet, including the dash of the URL variant.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9*", "Zm9v----"})
        EXPECT_THROW(FromBase64(text), std::invalid_argument) << text;
}

TEST(Cryptography, GuidsAreRandomAndWellFormed) {
    // The fixed 4 is the version of a random GUID, and the digit from 8 to b marks its variant.
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

} // namespace
} // namespace QuillfenGames::Cryptography
