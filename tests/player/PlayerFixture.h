#pragma once

#include "core/DefaultRecords.h"
#include "core/Record.h"
#include "core/TextFiles.h"
#include "platform/Mci.h"
#include "page/LinkLayer.h"
#include "player/BoutonsLiens.h"
#include "player/Scenova.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "TempDir.h"

// A record built from a kind's default record with some fields changed.
inline QString record(const QString& kind, std::initializer_list<std::pair<const char*, QString>> fields) {
  QString r = enreg_defaut(kind);
  for (const auto& [key, value] : fields) r = ecrit_champ(QString::fromUtf8(key), r, value);
  return r;
}

// A program folder with presentations laid out as the editor writes them, and a player on it.
class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scope_ = std::make_unique<QObject>();
    commands_.clear();
    mci_.emplace([this](const QString& command, QString* reply) { return repond(command, reply); });
  }
  void TearDown() override {
    scope_.reset();  // the test's helper timers end with it
    player_.reset();
    mci_.reset();
  }

  // Adds a presentation folder with its descr.txt; returns the folder path.
  QString presentation(const QString& folder, const QString& title = QStringLiteral("Essai"),
                       std::initializer_list<std::pair<const char*, QString>> fields = {}) {
    QString r = record(QStringLiteral("projet"), fields);
    r = ecrit_champ(QStringLiteral("[TITRE_PRESENTATION]"), r, title);
    r = ecrit_champ(QStringLiteral("[DOSSIER_PRESENTATION]"), r, folder);
    for (const char* sub : {"scenario", "image", "vignette", "texte", "son", "video", "exe", "document"})
      dir_.mkdir(folder + u'/' + QLatin1String(sub));
    ecrit_lignes(dir_.path() + folder + "/descr.txt", {r});
    return dir_.path() + folder + u'/';
  }

  // Writes a page file of a presentation.
  void page(const QString& folder, const QString& name, const QStringList& records) {
    ecrit_lignes(dir_.path() + folder + "/scenario/" + name, records);
  }

  // Writes a picture of one colour into a subfolder of a presentation.
  void picture(const QString& folder, const QString& sub, const QString& name, QSize size, QColor color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    image.save(dir_.path() + folder + u'/' + sub + u'/' + name);
  }

  // Writes a text file into the texte folder of a presentation.
  void text(const QString& folder, const QString& name, const QString& content) {
    ecrit_texte(dir_.path() + folder + "/texte/" + name, content);
  }

  // Makes the player and runs its start-up; false when it ended at once.
  bool start(std::function<QString(const QStringList&)> chooser = nullptr) {
    PlayerOptions options;
    options.choosePresentation = std::move(chooser);
    player_ = std::make_unique<Scenova>(dir_.path(), std::move(options));
    player_->resize(1024, 768);
    return player_->demarrage();
  }

  // A left click through the window at a point of a widget (its centre by default), so that the
  // window's own hit-testing picks the widget that receives it.
  void clickOn(QWidget* widget, QPoint at = QPoint(-1, -1)) {
    if (at == QPoint(-1, -1)) at = widget->rect().center();
    QTest::mouseClick(player_->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(player_.get(), at));
  }
  // The same click, run by the event loop the next time it runs pending events.
  void clickOnLater(QWidget* widget, QPoint at = QPoint(-1, -1)) {
    QTimer::singleShot(0, player_.get(), [this, widget, at] { clickOn(widget, at); });
  }
  // A left click through the window at the centre of link button i.
  void clickLink(int i) {
    clickOn(player_->boutons().couche(), player_->boutons().aspect(i).zone.center());
  }
  void clickLinkLater(int i) {
    QTimer::singleShot(0, player_.get(), [this, i] { clickLink(i); });
  }

  // Runs `look` on the next modal dialog that opens during the test (once it is shown), then
  // closes it with `answer`.
  void onNextDialog(std::function<void(QWidget*)> look, int answer = QMessageBox::Cancel) {
    auto* timer = new QTimer(scope_.get());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, look = std::move(look), answer] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      look(modal);
      if (auto* box = qobject_cast<QMessageBox*>(modal)) box->done(answer);
      else if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(answer);
      timer->deleteLater();
    });
    timer->start();
  }

  // The media commands sent since the last call.
  QStringList commands() { return std::exchange(commands_, {}); }

  // Closes every message box that opens during the test, pressing its default button.
  void answer_message_boxes() {
    auto* timer = new QTimer(scope_.get());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(QMessageBox::Ok);
    });
    timer->start();
  }

  // Media answers: a file that does not exist (an empty path) fails to open; "status … position" answers
  // `position_`, "status … length" answers `length_`.
  quint32 repond(const QString& command, QString* reply) {
    commands_.append(command);
    if (command.startsWith(QStringLiteral("open  type "))) return 275;
    if (reply && command.endsWith(QStringLiteral(" position"))) *reply = QString::number(position_);
    if (reply && command.endsWith(QStringLiteral(" length"))) *reply = QString::number(length_);
    return 0;
  }

  TempDir dir_;
  // Owns the helper timers of one test.
  std::unique_ptr<QObject> scope_;
  std::unique_ptr<Scenova> player_;
  QStringList commands_;
  int position_ = 0;
  int length_ = 100;
  std::optional<ScopedMciHandler> mci_;
};
