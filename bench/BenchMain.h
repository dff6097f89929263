#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

// Where the benchmarks draw: on the display when there is one (or the platform QT_QPA_PLATFORM
// names), or always offscreen, so that a measurement does not depend on the desktop.
enum class BenchDisplay { WhenAvailable, Offscreen };

// Runs the benchmarks the command line names inside a Qt application. A widget benchmark's main()
// is this call alone. (Kept apart from BenchFixture.h, which the start-up fixture uses without
// widgets.)
inline int runWidgetBenchmarks(int argc, char** argv, BenchDisplay display = BenchDisplay::WhenAvailable) {
  if (display == BenchDisplay::Offscreen ||
      (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
