/*
 * Tests the small helpers of the core one by one: easing curves, geometry, transforms, text and
 * vector parsing, CSV files, the dictionary field, singletons and object pools. Pure functions use
 * plain tests; whatever needs scene objects, the log or the player's folder runs in the engine
 * fixture. Expected numbers are worked out by hand and compared with a tolerance where floats are
 * rounded.
 */
#include "core/api/Easings.h"
#include "core/api/ObjectPool.h"
#include "core/utilities/MathUtilities.h"
#include "core/utilities/ObjectExtensions.h"
#include "core/utilities/ReadWriteCsv.h"
#include "core/utilities/SerializableDictionary.h"
#include "core/utilities/SingletonBehaviour.h"
#include "core/utilities/StringExtensions.h"
#include "core/utilities/TransformUtilities.h"
#include "core/utilities/VectorExtensions.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames::Core {
namespace {

using testing::ElementsAre;
using Utilities = Testing::EngineTest;

TEST(Easings, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Covers the curves by number, 0 to 30. A new one must be added to this range to be tested.
    for (int number = 0; number <= 30; ++number) {
        const auto curve = static_cast<Easings::Functions>(number);
        SCOPED_TRACE(EnumName(curve));
        EXPECT_NEAR(Easings::Interpolate(0, curve), 0, 1e-5);
        EXPECT_NEAR(Easings::Interpolate(1, curve), 1, 1e-5);
        // Steps of a thousandth may differ by at most 0.05, which leaves room for steep curves but
        // catches branches that do not meet.
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Easings::Interpolate(i / 1000.f, curve), Easings::Interpolate((i + 1) / 1000.f, curve), 0.05);
    }
}

TEST(Easings, CurvesPassThroughKnownPoints) {
    using enum Easings::Functions;
    // For example, the quartic ease-out at 0.5 is 1 - 0.5^4 = 0.9375. A number without a curve,
    // such as 99, returns its input.
    const std::tuple<Easings::Functions, float, float> points[] = {
        {QuarticEaseOut, 0.5f, 0.9375f},     {QuinticEaseInOut, 0.75f, 0.984375f}, {CircularEaseIn, 0.6f, 0.2f},
        {BackEaseIn, 0.25f, -0.161f},        {ElasticEaseOut, 0.1f, 1.227f},       {BounceEaseOut, 0.2f, 0.3025f},
        {Easings::Functions{99}, 0.3f, 0.3f}};
    for (const auto& [curve, p, value] : points)
        EXPECT_NEAR(Easings::Interpolate(p, curve), value, 1e-3) << EnumName(curve);
}

TEST(Geometry, RemapsWithoutClampingAndIntersectsEndlessLines) {
    // -5 lies half a range below 0, so the result is half a range below 100.
    EXPECT_EQ(MathUtilities::Remap(-5, 0, 10, 100, 200), 50);
    // The lines meet at (1, 1), beyond the second point of the first. Parallel lines have no such
    // point and give minus infinity in both coordinates.
    EXPECT_EQ(Vector2Utilities::GetIntersectionPoint({0, 0}, {0.5f, 0.5f}, {0, 2}, {2, 0}), Vec2(1, 1));
    EXPECT_EQ(Vector2Utilities::GetIntersectionPoint({0, 0}, {1, 0}, {0, 1}, {1, 1}), Vec2(-INFINITY));
}

TEST_F(Utilities, AnObjectTurnsAboutAPointInTheWorld) {
    // The child's (-1, 0) is doubled and turned by the parent, so it stands at (2, 0) in the
    // world.
    SceneObject& object = Spawn("{turn: 180, scale: 2, children: [{at: [-1, 0]}]}").Child(0);
    // The offset from the pivot, (1, 0), turns to (0, 1), which gives (1, 1); the rotation grows
    // from 180 to 270.
    TransformUtilities::RotateObjectAroundPoint(object, {1, 0}, 90);
    EXPECT_LT(glm::distance(object.Position(), Vec2(1, 1)), 1e-5);
    EXPECT_EQ(object.Rotation(), 270);
    // Turning (1, 0) by 270 gives (0, -1), and adding (1, 1) gives (1, 0). Had the parent's scale
    // of 2 been applied, the result would be (1, -1).
    EXPECT_LT(glm::distance(TransformExtensions::TransformPointUnscaled(object, {1, 0}), Vec2(1, 0)), 1e-5);
    EXPECT_LT(glm::distance(TransformExtensions::InverseTransformPointUnscaled(object, {1, 0}), Vec2(1, 0)), 1e-5);
}

