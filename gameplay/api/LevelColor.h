#pragma once

#include "platform/content/Asset.h"

namespace QuillfenGames::VeltrimPlok {

/// One of the colours that a level and its obstacles can have. Two are the same only if they are the same asset.
class LevelColor final : public DataAsset {
public:
    static constexpr std::string_view Folder = "colors";

    void Describe(Fields& fields) override {
        fields("_colorName", _colorName);
        fields("_color", _color);
        fields("_trailColor", _trailColor);
    }

    const std::string& ColorName() const { return _colorName; }
    QuillfenGames::Color Color() const { return _color; }
    QuillfenGames::Color TrailColor() const { return _trailColor; }

private:
    std::string _colorName;
    QuillfenGames::Color _color, _trailColor;
};

} // namespace QuillfenGames::VeltrimPlok
