#pragma once

#include "DeferredTranslator.h"
#include "platform/NativeWindow.h"

#include <QApplication>

// The application object of both programs: the platform settings read once from the
// environment, native widgets measured for the media windows, and the French locale with Qt's
// own French texts ("Oui", "Non", "Annuler"), read the first time one is needed.
class ProgramApplication : public QApplication {
 public:
  ProgramApplication(int& argc, char** argv);

  // True when the environment asks the program to end right after its first page is painted
  // (SCENOVA_EXIT_AFTER_FIRST_PAINT, for start-up measurements); read once, as the program starts.
  bool exitAfterFirstPaint() const { return exitAfterFirstPaint_; }

 private:
  NativeWindow::ScopedSizeLookup windowSizes_;
  DeferredTranslator translator_;
  bool exitAfterFirstPaint_ = false;
};
