#include "PresentationFixture.h"
#include "WithoutRootPowers.h"
#include "check/CheckFixes.h"
#include "check/PresentationChecker.h"
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

QStringList fichiers(const QString& dossier) {
  return QDir(dossier).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST(RenommeCasse, RenamesToTheRecordsNameAndTheCheckIsCleanAgain) {
  ScopedAssociationAnswer associations([](const QString&, QString* program) {
    *program = QStringLiteral("/usr/bin/true");
    return kShellOk;
  });
  PresentationFixture p;
  const QByteArray image = p.tmp.read(QStringLiteral("essai/vignette/chat.png"));
  QFile::rename(p.chemin(QStringLiteral("vignette/chat.png")), p.chemin(QStringLiteral("vignette/Chat.PNG")));
  p.ecrit();
  const CheckResult avant = verifie_presentation(p.dossier);
  ASSERT_EQ(avant.rapport.constats().size(), 1);
  const Finding& f = avant.rapport.constats().first();
  ASSERT_EQ(f.code, QStringLiteral("casse-differente"));

  const FixResult fix = renomme_casse(f.fichier, f.nomEnregistre);
  EXPECT_TRUE(fix.fait) << fix.message.toStdString();
  EXPECT_EQ(fix.message, QStringLiteral("« Chat.PNG » a été renommé « chat.png »."));
  EXPECT_EQ(fichiers(p.chemin(QStringLiteral("vignette"))), QStringList{QStringLiteral("chat.png")});
  EXPECT_EQ(p.tmp.read(QStringLiteral("essai/vignette/chat.png")), image);
  EXPECT_TRUE(verifie_presentation(p.dossier).rapport.constats().isEmpty());
}

TEST(RenommeCasse, RefusesWithoutTouchingAnything) {
  TempDir tmp;
  const QString chat = tmp.write(QStringLiteral("Chat.PNG"), "grand");
  tmp.write(QStringLiteral("chat.png"), "petit");
  struct Case {
    QString chemin;
    QString nom;
    const char* mot;
  } cases[] = {
      {chat, QStringLiteral("chat.png"), "déjà"},             // another file bears the name
      {chat, QStringLiteral("chien.png"), "autrement"},       // not the same name in another case
      {chat, QStringLiteral("../chat.png"), "autrement"},     // a path, not a name
      {tmp.path() + QStringLiteral("absent.png"), QStringLiteral("ABSENT.png"), "n’existe plus"},
  };
  for (const Case& c : cases) {
    const FixResult fix = renomme_casse(c.chemin, c.nom);
    EXPECT_FALSE(fix.fait) << c.nom.toStdString();
    EXPECT_TRUE(fix.message.contains(QString::fromUtf8(c.mot))) << fix.message.toStdString();
  }
  EXPECT_EQ(fichiers(tmp.path()), (QStringList{QStringLiteral("Chat.PNG"), QStringLiteral("chat.png")}));
  EXPECT_EQ(tmp.read(QStringLiteral("Chat.PNG")), "grand");
}

TEST(RangeInutilises, MovesIntoTheFolderOfItsKindAndNeverOverwrites) {
  PresentationFixture p;
  p.ecrit();
  const QString vieux = p.fichier(QStringLiteral("son/vieux.wav"), "nouveau");
  const QString photo = p.fichier(QStringLiteral("image/photo.jpg"), "photo");
  p.fichier(QStringLiteral("_inutilises/son/vieux.wav"), "ancien");

  const FixResult fix = range_inutilises(p.dossier, {vieux, photo});
  EXPECT_TRUE(fix.fait) << fix.message.toStdString();
  EXPECT_TRUE(fix.message.contains(QStringLiteral("2 fichier(s)"))) << fix.message.toStdString();
  EXPECT_FALSE(QFile::exists(vieux));
  EXPECT_FALSE(QFile::exists(photo));
  EXPECT_EQ(p.tmp.read(QStringLiteral("essai/_inutilises/son/vieux.wav")), "ancien");
  EXPECT_EQ(p.tmp.read(QStringLiteral("essai/_inutilises/son/vieux (2).wav")), "nouveau");
  EXPECT_EQ(p.tmp.read(QStringLiteral("essai/_inutilises/image/photo.jpg")), "photo");
  // What was moved is no longer reported, and the folder itself is not one the check reads.
  EXPECT_TRUE(verifie_presentation(p.dossier).rapport.constats().isEmpty());
}

TEST(RangeInutilises, RefusesFilesOutsideThePresentationsFolders) {
  PresentationFixture p;
  p.ecrit();
  const QString dehors = p.tmp.write(QStringLiteral("dehors.txt"), "x");
  const QString lien = p.chemin(QStringLiteral("image/lien.png"));
  QFile::link(dehors, lien);
  for (const QString& chemin : {dehors, p.chemin(QStringLiteral("descr.txt")), lien}) {
    const FixResult fix = range_inutilises(p.dossier, {chemin});
    EXPECT_FALSE(fix.fait) << chemin.toStdString();
    EXPECT_TRUE(fix.message.contains(QStringLiteral("rangement arrêté"))) << fix.message.toStdString();
  }
  EXPECT_TRUE(QFile::exists(dehors));
  EXPECT_TRUE(QFile::exists(p.chemin(QStringLiteral("descr.txt"))));
  EXPECT_TRUE(QFileInfo(lien).isSymLink());
  EXPECT_FALSE(QFileInfo::exists(p.chemin(QStringLiteral("_inutilises"))));
}

TEST(CheckFixes, ReadOnlyPresentationSaysSoAndChangesNothing) {
  PresentationFixture p;
  p.ecrit();
  const QString vieux = p.fichier(QStringLiteral("son/vieux.wav"), "x");
  const QString chat = p.chemin(QStringLiteral("vignette/chat.png"));
  QFile::rename(chat, p.chemin(QStringLiteral("vignette/CHAT.png")));
  for (const char* sub : {"", "son", "vignette"}) chmod(QFile::encodeName(p.dossier + QLatin1String(sub)).constData(), 0555);
  const int held = withoutRootPowers([&] {
    const FixResult range = range_inutilises(p.dossier, {vieux});
    const FixResult renomme = renomme_casse(p.chemin(QStringLiteral("vignette/CHAT.png")), QStringLiteral("chat.png"));
    return !range.fait && range.message.contains(QStringLiteral("lecture seule")) && !renomme.fait &&
           renomme.message.contains(QStringLiteral("lecture seule")) && QFile::exists(vieux) &&
           QFile::exists(p.chemin(QStringLiteral("vignette/CHAT.png")));
  });
  for (const char* sub : {"", "son", "vignette"}) chmod(QFile::encodeName(p.dossier + QLatin1String(sub)).constData(), 0755);
  if (held < 0) GTEST_SKIP() << "no user namespace to drop root's powers";
  EXPECT_EQ(held, 1);
}

}  // namespace
