#include "platform/base/Log.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QuillfenGames::Log::SetTerminalLevel(QuillfenGames::Log::Level::Error);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
