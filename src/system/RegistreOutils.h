#pragma once

#include "platform/Registry.h"

#include <QString>

// Registry and environment helpers used when a link needs the mail program or a path holds
// environment variables.

// The text of a registry value (an empty name for the key's default value): a REG_SZ as stored,
// a REG_EXPAND_SZ with its variables expanded; the empty string for any other type or when the
// key or value is missing.
QString lit_registre(HKEY root, const QString& path, const QString& name);

// The text with every "%NAME%" environment variable expanded; unknown names stay as written.
QString expanse_variables(const QString& text);
