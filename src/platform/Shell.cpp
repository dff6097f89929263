#include "Shell.h"

#include "CommandLine.h"
#include "FileSystem.h"
#include "Gio.h"

#include <QFileInfo>
#include <QRegularExpression>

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
  return QFileInfo(FileSystem::resolveCase(info.absolutePath())).isDir() ? kShellFileNotFound : kShellPathNotFound;
}

int codeOf(GError* error) {
  if (!error) return kShellOk;
  int code = kShellError;
  if (error->domain == G_IO_ERROR) {
    if (error->code == G_IO_ERROR_NOT_FOUND) code = kShellFileNotFound;
    else if (error->code == G_IO_ERROR_PERMISSION_DENIED) code = kShellAccessDenied;
    else if (error->code == G_IO_ERROR_NOT_SUPPORTED) code = kShellNoAssociation;
  }
  g_error_free(error);
  return code;
}

// The desktop's default application for the type of an existing file; null when none.
Gio::Ref<GAppInfo> defaultApplication(const QString& path) {
  const Gio::Ref<GFile> file(g_file_new_for_path(QFile::encodeName(path).constData()));
  const Gio::Ref<GFileInfo> info(
      g_file_query_info(file.get(), G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, nullptr));
  const char* type = info ? g_file_info_get_content_type(info.get()) : nullptr;
  return Gio::Ref<GAppInfo>(type ? g_app_info_get_default_for_type(type, FALSE) : nullptr);
}

// The launcher's arguments other than its program and its field codes ("%f", "%U", ...).
QStringList fixedArguments(GAppInfo* app) {
  QStringList result;
  const char* line = g_app_info_get_commandline(app);
  int argc = 0;
  char** argv = nullptr;
  if (!line || !g_shell_parse_argv(line, &argc, &argv, nullptr)) return result;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromUtf8(argv[i]);
    if (arg.size() == 2 && arg.startsWith(u'%') && arg != u"%%") continue;
    result << QString(arg).replace(QStringLiteral("%%"), QStringLiteral("%"));
  }
  g_strfreev(argv);
  return result;
}

int openUri(const QString& uri) {
  GError* error = nullptr;
  g_app_info_launch_default_for_uri(uri.toUtf8().constData(), nullptr, &error);
  return codeOf(error);
}

int openPath(const QString& path) {
  const QFileInfo info(path);
  if (info.isFile() && info.isExecutable() && !defaultApplication(path))
    return startProgram(path, {}, 1) ? kShellOk : kShellAccessDenied;
  const Gio::Ref<GFile> file(g_file_new_for_path(QFile::encodeName(path).constData()));
  char* uri = g_file_get_uri(file.get());
  const int code = openUri(QString::fromUtf8(uri));
  g_free(uri);
  return code;
}

}  // namespace

int FindExecutable(const QString& file, QString* program, QStringList* arguments) {
  program->clear();
  if (arguments) arguments->clear();
  QString path;
  const int located = locate(file, &path);
  if (located != kShellOk) return located;
  if (associationAnswer()) return associationAnswer()(path, program);
  const Gio::Ref<GAppInfo> app = defaultApplication(path);
  if (!app) return kShellNoAssociation;
  *program = Gio::executableOf(app.get());
  if (arguments) *arguments = fixedArguments(app.get());
  return program->isEmpty() ? kShellNoAssociation : kShellOk;
}

int ShellExecuteOpen(const QString& fileOrAddress) {
  if (openRecorder()) return openRecorder()(fileOrAddress);
  QString path;
  const int located = locate(fileOrAddress, &path);
  if (located == kShellOk) return openPath(path);
  if (isAddress(fileOrAddress)) return openUri(fileOrAddress.trimmed());
  return located;
}

ScopedAssociationAnswer::ScopedAssociationAnswer(Answer answer)
    : previous_(std::exchange(associationAnswer(), std::move(answer))) {}

ScopedAssociationAnswer::~ScopedAssociationAnswer() { associationAnswer() = std::move(previous_); }

ScopedOpenRecorder::ScopedOpenRecorder(Recorder recorder) : previous_(std::exchange(openRecorder(), std::move(recorder))) {}

ScopedOpenRecorder::~ScopedOpenRecorder() { openRecorder() = std::move(previous_); }
