// The desktop module: the desktop's associations of files and addresses, through GIO.
#include "platform/DesktopAssociations.h"

#include <QFile>

#include "Gio.h"
#include "platform/Shell.h"

namespace {

// Turns a GIO error into a shell code and frees the error, so the caller must not use it
// afterwards. No error gives kShellOk, and errors outside the three mapped IO codes give
// kShellError.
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

// The launcher's arguments other than its program and its field codes ("%f", "%U", ...).
QStringList fixedArguments(GAppInfo* app) {
  QStringList result;
  const char* line = g_app_info_get_commandline(app);
  int argc = 0;
  char** argv = nullptr;
  if (!line || !g_shell_parse_argv(line, &argc, &argv, nullptr)) return result;
  // argv[0] is the program itself, hence the start at 1. For example "editor --new-window %U"
  // gives just "--new-window", and "100%%" gives "100%".
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromUtf8(argv[i]);
    if (arg.size() == 2 && arg.startsWith(u'%') && arg != u"%%") continue;
    result << QString(arg).replace(QStringLiteral("%%"), QStringLiteral("%"));
  }
  g_strfreev(argv);
  return result;
}

DesktopApplication describe(GAppInfo* app) {
  return {Gio::text(g_app_info_get_name(app)), Gio::text(g_app_info_get_executable(app)), fixedArguments(app)};
}

// The desktop's default application for the type of an existing file; null when none.
Gio::Ref<GAppInfo> defaultApplication(const QString& path) {
  // A missing file has no info, hence no content type and no application.
  const Gio::Ref<GFile> file(g_file_new_for_path(QFile::encodeName(path).constData()));
  const Gio::Ref<GFileInfo> info(
      g_file_query_info(file.get(), G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE, nullptr, nullptr));
  const char* type = info ? g_file_info_get_content_type(info.get()) : nullptr;
  // FALSE: the application is not required to accept URIs.
  return Gio::Ref<GAppInfo>(type ? g_app_info_get_default_for_type(type, FALSE) : nullptr);
}

class GioAssociations : public DesktopAssociations {
 public:
  std::optional<DesktopApplication> defaultForFile(const QString& path) override {
    const Gio::Ref<GAppInfo> app = defaultApplication(path);
    if (!app) return std::nullopt;
    return describe(app.get());
  }

  QList<DesktopApplication> mailHandlers() override {
    GList* all = g_app_info_get_all_for_type("x-scheme-handler/mailto");
    // The default handler is put first; nothing removes it if the full list also holds it.
    if (GAppInfo* def = g_app_info_get_default_for_uri_scheme("mailto")) all = g_list_prepend(all, def);
    QList<DesktopApplication> handlers;
    for (GList* l = all; l; l = l->next) handlers << describe(G_APP_INFO(l->data));
    // Every entry, the prepended default included, holds a reference that g_list_free_full drops.
    g_list_free_full(all, g_object_unref);
    return handlers;
  }

  int openUri(const QString& uri) override {
    GError* error = nullptr;
    g_app_info_launch_default_for_uri(uri.toUtf8().constData(), nullptr, &error);
    return codeOf(error);
  }

  int openPath(const QString& path) override {
    const Gio::Ref<GFile> file(g_file_new_for_path(QFile::encodeName(path).constData()));
    // The path goes through a GFile so that GIO builds and escapes the URI; the result is the code
    // openUri gives.
    char* uri = g_file_get_uri(file.get());
    const int code = openUri(QString::fromUtf8(uri));
    g_free(uri);
    return code;
  }
};

}  // namespace

// Exported with C linkage so the module can be looked up by name; every call returns the same
// object, built on the first call.
extern "C" Q_DECL_EXPORT DesktopAssociations* scenova_desktop_associations() {
  static GioAssociations associations;
  return &associations;
}
