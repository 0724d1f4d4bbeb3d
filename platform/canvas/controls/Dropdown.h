#pragma once

#include "platform/canvas/Label.h"
#include "platform/canvas/controls/PressableControl.h"
#include "platform/world/Template.h"

namespace QuillfenGames {

class DropdownList;

/// One of a list of texts. The `caption` shows it, and a press opens a copy of the `list` template to choose another.
class Dropdown final : public PressableControl {
public:
    Event<int> onValueChanged;

    void Describe(Fields& fields) override;

    const std::vector<std::string>& Options() const { return _options; }
    /// Sets the value to 0, without notice.
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);

    /// The index of the chosen option. One outside the list is taken as the nearest inside.
    int Value() const { return _value; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    bool IsOpen() const;
    void Close();

private:
    void Start() override { SetValueWithoutNotify(_value); }
    void OnDisabled() override;
    void OnPressed() override;

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _caption;
    Template<DropdownList> _listTemplate;
    Ref<DropdownList> _list;
};

} // namespace QuillfenGames
