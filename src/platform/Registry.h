#pragma once

#include <QString>

// A read-only view of the registry, the stand-in for RegOpenKeyA and RegQueryValueExA.
//
// The mail keys answer from the desktop's mailto: handlers (GIO):
//   HKEY_LOCAL_MACHINE "SOFTWARE\Clients\Mail", default value: the name of the default handler;
//   HKEY_LOCAL_MACHINE "SOFTWARE\Clients\Mail\<name>\protocols\mailto\shell\open\command",
//   default value: the handler's executable in double quotes followed by " %1".
// Every other key, and a mail key that the store holds, is read from a small text store:
// the settings' registryFile when set, else rep_windows() + "registre.ini". Its shape:
//
//   ; a comment
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Example]
//   @=sz:the default value
//   Path=expand_sz:%SystemRoot%\x.exe
//   Count=dword:16
//
// A section is a root name (HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE,
// HKEY_USERS or HKCR, HKCU, HKLM, HKU) and a key path; "@" names the default value. The
// type prefixes are sz, expand_sz, multi_sz, binary, dword and qword; a value without a known
// prefix is a REG_SZ text. Key and value names ignore letter case, as on Windows.

// The predefined roots.
enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

using HKEY = RegistryRoot;
inline constexpr HKEY HKEY_CLASSES_ROOT = RegistryRoot::ClassesRoot;
inline constexpr HKEY HKEY_CURRENT_USER = RegistryRoot::CurrentUser;
inline constexpr HKEY HKEY_LOCAL_MACHINE = RegistryRoot::LocalMachine;
inline constexpr HKEY HKEY_USERS = RegistryRoot::Users;

// The value types, numbered as on Windows.
enum RegistryType { REG_NONE = 0, REG_SZ = 1, REG_EXPAND_SZ = 2, REG_BINARY = 3, REG_DWORD = 4, REG_MULTI_SZ = 7, REG_QWORD = 11 };

// One value read from the registry: its type and its data as text.
struct RegistryValue {
  int type = REG_NONE;
  QString data;
};

// Reads a value (an empty name for the key's default value); false when the key or value is missing.
bool RegQueryValue(HKEY root, const QString& keyPath, const QString& valueName, RegistryValue* value);
