#pragma once

#include "platform/base/Math.h"
#include "platform/content/Fields.h"

namespace QuillfenGames::VeltrimPlok {

/// A value at a progress from 0 to 1.
template <class T>
struct Keyframe {
    float Time = 0;
    T Value{0};

    void Describe(Fields& fields) {
        fields("Time", Time);
        fields("Value", Value);
    }
};

template <class T>
using Keyframes = std::vector<Keyframe<T>>;

template <class T>
bool KeyframeListHasDuplicateTimestamps(const Keyframes<T>& keyframes) {
    return std::ranges::any_of(keyframes, [&](const Keyframe<T>& keyframe) {
        return std::ranges::count(keyframes, keyframe.Time, &Keyframe<T>::Time) > 1;
    });
}

template <class T>
bool KeyframeListIsNotOrdered(const Keyframes<T>& keyframes) {
    return !std::ranges::is_sorted(keyframes, {}, &Keyframe<T>::Time);
}

template <class T>
void SortByTime(Keyframes<T>& keyframes) {
    std::ranges::stable_sort(keyframes, {}, &Keyframe<T>::Time);
}

/// On the straight line between two keyframes; the first one's value if they have the same time.
template <class T>
T ValueBetween(const Keyframe<T>& from, const Keyframe<T>& to, float progress) {
    return from.Time == to.Time ? from.Value
                                : Lerp(from.Value, to.Value, (progress - from.Time) / (to.Time - from.Time));
}

/// Holds the first value before the first keyframe and the last one after the last. The list must not be empty.
template <class T>
T ValueAt(const Keyframes<T>& keyframes, float progress) {
    if (progress <= keyframes.front().Time)
        return keyframes.front().Value;
    if (progress < keyframes.back().Time) {
        for (size_t i = keyframes.size() - 1; i > 0; --i) {
            if (keyframes[i - 1].Time <= progress)
                return ValueBetween(keyframes[i - 1], keyframes[i], progress);
        }
    }
    return keyframes.back().Value;
}

} // namespace QuillfenGames::VeltrimPlok