TEST(Extensions, ReadAndChangeVectorsAndTexts) {
    EXPECT_EQ(Vector3Extensions::With(Vector3Extensions::FromString("(1, -2.5,3)"), {.z = 0}), Vec3(1, -2.5f, 0));
    EXPECT_EQ(QuaternionExtensions::FromString("1,2,3,4").w, 4);
    EXPECT_THROW(Vector3Extensions::FromString("(1, 2"), std::invalid_argument);
    EXPECT_EQ(Vector3Extensions::GetMeanVector(std::array{Vec3(1), Vec3(3, 5, 7)}), Vec3(2, 3, 4));
    // The length counts UTF-16 units: the two letters take one each and the emoji two. At 3 the
    // emoji would be split, so it is left out whole; at 4 it fits.
    EXPECT_EQ(StringExtensions::Truncate("äö🙂x", 3), "äö");
    EXPECT_EQ(StringExtensions::Truncate("äö🙂x", 4), "äö🙂");
    EXPECT_EQ(StringExtensions::ReplaceFirstOccurence("a-b-c", "-", "++"), "a++b-c");
}

TEST_F(Utilities, CsvLosesItsBlankRowsAndColumnsAndAFailedWriteIsReported) {
    using namespace CSV::ReadWriteCsv;
    const auto path = playerFolder.Path() / "table.csv";
    ASSERT_TRUE(WriteFromStringList(path, {{"a", " ", "b"}, {"", ""}, {"c"}}));
    // Every cell is followed by a semicolon, the last one too, and blanks are written as they are.
    // They are dropped only on reading.
    EXPECT_EQ(playerFolder.Read("table.csv"), "a; ;b;\n;;\nc;\n");
    EXPECT_EQ(ReadAndConvertToStringList(path), (Table{{"a", "b"}, {"c"}}));

    // The path leads through table.csv, which is a file and not a folder, so it cannot be opened.
    EXPECT_FALSE(WriteFromStringList(path / "impossible.csv", {}));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::StartsWith("Could not write CSV file. Error: ")));
}

TEST(SerializableDictionary, IsReadFromAListOfPairs) {
    SerializableDictionary<int, std::string> dictionary;
    ReadField(Node::Parse("pairs: [{Key: 3, Value: Three}, {Key: 1, Value: One}]", "test"), dictionary, nullptr);
    // The entries come out sorted by key, not in the order of the list.
    EXPECT_THAT(dictionary, ElementsAre(testing::Pair(1, "One"), testing::Pair(3, "Three")));
}

class Lonely : public PersistentSingletonBehaviour<Lonely> {};

TEST_F(Utilities, ASingletonIsMadeOnDemandAndASecondRemovesItself) {
    const Ref<Lonely> first = &Lonely::Instance();
    const Ref<Lonely> second = &SceneObject::Create("second").Add<Lonely>();
    RunFrames();
    EXPECT_EQ(first, &Lonely::Instance());
    EXPECT_TRUE(ObjectExtensions::IsDestroyed(second));
    // A destroyed object and no object are different answers: OrNull turns the dead reference into
    // a plain null, which does not count as destroyed.
    EXPECT_FALSE(ObjectExtensions::IsDestroyed(ObjectExtensions::OrNull(second)));
}

// The active flag is what the pool test reads to tell a rented ball from one lying in the pool.
struct Ball : Component, VeltrimPlok::IPoolable {
    void Activate() override { Object().SetActive(true); }
    void ResetObject() override { Object().SetActive(false); }
};

class BallPool : public VeltrimPlok::ObjectPool<Ball> {
    Ball& NewObject() override { return _template.Instantiate(); }
};

TEST_F(Utilities, APoolReusesWhatItHasRoomFor) {
    TypeRegistry::Add<Ball, BallPool>();
    auto& pool = Spawn(R"(
components: [BallPool: {MaxSize: 1, Parent: Field, _template: {components: [Ball]}}]
children: [{name: Field}]
)")
                     .Get<BallPool>();
    // Both are rented before either is returned, so the pool has to make two. It has room for one:
    // the first return is kept and switched off, the second is refused and its ball destroyed.
    const Ref<Ball> kept = &pool.Rent(), surplus = &pool.Rent();
    EXPECT_TRUE(pool.Return(kept));
    EXPECT_FALSE(pool.Return(surplus));
    RunFrames();
    EXPECT_FALSE(surplus);
    EXPECT_FALSE(kept->Object().IsActive());
    EXPECT_EQ(pool.ToString(), "BallPool [Free: 1 / MaxPeak: 1]");

    // The next rent must hand out the kept ball again, switched on and under the configured
    // parent.
    EXPECT_EQ(kept, &pool.Rent());
    EXPECT_TRUE(kept->Object().IsActive());
    EXPECT_EQ(kept->Object().Parent(), &Named("Field"));
}

} // namespace
} // namespace QuillfenGames::Core
