#pragma once

#include "core/DefaultRecords.h"
#include "core/Record.h"
#include "core/TextFiles.h"
#include "editor/shell/Editeur_Scenova.h"
#include "editor/shell/PageCanvas.h"

#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "TempDir.h"

// A record built from a kind's default record with some fields changed.
inline QString record(const QString& kind, std::initializer_list<std::pair<const char*, QString>> fields) {
  QString r = enreg_defaut(kind);
  for (const auto& [key, value] : fields) r = ecrit_champ(QString::fromUtf8(key), r, value);
  return r;
}

// Text as the record files hold it: Windows-1252 with CR LF after each line.
inline QByteArray cp1252_lines(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) {
    for (QChar c : line) {
      const char16_t u = c.unicode();
      bytes.append(u < 256 ? char(u) : '?');  // the tests only use Latin-1 letters
    }
    bytes.append("\r\n");
  }
  return bytes;
}

// An empty program folder and an editor on it whose dialogs answer from queues the test fills,
// and whose messages are recorded instead of shown.
class EditorTest : public ::testing::Test {
 protected:
  struct Message {
    QMessageBox::Icon icon;
    QString titre;
    QString texte;
  };

  void TearDown() override { fenetre_.reset(); }

  // Makes the window and runs its start; the window is then shown.
  Editeur_Scenova& start() {
    fenetre_ = std::make_unique<Editeur_Scenova>(dir_.path());
    EditorDialogs& d = fenetre_->dialogues;
    d.projet = [this](const QString& echange) {
      projetRequests_ << echange;
      return next(projetAnswers_);
    };
    d.choix_repertoire = [this] {
      ++choixCount_;
      return next(choixAnswers_);
    };
    d.parametrage = [this](const QString& echange) {
      parametrageRequests_ << echange;
      return next(parametrageAnswers_);
    };
    d.message = [this](QMessageBox::Icon icon, const QString& titre, const QString& texte) {
      messages_.push_back({icon, titre, texte});
    };
    d.document = [this](const QString& fichier) { documents_ << fichier; };
    d.aspect_page = [this](const QString& echange) {
      aspectRequests_ << echange;
      return next(aspectAnswers_);
    };
    d.selection_page = [this](const QString& echange) {
      selectionRequests_ << echange;
      return next(selectionAnswers_);
    };
    d.question = [this](const QString& titre, const QString& texte) {
      questions_ << titre + u'|' + texte;
      if (questionAnswers_.empty()) return QMessageBox::Cancel;
      const QMessageBox::StandardButton b = questionAnswers_.front();
      questionAnswers_.pop_front();
      return b;
    };
    d.choix = [this](QMessageBox::Icon, const QString&, const QString& texte, const QStringList& reponses) {
      questionsChoix_ << texte;
      reponsesProposees_ << reponses;
      if (reponsesChoix_.empty()) return static_cast<int>(reponses.size()) - 1;
      const int r = reponsesChoix_.front();
      reponsesChoix_.pop_front();
      return r;
    };
    fenetre_->demarrage();
    return *fenetre_;
  }

  // Adds a presentation folder with its descr.txt; returns the folder path.
  QString presentation(const QString& folder, const QString& title) {
    const QString r = projet(title, folder);
    for (const char* sub : {"scenario", "image", "vignette", "texte", "son", "video", "exe", "document"})
      dir_.mkdir(folder + u'/' + QLatin1String(sub));
    ecrit_lignes(dir_.path() + folder + "/descr.txt", {r});
    return dir_.path() + folder + u'/';
  }

  // A project record with a title and a folder.
  static QString projet(const QString& title, const QString& folder) {
    return record(QStringLiteral("projet"), {{"[TITRE_PRESENTATION]", title}, {"[DOSSIER_PRESENTATION]", folder}});
  }

  // The defaults folder, relative to the program folder.
  static QString defaut(const QString& file = {}) { return QStringLiteral("_ressources/defaut/") + file; }

  QAction* action(const char* name) const { return fenetre_->action(QString::fromLatin1(name)); }

  static QString next(std::deque<QString>& answers) {
    if (answers.empty()) return {};
    QString a = answers.front();
    answers.pop_front();
    return a;
  }

  TempDir dir_;
  std::unique_ptr<Editeur_Scenova> fenetre_;
  QStringList projetRequests_;
  std::deque<QString> projetAnswers_;
  int choixCount_ = 0;
  std::deque<QString> choixAnswers_;
  QStringList parametrageRequests_;
  std::deque<QString> parametrageAnswers_;
  std::vector<Message> messages_;
  QStringList documents_;
  // The page dialog, the page chooser and the save question (an unexpected question cancels).
  QStringList aspectRequests_;
  std::deque<QString> aspectAnswers_;
  QStringList selectionRequests_;
  std::deque<QString> selectionAnswers_;
  QStringList questions_;
  std::deque<QMessageBox::StandardButton> questionAnswers_;
  // The questions with answers of their own: each text, the answers offered, and the index of
  // the answer to give (none left: the last answer, the cancel).
  QStringList questionsChoix_;
  QList<QStringList> reponsesProposees_;
  std::deque<int> reponsesChoix_;
};
