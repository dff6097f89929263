/*
 * Edits a link record that plays a sound. The sound part fills the left column, shows the record
 * and writes its fields back. Its "&Parcourir" runs the base class's sound chooser.
 */
#include "Lien_son.h"

#include "editor/EditorContext.h"

#include <QGridLayout>
#include <QPushButton>

Lien_son::Lien_son(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                   LinkDialogServices services, QWidget* parent)
    : LinkDialog(QStringLiteral("Lien_son"), QStringLiteral("Editeur Scenova - Lien pour jouer un son"), 6960, 2250, enreg,
                 contexte, seams, std::move(services), parent) {
  son_ = std::make_unique<PartieSon>(gauche(), 0, false, QStringLiteral("&Parcourir"));
  // son_ is made before this connection. choisit_son writes the chosen file and both volumes into
  // enreg_, then redraws.
  connect(son_->parcourir(), &QPushButton::clicked, this, [this] { choisit_son(*son_); });
  termine();
}

void Lien_son::aff_cible() { son_->affiche(enreg_); }

void Lien_son::ecrit_cible() { enreg_ = son_->ecrit(enreg_); }

QString Lien_son::demande(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams, QWidget* parent) {
  Lien_son dialog(enreg, contexte, seams, seams.services, parent);
  dialog.exec();
  return dialog.reponse();
}
