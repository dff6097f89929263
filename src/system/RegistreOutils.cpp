#include "RegistreOutils.h"

#include "platform/Environment.h"

namespace {

// The text up to its first NUL character, as a C buffer would hold it.
QString upToNul(const QString& text) {
  const qsizetype nul = text.indexOf(QChar(u'\0'));
  return nul < 0 ? text : text.left(nul);
}

}  // namespace

QString lit_registre(HKEY root, const QString& path, const QString& name) {
  RegistryValue value;
  if (!RegQueryValue(root, path, name, &value)) return {};
  if (value.type == REG_SZ) return upToNul(value.data);
  if (value.type == REG_EXPAND_SZ) return expanse_variables(upToNul(value.data));
  return {};
}

QString expanse_variables(const QString& text) { return upToNul(ExpandEnvironmentStrings(text)); }
