#pragma once

#include "check/PresentationFixture.h"
#include "editor/check/CheckReportWindow.h"
#include "editor/shell/EditorFixture.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTreeWidget>

// The editor on a copy of the checker's small presentation "essai", broken in three ways: a
// picture in another letter case (vignette/CHAT.png for "chat.png", on depart.dat), a link of
// suite.dat to a missing page, and an unused sound (son/vieux.wav). The window's questions are
// answered from a queue and its messages recorded.
class CheckWindowTest : public EditorTest {
 protected:
  void SetUp() override {
    PresentationFixture p;
    p.suite[1] = p.suite[1].replace(QStringLiteral("depart.dat"), QStringLiteral("absente.dat"));
    p.ecrit();
    QFile::rename(p.chemin(QStringLiteral("vignette/chat.png")), p.chemin(QStringLiteral("vignette/CHAT.png")));
    p.fichier(QStringLiteral("son/vieux.wav"), "RIFF....WAVE");
    copie(p.dossier, dir_.path() + QStringLiteral("essai/"));
    start();
    choixAnswers_.push_back(projet(QStringLiteral("Essai"), QStringLiteral("essai")));
    action("m_projet_ouvrir")->trigger();
    ASSERT_TRUE(fenetre_->document().a_une_page());
  }

  // Copies a folder's tree.
  static void copie(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QDir().mkpath(to);
    while (it.hasNext()) {
      const QString source = it.next();
      const QString target = to + QDir(from).relativeFilePath(source);
      if (it.fileInfo().isDir()) QDir().mkpath(target);
      else QFile::copy(source, target);
    }
  }

  QString essai(const QString& relative = {}) const { return dir_.path() + QStringLiteral("essai/") + relative; }

  // Opens the checker as the menu does and waits for its report.
  CheckReportWindow& verifie() {
    action("m_projet_verifier")->trigger();
    CheckReportWindow* w = fenetre_->verification();
    EXPECT_NE(w, nullptr);
    attend(*w);
    return *w;
  }

  // Waits for the check running in the window to end, then wires its questions to the queues.
  void attend(CheckReportWindow& w) {
    if (w.enCours()) {
      QSignalSpy pret(&w, &CheckReportWindow::rapportPret);
      EXPECT_TRUE(pret.wait(20000));
    }
    w.invites.confirme = [this](const QString& texte) {
      questionsFenetre_ << texte;
      if (reponsesFenetre_.empty()) return false;
      const bool r = reponsesFenetre_.front();
      reponsesFenetre_.pop_front();
      return r;
    };
    w.invites.informe = [this](QMessageBox::Icon, const QString& texte) { messagesFenetre_ << texte; };
    w.invites.actualise = [this](const QString& texte) {
      perimes_ << texte;
      return actualise_;
    };
  }

  // The tree as "group" lines and "  code" lines... as the author reads it: group titles, and
  // each finding's text under them.
  static QStringList groupes(const CheckReportWindow& w) {
    QStringList lines;
    for (int g = 0; g < w.arbre()->topLevelItemCount(); ++g) lines << w.arbre()->topLevelItem(g)->text(0);
    return lines;
  }

  // The tree item of the first finding of that code.
  static QTreeWidgetItem* item(const CheckReportWindow& w, const QString& code) {
    for (int g = 0; g < w.arbre()->topLevelItemCount(); ++g)
      for (int i = 0; i < w.arbre()->topLevelItem(g)->childCount(); ++i) {
        QTreeWidgetItem* it = w.arbre()->topLevelItem(g)->child(i);
        if (const Finding* f = w.constat(it); f && f->code == code) return it;
      }
    return nullptr;
  }

  static Finding constat(const CheckReportWindow& w, const QString& code) {
    QTreeWidgetItem* it = item(w, code);
    return it ? *w.constat(it) : Finding();
  }

  QStringList questionsFenetre_;
  std::deque<bool> reponsesFenetre_;
  QStringList messagesFenetre_;
  // What the window said of a stale report, and whether the author then asks to check again.
  QStringList perimes_;
  bool actualise_ = false;
};
