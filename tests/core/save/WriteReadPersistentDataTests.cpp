/*
 * Checks how records become JSON text, files and encrypted bytes, and how they come back.
 * SavedPose is the sample record; the fixture holds one filled pose and a path in the player
 * folder, which the tests write through the save functions or fill with raw text. Failures are
 * checked twice, in the returned Result and in the captured log. Taking warnings empties the log,
 * so each check sees just what happened since the last one.
 */
#include "core/save/VectorConverters.h"
#include "core/save/WriteReadPersistentData.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames::Testing {

struct SavedPose {
    std::string Name = "unnamed";
    std::vector<Vec2> Path;

    // One list of members serves both writing and reading. A member missing here would come back
    // with its default value and fail the comparison in the round trip below.
    void Members(JsonFields& fields) {
        fields("Name", Name);
        fields("Path", Path);
    }
    bool operator==(const SavedPose&) const = default;
};

namespace {

using namespace VeltrimPlok;
using namespace WriteReadPersistentData;
using testing::ElementsAre;
using testing::StartsWith;

class SaveData : public EngineTest {
protected:
    // -1/3 has no finite decimal form and ë lies outside ASCII, so an equal record after loading
    // shows that floats and UTF-8 text survive exactly.
    const SavedPose _pose{"Zoë", {{0.1f, -1.0f / 3}, {1, 1}}};
    const Files::Path _path = playerFolder.Path() / "pose";
};

TEST_F(SaveData, VectorsAndRotationsHaveShortForms) {
    // The short form tolerates tiny differences: 0.000001 is still written as zero, while 0.0001
    // below is written out in full.
    EXPECT_EQ(GetDataAsJSON(Vec2(0.000001f, 0)), R"("Vector2.zero")");
    EXPECT_EQ(GetDataAsJSON(Vec3(1)), R"("Vector3.one")");
    EXPECT_EQ(GetDataAsJSON(Vec2(0.0001f, 2)), "{\n  \"x\": 0.0001,\n  \"y\": 2.0\n}");
    EXPECT_EQ(GetDataAsJSON(glm::quat(1, Vec3(0))), R"("Quaternion.identity")");
    // A w of -1 is the same rotation as the identity, yet it has no short form, so the sign is
    // kept.
    EXPECT_THAT(GetDataAsJSON(glm::quat(-1, Vec3(0))), testing::EndsWith("\"z\": 0.0,\n  \"w\": -1.0\n}"));

    EXPECT_EQ(GetDataFromJSON<Vec4>(R"("Vector4.one")"), Vec4(1));
    // Numbers may come as strings, member names are case-sensitive and unknown members are
    // ignored: "X" does not set x, which stays 0.
    EXPECT_EQ(GetDataFromJSON<Vec2>(R"({"y": "2.5", "X": 1, "z": 3})"), Vec2(0, 2.5));
    EXPECT_EQ(GetDataFromJSON<glm::quat>(R"("Quaternion.identity")"), glm::quat(1, Vec3(0)));
    // Members left out are 0, w included, so the result does not start from the identity.
    EXPECT_EQ(GetDataFromJSON<glm::quat>(R"({"x": 0.5})"), glm::quat(0, Vec3(0.5, 0, 0)));
    for (const char* text : {R"("vector2.zero")", R"("Vector3.zero")", "1"})
        EXPECT_THROW(GetDataFromJSON<Vec2>(text), JsonError) << text;
}

TEST_F(SaveData, SavedRecordLoadsEqualAndOutlivesAFailedSave) {
    EXPECT_THAT(TrySaveData(_pose, _path), testing::FieldsAre(true, "", false));

    // JSON has no NaN, so this save fails after a good one to the same path. The load below must
    // still find the first record.
    const Result failure = TrySaveData(SavedPose{.Path = {{NAN, 0}}}, _path);
    EXPECT_FALSE(failure.Success);
    EXPECT_THAT(failure.ErrorMessage, StartsWith("Failed to write persistent data (QuillfenGames::Testing::SavedPose) "
                                                 "to file (path: " +
                                                 _path.string() + "). Exception: "));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(failure.ErrorMessage));

    std::optional<SavedPose> loaded;
    EXPECT_TRUE(TryLoadData(loaded, _path).Success);
    EXPECT_EQ(loaded, _pose);
}

TEST_F(SaveData, LoadingTellsMissingEmptyAndBrokenFilesApart) {
    // Starts filled, so that the empty result below shows that a failed load clears the old
    // record.
    std::optional loaded = _pose;
    EXPECT_THAT(TryLoadData(loaded, _path),
                testing::FieldsAre(false, "File (path: " + _path.string() + ") doesn't exist.", false));
    EXPECT_FALSE(loaded);
    // An empty file and a JSON null both count as a successful load of no record, without a
    // warning.
    for (const char* nothing : {"", "null"}) {
        playerFolder.Write("pose", nothing);
        EXPECT_TRUE(TryLoadData(loaded, _path).Success);
        EXPECT_FALSE(loaded);
    }
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());

    // Nesting this deep must end in an ordinary error and not exhaust the stack, even inside a
    // member that the record does not have.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& broken : {std::string(R"({"Name": "half", "Path": [3]})"),
                                      std::string(R"({"Path": [{"x": 1e39}]})"), R"({"Extra": )" + deep + "}"}) {
        playerFolder.Write("pose", broken);
        const Result failure = TryLoadData(loaded, _path);
        EXPECT_FALSE(failure.Success || loaded) << broken.substr(0, 30);
        EXPECT_THAT(failure.ErrorMessage, StartsWith("Failed to deserialize persistent data ("));
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(failure.ErrorMessage));
    }
}

TEST_F(SaveData, TheOpensslCommandDecryptsWhatWasEncrypted) {
    const std::string cipher = SerializeAndEncrypt(_pose).value();
    playerFolder.Write("pose", cipher);
    // Pads to two digits, as a byte of 10 must become "0a" for openssl to read the key correctly.
    const auto hex = [](const char* key) { return fmt::format("{:02x}", fmt::join(BuildSettings::Text(key), "")); };
    const std::string command = fmt::format("openssl enc -d -aes-256-cbc -K {0} -iv {1} -in '{2}' -out '{2}.json'",
                                            hex("saveKey"), hex("saveIv"), _path.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(playerFolder.Read("pose.json"), GetDataAsJSON(_pose));
    EXPECT_EQ(DecryptAndDeserialize<SavedPose>(cipher), _pose);
}

TEST_F(SaveData, DamagedCipherGivesNoRecordAndOneWarning) {
    const std::string empty = EncryptionUtilities::EncryptStringToBytes("");
    EXPECT_EQ(empty.size(), 16);
    // In turn: no bytes, 15 bytes that are no whole block, two whole blocks of garbage, and a
    // valid cipher of an empty text, which holds no record.
    for (const std::string& cipher : {std::string(), empty.substr(1), std::string(32, 'x'), empty}) {
        EXPECT_FALSE(DecryptAndDeserialize<SavedPose>(cipher));
        EXPECT_THAT(log.TakeWarnings(),
                    ElementsAre(StartsWith("[EncryptedPersistentData] Failed to decrypt and deserialize data (")));
    }
}

} // namespace
} // namespace QuillfenGames::Testing
