/*
 * Checks the order in which components wake, start, update and end, and how objects and scenes are
 * destroyed and replaced. Witness components write each of their steps into one shared list, and
 * the tests compare that list after spawning, switching, destroying or running frames. TakeSteps()
 * empties the list, so each comparison covers only what has happened since the one before.
 * Destruction and scene loads are carried out by the next frame, which is why RunFrames() stands
 * between cause and check.
 */
#include "tests/support/EngineTest.h"

namespace QuillfenGames {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The list outlives each test, so the fixture clears it first.
std::vector<std::string> steps;

/// Notes its steps, and throws in the one named by `failIn`.
class Witness : public Component {
public:
    Event<> onPoked;

    void Describe(Fields& fields) override {
        fields("order", _order);
        fields("failIn", _failIn);
    }
    int ExecutionOrder() const override { return _order; }

private:
    void Wake() override { Note("wake"); }
    void OnEnabled() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisabled() override { Note("disable"); }
    void OnDestroyed() override { Note("destroy"); }

    void Note(const std::string& step) {
        // The step is noted before it may throw, so a failing step is on the list as well.
        steps.push_back(Object().Name() + " " + step);
        if (step == _failIn)
            throw std::runtime_error("failed in " + step);
    }

    int _order = 0;
    std::string _failIn;
};

class Lifecycles : public Testing::EngineTest {
protected:
    Lifecycles() {
        TypeRegistry::Add<Witness>();
        steps.clear();
    }
    static std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }
};

TEST_F(Lifecycles, StepsFollowExecutionOrderAndEveryWakeComesBeforeAnyStart) {
    SceneObject& root = Spawn(R"(
children:
  - {name: late, components: [Witness: {order: 5}]}
  - {name: early, components: [Witness: {order: -5}]}
  - {name: off, components: [Witness: {enabled: false}]}
  - {name: hidden, active: false, components: [Witness]}
)");
    // Waking follows the order -5, 0, 5 and not the order of the file. A disabled component wakes
    // but is not enabled, and one on an inactive object does not even wake.
    EXPECT_THAT(TakeSteps(), ElementsAre("early wake", "early enable", "off wake", "late wake", "late enable"));
    RunFrames();
    // Starting waits for the first frame, where all starts come before the first update.
    EXPECT_THAT(TakeSteps(), ElementsAre("early start", "late start", "early update", "late update"));

    root.Destroy();
    RunFrames();
    // The disabled component is destroyed without a second disabling, and the one that never woke
    // is not told anything.
    EXPECT_THAT(TakeSteps(),
                ElementsAre("early disable", "late disable", "early destroy", "off destroy", "late destroy"));
}

TEST_F(Lifecycles, ComponentsOfOneExecutionOrderKeepTheOrderOfTheTree) {
    SceneObject& root = Spawn(R"(
children:
  - {name: b, components: [Witness: {order: 1}]}
  - {name: a1, components: [Witness]}
  - {name: c, components: [Witness: {order: 2}]}
  - {name: a2, components: [Witness]}
  - {name: b2, components: [Witness: {order: 1}]}
)");
    // The orders are 0 for both a, 1 for both b and 2 for c; within each the tree decides. Each
    // component is enabled right after its own waking, before the next one wakes.
    EXPECT_THAT(TakeSteps(), ElementsAre("a1 wake", "a1 enable", "a2 wake", "a2 enable", "b wake", "b enable",
                                         "b2 wake", "b2 enable", "c wake", "c enable"));
    // Disabling runs in the same direction as enabling, not in reverse.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_THAT(TakeSteps(), ElementsAre("a1 disable", "a2 disable", "b disable", "b2 disable", "c disable",
                                         "a1 enable", "a2 enable", "b enable", "b2 enable", "c enable"));
}

TEST_F(Lifecycles, ReactivationEnablesAgainButWakesAndStartsOnce) {
    SceneObject& parent = Spawn("children: [{name: a, components: [Witness]}]");
    // The object is switched off before its first frame, so its start is put off until a frame
    // finds it active.
    parent.SetActive(false);
    RunFrames();
    parent.SetActive(true);
    RunFrames();
    // Switching off and on between two frames is still reported to the component, but does not
    // start it again.
    parent.SetActive(false);
    parent.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre("a wake", "a enable", "a disable", "a enable", "a start", "a update",
                                         "a disable", "a enable", "a update"));
}

