// Copying the chosen file into the presentation, and renaming it on the way.
#include "FilesFixture.h"

#include "core/Record.h"
#include "editor/files/Selection_fichier_document.h"
#include "editor/files/Selection_fichier_programme.h"
#include "editor/files/Selection_fichier_son.h"
#include "editor/files/Selection_fichier_texte.h"
#include "editor/files/Selection_fichier_video.h"

#include <QDir>
#include <QProgressDialog>

#include <unistd.h>

namespace {

class CopyRenameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    src = dir.mkdir("src.d");  // a dot in the source folder's path changes nothing
    dest = dir.mkdir("pres.v2/texte");
    dir.write("src.d/lecon.txt", "source");
  }

  // A request of the text member; [FICHIER] empty so that it opens in the source folder.
  QString request(const QString& fichier = QString()) const {
    return record({{"[FILTRE]", "*.*"}, {"[DOSSIER_SOURCE]", src}, {"[DOSSIER_DESTINATION]", dest},
                    {"[RENOMME]", "0"}, {"[FICHIER]", fichier}});
  }

  // Chooses the file in the dialog, types a new name when given, presses "&Ok".
  template <typename D>
  QString choose(D& d, const QString& name, const QString& typed = QString()) {
    d.setPrompts(&prompts);
    EXPECT_TRUE(clickFile(&d, name)) << listed(&d).join(", ").toStdString();
    if (!typed.isNull()) control<QLineEdit>(&d, "saisie_nouveau_nom")->setText(typed);
    d.ok();
    return d.reponse();
  }

  QStringList destination() const { return QDir(dest).entryList(QDir::Files | QDir::Hidden); }

  TempDir dir;
  QString src, dest;
  ScriptedPrompts prompts;
};

TEST_F(CopyRenameTest, CopiesUnderItsOwnNameOrTheTypedOne) {
  const struct {
    const char* typed;  // null: the proposed name left as it is
    const char* result;
  } cases[] = {
      {nullptr, "lecon.txt"},
      {"lecon", "lecon.txt"},            // the proposed name renames nothing
      {"  chapitre 1  ", "chapitre 1.txt"},  // outer blanks dropped, the source's extension kept
      {"chapitre.txt", "chapitre.txt.txt"},  // a typed extension is not recognised as one
      {"", "lecon.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed ? c.typed : "(none)");
    QDir(dest).removeRecursively();
    Selection_fichier_texte d(request());
    const QString answer = choose(d, "lecon.txt", c.typed ? QString::fromUtf8(c.typed) : QString());
    EXPECT_EQ(lit_champ("[FICHIER]", answer), QString::fromUtf8(c.result));
    EXPECT_EQ(lit_champ("[DOSSIER_SOURCE]", answer), src);
    EXPECT_EQ(destination(), QStringList{QString::fromUtf8(c.result)});
    EXPECT_EQ(dir.read("pres.v2/texte/" + QString::fromUtf8(c.result)), "source");
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join("\n").toStdString();
  }
}

// A file already in the destination is taken as it is: nothing copied, no rename possible, and
// the source folder of the request kept (the video member answers the destination instead).
TEST_F(CopyRenameTest, AFileOfTheDestinationIsTakenAsItIs) {
  dir.write("pres.v2/texte/deja.txt", "déjà là");
  Selection_fichier_texte d(request("deja.txt"));
  EXPECT_EQ(d.currentFolder(), dest);
  EXPECT_FALSE(control<QLineEdit>(&d, "saisie_nouveau_nom")->isEnabled());
  EXPECT_TRUE(control<QLabel>(&d, "etiq_destination")->isHidden());
  d.ok();
  EXPECT_EQ(d.reponse(), request("deja.txt"));
  EXPECT_EQ(destination(), QStringList{"deja.txt"});

  const QString video = record({{"[FILTRE]", "*.*"}, {"[DOSSIER_SOURCE]", src}, {"[DOSSIER_DESTINATION]", dest},
                                 {"[RENOMME]", "0"}, {"[FICHIER]", "deja.txt"}});
  Selection_fichier_video v(video);
  v.ok();
  EXPECT_EQ(lit_champ("[FICHIER]", v.reponse()), "deja.txt");
  EXPECT_EQ(lit_champ("[DOSSIER_SOURCE]", v.reponse()), dest);
}

TEST_F(CopyRenameTest, ASameNamedFileIsReplacedOnlyWhenTheUserSaysSo) {
  dir.write("pres.v2/texte/lecon.txt", "autre leçon");
  {
    prompts.answer = false;
    Selection_fichier_texte d(request());
    EXPECT_EQ(choose(d, "lecon.txt"), QString());
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].contains("Voulez-vous le remplacer"));
    EXPECT_EQ(dir.read("pres.v2/texte/lecon.txt"), "autre leçon");
    // Still usable: another name goes through.
    control<QLineEdit>(&d, "saisie_nouveau_nom")->setText("lecon2");
    d.ok();
    EXPECT_EQ(lit_champ("[FICHIER]", d.reponse()), "lecon2.txt");
  }
  {
    prompts.answer = true;
    Selection_fichier_texte d(request());
    EXPECT_EQ(lit_champ("[FICHIER]", choose(d, "lecon.txt")), "lecon.txt");
    EXPECT_EQ(dir.read("pres.v2/texte/lecon.txt"), "source");
  }
}

