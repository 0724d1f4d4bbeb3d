/*
 * Places colliders by hand, runs a frame and compares the contact notes with an exact list. Feeler
 * components write into one shared list, so the order of reports across objects is checked as well
 * as their content. Step takes that list away after its frame, which means that each expectation
 * sees just what happened since the previous Step. Objects come from text descriptions, so Feeler
 * has to be registered before the first Spawn.
 */
#include "platform/physics/Colliders.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes "A+B" when a contact of its object A with B begins, and "A=B" while it continues.
class Feeler final : public Component {
public:
    static inline std::vector<std::string> Notes;
    std::function<void(Collider&)> OnBegin;

private:
    void OnContactBegin(Collider& other) override {
        Notes.push_back(Object().Name() + "+" + other.Object().Name());
        // The note is written before the handler runs, so a handler that destroys or disables
        // objects cannot lose it.
        if (OnBegin)
            OnBegin(other);
    }
    void OnContactStay(Collider& other) override { Notes.push_back(Object().Name() + "=" + other.Object().Name()); }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        TypeRegistry::Add<Feeler>();
        frameTime = 1.0 / 120;
        RunFrames();
    }

    SceneObject& SpawnPlayer() { return Spawn("{name: P, components: [RigidBody, CircleCollider, Feeler]}"); }

    /// What the next physics step reports.
    std::vector<std::string> Step() {
        RunFrames();
        return std::exchange(Feeler::Notes, {});
    }
};

TEST_F(PhysicsTest, AContactBeginsContinuesAndBeginsAgain) {
    SceneObject& player = SpawnPlayer();
    SceneObject& wall = Spawn("{name: W, at: [20, 0], components: [BoxCollider, Feeler]}");
    EXPECT_THAT(Step(), IsEmpty());
    // The circle's radius and half the box's width add up to 1. Centres 0.99 apart therefore
    // touch, and centres 1.01 apart, after the wall's move to 20.02, do not. Widening the box to 2
    // makes the sum 1.5 and brings the contact back.
    player.SetPosition({19.01, 0});
    EXPECT_THAT(Step(), ElementsAre("P+W", "W+P"));
    EXPECT_THAT(Step(), ElementsAre("P=W", "W=P"));
    wall.SetPosition({20.02, 0});
    EXPECT_THAT(Step(), IsEmpty());
    wall.Get<BoxCollider>().SetSize({2, 1});
    EXPECT_THAT(Step(), ElementsAre("P+W", "W+P"));
    wall.SetActive(false);
    EXPECT_THAT(Step(), IsEmpty());
    // The contact ended without a note while the wall was inactive, so it begins anew and does not
    // continue.
    wall.SetActive(true);
    EXPECT_THAT(Step(), ElementsAre("P+W", "W+P"));
}

TEST_F(PhysicsTest, CollidersFollowTheWholeHierarchy) {
    Spawn("{name: P, at: [0, 12.4], components: [RigidBody, CircleCollider, Feeler]}");
    SceneObject& level = Spawn(R"(
scale: 2
children:
  - name: Wedge
    at: [3, 0]
    components: [PolygonCollider: {_offset: [1, 0], _paths: [[[0, -1], [2, 0], [0, 1]]]}]
)");
    EXPECT_THAT(Step(), IsEmpty());
    // Unrotated, the wedge's tip lies at 2 * (3 + 1 + 2) = 12 on the x axis. The quarter turn of
    // the parent carries it to (0, 12), and the circle at height 12.4 reaches down to 11.9.
    level.SetRotation(90);
    EXPECT_THAT(Step(), ElementsAre("P+Wedge"));

    Named("P").SetPosition({0, 0});
    // Shrinks the wedge to a single point at the centre of P's circle, which still must not count
    // as a contact.
    level.SetLocalScale({0, 0});
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, ContactsNeedABodyOnOneSideAndNotTheSameOnBoth) {
    SceneObject& a = Spawn("{name: A, components: [BoxCollider, CircleCollider, Feeler]}");
    SceneObject& b = Spawn("{name: B, components: [Feeler], children: [{name: Arm, components: [BoxCollider]}]}");
    EXPECT_THAT(Step(), IsEmpty());
    b.Add<RigidBody>();
    // A's box and circle each form a pair with Arm's box, so the two notes come twice. Arm has no
    // body of its own and belongs to the one on B, whose Feeler hears of the contact.
    EXPECT_THAT(Step(), ElementsAre("A+Arm", "B+A", "A+Arm", "B+A"));
    a.Add<RigidBody>();
    // A second body joins the running contacts without restarting them, hence the notes with an
    // equals sign.
    EXPECT_THAT(Step(), ElementsAre("A=Arm", "B=A", "A=Arm", "B=A"));
    // Arm now belongs to A's body like the colliders it overlaps, and B has no collider left.
    Named("Arm").SetParent(&a);
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, ContactsComeInTheOrderOfTheScene) {
    SpawnPlayer().Get<CircleCollider>().SetRadius(10);
    int number = 0;
    // The places are out of order on purpose: the names count the spawning, so sorting by x would
    // put W2, at -8, first.
    for (int x : {3, -8, 7, 0, -2, 9})
        Spawn(fmt::format("{{name: W{}, at: [{}, 0], components: [BoxCollider]}}", ++number, x));
    EXPECT_THAT(Step(), ElementsAre("P+W1", "P+W2", "P+W3", "P+W4", "P+W5", "P+W6"));
}

