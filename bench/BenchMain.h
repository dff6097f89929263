#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

// Runs the benchmarks the command line names inside a Qt application, offscreen when there is no
// display to draw on. A widget benchmark's main() is this call alone. (Kept apart from
// BenchFixture.h, which the start-up fixture uses without widgets.)
inline int runWidgetBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
