/*
 * Checks expanse_variables, which replaces %NAME% references with environment values in the
 * Windows manner. ScopedEnv sets or unsets each variable only for the length of a test. The second
 * test unsets the system folder variables and installs scoped platform settings. It shows that
 * %TEMP% then falls back to rep_temporaire(), and %SystemRoot% and %WINDIR% fall back to the
 * configured config folder.
 */
#include "SystemTestSupport.h"

#include "platform/PlatformSettings.h"
#include "platform/SystemFolders.h"
#include "system/RegistreOutils.h"

#include <gtest/gtest.h>

namespace {

TEST(ExpanseVariables, WindowsRules) {
  ScopedEnv a("SCN_ESSAI", QStringLiteral("/srv/val"));
  // A null value unsets the variable, so an unknown reference stays as written. In
  // "%SCN_INCONNUE%SCN_ESSAI%" the first pair fails and its closing % is reused as the opener of
  // %SCN_ESSAI%, giving "%SCN_INCONNUE/srv/val". Names match regardless of case, and a lone % or
  // %% is left alone.
  ScopedEnv unknown("SCN_INCONNUE", QString());
  const struct {
    const char* text;
    const char* expanded;
  } cases[] = {
      {"sans variable", "sans variable"},
      {"%SCN_ESSAI%\\x.exe", "/srv/val\\x.exe"},
      {"%scn_essai%", "/srv/val"},
      {"%SCN_INCONNUE%\\x", "%SCN_INCONNUE%\\x"},
      {"100%", "100%"},
      {"%%", "%%"},
      {"%SCN_INCONNUE%SCN_ESSAI%", "%SCN_INCONNUE/srv/val"},
      {"a%SCN_ESSAI%b%SCN_ESSAI%", "a/srv/valb/srv/val"},
  };
  for (const auto& c : cases) EXPECT_EQ(expanse_variables(QString::fromUtf8(c.text)), QString::fromUtf8(c.expanded)) << c.text;
}

TEST(ExpanseVariables, SystemFoldersFallBackToOursWhenUnset) {
  ScopedEnv temp("TEMP", QString());
  ScopedEnv tmp("TMP", QString());
  ScopedEnv systemRoot("SystemRoot", QString());
  ScopedEnv windir("windir", QString());
  PlatformSettings settings = platformSettings();
  settings.configFolder = QStringLiteral("/srv/config scenova");
  const ScopedPlatformSettings scoped(settings);
  QString temporary = rep_temporaire();
  // rep_temporaire() ends with a separator; dropping it makes the expected text match %TEMP%
  // followed by "\x.exe".
  temporary.chop(1);
  EXPECT_EQ(expanse_variables(QStringLiteral("%TEMP%\\x.exe")), temporary + "\\x.exe");
  EXPECT_EQ(expanse_variables(QStringLiteral("%SystemRoot%\\x.exe")), QStringLiteral("/srv/config scenova\\x.exe"));
  EXPECT_EQ(expanse_variables(QStringLiteral("%WINDIR%")), QStringLiteral("/srv/config scenova"));
}

}  // namespace
