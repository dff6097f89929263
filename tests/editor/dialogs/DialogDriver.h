#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Drives modal dialogs from a test: an action is queued before the call that shows the dialog,
// and runs once the dialog is the active modal window.
namespace DialogDriver {

// A queued action; cancel() drops it when it has not run.
using Pending = QPointer<QTimer>;
inline void cancel(const Pending& pending) { delete pending.data(); }

// Runs `action` on the next shown modal window that `matches`; a test fails when none shows
// (checked for about ten seconds, so that a fault never hangs the run).
inline Pending whenShown(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> action) {
  auto* timer = new QTimer(qApp);
  auto ticks = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, timer, [=] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && matches(modal)) {
      timer->stop();
      timer->deleteLater();
      action(modal);
    } else if (++*ticks > 2000) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "the expected dialog never showed";
    }
  });
  timer->start(5);
  return timer;
}

// Runs `action` on the next modal dialog of that object name.
inline Pending whenShown(const QString& name, std::function<void(QWidget*)> action) {
  return whenShown([name](QWidget* w) { return w->objectName() == name; }, std::move(action));
}

// Closes the next message box and hands its text to `seen`.
inline Pending answerMessage(std::function<void(const QString&)> seen) {
  return whenShown([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
            [seen](QWidget* w) {
              auto* box = qobject_cast<QMessageBox*>(w);
              seen(box->text());
              box->done(QMessageBox::Ok);
            });
}

// Clicks a named push button of a dialog.
inline void click(QWidget* dialog, const char* name) {
  auto* button = dialog->findChild<QPushButton*>(QString::fromUtf8(name));
  ASSERT_NE(button, nullptr) << name;
  button->click();
}

// Types text into a widget key by key, as a keyboard does (characters beyond Latin-1 too).
inline void type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) QTest::keyClick(widget, c.toLatin1());
    else QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

}  // namespace DialogDriver
