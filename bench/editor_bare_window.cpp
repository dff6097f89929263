// The yardstick of the editor's start: a bare Qt window, shown maximised, that ends right after
// its first paint, as atelivo3 does under SCENOVA_EXIT_AFTER_FIRST_PAINT.
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    if (!painted_) QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    painted_ = true;
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.showMaximized();
  return QApplication::exec();
}
