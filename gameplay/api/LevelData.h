#pragma once

#include "gameplay/api/RotationDirection.h"
#include "platform/audio/AudioAsset.h"
#include "platform/graphics/Sprite.h"
#include "platform/world/Scene.h"
#include "runs/api/DevStats.h"

namespace QuillfenGames::VeltrimPlok {

/// What the game knows of a level without loading its scene.
class LevelData final : public DataAsset {
public:
    static constexpr std::string_view Folder = "levels";

    /// The number shown to the player.
    int LevelNumber = 0;
    std::string Name;
    SceneReference Scene;

    void Describe(Fields& fields) override {
        fields("LevelNumber", LevelNumber);
        fields("_id", _id);
        fields("Name", Name);
        fields("_landscapeRotation", _landscapeRotation);
        fields("_portraitRotation", _portraitRotation);
        fields("_music", _music);
        fields("Scene", Scene.Name); // a scene that is not there is for LevelOrder::LogStatus to report
        fields("_bonusPointsCount", _bonusPointsCount);
        fields("developerStats", developerStats);
        fields("Thumbnail", _thumbnail);
    }

    /// The key of the level in progress, highscores and ghosts.
    int ID() const { return _id; }
    RotationDirection LandscapeRotation() const { return _landscapeRotation; }
    RotationDirection PortraitRotation() const { return _portraitRotation; }
    /// Whichever of the two fits the screen as it is now.
    RotationDirection RotationOnScreen() const;
    Asset<QuillfenGames::Music> Music() const { return _music; }
    /// Read when first asked for, so that the game starts without decoding every level's picture.
    Asset<Sprite> Thumbnail() const { return _thumbnail.empty() ? nullptr : Assets::Load<Sprite>(_thumbnail); }
    int BonusPointCount() const { return _bonusPointsCount; }
    const DevStats& DeveloperStats() const { return developerStats; }

    /// Whether its scene is named like a level.
    bool IsValid() const;
    bool IsInBuild() const { return IsValid() && Scene.IsInBuild(); }
    bool IsValidAndInBuild() const { return IsInBuild(); }

private:
    int _id = -1;
    RotationDirection _landscapeRotation = RotationDirection::Clockwise;
    RotationDirection _portraitRotation = RotationDirection::DontRotate;
    Asset<QuillfenGames::Music> _music;
    int _bonusPointsCount = 0;
    DevStats developerStats;
    std::string _thumbnail;
};

} // namespace QuillfenGames::VeltrimPlok
