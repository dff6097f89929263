/*
 * Serves FindExecutable and ShellExecuteOpen from the desktop associations, with one static hook
 * each that tests replace through the Scoped classes. Both calls first resolve the name's letter
 * case with locate. ShellExecuteOpen then prefers an existing path and only afterwards reads the
 * text as an address. A null desktop interface gives code 31, except that an executable file is
 * still started.
 */
#include "Shell.h"

#include "CommandLine.h"
#include "DesktopAssociations.h"
#include "FileSystem.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <optional>
#include <utility>

namespace {

ScopedAssociationAnswer::Answer& associationAnswer() {
  static ScopedAssociationAnswer::Answer instance;
  return instance;
}

ScopedOpenRecorder::Recorder& openRecorder() {
  static ScopedOpenRecorder::Recorder instance;
  return instance;
}

// An address with a scheme of two letters or more (so "C:" stays a path).
bool isAddress(const QString& text) {
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  return scheme.match(text).hasMatch();
}

// The existing path a name stands for, or an error code (2 when only the file is missing).
int locate(const QString& name, QString* path) {
  if (name.trimmed().isEmpty()) return kShellFileNotFound;
  const QFileInfo info(FileSystem::resolveCase(name));
  if (info.exists()) {
    *path = info.absoluteFilePath();
    return kShellOk;
  }
  // The result is 2 when the folder exists and only the file is missing, else 3; with no folder
  // /none, "/none/x.txt" gives 3.
  return QFileInfo(FileSystem::resolveCase(info.absolutePath())).isDir() ? kShellFileNotFound : kShellPathNotFound;
}

// The desktop's default application for the type of an existing file; none when it has none.
std::optional<DesktopApplication> defaultApplication(const QString& path) {
  DesktopAssociations* desktop = desktopAssociations();
  return desktop ? desktop->defaultForFile(path) : std::nullopt;
}

int openUri(const QString& uri) {
  DesktopAssociations* desktop = desktopAssociations();
  return desktop ? desktop->openUri(uri) : kShellNoAssociation;
}

int openPath(const QString& path) {
  const QFileInfo info(path);
  // An executable is started directly only when the desktop knows no application for its type; a
  // failed start gives 5.
  if (info.isFile() && info.isExecutable() && !defaultApplication(path))
    return startProgram(path, {}, 1) ? kShellOk : kShellAccessDenied;
  DesktopAssociations* desktop = desktopAssociations();
  return desktop ? desktop->openPath(path) : kShellNoAssociation;
}

}  // namespace

int FindExecutable(const QString& file, QString* program, QStringList* arguments) {
  // The outputs are cleared first, so an early failure leaves them empty.
  program->clear();
  if (arguments) arguments->clear();
  QString path;
  const int located = locate(file, &path);
  if (located != kShellOk) return located;
  if (associationAnswer()) return associationAnswer()(path, program);
  const std::optional<DesktopApplication> app = defaultApplication(path);
  if (!app) return kShellNoAssociation;
  *program = programOf(*app);
  if (arguments) *arguments = app->fixedArguments;
  // A known application without a program counts as no association.
  return program->isEmpty() ? kShellNoAssociation : kShellOk;
}

int ShellExecuteOpen(const QString& fileOrAddress) {
  if (openRecorder()) return openRecorder()(fileOrAddress);
  QString path;
  const int located = locate(fileOrAddress, &path);
  // An existing path wins over an address.
  if (located == kShellOk) return openPath(path);
  if (isAddress(fileOrAddress)) return openUri(fileOrAddress.trimmed());
  return located;
}

// The replaced hook is kept for the destructor, so scopes must end in reverse order.
ScopedAssociationAnswer::ScopedAssociationAnswer(Answer answer)
    : previous_(std::exchange(associationAnswer(), std::move(answer))) {}

ScopedAssociationAnswer::~ScopedAssociationAnswer() { associationAnswer() = std::move(previous_); }

ScopedOpenRecorder::ScopedOpenRecorder(Recorder recorder) : previous_(std::exchange(openRecorder(), std::move(recorder))) {}

ScopedOpenRecorder::~ScopedOpenRecorder() { openRecorder() = std::move(previous_); }
