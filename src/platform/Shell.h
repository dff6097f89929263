#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Stand-ins for the shell's FindExecutableA and ShellExecuteA "Open", answered from the
// desktop's associations (GIO). Codes as on Windows: above 32 success; 0 any other failure,
// 2 file not found, 3 path not found, 5 access denied, 31 no association.

inline constexpr int SHELL_OK = 42;
inline constexpr int SHELL_ERROR = 0;
inline constexpr int SHELL_FILE_NOT_FOUND = 2;
inline constexpr int SHELL_PATH_NOT_FOUND = 3;
inline constexpr int SHELL_ACCESS_DENIED = 5;
inline constexpr int SHELL_NO_ASSOCIATION = 31;

// The program the desktop associates with an existing file's type: its executable (a full path
// when it is on PATH) into program and, when asked, the fixed arguments that its launcher puts
// before the file. Returns SHELL_OK, or 2, 3 or 31.
int FindExecutable(const QString& file, QString* program, QStringList* arguments = nullptr);

// Opens a file, folder or address with its default application: an address with a scheme
// ("http:", "mailto:", ...) by its scheme's handler, a folder in the file manager, a file by
// the application of its type; an executable file without one is started. The path may use
// "\" or "/" and another letter case. Returns SHELL_OK or an error code.
int ShellExecuteOpen(const QString& fileOrAddress);

// Test seam: while set, FindExecutable asks this function instead of the desktop, with the
// absolute path of the file once it is known to exist.
using AssociationAnswer = std::function<int(const QString& file, QString* program)>;
void setAssociationAnswer(AssociationAnswer answer);

// Test seam: while set, ShellExecuteOpen hands it the file or address instead of opening it,
// and returns its code.
using OpenRecorder = std::function<int(const QString& fileOrAddress)>;
void setOpenRecorder(OpenRecorder recorder);