TEST_F(Lifecycles, AFailingStepIsLoggedAndTheFrameGoesOn) {
    Spawn("children: [{name: a, components: [Witness: {failIn: update}]}, {name: b, components: [Witness]}]");
    RunFrames(2);
    // The component stays enabled after its failure, so the error comes once for each of the two
    // frames.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("failed in update", "failed in update"));
    EXPECT_EQ(std::ranges::count(steps, "b update"), 2);
}

TEST_F(Lifecycles, AnObjectMayBeDestroyedDuringItsOwnEvent) {
    const Ref<Witness> witness = &Spawn("components: [Witness]").Get<Witness>();
    int heard = 0;
    // Destroying only marks the object until the frame, so the second listener is still called and
    // finds its witness alive but doomed.
    witness->onPoked.Add(witness.Get(), [&] { witness->Object().Destroy(); });
    witness->onPoked.Add(witness.Get(), [&] { heard += witness->IsBeingDestroyed(); });
    witness->onPoked.Raise();
    EXPECT_EQ(heard, 1);

    RunFrames();
    EXPECT_FALSE(witness);
}

TEST_F(Lifecycles, AChildTakenFromADoomedParentSurvivesWhereItWas) {
    SceneObject& parent = Spawn("{at: [1, 0], turn: 90, scale: 2, children: [{name: trail, at: [1, 0]}]}");
    const Ref<SceneObject> trail = &parent.Child(0);
    parent.Destroy();
    // The child leaves after the parent is doomed but before the frame that removes it, the last
    // moment at which it can be saved.
    trail->SetParent(nullptr);
    RunFrames();

    ASSERT_TRUE(trail);
    EXPECT_NEAR(trail->Position().x, 1, 1e-5);
    // Scaled by 2, the child's (1, 0) becomes (2, 0), the turn of 90 degrees makes it (0, 2), and
    // the parent's place moves it to (1, 2). Without a parent, its local scale has to take over
    // the 2.
    EXPECT_NEAR(trail->Position().y, 2, 1e-5);
    EXPECT_EQ(trail->Rotation(), 90);
    EXPECT_EQ(trail->LocalScale(), Vec2(2));
}

TEST_F(Lifecycles, LoadingAloneReplacesScenesButNotLastingObjects) {
    AddData("scenes/A.yaml", "children: [{name: kept}, {name: lost}]");
    AddData("scenes/B.yaml", "name: b");
    AddData("scenes/Broken.yaml", "components: [Witness: {colour: 1}]");
    Scenes::Get().Begin("A");
    const Ref<SceneObject> kept = &Named("kept"), lost = &Named("lost");
    kept->KeepAcrossScenes();

    // The broken scene never replaces A, so A is still the only one and its unloading is refused
    // as well. Both faults are logged and the scene lives on.
    Scenes::Load("Broken");
    Scenes::Unload("A");
    RunFrames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("scenes/Broken.yaml:1: unknown field 'colour'", HasSubstr("only one")));
    EXPECT_TRUE(lost);

    Scenes::Load("B");
    RunFrames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_EQ(Scenes::Active().Name(), "B");
}

TEST_F(Lifecycles, ASecondLoadReadsNoFile) {
    AddData("templates/Piece.yaml", "components: [Witness]");
    AddData("scenes/A.yaml", "children: [{use: Piece}]");
    Scenes::Get().Begin("A");
    // With the files gone from the disk, the second load can succeed only from what the first has
    // kept in memory.
    std::filesystem::remove_all(extraData.Path());
    TakeSteps();

    Scenes::Load("A");
    RunFrames();
    // Only a destroyed old copy and a woken new one matter here, not their order or the other
    // steps.
    EXPECT_THAT(TakeSteps(), testing::IsSupersetOf({"Piece destroy", "Piece wake"}));
}

} // namespace
} // namespace QuillfenGames
