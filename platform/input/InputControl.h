#pragma once

#include "platform/base/Math.h"
#include "platform/input/InputDevice.h"

#include <array>
#include <bitset>
#include <optional>
#include <string_view>

namespace QuillfenGames {

enum class ControlType : uint8_t {
    Button,    ///< 0 or 1
    Direction, ///< a unit vector, or zero at rest
    Position,  ///< a screen point, which is never at rest
    Delta      ///< a step that has no lasting value
};

/// Where each device keeps its controls. Keys and buttons come first, at their enumerator's value.
namespace Controls {

inline constexpr int MaxPerDevice = 48;

inline constexpr int MousePosition = static_cast<int>(MouseButton::ForwardButton) + 1;
inline constexpr int MouseScroll = MousePosition + 1;

inline constexpr int Dpad = static_cast<int>(GamepadButton::Right) + 1;
inline constexpr int LeftTrigger = Dpad + 1;
inline constexpr int RightTrigger = Dpad + 2;
inline constexpr int StickUp = Dpad + 3;
inline constexpr int StickDown = Dpad + 4;
inline constexpr int StickLeft = Dpad + 5;
inline constexpr int StickRight = Dpad + 6;

/// Slots 0 to 9 are "touch0" to "touch9"; the slot after them is "primaryTouch".
inline constexpr int TouchSlots = 10;
inline constexpr int PrimaryTouch = TouchSlots;
constexpr int TouchPress(int slot) {
    return 3 * slot;
}
constexpr int TouchPosition(int slot) {
    return 3 * slot + 1;
}
constexpr int TouchStartPosition(int slot) {
    return 3 * slot + 2;
}
constexpr int TouchSlotOf(int control) {
    return control / 3;
}

} // namespace Controls

/// One key, button, direction or position of one device.
struct InputControl {
    InputDevice Device;
    int Index = 0;

    /// Within its device: "leftStick/up".
    std::string_view Path() const;
    /// The last part of the path: "up".
    std::string_view Name() const;
    ControlType Type() const;

    bool operator==(const InputControl&) const = default;
};

/// The present value of each control of one device. A button's value is the x of its vector.
struct DeviceState {
    InputDevice Device;
    std::array<Vec2, Controls::MaxPerDevice> Values{};

    bool IsPressed(int index) const { return Values[index].x != 0; }
};

/// The controls that a binding's path stands for.
class ControlSet {
public:
    ControlSet() = default;

    /// From "<Keyboard>/space", "<Touchscreen>/touch*/press", "<Gamepad>/{PrimaryAction}" or "*/{Submit}".
    /// Throws std::invalid_argument for a device or control that does not exist.
    explicit ControlSet(std::string_view path);

    bool Contains(const InputControl& control) const { return Of(control.Device.Kind)[control.Index]; }

    /// The value of the set's first control on that device which is not zero.
    Vec2 Read(const DeviceState& state) const;

private:
    using Bits = std::bitset<Controls::MaxPerDevice>;
    const Bits& Of(DeviceKind kind) const { return _bits[static_cast<size_t>(kind)]; }

    std::array<Bits, DeviceKindCount> _bits;
};

/// How far a device path such as "<Pointer>" is from naming that kind of device: 0 for the kind's own name, 1 for a
/// family or make that takes it in, nothing when it means other devices.
std::optional<int> DevicePathDistance(std::string_view devicePath, DeviceKind kind);

} // namespace QuillfenGames
