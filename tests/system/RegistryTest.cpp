/*
 * Tests lit_registre, which reads registry text values from the file named by
 * PlatformSettings::registryFile. In that file, sections are key paths and entries carry a type
 * prefix such as sz:, expand_sz: or dword:. The fixture writes the file with CRLF lines, a
 * comment, a quoted accented name and an HKCU abbreviation, then installs it through scoped
 * settings. It also unsets SystemRoot and windir, so expansion falls back to rep_windows().
 */
#include "SystemTestSupport.h"

#include "platform/PlatformSettings.h"
#include "platform/SystemFolders.h"
#include "system/RegistreOutils.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

class RegistryStore : public ::testing::Test {
 protected:
  // Members are initialised in declaration order: dir must exist before file is written into it,
  // and file before settings point at it.
  RegistryStore()
      : file(dir.write("registre.ini",
                       "; essais\r\n"
                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Essai]\r\n"
                       "@=sz:valeur par d\xc3\xa9" "faut\r\n"
                       "Chemin=expand_sz:%SystemRoot%\\x.exe\r\n"
                       "Compte=dword:16\r\n"
                       "\"Nom cit\xc3\xa9\"=C:\\sans\\type.exe\r\n"
                       "[HKCU\\Software\\Autre]\r\n"
                       "Cle=sz:ailleurs\r\n")),
        settings(withRegistry(file)),
        systemRoot("SystemRoot", QString()),
        windir("windir", QString()) {}
  static PlatformSettings withRegistry(const QString& file) {
    PlatformSettings s = platformSettings();
    s.registryFile = file;
    return s;
  }
  TempDir dir;
  QString file;
  ScopedPlatformSettings settings;
  ScopedEnv systemRoot, windir;
};

TEST_F(RegistryStore, TextValuesOnlyAndNothingForWhatIsMissing) {
  // rep_windows() ends with a separator; chopping it gives what %SystemRoot% expands to while the
  // variable is unset.
  QString windows = rep_windows();
  windows.chop(1);
  const struct {
    HKEY root;
    const char* key;
    QString name;
    QString text;
  } cases[] = {
      {HKEY_LOCAL_MACHINE, "SOFTWARE\\Essai", {}, QStringLiteral("valeur par défaut")},
      {HKEY_LOCAL_MACHINE, "SOFTWARE\\Essai", "chemin", windows + "\\x.exe"},
      {HKEY_LOCAL_MACHINE, "SOFTWARE\\Essai", "Compte", {}},  // a REG_DWORD
      {HKEY_LOCAL_MACHINE, "SOFTWARE\\Essai", QStringLiteral("Nom cité"), "C:\\sans\\type.exe"},
      {HKEY_LOCAL_MACHINE, "software\\ESSAI\\", {}, QStringLiteral("valeur par défaut")},
      {HKEY_CURRENT_USER, "Software\\Autre", "Cle", "ailleurs"},
      {HKEY_LOCAL_MACHINE, "SOFTWARE\\Absent", {}, {}},
      {HKEY_LOCAL_MACHINE, "SOFTWARE\\Essai", "Absente", {}},
      {HKEY_CURRENT_USER, "SOFTWARE\\Essai", {}, {}},
      {HKEY_LOCAL_MACHINE, "Software\\Autre", "Cle", {}},
  };
  // Key paths and value names match regardless of case, and a trailing backslash on the key is
  // ignored. An untyped value reads as text, while a dword value reads as nothing. A key found
  // only under the other root is not found.
  for (const auto& c : cases)
    EXPECT_EQ(lit_registre(c.root, QString::fromUtf8(c.key), c.name), c.text) << c.key << " " << c.name.toStdString();
}

// A registry file that does not exist reads as an empty value rather than failing.
TEST(RegistryNoStore, MissingStoreGivesNothing) {
  TempDir dir;
  PlatformSettings absent = platformSettings();
  absent.registryFile = dir.path() + "absent.ini";
  const ScopedPlatformSettings settings(absent);
  EXPECT_EQ(lit_registre(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Essai"), {}), QString());
}

}  // namespace
