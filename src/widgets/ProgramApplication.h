#pragma once

#include "platform/NativeWindow.h"

#include <QApplication>
#include <QTranslator>

// The application object of both programs: the platform settings read once from the
// environment, native widgets measured for the media windows, and the French locale with Qt's
// own French texts ("Oui", "Non", "Annuler").
class ProgramApplication : public QApplication {
 public:
  ProgramApplication(int& argc, char** argv);

  // True when the environment asks the program to end right after its first page is painted
  // (SCENOVA_EXIT_AFTER_FIRST_PAINT, for start-up measurements); read once, as the program starts.
  bool exitAfterFirstPaint() const { return exitAfterFirstPaint_; }

 private:
  NativeWindow::ScopedSizeLookup windowSizes_;
  QTranslator translator_;
  bool exitAfterFirstPaint_ = false;
};
