/*
 * Lays out the controls of each kind of device as a table and resolves binding paths against these
 * tables. A control's place in its layout is also its bit in a ControlSet and its value's place in
 * a DeviceState, so the layouts must keep the order of the enumerators and of the constants in
 * Controls. Text is matched once, when a ControlSet is built; reading it later only tests bits.
 */
#include "platform/input/InputControl.h"

#include "platform/base/EnumNames.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace QuillfenGames {
namespace {

struct ControlInfo {
    std::string Path;
    ControlType Type = ControlType::Button;
    /// Further paths that lead to it: its usages, and "position" for whatever a pointer points with.
    std::vector<std::string_view> Aliases;
};

using DeviceLayout = std::vector<ControlInfo>;

template <class Enum>
DeviceLayout ButtonsOf() {
    DeviceLayout layout;
    for (std::string_view name : EnumNames<Enum>) {
        // Skipped names take no place, so a gap before the last name would shift later buttons
        // away from their enumerators' values.
        if (!name.empty())
            layout.push_back({static_cast<char>(name.front() - 'A' + 'a') + std::string(name.substr(1))});
    }
    return layout;
}

DeviceLayout KeyboardLayout() {
    DeviceLayout layout = ButtonsOf<Key>();
    layout[static_cast<size_t>(Key::Enter)].Aliases = {"{Submit}"};
    layout[static_cast<size_t>(Key::Escape)].Aliases = {"{Cancel}"};
    return layout;
}

DeviceLayout MouseLayout() {
    DeviceLayout layout = ButtonsOf<MouseButton>();
    layout.push_back({"position", ControlType::Position});
    layout.push_back({"scroll", ControlType::Delta});
    return layout;
}

DeviceLayout TouchscreenLayout() {
    DeviceLayout layout;
    // Three entries for each slot, in the order that TouchPress, TouchPosition and
    // TouchStartPosition compute: slot 2 takes places 6 to 8, and the primary touch takes 30 to
    // 32.
    for (int slot = 0; slot <= Controls::PrimaryTouch; ++slot) {
        const std::string touch = slot == Controls::PrimaryTouch ? "primaryTouch" : fmt::format("touch{}", slot);
        layout.push_back({touch + "/press"});
        layout.push_back({touch + "/position", ControlType::Position});
        layout.push_back({touch + "/startPosition", ControlType::Position});
    }
    layout[Controls::TouchPosition(Controls::PrimaryTouch)].Aliases = {"position"};
    return layout;
}

DeviceLayout GamepadLayout() {
    DeviceLayout layout = ButtonsOf<GamepadButton>();
    layout[static_cast<size_t>(GamepadButton::ButtonSouth)].Aliases = {"{PrimaryAction}", "{Submit}"};
    layout[static_cast<size_t>(GamepadButton::ButtonEast)].Aliases = {"{Cancel}"};
    // Places 8 to 11, so "up" becomes "dpad/up". The pad as a whole then lands on place 12, which
    // is Dpad.
    for (int direction = static_cast<int>(GamepadButton::Up); direction < Controls::Dpad; ++direction)
        layout[direction].Path.insert(0, "dpad/");
    layout.push_back({"dpad", ControlType::Direction});
    // In the order of LeftTrigger to StickRight, places 13 to 18. They keep the default type, so
    // triggers and stick directions count as buttons.
    for (const char* path :
         {"leftTrigger", "rightTrigger", "leftStick/up", "leftStick/down", "leftStick/left", "leftStick/right"})
        layout.push_back({path});
    return layout;
}

// Built on the first call and kept, so the views that Path and Name return stay valid. The order
// is that of DeviceKind.
const DeviceLayout& LayoutOf(DeviceKind kind) {
    static const std::array layouts{KeyboardLayout(), MouseLayout(), TouchscreenLayout(), GamepadLayout()};
    return layouts[static_cast<size_t>(kind)];
}

/// The pattern may hold one "*", which stands for any text.
bool Matches(std::string_view pattern, std::string_view path) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return pattern == path;
    return path.starts_with(pattern.substr(0, star)) && path.substr(star).ends_with(pattern.substr(star + 1));
}

/// These never appear: the system hands a pen in as the mouse and a known joystick as a gamepad.
bool IsReportedAsAnotherDevice(std::string_view devicePath) {
    return devicePath == "<Pen>" || devicePath == "<Joystick>";
}

} // namespace

std::string_view InputControl::Path() const {
    return LayoutOf(Device.Kind).at(Index).Path;
}

std::string_view InputControl::Name() const {
    const std::string_view path = Path();
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    return path.substr(path.rfind('/') + 1);
}

ControlType InputControl::Type() const {
    return LayoutOf(Device.Kind).at(Index).Type;
}

ControlSet::ControlSet(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view device = path.substr(0, slash);
    // An empty pattern matches no control, so "<Keyboard>" alone is refused below.
    const std::string_view pattern = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    // Paths for these devices are accepted but leave the set empty.
    bool found = IsReportedAsAnotherDevice(device);
    for (int kind = 0; kind < DeviceKindCount; ++kind) {
        // Tests whether there is a distance, not its value: 0 is the closest match.
        if (!DevicePathDistance(device, static_cast<DeviceKind>(kind)))
            continue;
        const DeviceLayout& layout = LayoutOf(static_cast<DeviceKind>(kind));
        // The bits are indexed unchecked, so no layout may exceed MaxPerDevice. The longest is the
        // keyboard's, with 40 keys.
        for (size_t index = 0; index < layout.size(); ++index)
            _bits[kind][index] =
                Matches(pattern, layout[index].Path) || std::ranges::count(layout[index].Aliases, pattern) > 0;
        found = found || _bits[kind].any();
    }
    if (!found)
        throw std::invalid_argument(fmt::format("There is no control \"{}\".", path));
}

Vec2 ControlSet::Read(const DeviceState& state) const {
    const Bits& bits = Of(state.Device.Kind);
    for (size_t index = 0; index < bits.size(); ++index) {
        if (bits[index] && state.Values[index] != Vec2(0))
            return state.Values[index];
    }
    return Vec2(0);
}

std::optional<int> DevicePathDistance(std::string_view devicePath, DeviceKind kind) {
    if (devicePath == fmt::format("<{}>", EnumName(kind)))
        return 0;
    const bool isPointer = kind == DeviceKind::Mouse || kind == DeviceKind::Touchscreen;
    // Every make of gamepad reaches the game in the same layout, so what is bound for one make works on all.
    const bool namesMake = devicePath == "<XInputController>" || devicePath == "<SwitchProControllerHID>";
    if (devicePath == "*" || (devicePath == "<Pointer>" && isPointer) || (namesMake && kind == DeviceKind::Gamepad))
        return 1;
    return std::nullopt;
}

} // namespace QuillfenGames
