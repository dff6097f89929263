/*
 * Adds a read-only, wrapping text box to the shared file chooser and fills it from the selected
 * file when the dialog asks for a preview. Deselecting clears the box. A new selection keeps the
 * old text until apercu reads the new file.
 */
#include "Selection_fichier_texte.h"

#include "core/TextFiles.h"
#include "widgets/Fonts.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

QString Selection_fichier_texte::demande(const QString& echange, QWidget* parent) {
  Selection_fichier_texte dialog(echange, parent);
  dialog.exec();
  return dialog.reponse();
}

namespace {

FileSelectionDialog::Member textMember() {
  FileSelectionDialog::Member m;
  m.caption = QStringLiteral("Editeur Scenova - Sélection d'un fichier texte (");
  return m;
}

}  // namespace

Selection_fichier_texte::Selection_fichier_texte(const QString& request, QWidget* parent)
    : FileSelectionDialog(request, textMember(), parent) {
  apercuTexte_ = new QPlainTextEdit(this);
  apercuTexte_->setObjectName(QStringLiteral("aperçu_texte"));
  apercuTexte_->setReadOnly(true);
  apercuTexte_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  apercuTexte_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  apercuTexte_->setTabChangesFocus(true);
  place(apercuTexte_, 4320, 2700, 3075, 2595);
  start();
}

void Selection_fichier_texte::aff_apercu_texte(const QString& path) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Lets the wait cursor paint before the read, while clicks and keys stay unhandled.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // lit_fichier reads no more than the preview can show, whatever the file's size.
  apercuTexte_->setPlainText(lit_fichier(path));
  // Paints the new text before the normal cursor comes back.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  QApplication::restoreOverrideCursor();
}

// The path is the file name label's text, as the dialog shows it.
void Selection_fichier_texte::apercu() { aff_apercu_texte(etiqNomfic()->text()); }

void Selection_fichier_texte::clearPreview() { apercuTexte_->clear(); }

void Selection_fichier_texte::selectionUpdated(bool selectionne) {
  if (!selectionne) apercuTexte_->clear();
}
