/*
 * Plays the menus through simulated input and reads back what they show. Presses and clicks go
 * through VirtualPlayer, and Settle then runs the game until the result can be looked at. Objects
 * are looked up by path at each call, so a test keeps no references across scene changes.
 */
#pragma once

#include "core/api/SceneLoader.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/Dropdown.h"
#include "platform/canvas/events/Selection.h"
#include "tests/support/GameTest.h"
#include "tests/support/VirtualPlayer.h"

namespace QuillfenGames::Testing {

/// The whole game, with the hands of a player in its menus. Each move returns when the screen has settled.
template <class Base = GameTest<>>
class MenuTest : public Base {
protected:
    template <class T>
    static T& The(std::string_view path) {
        return Base::Named(path).template Get<T>();
    }
    static const std::string& TextOf(std::string_view path) { return The<Label>(path).Text(); }
    static std::string SelectedName() { return Selection::Current() ? Selection::Current()->Name() : ""; }

    // The first two frames let the input take effect, so that a scene load it starts is under way
    // before the wait asks for it. The half second after the load is 30 frames at the default
    // frame time.
    void Settle() {
        this->RunFrames(2);
        this->RunUntil([] { return !SceneManagement::SceneLoadingInfo::IsLoading(); });
        this->RunSeconds(0.5);
    }

    template <class... Controls>
    void Press(Controls... controls) {
        ((VirtualPlayer::Press(controls), Settle()), ...);
    }

    void Click(const SceneObject& object) {
        // The bounds are read only after this, since an object still in motion would be clicked
        // where it no longer is.
        Settle();
        VirtualPlayer::Click(object.Get<UIRect>().WorldBounds().Center());
        Settle();
    }
    void Click(std::string_view path) { Click(Base::Named(path)); }

    /// Opens the dropdown and clicks the option with that text.
    void Choose(std::string_view dropdown, std::string_view option) {
        Click(dropdown);
        for (const Label* caption : Base::Named("DropdownList").template FindAllInChildren<Label>()) {
            if (caption->Text() == option)
                return Click(caption->Object());
        }
        // This marks the test as failed but doesn't stop it, so it goes on with nothing chosen.
        ADD_FAILURE() << dropdown << " does not offer " << option;
    }

    static std::string ChoiceOf(std::string_view dropdown) {
        const Dropdown& control = The<Dropdown>(dropdown);
        return control.Options().at(control.Value());
    }
};

} // namespace QuillfenGames::Testing
