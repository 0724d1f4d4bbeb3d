/*
 * Checks how YAML descriptions become objects: parameters and changes of templates, links between
 * components, events, assets and error messages. Spawn() builds a scene object from a text,
 * reading the fields that Describe() names, and the tests then inspect the components. Types have
 * to be registered and data files added before a text that mentions them is spawned.
 */
#include "platform/world/Template.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames {
namespace {

enum class Mood { Calm, Wild };

struct Flavor : DataAsset {
    static constexpr std::string_view Folder = "flavors";
    void Describe(Fields& fields) override { fields("strength", Strength); }
    int Strength = 0;
};

struct Sample : Component {
    void Describe(Fields& fields) override {
        fields("number", Number);
        fields("size", Size);
        fields("color", Tint);
        fields("mood", Feeling);
        fields("partner", Partner);
        fields("flavor", Taste);
        fields("spawns", Spawns);
        fields("onSignal", onSignal);
        // This makes the method callable from data as "Sample.Add".
        fields.Operation("Add", this, &Sample::Add);
    }
    void Add(int amount) { Number += amount; }

    int Number = 0;
    Vec2 Size{0};
    Color Tint;
    Mood Feeling = Mood::Calm;
    Ref<Sample> Partner;
    Asset<Flavor> Taste;
    // Naming a template here already reads it, so a mistake inside it shows when the Sample is
    // read, without a copy being made.
    Template<Sample> Spawns;
    Event<int> onSignal;
};

class Blueprints : public Testing::EngineTest {
protected:
    Blueprints() {
        TypeRegistry::Add<Sample>();
        // Parameters have defaults and may be computed from others: a size.x of 1 gives a width of
        // 1 * (1 + 2) - 0.5 = 2.5. The extras are empty by default and then add no child; a list
        // given for them is put in at that place.
        AddData("templates/Pair.yaml", R"(
params: {size: [1, 1], width: = $size.x * (1 + 2) - 0.5, extras: ~}
components: [Sample: {number: 1, size: [$width, $size.y], partner: Half}]
children:
  - {name: Half, components: [Sample: {number: 2}]}
  - $extras
)");
    }
};

TEST_F(Blueprints, TemplatesTakeParametersAndChanges) {
    SceneObject& root = Spawn(R"(
children:
  - {use: Pair}
  - use: Pair
    name: Changed
    size: [2, 7]
    extras: [{name: Extra}]
    components: [Sample: {mood: Wild, color: [Ember, 0.5]}]
    change:
      Half: {components: [Sample: {number: 9}]}
)");
    const Sample& plain = root.Child(0).Get<Sample>();
    const Sample& changed = Named("Changed").Get<Sample>();
    EXPECT_EQ(plain.Size, Vec2(2.5f, 1));
    EXPECT_EQ(plain.Partner->Number, 2);
    // The width follows the size passed in: 2 * 3 - 0.5 = 5.5.
    EXPECT_EQ(changed.Size, Vec2(5.5f, 7));
    // The components given with a use are merged into those of the template, so a field that they
    // don't mention keeps its value.
    EXPECT_EQ(changed.Number, 1);
    EXPECT_EQ(changed.Feeling, Mood::Wild);
    // A colour may be a name with an opacity of its own.
    EXPECT_EQ(changed.Tint, (Color{217 / 255.f, 72 / 255.f, 47 / 255.f, 0.5f}));
    EXPECT_EQ(changed.Partner->Number, 9) << "each copy refers to its own half";
    EXPECT_EQ(changed.Object().Child(1).Name(), "Extra");
}

TEST_F(Blueprints, EventsCallOperationsWithTheirOwnOrAFixedArgument) {
    SceneObject& root = Spawn(R"(
components:
  - Sample:
      onSignal:
        - {call: Sample.Add}
        - {on: Other, call: Sample.Add, with: 100}
        - {on: Other, call: SetActive, with: false}
children: [{name: Other, components: [Sample]}]
)");
    // The first listener receives the 3 that was raised. The second always gets its fixed 100, and
    // the third reaches an operation of the object itself rather than of a component.
    root.Get<Sample>().onSignal.Raise(3);
    EXPECT_EQ(root.Get<Sample>().Number, 3);
    EXPECT_EQ(root.Child(0).Get<Sample>().Number, 100);
    EXPECT_FALSE(root.Child(0).IsActive());
}

TEST_F(Blueprints, AssetsAreSharedAndTemplatesPlacedInTheWorld) {
    AddData("flavors/sweet/Mint.yaml", "strength: 4");
    const Sample& named = Spawn("components: [Sample: {flavor: Mint, spawns: Pair}]").Get<Sample>();
    const Sample& inPlace = Spawn("{at: [5, 5], components: [Sample: {flavor: {strength: 8}}]}").Get<Sample>();
    // The asset is found by its bare name although its file lies in a subfolder, and both ways of
    // asking give the same one.
    EXPECT_EQ(named.Taste, Assets::Load<Flavor>("Mint"));
    EXPECT_EQ(named.Taste->Strength, 4);
    // Written out in place, the asset has its own values and needs no file.
    EXPECT_EQ(inPlace.Taste->Strength, 8);

    // The place is given in the world: (6, 7) under a parent at (5, 5) is (1, 2) locally.
    EXPECT_EQ(named.Spawns.Instantiate({6, 7}, 0, &inPlace.Object()).Object().LocalPosition(), Vec2(1, 2));
}

TEST_F(Blueprints, MistakesNameTheirFileAndLine) {
    // The template contains itself, so unfolding it would never end without a limit on the depth.
    AddData("templates/Loop.yaml", "children: [{use: Loop}]");
    AddData("templates/Bad.yaml", "name: Bad\n\ncomponents: [Sample: {number: $missing}]");
    const std::pair<std::string, std::string> cases[] = {
        {"components: [Nothing]", "test.yaml:2: unknown component 'Nothing'"},
        {"components: [Sample: {numbr: 1}]", "test.yaml:2: unknown field 'numbr'"},
        {"components: [Sample: {number: 1.5}]", "test.yaml:2: expected a whole number, found '1.5'"},
        {"components: [Sample: {mood: Sad}]", "test.yaml:2: 'Sad' is not one of Calm, Wild"},
        {"components: [Sample: {partner: Nobody}]", "test.yaml:2: there is no Sample called 'Nobody'"},
        {"components: [Sample: {flavor: Salt}]", "test.yaml:2: flavors/Salt.yaml: no such data file"},
        {"components: [Sample: {onSignal: [call: Sample.Sub]}]", "test.yaml:2: 'Sample.Sub' is no operation"},
        {"components: [Sample: {spawns: Bad}]", "templates/Bad.yaml:3: unknown parameter 'missing'"},
        {"children: [{use: Pair, colour: Sun}]", "test.yaml:2: unknown key or parameter 'colour'"},
        {"use: Nowhere", "test.yaml:2: templates/Nowhere.yaml: no such data file"},
        {"use: Loop", "templates/Loop.yaml:1: nested too deeply"},
        {"at: [1, 2}", "test.yaml:2: "},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([&] { Spawn("name: Faulty\n" + yaml); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith(message)));
        // A spawn that fails halfway must not leave a part of its objects in the scene.
        EXPECT_TRUE(Scenes::Active().Roots().empty()) << yaml;
    }
}

} // namespace
} // namespace QuillfenGames
