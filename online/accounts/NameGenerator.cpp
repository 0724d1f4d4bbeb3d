/*
 * Builds a random player name by joining one word from each of two fixed tables and a number from
 * 0 to 99. Nothing here remembers earlier names, so two calls can return the same one.
 */
#include "online/accounts/NameGenerator.h"

#include <random>

namespace QuillfenGames::VeltrimPlok::NameGenerator {
namespace {

constexpr std::array m_prefixWords{"Pixel", "Mono",   "Prism", "Neon",   "Orbit", "Vector", "Echo",
                                   "Turbo", "Prisma", "Modul", "Lumen",  "Nova",  "Arco",   "Flux",
                                   "Beton", "Kubo",   "Circa", "Strato", "Motif", "Tonal"};
constexpr std::array m_suffixWords{"Grid",  "Form",  "Block", "Line",  "Frame", "Loop",  "Ray",
                                   "Shape", "Dash",  "Ring",  "Node",  "Hue",   "Field", "Mesh",
                                   "Dot",   "Scope", "Layer", "Phase", "Plane", "Mode"};

} // namespace

std::string Generate() {
    std::random_device random;
    // The distribution includes both ends, hence count - 1: below(100) gives 0 to 99. A count of 0
    // is not allowed, since the subtraction would wrap round to the largest size_t.
    const auto below = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    return fmt::format("{}{}{}", m_prefixWords[below(m_prefixWords.size())], m_suffixWords[below(m_suffixWords.size())],
                       below(100));
}

} // namespace QuillfenGames::VeltrimPlok::NameGenerator
