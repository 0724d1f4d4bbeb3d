/*
 * Declares the components that put a level's name, number and bonus total on labels, or hide
 * objects when there is no bonus to collect.
 */
#pragma once

#include "platform/canvas/Label.h"

namespace QuillfenGames::VeltrimPlok {

class LevelNameText final : public Component {
public:
    void Describe(Fields& fields) override { fields("_levelNameTextField", _levelNameTextField); }

private:
    // Handed to the scheduler with a delay of zero instead of reading the level directly in Start.
    void Start() override { Routines::After(0, {this, &LevelNameText::ShowName}); }

    void ShowName();

    Ref<Label> _levelNameTextField;
};

class LevelNumberText final : public Component {
public:
    void Describe(Fields& fields) override { fields("_levelNumberTextField", _levelNumberTextField); }

private:
    void Start() override { Routines::After(0, {this, &LevelNumberText::ShowNumber}); }

    void ShowNumber();

    Ref<Label> _levelNumberTextField;
};

/// Shows how many bonus points the level has, or hides that and what goes with it if there are none.
class UpdateTotalBonusView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_textField", _textField);
        fields("otherElementsToHide", otherElementsToHide);
    }

private:
    void Start() override;

    Ref<Label> _textField;
    // Deactivated together with the label's object when the total is 0, and left as they are
    // otherwise.
    std::vector<Ref<SceneObject>> otherElementsToHide;
};

// Hides its own object when the active level has no bonus points. The decision is made in Wake and
// not repeated at a later change of level.
class HideWhenThereAreNoBonusPoints final : public Component {
    void Wake() override;
};

} // namespace QuillfenGames::VeltrimPlok
