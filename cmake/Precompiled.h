#pragma once

// Nearly every file needs these, and parsing them is most of what a small file costs to compile.
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/storage/Json.h"
#include "platform/tweens/Tweens.h"
#include "platform/world/Component.h"
#include "platform/world/Scenes.h"
#include "platform/world/Template.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>
