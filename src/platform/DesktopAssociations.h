#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// An application the desktop knows, as its launcher describes it.
struct DesktopApplication {
  // Its name, as the desktop shows it.
  QString name;
  // The program it starts, as the launcher names it (maybe without a path); empty when none.
  QString executable;
  // The launcher's arguments other than its program and its field codes ("%f", "%U", ...).
  QStringList fixedArguments;
};

// The desktop's associations of files and addresses with applications: GIO, in the desktop
// module, loaded the first time the desktop is asked.
class DesktopAssociations {
 public:
  virtual ~DesktopAssociations() = default;

  // The default application for the type of an existing file; none when the desktop has none.
  virtual std::optional<DesktopApplication> defaultForFile(const QString& path) = 0;

  // The handlers of mailto: addresses, the default one first.
  virtual QList<DesktopApplication> mailHandlers() = 0;

  // Opens an address with the application of its scheme; kShellOk or an error code of Shell.h.
  virtual int openUri(const QString& uri) = 0;

  // Opens an existing file or folder with the application of its type; kShellOk or an error
  // code of Shell.h.
  virtual int openPath(const QString& path) = 0;
};

// The desktop module's associations; nullptr when the module cannot be loaded.
DesktopAssociations* desktopAssociations();

// The program an application starts: its full path when it is found on PATH, else as the
// launcher names it; empty when it names none.
QString programOf(const DesktopApplication& application);
