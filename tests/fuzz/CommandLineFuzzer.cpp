// Command lines: splitting with the Windows rules, and resolving a link's path to a program or
// a document, up to the point where the program would start. A launch recorder takes the start,
// and the exec functions below make sure that nothing can start even if it were bypassed.
#include "core/Dossiers.h"
#include "platform/CommandLine.h"
#include "system/ResoutChemin.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include "FuzzInput.h"

extern "C" {
// Any attempt to run another program ends the fuzzer at once.
[[noreturn]] static void refuseExec(const char* what) {
  fprintf(stderr, "fuzz target tried to start a program (%s)\n", what);
  abort();
}
int execve(const char*, char* const[], char* const[]) { refuseExec("execve"); }
int execv(const char*, char* const[]) { refuseExec("execv"); }
int execvp(const char*, char* const[]) { refuseExec("execvp"); }
int execvpe(const char*, char* const[], char* const[]) { refuseExec("execvpe"); }
int posix_spawn(pid_t*, const char*, const void*, const void*, char* const[], char* const[]) { refuseExec("posix_spawn"); }
int posix_spawnp(pid_t*, const char*, const void*, const void*, char* const[], char* const[]) { refuseExec("posix_spawnp"); }
}

namespace {

struct Launch {
  QString program;
  QStringList arguments;
};

QList<Launch>& launches() {
  static QList<Launch> list;
  return list;
}

// A program folder with one presentation that has a program and a document.
const Dossiers& programFolder() {
  static const Dossiers d = [] {
    const QString root = fuzzWorkFolder() + u'/';
    for (const char* sub : {"demo/exe", "demo/document", "demo/scenario", "outils"}) QDir().mkpath(root + QLatin1String(sub));
    for (const char* file : {"demo/exe/jeu.exe", "demo/exe/Mon Jeu.exe", "outils/prog.exe", "demo/document/notice.html"}) {
      QFile f(root + QLatin1String(file));
      f.open(QIODevice::WriteOnly);
      f.write("x");
      f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    Dossiers folders = dossiers_programme(root);
    ouvre_dossier_presentation(folders, QStringLiteral("[DOSSIER_PRESENTATION]demo|"));
    return folders;
  }();
  return d;
}

// An argument as a Windows command line writes it, so that the argument rules read it back.
QString quoteArgument(const QString& arg) {
  bool plain = !arg.isEmpty();
  for (QChar c : arg) plain = plain && !c.isSpace() && c != u'"';
  if (plain) return arg;
  QString out = QStringLiteral("\"");
  qsizetype backslashes = 0;
  for (QChar c : arg) {
    if (c == u'\\') {
      ++backslashes;
      continue;
    }
    out += QString(c == u'"' ? 2 * backslashes + 1 : backslashes, u'\\');
    out += c;
    backslashes = 0;
  }
  return out + QString(2 * backslashes, u'\\') + u'"';
}

QString quoteAll(const QStringList& args) {
  QStringList quoted;
  for (const QString& a : args) quoted << quoteArgument(a);
  return quoted.join(u' ');
}

void checkSplitting(const QString& text) {
  const QStringList args = splitArguments(text);
  FUZZ_CHECK(splitArguments(quoteAll(args)) == args);
  // A command line names a program as soon as it holds more than blanks.
  qsizetype first = 0;
  while (first < text.size() && (text.at(first) == u' ' || text.at(first) == u'\t')) ++first;
  FUZZ_CHECK(splitCommandLine(text).isEmpty() == (first == text.size()));
}

void checkStart(const QString& commandLine) {
  launches().clear();
  const CommandProgram program = findCommandProgram(commandLine);
  const bool started = startCommandLine(commandLine, 1);
  FUZZ_CHECK(started == program.found);
  FUZZ_CHECK(launches().size() == (program.found ? 1 : 0));
  if (!program.found) return;
  FUZZ_CHECK(launches().first().program == program.program);
  FUZZ_CHECK(launches().first().arguments == splitArguments(program.arguments));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzQuietQt();
  // Kept for the whole run: nothing the target resolves is ever started.
  static const ScopedLaunchRecorder recorder([](const QString& program, const QStringList& arguments, int) {
    launches().append({program, arguments});
    return true;
  });
  (void)programFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = fuzzText(data, size);
  checkSplitting(text);
  // Arguments given one by one (separated by NUL bytes) survive being written and split again.
  QStringList pieces = QString::fromUtf8(fuzzBytes(data, size)).split(QChar(0));
  FUZZ_CHECK(splitArguments(quoteAll(pieces)) == pieces);

  const Dossiers& d = programFolder();
  const QString application = resout_chemin(text, PathKind::Application, d);
  checkSplitting(application);
  checkStart(application);
  (void)resout_chemin(text, PathKind::Document, d);
  return 0;
}