// A typed name is checked before anything is written: the dialog says why and stays usable.
TEST_F(CopyRenameTest, UnusableNewNamesAreRefused) {
  dir.write("pres.v2/texte/pris.txt", "occupé");
  // "PRIS.txt" beside "pris.txt" would clash once the presentation is copied to a USB key.
  const char* names[] = {"pris", "PRIS", "sous/dossier", "a\\b", "..", "..\\..\\x", "barre|x", "日本語"};
  Selection_fichier_texte d(request());
  d.setPrompts(&prompts);
  for (const char* name : names) {
    SCOPED_TRACE(name);
    prompts.errors.clear();
    EXPECT_EQ(choose(d, "lecon.txt", QString::fromUtf8(name)), QString());
    EXPECT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(d.isEnabled());
  }
  EXPECT_EQ(destination(), QStringList{"pris.txt"});
  EXPECT_EQ(dir.read("pres.v2/texte/pris.txt"), "occupé");
  EXPECT_EQ(lit_champ("[FICHIER]", choose(d, "lecon.txt", "Leçon d'été")), QStringLiteral("Leçon d'été.txt"));
}

// Dots inside a name are part of it: such files are copied in, or taken from the presentation,
// under their own names; only "." and ".." are no names.
TEST_F(CopyRenameTest, NamesHoldingDotsAreCopiedInAsTheyAre) {
  for (const char* name : {"Ma photo...jpg", "a..b.wav"}) {
    SCOPED_TRACE(name);
    const QString n = QString::fromUtf8(name);
    dir.write("src.d/" + n, "source");
    Selection_fichier_texte d(request());
    EXPECT_EQ(lit_champ("[FICHIER]", choose(d, n)), n);
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join("\n").toStdString();
    EXPECT_EQ(dir.read("pres.v2/texte/" + n), "source");
    // Chosen again, now from the presentation.
    Selection_fichier_texte deja(request(n));
    deja.setPrompts(&prompts);
    deja.ok();
    EXPECT_EQ(lit_champ("[FICHIER]", deja.reponse()), n);
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join("\n").toStdString();
  }
  Selection_fichier_texte d(request());
  EXPECT_EQ(lit_champ("[FICHIER]", choose(d, "lecon.txt", "..hidden")), "..hidden.txt");
  EXPECT_EQ(dir.read("pres.v2/texte/..hidden.txt"), "source");
  EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join("\n").toStdString();
}

// A name the record files cannot store never reaches a record: a file copied in is proposed a
// storable name and the author is asked; one already in the presentation is refused.
TEST_F(CopyRenameTest, ANameWindows1252LacksIsReplacedOnTheWayIn) {
  dir.write("src.d/Ωmega.txt", "oméga");
  {
    prompts.answer = false;
    Selection_fichier_texte d(request());
    d.setPrompts(&prompts);
    ASSERT_TRUE(clickFile(&d, "Ωmega.txt"));
    EXPECT_EQ(control<QLineEdit>(&d, "saisie_nouveau_nom")->text(), "Omega");
    d.ok();
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].contains("« Ω »")) << prompts.questions[0].toStdString();
    EXPECT_TRUE(prompts.questions[0].contains("« Omega.txt »")) << prompts.questions[0].toStdString();
    EXPECT_EQ(d.reponse(), QString());
    EXPECT_TRUE(destination().isEmpty());
    // "Oui" copies it under the proposed name.
    prompts.answer = true;
    d.ok();
    EXPECT_EQ(lit_champ("[FICHIER]", d.reponse()), "Omega.txt");
    EXPECT_EQ(destination(), QStringList{"Omega.txt"});
    EXPECT_EQ(dir.read("pres.v2/texte/Omega.txt"), "oméga");
  }
  {
    // A name the author types is taken without a question.
    prompts.questions.clear();
    Selection_fichier_texte d(request());
    EXPECT_EQ(lit_champ("[FICHIER]", choose(d, "Ωmega.txt", "Lettre grecque")), "Lettre grecque.txt");
    EXPECT_TRUE(prompts.questions.isEmpty());
  }
  {
    dir.write("pres.v2/texte/Σigma.txt", "sigma");
    Selection_fichier_texte d(request("Σigma.txt"));
    d.setPrompts(&prompts);
    ASSERT_EQ(d.selectedFile(), "Σigma.txt");
    d.ok();
    EXPECT_EQ(d.reponse(), QString());
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains("« Σ »")) << prompts.errors[0].toStdString();
    EXPECT_TRUE(prompts.errors[0].contains("« Sigma.txt »")) << prompts.errors[0].toStdString();
    EXPECT_TRUE(control<QPushButton>(&d, "btn_ok")->isEnabled());
  }
}

