#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Stand-ins for the shell's FindExecutableA and ShellExecuteA "Open", answered from the
// desktop's associations (GIO). Codes as on Windows: above 32 success; 0 any other failure,
// 2 file not found, 3 path not found, 5 access denied, 31 no association.

inline constexpr int kShellOk = 42;
inline constexpr int kShellError = 0;
inline constexpr int kShellFileNotFound = 2;
inline constexpr int kShellPathNotFound = 3;
inline constexpr int kShellAccessDenied = 5;
inline constexpr int kShellNoAssociation = 31;

// The program the desktop associates with an existing file's type: its executable (a full path
// when it is on PATH) into program and, when asked, the fixed arguments that its launcher puts
// before the file. Returns kShellOk, or 2, 3 or 31.
int FindExecutable(const QString& file, QString* program, QStringList* arguments = nullptr);

// Opens a file, folder or address with its default application: an address with a scheme
// ("http:", "mailto:", ...) by its scheme's handler, a folder in the file manager, a file by
// the application of its type; an executable file without one is started. The path may use
// "\" or "/" and another letter case. Returns kShellOk or an error code.
int ShellExecuteOpen(const QString& fileOrAddress);

// Answers FindExecutable for its lifetime (tests) instead of the desktop, from the absolute path
// of the file once it is known to exist. The previous answer (or the desktop) is back when it ends.
class ScopedAssociationAnswer {
 public:
  using Answer = std::function<int(const QString& file, QString* program)>;
  explicit ScopedAssociationAnswer(Answer answer);
  ~ScopedAssociationAnswer();
  ScopedAssociationAnswer(const ScopedAssociationAnswer&) = delete;
  ScopedAssociationAnswer& operator=(const ScopedAssociationAnswer&) = delete;

 private:
  Answer previous_;
};

// Takes what ShellExecuteOpen would open for its lifetime (tests) and answers its code instead.
// The previous recorder (or the desktop) is back when it ends.
class ScopedOpenRecorder {
 public:
  using Recorder = std::function<int(const QString& fileOrAddress)>;
  explicit ScopedOpenRecorder(Recorder recorder);
  ~ScopedOpenRecorder();
  ScopedOpenRecorder(const ScopedOpenRecorder&) = delete;
  ScopedOpenRecorder& operator=(const ScopedOpenRecorder&) = delete;

 private:
  Recorder previous_;
};