TEST_F(PhysicsTest, ADeathAmongTwoObstaclesCountsOnce) {
    SceneObject& first = Spawn("{name: A, components: [BoxCollider, Feeler]}");
    Spawn("{name: B, components: [BoxCollider, Feeler]}");
    const Ref<SceneObject> player = &SpawnPlayer();
    // Both objects of the contact are destroyed in its first report. P's own note must still
    // follow, while B, which P overlaps too, must hear nothing.
    first.Get<Feeler>().OnBegin = [&](Collider& other) {
        other.Object().Destroy();
        first.Destroy();
    };
    // Six times the usual frame, to leave room for a repeated report before the notes are read.
    frameTime = 0.05;
    EXPECT_THAT(Step(), ElementsAre("A+P", "P+A"));
    EXPECT_FALSE(player);
}

TEST_F(PhysicsTest, AHandlerMaySwapCollidersAndSpawnNewOnes) {
    SceneObject& player = Spawn("{name: P, components: [RigidBody, BoxCollider, CircleCollider: {enabled: false}]}");
    SceneObject& pickup = Spawn("{name: Pickup, components: [CircleCollider, Feeler]}");
    Spawn("{name: Wall, components: [BoxCollider, Feeler]}");
    pickup.Get<Feeler>().OnBegin = [&](Collider& other) {
        // Here other is P's box. With it off and the circle not yet stepped, the wall gets no
        // contact in this step; in the next one the circle meets both the wall and the new object,
        // but not the inactive pickup.
        other.SetEnabled(false);
        player.Get<CircleCollider>().SetEnabled(true);
        pickup.SetActive(false);
        Spawn("{name: New, components: [BoxCollider, Feeler]}");
    };
    EXPECT_THAT(Step(), ElementsAre("Pickup+P"));
    EXPECT_THAT(Step(), ElementsAre("Wall+P", "New+P"));
}

TEST_F(PhysicsTest, MoveRequestsAreCarriedOutInTheNextStep) {
    auto& body = Spawn("{name: P, components: [RigidBody, CircleCollider: {_offset: [3, 0]}]}").Get<RigidBody>();
    Spawn("{name: W, at: [10, 3], components: [BoxCollider, Feeler]}");
    body.MovePosition({10, 0});
    // The turn takes the circle's offset from (3, 0) to (0, 3), so it lands on W at (10, 3) only
    // if both requests are carried out.
    body.MoveRotation(90);
    EXPECT_EQ(body.Position(), Vec2(0));
    EXPECT_THAT(Step(), ElementsAre("W+P"));

    // A position set directly holds from here on; a request that was repeated would bring the
    // contact back.
    body.Object().SetPosition({0, 0});
    EXPECT_THAT(Step(), IsEmpty());
}

} // namespace
} // namespace QuillfenGames::Testing
