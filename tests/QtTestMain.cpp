// The main of widget tests: the platform settings from the environment, as a program reads them,
// a QApplication (offscreen platform), French, then every test.
// A dialog left open by a test is closed after a few seconds, so that a fault never hangs the run.
#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/NativeWindow.h"
#include "platform/PlatformSettings.h"
#include "widgets/NativeWidgetSize.h"

int main(int argc, char** argv) {
  applyPlatformSettings(readPlatformSettings());
  const NativeWindow::ScopedSizeLookup windowSizes(nativeWidgetSize);
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  QTimer watchdog;
  QWidget* seen = nullptr;
  int ticks = 0;
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    ticks = (modal && modal == seen) ? ticks + 1 : 0;
    seen = modal;
    if (ticks < 30) return;
    ADD_FAILURE() << "a dialog was left open: " << modal->windowTitle().toStdString();
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  watchdog.start(100);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
