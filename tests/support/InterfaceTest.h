#pragma once

#include "platform/canvas/controls/Button.h"
#include "platform/world/Template.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VirtualPlayer.h"

namespace QuillfenGames::Testing {

/// An EngineTest with the event system, the dialogs and English.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() {
        Spawn("components: [PreferencesController_Default, LocalizationManager_Default: {_availableLanguages: "
              "[English]}]");
        Template<>("VeltrimPlok/EventSystem").Instantiate();
        Template<>("InterfaceServices").Instantiate();
    }

    /// Puts a list of objects on a new screen canvas, and runs until they listen to input.
    SceneObject& Show(const std::string& children) {
        SceneObject& screen = Spawn("name: Screen\ncomponents: [Canvas]\nchildren:\n" + children);
        RunFrames(3);
        return screen;
    }

    template <class T>
    static T& The(std::string_view path) {
        return Named(path).Get<T>();
    }
    static Rect BoundsOf(std::string_view path) { return The<UIRect>(path).WorldBounds(); }
    static Vec2 CenterOf(std::string_view path) { return BoundsOf(path).Center(); }
    static std::string SelectedName() { return Selection::Current() ? Selection::Current()->Name() : ""; }

    void Select(std::string_view path) {
        Selection::Set(&Named(path));
        RunFrames();
    }

    /// Each in a frame of its own.
    template <class... Controls>
    void Press(Controls... controls) {
        ((VirtualPlayer::Press(controls), RunFrames()), ...);
    }

    void Click(std::string_view path) {
        VirtualPlayer::Click(CenterOf(path));
        RunFrames();
    }

    /// The number of times that the event has been raised from now on.
    const int& Count(Event<>& event) {
        int& count = _counts.emplace_back();
        event.Add(Lifetime::Forever(), [&count] { ++count; });
        return count;
    }
    const int& ClicksOf(std::string_view path) { return Count(The<Button>(path).onClick); }

private:
    std::list<int> _counts;
};

} // namespace QuillfenGames::Testing
