/*
 * Watches left clicks for the regularity of a machine. A press records the interval since the last
 * press and the mouse position, and a release records how long the button was held. Once all three
 * windows are full, a release runs the tests, and a hit logs a warning and empties the windows.
 */
#include "gameplay/input/AutoClickDetector.h"

#include "platform/input/Input.h"

#include <numeric>

namespace QuillfenGames::VeltrimPlok {
namespace {

// Ten positions have eight places to turn, so at the default sample size this rules out only a run
// that turns at every one.
constexpr int MostDirectionChanges = 7;

bool IsLeftButton(const InputContext& context) {
    return context.Control.Name() == "leftButton";
}

// Needs at least one value, as an empty window would divide zero by zero.
float Mean(const std::deque<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

// Takes a copy because it overwrites the values with their squared deviations. For 0.1 and 0.3 the
// mean is 0.2, both squares are 0.01 and the result is 0.1.
float StandardDeviation(std::deque<float> values) {
    const float mean = Mean(values);
    for (float& value : values)
        value = (value - mean) * (value - mean);
    return std::sqrt(Mean(values));
}

/// In bits, with the intervals told apart to the millisecond.
float Entropy(const std::deque<float>& intervals) {
    // Equal intervals share one bucket and give 0 bits. Ten different ones give about 3.32, and
    // ten with two equal pairs about 2.92, just under the default threshold.
    std::map<long, int> buckets;
    for (const float interval : intervals)
        ++buckets[std::lrint(interval * 1000)];
    float entropy = 0;
    for (const auto& [milliseconds, count] : buckets) {
        const float share = static_cast<float>(count) / static_cast<float>(intervals.size());
        entropy -= share * std::log2(share);
    }
    return entropy;
}

// Measures how much the step lengths differ, not how far the mouse went: steady steps of 50 pixels
// give 0, as do fewer than two positions.
float MovementSpread(const std::deque<Vec2>& positions) {
    std::deque<float> distances;
    for (size_t i = 1; i < positions.size(); ++i)
        distances.push_back(glm::distance(positions[i - 1], positions[i]));
    return distances.empty() ? 0 : StandardDeviation(distances);
}

int DirectionChanges(const std::deque<Vec2>& positions) {
    int changes = 0;
    // A turn counts when the cosine between two steps is below 0.9, which is an angle of more than
    // about 26 degrees.
    for (size_t i = 2; i < positions.size(); ++i)
        changes += glm::dot(Normalized(positions[i - 1] - positions[i - 2]),
                            Normalized(positions[i] - positions[i - 1])) < 0.9f;
    return changes;
}

} // namespace

void AutoClickDetector::OnEnabled() {
    mouseClickAction->Enable();
    mouseClickAction->onPerformed.Add(this, &AutoClickDetector::OnPress);
    mouseClickAction->onCanceled.Add(this, &AutoClickDetector::OnRelease);
}

void AutoClickDetector::OnDisabled() {
    mouseClickAction->onPerformed.RemoveAllOf(this);
    mouseClickAction->onCanceled.RemoveAllOf(this);
    mouseClickAction->Disable();
}

// Keeps the newest sampleSize values and drops the oldest.
template <class T>
void AutoClickDetector::Remember(std::deque<T>& window, T value) const {
    window.push_back(value);
    if (std::ssize(window) > sampleSize)
        window.pop_front();
}

void AutoClickDetector::OnPress(const InputContext& context) {
    if (!IsLeftButton(context))
        return;
    const auto now = static_cast<float>(Time::RealNow());
    // The first press has nothing to measure from, so the intervals run one behind the positions.
    if (lastClickTime >= 0)
        Remember(clickIntervals, now - lastClickTime);
    lastClickTime = now;
    Remember(clickPositions, Input::MousePosition());
}

void AutoClickDetector::OnRelease(const InputContext& context) {
    if (!IsLeftButton(context))
        return;
    Remember(clickDurations, static_cast<float>(Time::RealNow()) - lastClickTime);
    // By default the tests first run on the eleventh release, since ten intervals take eleven
    // presses.
    const auto samples = std::min({std::ssize(clickIntervals), std::ssize(clickDurations), std::ssize(clickPositions)});
    if (samples < sampleSize || !LooksMachineMade())
        return;

    Log::Warning("Autoclicker detected based on multiple criteria!");
    // Starting afresh keeps the same clicks from warning twice, and the reset time keeps the next
    // press from recording an interval.
    clickIntervals.clear();
    clickDurations.clear();
    clickPositions.clear();
    lastClickTime = -1;
}

bool AutoClickDetector::LooksMachineMade() const {
    // All five tests must agree. The last one, at the default of 4 clicks per second, asks for a
    // mean interval under 0.25 seconds.
    return DirectionChanges(clickPositions) <= MostDirectionChanges &&
           MovementSpread(clickPositions) < movementThreshold && Entropy(clickIntervals) < entropyThreshold &&
           StandardDeviation(clickIntervals) < consistencyThreshold &&
           1 / Mean(clickIntervals) > static_cast<float>(maxClicksPerSecond);
}

} // namespace QuillfenGames::VeltrimPlok
