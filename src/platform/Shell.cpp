#include "Shell.h"

#include "CommandLine.h"
#include "FileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

// GIO names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace {

AssociationAnswer& associationAnswer() {
  static AssociationAnswer instance;
  return instance;
}

OpenRecorder& openRecorder() {
  static OpenRecorder instance;
  return instance;
}

// An address with a scheme of two letters or more (so "C:" stays a path).
bool isAddress(const QString& text) {
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  return scheme.match(text).hasMatch();
}

// The existing path a name stands for, or an error code (2 when only the file is missing).
int locate(const QString& name, QString* path) {
  if (name.trimmed().isEmpty()) return SHELL_FILE_NOT_FOUND;
  const QFileInfo info(FileSystem::resolveCase(name));
  if (info.exists()) {
    *path = info.absoluteFilePath();
    return SHELL_OK;
  }
  return QFileInfo(FileSystem::resolveCase(info.absolutePath())).isDir() ? SHELL_FILE_NOT_FOUND : SHELL_PATH_NOT_FOUND;
}

int codeOf(GError* error) {
  if (!error) return SHELL_OK;
  int code = SHELL_ERROR;
  if (error->domain == G_IO_ERROR) {
    if (error->code == G_IO_ERROR_NOT_FOUND) code = SHELL_FILE_NOT_FOUND;
    else if (error->code == G_IO_ERROR_PERMISSION_DENIED) code = SHELL_ACCESS_DENIED;
    else if (error->code == G_IO_ERROR_NOT_SUPPORTED) code = SHELL_NO_ASSOCIATION;
  }
  g_error_free(error);
  return code;
}

GAppInfo* defaultApplication(const QString& path) {
  GFile* file = g_file_new_for_path(QFile::encodeName(path).constData());
  GFileInfo* info = g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
  GAppInfo* app = nullptr;
  if (info && g_file_info_get_content_type(info)) app = g_app_info_get_default_for_type(g_file_info_get_content_type(info), FALSE);
  if (info) g_object_unref(info);
  g_object_unref(file);
  return app;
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

QString executableOf(GAppInfo* app) {
  const char* exe = g_app_info_get_executable(app);
  if (!exe || !*exe) return {};
  char* full = g_find_program_in_path(exe);
  const QString program = QString::fromUtf8(full ? full : exe);
  g_free(full);
  return program;
}

int openUri(const QString& uri) {
  GError* error = nullptr;
  g_app_info_launch_default_for_uri(uri.toUtf8().constData(), nullptr, &error);
  return codeOf(error);
}

int openPath(const QString& path) {
  const QFileInfo info(path);
  if (info.isFile() && info.isExecutable()) {
    if (GAppInfo* app = defaultApplication(path)) {
      g_object_unref(app);
    } else {
      return startProgram(path, {}, 1) ? SHELL_OK : SHELL_ACCESS_DENIED;
    }
  }
  GFile* file = g_file_new_for_path(QFile::encodeName(path).constData());
  char* uri = g_file_get_uri(file);
  const int code = openUri(QString::fromUtf8(uri));
  g_free(uri);
  g_object_unref(file);
  return code;
}

}  // namespace

int FindExecutable(const QString& file, QString* program, QStringList* arguments) {
  program->clear();
  if (arguments) arguments->clear();
  QString path;
  const int located = locate(file, &path);
  if (located != SHELL_OK) return located;
  if (associationAnswer()) return associationAnswer()(path, program);
  GAppInfo* app = defaultApplication(path);
  if (!app) return SHELL_NO_ASSOCIATION;
  *program = executableOf(app);
  if (arguments) *arguments = fixedArguments(app);
  g_object_unref(app);
  return program->isEmpty() ? SHELL_NO_ASSOCIATION : SHELL_OK;
}

int ShellExecuteOpen(const QString& fileOrAddress) {
  if (openRecorder()) return openRecorder()(fileOrAddress);
  QString path;
  const int located = locate(fileOrAddress, &path);
  if (located == SHELL_OK) return openPath(path);
  if (isAddress(fileOrAddress)) return openUri(fileOrAddress.trimmed());
  return located;
}

void setAssociationAnswer(AssociationAnswer answer) { associationAnswer() = std::move(answer); }

void setOpenRecorder(OpenRecorder recorder) { openRecorder() = std::move(recorder); }
