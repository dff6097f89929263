#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

// The program folder the build made.
inline QString programFolder() { return QDir::fromNativeSeparators(qEnvironmentVariable("SCENOVA_PROGRAM_DIR")) + u'/'; }

// What a run of the built editor printed, and its exit status (-1: it did not end normally).
struct Execution {
  int status = -1;
  QString sortie;
  QString erreurs;
};

// Runs an editor program with these arguments, without a display.
inline Execution atelivo3_programme(const QString& programme, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The command line must not need a display.
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(env);
  process.start(programme, arguments);
  Execution run;
  if (!process.waitForFinished(120'000)) return run;
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.sortie = QString::fromUtf8(process.readAllStandardOutput());
  run.erreurs = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// Runs the built editor with these arguments, without a display.
inline Execution atelivo3(const QStringList& arguments) {
  return atelivo3_programme(programFolder() + QStringLiteral("atelivo3"), arguments);
}
