#pragma once

#include "core/api/ServiceLocator.h"
#include "platform/canvas/Label.h"
#include "runs/api/RunCounters.h"

namespace QuillfenGames::VeltrimPlok {

/// Base of the labels that show one of the run's counters. The texts are short enough to need no allocation.
template <class Counter>
class CounterView : public Component {
public:
    void Describe(Fields& fields) override { fields("_textField", _textField); }

private:
    virtual std::string TextOf(const Counter& counter) const = 0;

    void Start() override { _counter = &Service<Counter>(); }
    void Update() override { _textField->SetText(TextOf(*_counter)); }

    Ref<Label> _textField;
    Ref<Counter> _counter;
};

class UpdateLevelTimeView final : public CounterView<ILevelTimeController> {
    std::string TextOf(const ILevelTimeController& counter) const override;
};

class UpdateLevelStepView final : public CounterView<ILevelStepCountController> {
    std::string TextOf(const ILevelStepCountController& counter) const override;
};

class UpdateLevelScoreView final : public CounterView<ILevelScoreController> {
    std::string TextOf(const ILevelScoreController& counter) const override;
};

} // namespace QuillfenGames::VeltrimPlok
