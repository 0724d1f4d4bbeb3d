#include "platform/base/Log.h"
#include "tools/bench/StartUp.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Without a sound device, OpenAL mixes for no output on its own thread, as it would for speakers.
    setenv("ALSOFT_DRIVERS", "null", 0);
    QuillfenGames::Log::SetTerminalLevel(QuillfenGames::Log::Level::Error);
    if (const auto exitCode = QuillfenGames::VeltrimPlok::RunStartUpChild(argc, argv))
        return *exitCode;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