// A full path handed back (a document left where it lies) must fit a record too, and a source
// folder the settings record cannot store is not remembered.
TEST_F(CopyRenameTest, PathsAndSourceFoldersARecordCannotHoldStayOut) {
  const QString grec = dir.mkdir("Φωτο");
  dir.write("Φωτο/notice.txt", "notice");
  const QString req = record({{"[FILTRE]", "*.*"}, {"[DOSSIER_SOURCE]", grec}, {"[DOSSIER_DESTINATION]", dest},
                               {"[RENOMME]", "0"}, {"[FICHIER]", " "}});
  {
    Selection_fichier_document d(req);
    d.setPrompts(&prompts);
    ASSERT_TRUE(clickFile(&d, "notice.txt"));
    control<QCheckBox>(&d, "coche_recopie")->click();
    d.ok();
    EXPECT_EQ(d.reponse(), QString());
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains("« Φ »")) << prompts.errors[0].toStdString();
  }
  {
    // A program is always named by its full path.
    Selection_fichier_programme d(record({{"[FILTRE]", "*.*"}, {"[DOSSIER_SOURCE]", grec}, {"[RENOMME]", "0"},
                                          {"[FICHIER]", ""}}));
    d.setPrompts(&prompts);
    prompts.errors.clear();
    ASSERT_TRUE(clickFile(&d, "notice.txt"));
    d.ok();
    EXPECT_EQ(d.reponse(), QString());
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains("« Φ »")) << prompts.errors[0].toStdString();
  }
  {
    // Copied in, it is named by its bare name, and the request's source folder stays.
    Selection_fichier_document d(req);
    EXPECT_EQ(lit_champ("[FICHIER]", choose(d, "notice.txt")), "notice.txt");
    Selection_fichier_texte t(ecrit_champ("[DOSSIER_SOURCE]", request(), ""));
    t.ActiveDossier(grec);
    EXPECT_EQ(lit_champ("[DOSSIER_SOURCE]", choose(t, "notice.txt")), "");
  }
}

// The destination reached through a link is the destination: the file is not copied onto itself.
TEST_F(CopyRenameTest, NeverCopiesOntoItsOwnSource) {
  dir.write("pres.v2/texte/lecon.txt", "la leçon");
  ASSERT_EQ(symlink(qPrintable(dest), qPrintable(dir.path() + "raccourci")), 0);
  const QString viaLink = record({{"[FILTRE]", "*.*"}, {"[DOSSIER_SOURCE]", dir.path() + "raccourci/"},
                                   {"[DOSSIER_DESTINATION]", dest}, {"[RENOMME]", "0"}, {"[FICHIER]", ""}});
  Selection_fichier_texte d(viaLink);
  EXPECT_EQ(lit_champ("[FICHIER]", choose(d, "lecon.txt")), "lecon.txt");
  EXPECT_TRUE(prompts.questions.isEmpty());
  EXPECT_EQ(dir.read("pres.v2/texte/lecon.txt"), "la leçon");
  EXPECT_EQ(destination(), QStringList{"lecon.txt"});
}

TEST_F(CopyRenameTest, AFailedCopyIsReportedAndLeavesNothing) {
  dir.write("bloque", "un fichier là où le dossier devrait être");
  const QString blocked = record({{"[FILTRE]", "*.*"}, {"[DOSSIER_SOURCE]", src},
                                   {"[DOSSIER_DESTINATION]", dir.path() + "bloque/texte/"}, {"[RENOMME]", "0"},
                                   {"[FICHIER]", ""}});
  Selection_fichier_texte d(blocked);
  EXPECT_EQ(choose(d, "lecon.txt"), QString());
  ASSERT_EQ(prompts.errors.size(), 1);
  EXPECT_TRUE(prompts.errors[0].contains(QStringLiteral("ne peut pas être créé")));
  EXPECT_TRUE(control<QPushButton>(&d, "btn_ok")->isEnabled());
  EXPECT_EQ(dir.read("bloque"), "un fichier là où le dossier devrait être");
}

