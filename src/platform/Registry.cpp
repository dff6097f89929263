/*
 * Answers registry reads from a text store file and, when the store has no answer, from the
 * desktop's mail handlers for the mail keys. Each wanted key is first put in one form by
 * normalisedKey: long root name, upper-case path, single backslashes. readStore puts each section
 * header in the same form and compares whole strings. The store is read again at each query, so
 * edits to it show at once.
 */
#include "Registry.h"

#include "DesktopAssociations.h"
#include "FileSystem.h"
#include "Quotes.h"
#include "PlatformSettings.h"
#include "SystemFolders.h"
#include "TextEncoding.h"

namespace {

// These are the mail key and the tail of a handler's command key; a command key is the mail key, a
// backslash, the handler name, then the tail.
const char* const kMailKey = "SOFTWARE\\Clients\\Mail";
const char* const kMailCommandTail = "\\protocols\\mailto\\shell\\open\\command";

QString rootName(HKEY root) {
  switch (root) {
    case RegistryRoot::ClassesRoot: return QStringLiteral("HKEY_CLASSES_ROOT");
    case RegistryRoot::CurrentUser: return QStringLiteral("HKEY_CURRENT_USER");
    case RegistryRoot::LocalMachine: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case RegistryRoot::Users: return QStringLiteral("HKEY_USERS");
  }
  return {};
}

// The long form of a section's root ("HKLM" gives "HKEY_LOCAL_MACHINE").
QString longRoot(const QString& root) {
  // Short names match in any letter case; any other name is only upper-cased, so a section with an
  // unknown root never equals a wanted key.
  const QString r = root.toUpper();
  if (r == u"HKCR") return QStringLiteral("HKEY_CLASSES_ROOT");
  if (r == u"HKCU") return QStringLiteral("HKEY_CURRENT_USER");
  if (r == u"HKLM") return QStringLiteral("HKEY_LOCAL_MACHINE");
  if (r == u"HKU") return QStringLiteral("HKEY_USERS");
  return r;
}

// A key path in the form sections are compared in: root and path, upper case, single "\".
QString normalisedKey(const QString& root, QString path) {
  // Example: root "HKLM" and path "/Software//Example\" give
  // "HKEY_LOCAL_MACHINE\SOFTWARE\EXAMPLE"; an empty path leaves a trailing backslash, the same for
  // wanted keys and section headers.
  path.replace(u'/', u'\\');
  while (path.contains(QStringLiteral("\\\\"))) path.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
  while (path.startsWith(u'\\')) path.remove(0, 1);
  while (path.endsWith(u'\\')) path.chop(1);
  return longRoot(root) + u'\\' + path.toUpper();
}

QString storePath() {
  const QString& overridden = platformSettings().registryFile;
  return overridden.isEmpty() ? rep_windows() + QStringLiteral("registre.ini") : overridden;
}

// Example: "DWORD:16" gives REG_DWORD with data "16"; text without a known prefix at its very
// start, even " dword:16", stays REG_SZ as written.
RegistryValue parseData(const QString& text) {
  static const struct {
    const char* prefix;
    int type;
  } kinds[] = {{"expand_sz:", REG_EXPAND_SZ}, {"multi_sz:", REG_MULTI_SZ}, {"sz:", REG_SZ},
               {"binary:", REG_BINARY},       {"dword:", REG_DWORD},       {"qword:", REG_QWORD}};
  for (const auto& k : kinds) {
    const QString prefix = QString::fromLatin1(k.prefix);
    if (text.startsWith(prefix, Qt::CaseInsensitive)) return {k.type, text.mid(prefix.size())};
  }
  return {REG_SZ, text};
}

// A value name as the store writes it: maybe quoted, "@" for the default value.
QString valueNameOf(const QString& written) {
  const QString name = unquoted(written);
  return name == u"@" ? QString() : name;
}

// Looks a value up in the text store.
bool readStore(const QString& wantedKey, const QString& valueName, RegistryValue* value) {
  QByteArray bytes;
  if (!FileSystem::readBytes(storePath(), &bytes)) return false;
  bool inKey = false;
  for (const QString& rawLine : TextEncoding::splitLines(TextEncoding::decode(bytes))) {
    const QString line = rawLine.trimmed();
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      const QString section = line.mid(1, line.size() - 2);
      const qsizetype sep = section.indexOf(u'\\');
      // The root is the text before the first backslash; a header without one is a bare root with
      // an empty path.
      inKey = normalisedKey(section.left(sep < 0 ? section.size() : sep), sep < 0 ? QString() : section.mid(sep + 1)) == wantedKey;
      continue;
    }
    const qsizetype eq = line.indexOf(u'=');
    if (!inKey || eq < 0) continue;
    if (valueNameOf(line.left(eq)).compare(valueName, Qt::CaseInsensitive) != 0) continue;
    *value = parseData(rawLine.mid(rawLine.indexOf(u'=') + 1));
    return true;
  }
  return false;
}

// The command of a handler: its program in double quotes, then the placeholder of the address.
QString handlerCommand(const DesktopApplication& app) {
  const QString program = programOf(app);
  return program.isEmpty() ? QString() : u'"' + program + QStringLiteral("\" %1");
}

// The mail keys, answered from the desktop's handlers; false for any other key.
bool readMailKey(const QString& wantedKey, const QString& valueName, RegistryValue* value) {
  // Only default values are served here; a named value under a mail key stays missing.
  if (!valueName.isEmpty()) return false;
  const QString mailKey = normalisedKey(QStringLiteral("HKEY_LOCAL_MACHINE"), QString::fromLatin1(kMailKey));
  const QString tail = QString::fromLatin1(kMailCommandTail).toUpper();
  const bool wantsName = wantedKey == mailKey;
  if (!wantsName && !(wantedKey.startsWith(mailKey + u'\\') && wantedKey.endsWith(tail))) return false;
  // Example: a key ending in "\MAIL\MY MAIL\PROTOCOLS\MAILTO\SHELL\OPEN\COMMAND" gives the name
  // "MY MAIL", already upper case, which is compared with each handler's upper-cased name.
  const QString wantedName = wantsName ? QString() : wantedKey.mid(mailKey.size() + 1, wantedKey.size() - mailKey.size() - 1 - tail.size());
  DesktopAssociations* desktop = desktopAssociations();
  if (!desktop) return false;
  bool found = false;
  // The first handler with a non-empty name, or with a non-empty command for the wanted name,
  // answers; value may still be written when false is returned.
  for (const DesktopApplication& app : desktop->mailHandlers()) {
    if (wantsName) {
      found = !app.name.isEmpty();
      *value = {REG_SZ, app.name};
    } else if (app.name.toUpper() == wantedName) {
      const QString command = handlerCommand(app);
      found = !command.isEmpty();
      *value = {REG_SZ, command};
    }
    if (found) break;
  }
  return found;
}

}  // namespace

bool RegQueryValue(HKEY root, const QString& keyPath, const QString& valueName, RegistryValue* value) {
  const QString key = normalisedKey(rootName(root), keyPath);
  return readStore(key, valueName, value) || readMailKey(key, valueName, value);
}
