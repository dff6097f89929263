#include "editor/shell/Editeur_Scenova.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QScreen>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

#include "TempDir.h"

namespace {

// The width of the modal box a call opens, read once it shows, then the box is closed.
template <typename Call>
int largeur_de_la_boite(Call call) {
  int largeur = -1;
  QTimer::singleShot(0, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      largeur = box->frameGeometry().width();
      box->close();
    }
  });
  call();
  return largeur;
}

// A page name of 300 letters, as a teacher may paste it: the message wraps it and its box stays
// on the screen, whichever of the editor's boxes says it.
TEST(Messages, ALongNameWrapsAndTheBoxStaysOnTheScreen) {
  TempDir dir;
  Editeur_Scenova fenetre(dir.path());
  fenetre.show();
  const int ecran = fenetre.screen()->availableGeometry().width();
  const QString nom = dir.path() + QString(300, u'p') + QStringLiteral(".dat");
  const QString texte = QStringLiteral("La page n'a pas pu être enregistrée.\nImpossible d'écrire le fichier %1 : le nom est trop long.").arg(nom);

  const int message = largeur_de_la_boite([&] { fenetre.message(QMessageBox::Critical, texte); });
  ASSERT_GT(message, 0);
  EXPECT_LE(message, ecran);
  const int question = largeur_de_la_boite([&] { fenetre.dialogues.question(QStringLiteral("Editeur - Scenova"), texte); });
  ASSERT_GT(question, 0);
  EXPECT_LE(question, ecran);
  MessageBoxes boxes(&fenetre);
  const int tell = largeur_de_la_boite([&] { boxes.tell(QStringLiteral("Editeur Scenova"), texte, UserPrompts::Icon::Warning); });
  ASSERT_GT(tell, 0);
  EXPECT_LE(tell, ecran);
}

TEST(Messages, BreakChancesLeaveTheTextAsItReads) {
  const QString nom = QString(300, u'p');
  const QString texte = MessageBoxes::wrappable(QStringLiteral("Le fichier /tmp/") + nom + QStringLiteral(" est trop long."));
  EXPECT_EQ(QString(texte).remove(QChar(0x200B)), QStringLiteral("Le fichier /tmp/") + nom + QStringLiteral(" est trop long."));
  // No run of more than a few dozen characters is left without a break chance.
  for (const QString& morceau : texte.split(QRegularExpression(QStringLiteral("[\\s\\x{200B}]"))))
    EXPECT_LE(morceau.size(), 24) << morceau.toStdString();
}

// Words that fit a line are never cut: a date or a short path stays whole.
TEST(Messages, ShortWordsKeepTheirSeparators) {
  const QString texte = QStringLiteral("modifiée le 13/12/2026 à 19:28:41 dans C:\\Cours\\.");
  EXPECT_EQ(MessageBoxes::wrappable(texte), texte);
}

}  // namespace
