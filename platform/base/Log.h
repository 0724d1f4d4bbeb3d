#pragma once

#include "platform/base/Event.h"

#include <fmt/core.h>

#include <exception>
#include <string>

/// The log: the terminal, and whoever listens to onEntry. Main thread only.
/// Warnings and errors have a second form that first names the object the message is about.
namespace QuillfenGames::Log {

enum class Level { Information, Warning, Error };

struct Entry {
    Log::Level Level;
    std::string Message;
    std::string Context;
};

extern Event<const Entry&> onEntry;

/// Keeps lesser entries off the terminal. Listeners still hear them.
void SetTerminalLevel(Level level);

void Write(Level level, std::string message, const Tracked* context = nullptr);

/// Text from outside, such as a server's answer, as the log takes it: its first few hundred bytes, cut between
/// characters, and how long it was. A hostile peer's megabytes would otherwise cost as much in every line that quotes
/// them.
std::string Excerpt(std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Information, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(const Tracked& context, fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...), &context);
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(const Tracked& context, fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...), &context);
}

/// Runs one step of game code. What it throws is logged as an error and goes no further; false tells that it threw.
/// The context, if any, must outlive the step.
template <class Step>
bool Guarded(Step&& step, const Tracked* context = nullptr) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Write(Level::Error, error.what(), context);
    } catch (...) {
        Write(Level::Error, "Unknown exception.", context);
    }
    return false;
}

} // namespace QuillfenGames::Log
