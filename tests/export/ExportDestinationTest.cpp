#include "ExportFixture.h"

#include "FileSizeLimit.h"
#include "WithoutRootPowers.h"
#include "export/ExportDestination.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QString u8(const char* text) { return QString::fromUtf8(text); }

// The names in a folder, hidden ones included.
QStringList contenu(const QString& dossier) {
  return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

TEST(ExportDestination, RefusesWhatIsNotAnEarlierExport) {
  ExportFixture f;
  f.ecrit();
  f.tmp.write(QStringLiteral("devoirs/copie.odt"), "copie");
  f.tmp.write(QStringLiteral("fichier"), "un fichier");
  f.tmp.mkdir(QStringLiteral("vide"));
  // An earlier export into which the presentation was then copied: replacing it would lose it.
  f.tmp.write(QStringLiteral("export_avec_essai/") + QLatin1String(kMarqueExport), "");
  f.tmp.write(QStringLiteral("export_avec_essai/essai/descr.txt"), "[TITRE_PRESENTATION]Essai|");
  const struct {
    QString destination;
    bool accepte;
    const char* raison;
  } cases[] = {
      {f.dossier, false, "à l’intérieur de la présentation"},
      {f.dossier + QStringLiteral("web"), false, "à l’intérieur de la présentation"},
      {f.dossier + QStringLiteral("image/../../essai/export"), false, "à l’intérieur de la présentation"},
      {f.tmp.path() + QStringLiteral("devoirs"), false, "d’autres fichiers"},
      {f.tmp.path(), false, "La présentation est à l’intérieur"},
      {f.tmp.path() + QStringLiteral("fichier"), false, "est un fichier"},
      {QString(), false, "Choisissez"},
      {f.tmp.path() + QStringLiteral("vide"), true, ""},
      {f.tmp.path() + QStringLiteral("nouveau/essai_web"), true, ""},
  };
  for (const auto& c : cases) {
    QString erreur;
    EXPECT_EQ(ExportDestination(c.destination).accepte(f.dossier, &erreur), c.accepte) << c.destination.toStdString();
    EXPECT_TRUE(erreur.contains(u8(c.raison))) << erreur.toStdString();
  }
  {
    QString erreur;
    const QString copie = f.tmp.path() + QStringLiteral("export_avec_essai/");
    EXPECT_FALSE(ExportDestination(copie).accepte(copie + QStringLiteral("essai"), &erreur));
    EXPECT_TRUE(erreur.contains(u8("La présentation est à l’intérieur"))) << erreur.toStdString();
  }
  // Nothing was touched.
  EXPECT_EQ(f.tmp.read(QStringLiteral("devoirs/copie.odt")), QByteArray("copie"));
}

TEST(ExportDestination, ARefusedExportWritesNothing) {
  ExportFixture f;
  f.destination = f.dossier + QStringLiteral("web");
  const ExportResult result = f.exporte();
  EXPECT_FALSE(result.exporte);
  EXPECT_FALSE(result.erreur.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(f.destination));
}

TEST(ExportDestination, ExportingAgainReplacesTheEarlierExportWhole) {
  ExportFixture f;
  ASSERT_TRUE(f.exporte().exporte);
  f.tmp.write(QStringLiteral("essai_web/vieux.txt"), "reste d’un ancien export");
  f.depart[1] = u8("[TYPE]titre|[LIGNE_TITRE]Nouveau titre|[X]20|[Y]20|");
  const ExportResult result = f.exporte();
  ASSERT_TRUE(result.exporte) << result.erreur.toStdString();
  EXPECT_FALSE(QFileInfo::exists(f.destination + QStringLiteral("/vieux.txt")));
  EXPECT_TRUE(f.exporte_(QStringLiteral("presentation.js")).contains("Nouveau titre"));
  // Nothing is left beside it: neither the folder written nor the earlier export.
  EXPECT_EQ(contenu(f.tmp.path()), (QStringList{u8("_ressources"), u8("essai"), u8("essai_web")}));
}

TEST(ExportDestination, AnExportStoppedHalfWayLeavesNothing) {
  ExportFixture f;
  ASSERT_TRUE(f.exporte().exporte);
  const QByteArray avant = f.exporte_(QStringLiteral("presentation.js"));
  f.depart[1] = u8("[TYPE]titre|[LIGNE_TITRE]Autre|[X]20|[Y]20|");
  ExportOptions options;
  QList<QPair<int, int>> appels;
  options.progression = [&appels](int faites, int total, const QString&) {
    appels.append({faites, total});
    return faites < total / 2;
  };
  const ExportResult result = f.exporte(options);
  EXPECT_TRUE(result.annule);
  EXPECT_FALSE(result.exporte);
  // The steps counted one by one towards a total known from the start, stopped half-way.
  ASSERT_EQ(appels.size(), 3);
  for (int i = 0; i < appels.size(); ++i) EXPECT_EQ(appels.at(i), qMakePair(i, 4));
  EXPECT_TRUE(texte_export(result).contains(u8("annulé")));
  EXPECT_EQ(f.exporte_(QStringLiteral("presentation.js")), avant);
  EXPECT_EQ(contenu(f.tmp.path()), (QStringList{u8("_ressources"), u8("essai"), u8("essai_web")}));
}

TEST(ExportDestination, AFullDiskLeavesTheEarlierExportIntact) {
  ExportFixture f;
  ASSERT_TRUE(f.exporte().exporte);
  const QByteArray avant = f.exporte_(QStringLiteral("presentation.js"));
  f.fichier(QStringLiteral("vignette/chat.png"), PresentationFixture::png(QSize(900, 900)) + QByteArray(20000, 'x'));
  ExportResult result;
  {
    const FileSizeLimit limite(4000);
    result = f.exporte();
  }
  EXPECT_FALSE(result.exporte);
  EXPECT_TRUE(result.erreur.contains(u8("L’export précédent n’a pas été modifié"))) << result.erreur.toStdString();
  EXPECT_EQ(f.exporte_(QStringLiteral("presentation.js")), avant);
  EXPECT_EQ(contenu(f.tmp.path()), (QStringList{u8("_ressources"), u8("essai"), u8("essai_web")}));
}

TEST(ExportDestination, AProtectedFolderGivesAFrenchMessage) {
  ExportFixture f;
  f.ecrit();
  const QString protege = f.tmp.mkdir(QStringLiteral("protege"));
  f.destination = protege + QStringLiteral("essai_web");
  QFile::setPermissions(protege, QFile::ReadOwner | QFile::ExeOwner);
  const int held = withoutRootPowers([&f] {
    ExportOptions options;
    options.ressources = f.ressources;
    const ExportResult result = exporte_web(f.dossier, f.destination, options);
    return !result.exporte && result.erreur.contains(QStringLiteral("Impossible d’écrire")) && !QFileInfo::exists(f.destination);
  });
  QFile::setPermissions(protege, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (held < 0) GTEST_SKIP() << "no user namespace here";
  EXPECT_EQ(held, 1);
}
