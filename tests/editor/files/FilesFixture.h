#pragma once

#include "editor/files/FileSelectionDialog.h"
#include "editor/files/UserPrompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "TempDir.h"

// The media files the media tests make in the build tree.
inline QString mediaFixture(const QString& name) { return QStringLiteral(SCENOVA_MEDIA_FIXTURES) + name; }

// Messages and questions of a chooser, recorded; questions answered as the test says.
class ScriptedPrompts : public UserPrompts {
 public:
  void error(QWidget*, const QString&, const QString& text) override { errors.append(text); }
  void inform(QWidget*, const QString&, const QString& text) override { informations.append(text); }
  bool confirm(QWidget*, const QString&, const QString& text) override {
    questions.append(text);
    return answer;
  }
  QStringList errors, informations, questions;
  bool answer = true;
};

// A request record from its fields, in order.
inline QString requete(std::initializer_list<std::pair<const char*, QString>> fields) {
  QString r;
  for (const auto& [key, value] : fields) r += QString::fromUtf8(key) + value + u'|';
  return r;
}

// A control of a dialog by its name.
template <typename T>
T* control(QWidget* dialog, const char* name) {
  T* widget = dialog->findChild<T*>(QString::fromUtf8(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// Clicks the file list's entry of that name, as the user does; false when it is not listed.
inline bool clique(QWidget* dialog, const QString& name) {
  auto* list = control<QListWidget>(dialog, "liste_fichiers");
  const auto found = list->findItems(name, Qt::MatchExactly);
  if (found.isEmpty()) return false;
  list->setCurrentItem(found.first());
  return true;
}

// The names the file list shows.
inline QStringList listed(QWidget* dialog) {
  QStringList names;
  auto* list = control<QListWidget>(dialog, "liste_fichiers");
  for (int i = 0; i < list->count(); ++i) names.append(list->item(i)->text());
  return names;
}

// Writes a picture of that size (format by the name's extension, or the one given).
inline QString picture(const TempDir& dir, const QString& relative, int w, int h, const char* format = nullptr) {
  const QString path = dir.write(relative, {});
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(QColor(30, 120, 200));
  image.save(path, format);
  return path;
}

// Acts on the modal dialogs that open while `run` runs, one action for each in turn; actions
// left over when `run` returns are reported.
inline void withModals(const std::function<void()>& run, QList<std::function<void(QWidget*)>> actions) {
  QWidget* last = nullptr;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == last || actions.isEmpty()) return;
    last = modal;
    // Acted on from a fresh timer, so that a modal opened by the action is seen in turn.
    QTimer::singleShot(0, modal, [modal, action = actions.takeFirst()] { action(modal); });
  });
  timer.start(5);
  run();
  timer.stop();
  EXPECT_TRUE(actions.isEmpty()) << actions.size() << " dialog(s) never opened";
}