TEST_F(CopyRenameTest, AVanishedFileCancelsWithoutAMessage) {
  Selection_fichier_texte d(request());
  d.setPrompts(&prompts);
  ASSERT_TRUE(clickFile(&d, "lecon.txt"));
  QFile::remove(src + "lecon.txt");
  d.ok();
  EXPECT_EQ(d.reponse(), QString());
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_TRUE(prompts.errors.isEmpty());
  EXPECT_TRUE(destination().isEmpty());
}

TEST_F(CopyRenameTest, DocumentsCanStayWhereTheyLie) {
  const QString req = record({{"[FILTRE]", "*.*"}, {"[DOSSIER_SOURCE]", src}, {"[DOSSIER_DESTINATION]", dest},
                               {"[RENOMME]", "0"}, {"[FICHIER]", " "}});
  {
    Selection_fichier_document d(req);
    d.setPrompts(&prompts);
    ASSERT_TRUE(clickFile(&d, "lecon.txt"));
    auto* box = control<QCheckBox>(&d, "coche_recopie");
    EXPECT_TRUE(box->isEnabled());
    box->click();
    EXPECT_FALSE(control<QLineEdit>(&d, "saisie_nouveau_nom")->isEnabled());
    d.ok();
    EXPECT_EQ(lit_champ("[FICHIER]", d.reponse()), src + "lecon.txt");
    EXPECT_EQ(lit_champ("[DOSSIER_SOURCE]", d.reponse()), src);
    EXPECT_TRUE(destination().isEmpty());
  }
  {
    Selection_fichier_document d(req);
    EXPECT_EQ(lit_champ("[FICHIER]", choose(d, "lecon.txt", "notice")), "notice.txt");
    EXPECT_EQ(destination(), QStringList{"notice.txt"});
  }
}

// A large copy shows its progress in French and can be cancelled: nothing is left behind and the
// dialog stays open for another try.
TEST_F(CopyRenameTest, ALargeCopyCanBeCancelledFromItsProgressDialog) {
  QFile big(src + "film.mp4");
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  ASSERT_TRUE(big.resize(48 * 1024 * 1024));
  big.close();
  const QString req = record({{"[FILTRE]", "*.mp4"}, {"[DOSSIER_SOURCE]", src}, {"[DOSSIER_DESTINATION]", dest},
                               {"[RENOMME]", "0"}, {"[FICHIER]", ""}});
  Selection_fichier_video d(req);
  d.setPrompts(&prompts);
  ASSERT_TRUE(clickFile(&d, "film.mp4"));
  QString label;
  bool listWaited = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* progress = qobject_cast<QProgressDialog*>(w);
      if (!progress || !progress->isVisible()) continue;
      label = progress->labelText();
      listWaited = !control<QListWidget>(&d, "liste_fichiers")->isEnabled();
      progress->cancel();
    }
  });
  watch.start(1);
  d.ok();
  watch.stop();
  EXPECT_TRUE(label.startsWith(QStringLiteral("Copie de « film.mp4 »"))) << label.toStdString();
  // Another file could not be chosen while the copy ran; afterwards the dialog is usable again.
  EXPECT_TRUE(listWaited);
  EXPECT_TRUE(control<QListWidget>(&d, "liste_fichiers")->isEnabled());
  EXPECT_EQ(d.reponse(), QString());
  EXPECT_TRUE(destination().isEmpty()) << destination().join(", ").toStdString();
  EXPECT_TRUE(prompts.errors.isEmpty());
}

// The sound member shows where the sound goes before copying it.
TEST_F(CopyRenameTest, TheSoundMemberShowsTheTargetFirst) {
  QFile::copy(mediaFixture("tone.wav"), src + "tone.wav");
  const QString req = record({{"[FILTRE]", "*.wav"}, {"[DOSSIER_SOURCE]", src}, {"[DOSSIER_DESTINATION]", dest},
                               {"[RENOMME]", "0"}, {"[FICHIER]", " "}, {"[VOLUME_G]", "30"}, {"[VOLUME_D]", "70"}});
  Selection_fichier_son d(req);
  EXPECT_EQ(control<QLabel>(&d, "etiq_volumeG")->text(), "30");
  const QString answer = choose(d, "tone.wav");
  EXPECT_EQ(prompts.informations, QStringList{dest + "tone.wav"});
  EXPECT_EQ(lit_champ("[VOLUME_G]", answer), " 30");
  EXPECT_EQ(lit_champ("[VOLUME_D]", answer), " 70");
}

}  // namespace
