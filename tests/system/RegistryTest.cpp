#include "SystemTestSupport.h"

#include "platform/Settings.h"
#include "platform/SystemFolders.h"
#include "system/RegistreOutils.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

class RegistryStore : public ::testing::Test {
 protected:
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

TEST_F(RegistryStore, TextValuesAndTypes) {
  const QString key = QStringLiteral("SOFTWARE\\Essai");
  QString windows = rep_windows();
  windows.chop(1);
  EXPECT_EQ(lit_registre(HKEY_LOCAL_MACHINE, key, {}), QStringLiteral("valeur par défaut"));
  EXPECT_EQ(lit_registre(HKEY_LOCAL_MACHINE, key, QStringLiteral("chemin")), windows + "\\x.exe");
  EXPECT_EQ(lit_registre(HKEY_LOCAL_MACHINE, key, QStringLiteral("Compte")), QString());
  EXPECT_EQ(lit_registre(HKEY_LOCAL_MACHINE, key, QStringLiteral("Nom cité")), QStringLiteral("C:\\sans\\type.exe"));
  EXPECT_EQ(lit_registre(HKEY_LOCAL_MACHINE, QStringLiteral("software\\ESSAI\\"), {}), QStringLiteral("valeur par défaut"));
  EXPECT_EQ(lit_registre(HKEY_CURRENT_USER, QStringLiteral("Software\\Autre"), QStringLiteral("Cle")), QStringLiteral("ailleurs"));
}

TEST_F(RegistryStore, MissingKeysValuesAndRootsGiveNothing) {
  EXPECT_EQ(lit_registre(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Absent"), {}), QString());
  EXPECT_EQ(lit_registre(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Essai"), QStringLiteral("Absente")), QString());
  EXPECT_EQ(lit_registre(HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\Essai"), {}), QString());
  EXPECT_EQ(lit_registre(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Autre"), QStringLiteral("Cle")), QString());
}

TEST(RegistryNoStore, MissingStoreGivesNothing) {
  TempDir dir;
  PlatformSettings absent = platformSettings();
  absent.registryFile = dir.path() + "absent.ini";
  const ScopedPlatformSettings settings(absent);
  EXPECT_EQ(lit_registre(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Essai"), {}), QString());
}

}  // namespace
