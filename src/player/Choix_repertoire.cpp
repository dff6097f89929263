/*
 * Builds a frameless fixed-size dialog with a title, a list of the entries, a quit button and a
 * web label, placed with pixels() in the layout's units. Clicking or activating an entry reads the
 * project record of that entry's folder, stores it and accepts the dialog. choisit runs the dialog
 * modally and returns that record, which stays empty when the dialog is quit.
 */
#include "Choix_repertoire.h"

#include "core/Dossiers.h"
#include "core/Presentations.h"
#include "platform/Cursor.h"
#include "platform/Wingdings.h"
#include "system/Lanceur.h"
#include "widgets/Fonts.h"
#include "widgets/Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// The label at the foot of the dialog that opens the author's web site.
class EtiquetteWeb : public QLabel {
 public:
  using QLabel::QLabel;
  // Called on a left-button press only; when unset, the press does nothing.
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && onClick) onClick();
  }
};

}  // namespace

const QString Choix_repertoire::kAdresseAuteur = QStringLiteral("https://scenova.example.org/");

// The dialog keeps a reference to `dossiers`, which must outlive it.
Choix_repertoire::Choix_repertoire(const QStringList& entrees, const Dossiers& dossiers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), dossiers_(dossiers) {
  setObjectName(QStringLiteral("choix_répertoire"));
  setWindowTitle(QStringLiteral("Scenova V3"));
  setFixedSize(pixels(6390), pixels(2925));
  setStyleSheet(QStringLiteral("Choix_repertoire { background: #FFE0C0; border: 2px solid #C06000; }"));

  auto* titre = new QLabel(QStringLiteral("Scenova V3"), this);
  titre->setObjectName(QStringLiteral("Label1"));
  titre->setFont(police(QStringLiteral("Arial"), 12, true));
  titre->move(pixels(2460), pixels(120));
  titre->adjustSize();

  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("liste_fichiers"));
  liste_->setGeometry(pixels(180), pixels(420), pixels(6015), pixels(2190));
  liste_->setFont(police(QStringLiteral("Courier New"), 9));
  liste_->addItems(entrees);
  // itemClicked answers a single click and itemActivated the keyboard, so either way the entry is
  // chosen.
  connect(liste_, &QListWidget::itemClicked, this, &Choix_repertoire::choisit_entree);
  connect(liste_, &QListWidget::itemActivated, this, &Choix_repertoire::choisit_entree);

  auto* quitter = new QPushButton(wingdingsText(u'x'), this);
  quitter->setObjectName(QStringLiteral("btn_quitter"));
  quitter->setGeometry(pixels(5880), pixels(60), pixels(375), pixels(315));
  quitter->setFont(police(wingdingsFamily(), 12));
  quitter->setToolTip(QStringLiteral(" Quiiter "));
  // Without focus the button never takes keyboard input from the list.
  quitter->setFocusPolicy(Qt::NoFocus);
  // Rejecting leaves the stored record empty, which choisit returns as no choice.
  connect(quitter, &QPushButton::clicked, this, &QDialog::reject);

  // The address itself is the label's text.
  auto* web = new EtiquetteWeb(kAdresseAuteur, this);
  web->setObjectName(QStringLiteral("etiq_web"));
  web->setGeometry(pixels(3480), pixels(2640), pixels(2835), pixels(195));
  web->setFont(police(QStringLiteral("Arial"), 8, false, false, true));
  web->setStyleSheet(QStringLiteral("color: #0000C0;"));
  web->setToolTip(QStringLiteral(" Se connecter sur le site de l'auteur "));
  web->setCursor(loadCursor(dossiers.ressources + QStringLiteral("pointeur.cur")));
  // The click opens the author's address, passing along the local home page of the documentation.
  web->onClick = [&dossiers] {
    ouvre_par_association(kAdresseAuteur, dossiers.ressources + QStringLiteral("documentation/accueil.htm"));
  };
  // Focus goes to the list so that arrows and Enter work at once.
  liste_->setFocus();
}

void Choix_repertoire::choisit_entree(QListWidgetItem* item) {
  // A null item changes nothing and leaves the dialog open.
  if (!item) return;
  // The entry's text is turned into its folder, and the project record is read from there.
  enregProjet_ = lit_enreg_projet(dossier_entree(item->text()));
  accept();
}

QString Choix_repertoire::choisit(const QStringList& entrees, const Dossiers& dossiers, QWidget* parent) {
  Choix_repertoire dialog(entrees, dossiers, parent);
  // The result of exec is not used, since the stored record alone tells whether an entry was
  // chosen.
  dialog.exec();
  return dialog.enreg_projet();
}
