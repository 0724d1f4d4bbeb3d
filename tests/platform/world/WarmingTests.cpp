/*
 * Checks that a scene can be read ahead in small steps, and that the later load uses what was
 * read. The fixture writes a scene of two kitchens whose templates name pictures, a recipe and a
 * further template, then drives the warming by hand with StepUntilDone() or lets a load overtake
 * it. Static counters of readings and wakes show whether anything was read twice or woken too
 * early.
 */
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Sprite.h"
#include "platform/world/Template.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames {
namespace {

/// Counts how often it is read, so that a second reading shows.
struct Recipe : DataAsset {
    static constexpr std::string_view Folder = "recipes";
    static inline int readings = 0;
    void Describe(Fields& fields) override {
        // Reading the asset from its data goes through here, so the count is the number of
        // readings.
        ++readings;
        fields("steps", Steps);
    }
    int Steps = 0;
};

struct Cook : Component {
    static inline int wakes = 0;
    void Describe(Fields& fields) override {
        fields("picture", Picture);
        fields("recipe", Dish);
        fields("helper", Helper);
    }
    void Wake() override { ++wakes; }

    Asset<Sprite> Picture;
    Asset<Recipe> Dish;
    Template<> Helper;
};

class Warming : public Testing::EngineTest {
protected:
    Warming() {
        TypeRegistry::Add<Cook>();
        // The counters are static and would otherwise carry over from the test before.
        Recipe::readings = 0;
        Cook::wakes = 0;
        Bitmap dot(4, 4);
        AddData("pictures/Crumb.png", dot.ToPng());
        AddData("pictures/Speck.png", dot.ToPng());
        AddData("recipes/Stew.yaml", "steps: 3");
        // One kitchen holds two Cooks, its own and that of the shelf. The Helper template is only
        // referred to and never placed.
        AddData("templates/Kitchen.yaml", R"(
params: {picture: Crumb}
components: [Cook: {picture: $picture, recipe: Stew, helper: Helper}]
children: [{name: Shelf, components: [Cook: {picture: Crumb}]}]
)");
        AddData("templates/Helper.yaml", "components: [Cook: {picture: Speck}]");
        AddData("scenes/Restaurant.yaml", "children: [{use: Kitchen}, {use: Kitchen, picture: Speck}]");
        AddData("scenes/Empty.yaml", "name: Empty");
        // A warmed scene needs another one to be active meanwhile, and this one names none of the
        // assets.
        Scenes::Get().Begin("Empty");
    }

    /// One step of warming a time.
    static int StepUntilDone(const SceneOperation& warming) {
        int steps = 0;
        // An empty time budget lets each call do a single step. The bound keeps a warming that
        // never ends from hanging the test.
        for (; !warming.IsDone() && steps < 1000; ++steps)
            Scenes::Get().RunWarming({});
        return steps;
    }

    // Only an asset that still has to be loaded is offered for warming, so finding none under the
    // name means that the picture is there.
    static bool IsLoaded(std::string_view picture) { return Assets::WarmableNamed(picture) == nullptr; }
};

TEST_F(Warming, LoadsWhatTheSceneNamesStepByStepWithoutWakingAndTheLoadTakesTheSame) {
    // Without this the checks after the warming would prove nothing, as the picture might have
    // been loaded before.
    ASSERT_FALSE(IsLoaded("Crumb"));

    const SceneOperation warming = Scenes::Warm("Restaurant");
    EXPECT_FALSE(warming.IsDone()) << "nothing happens before the next frame";
    EXPECT_GT(StepUntilDone(warming), 8) << "a file, an asset or a component a step";
    EXPECT_NO_THROW(warming.Result());
    EXPECT_TRUE(Scenes::IsWarm("Restaurant"));
    EXPECT_TRUE(IsLoaded("Crumb"));
    EXPECT_TRUE(IsLoaded("Speck")) << "also what a template that it names holds";
    EXPECT_EQ(Recipe::readings, 1);
    EXPECT_EQ(Cook::wakes, 0);
    // Warming makes no scene that others could find.
    EXPECT_EQ(Scenes::Find("Restaurant"), nullptr);

    // The address is kept to show that the loaded objects hold this very sprite and not an equal
    // one.
    const Sprite* dot = Assets::Load<Sprite>("Crumb").operator->();
    Scenes::Load("Restaurant");
    RunFrames();
    const Cook& cook = Named("Kitchen").Get<Cook>();
    EXPECT_EQ(cook.Picture.operator->(), dot);
    EXPECT_EQ(Named("Kitchen/Shelf").Get<Cook>().Picture.operator->(), dot);
    EXPECT_EQ(Recipe::readings, 1) << "the load read nothing again";
    // Two kitchens with two Cooks each make four. The copies built for warming and the unplaced
    // helper add none.
    EXPECT_EQ(Cook::wakes, 4) << "only the loaded copies woke";
}

TEST_F(Warming, NothingIsWarmedTwice) {
    const SceneOperation first = Scenes::Warm("Restaurant");
    Scenes::Get().RunWarming({});
    // The warming has taken one step and is not finished, so this request has to join it; stepping
    // the second handle finishes the first too.
    const SceneOperation again = Scenes::Warm("Restaurant");
    StepUntilDone(again);
    EXPECT_TRUE(first.IsDone()) << "asking again while it warms gives the same warming";
    EXPECT_EQ(Recipe::readings, 1);

    EXPECT_TRUE(Scenes::Warm("Restaurant").IsDone()) << "a warm scene is done at once";
    EXPECT_TRUE(Scenes::Warm("Empty").IsDone()) << "a loaded scene is warm";
    EXPECT_FALSE(Scenes::Get().IsWarming());
}

TEST_F(Warming, ASceneLoadedBeforeItsWarmingEndsStillGetsEverything) {
    const SceneOperation warming = Scenes::Warm("Restaurant");
    // A single step leaves most of the work undone, and the load has to do the rest and end the
    // warming with it.
    Scenes::Get().RunWarming({});
    Scenes::Load("Restaurant");
    RunFrames();
    EXPECT_TRUE(warming.IsDone());
    EXPECT_FALSE(Scenes::Get().IsWarming());
    const Cook& cook = Named("Kitchen").Get<Cook>();
    EXPECT_TRUE(cook.Picture);
    EXPECT_EQ(cook.Dish->Steps, 3);
    EXPECT_EQ(Recipe::readings, 1);
}

TEST_F(Warming, AFaultIsLeftForTheLoadToReport) {
    // There is no recipe called Soup, so the scene fails after its first kitchen could be read.
    AddData("scenes/Broken.yaml", "children: [{use: Kitchen}, {components: [Cook: {recipe: Soup}]}]");
    const SceneOperation warming = Scenes::Warm("Broken");
    StepUntilDone(warming);
    // The fault is kept in the operation and thrown only when someone asks for the result.
    EXPECT_THROW(warming.Result(), DataError);
    EXPECT_TRUE(log.TakeErrors().empty()) << "a warming reports nothing itself";
    EXPECT_FALSE(Scenes::IsWarm("Broken"));

    Scenes::Load("Broken");
    RunFrames();
    // The failed warming must not hide the fault: the load meets it again and logs it once.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Soup")));
    EXPECT_EQ(Scenes::Find("Broken"), nullptr);
}

} // namespace
} // namespace QuillfenGames
