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

 private:
  NativeWindow::ScopedSizeLookup windowSizes_;
  QTranslator translator_;
};
