// The yardstick of the player's start: a plain Qt program built as anyone would build it with
// ordinary widgets, that decodes and shows what the start-up measurement's first page shows (the
// background and thumbnail JPEGs as label pixmaps, a title label over its shadow label, a
// word-wrapped label with the 30 KB text, 20 small symbol buttons), full screen, and exits right
// after its first paint (stays open with --reste, to be looked at).
//   minimal_page <program-folder> [--reste]
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

// Ends the program once the page has been painted.
class FirstPaint : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool done_ = false;
};

// The window: black around the page, which stays centred in it.
class Window : public QWidget {
 public:
  QWidget* page = nullptr;

 protected:
  void resizeEvent(QResizeEvent*) override {
    if (page) page->move((width() - page->width()) / 2, (height() - page->height()) / 2);
  }
};

QLabel* label(QWidget* parent, const QString& text, int pixels, const QColor& color) {
  auto* l = new QLabel(text, parent);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  l->setFont(font);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, color);
  l->setPalette(p);
  return l;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/bench/");

  Window window;
  window.setWindowFlags(Qt::FramelessWindowHint);
  QPalette black = window.palette();
  black.setColor(QPalette::Window, Qt::black);
  window.setPalette(black);
  window.setAutoFillBackground(true);

  // The page: its background picture, centred in the window once the window has its size.
  auto* page = new QLabel(&window);
  page->setPixmap(QPixmap(folder + QStringLiteral("image/fond.jpg")));
  page->resize(page->pixmap().size());
  window.page = page;

  // The title over its shadow, and the text zone over its shadow, as the measured page has them.
  const QString title = QStringLiteral("La forêt en automne");
  label(page, title, 43, Qt::white)->move(11, 11);
  label(page, title, 43, Qt::black)->move(10, 10);

  QString text;
  QFile file(folder + QStringLiteral("texte/TEXTE_001.TXT"));
  if (file.open(QIODevice::ReadOnly)) text = QString::fromLatin1(file.readAll());
  const struct {
    QPoint at;
    QColor color;
  } zones[] = {{{11, 101}, QColor(192, 0, 192)}, {{10, 100}, Qt::white}};
  for (const auto& z : zones) {
    QLabel* zone = label(page, text, 16, z.color);
    zone->setTextFormat(Qt::PlainText);
    zone->setWordWrap(true);
    zone->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zone->setGeometry(QRect(z.at, QSize(600, 800)));
  }

  auto* vignette = new QLabel(page);
  vignette->setPixmap(QPixmap(folder + QStringLiteral("vignette/photo.jpg")));
  vignette->setScaledContents(true);
  vignette->setGeometry(900, 100, 160, 120);

  QFont symbols(QStringLiteral("Symbola"));
  symbols.setPixelSize(53);
  for (int i = 0; i < 20; ++i) {
    auto* button = new QPushButton(QString(QChar(0x21E8)), page);
    button->setFlat(true);
    button->setFont(symbols);
    button->setGeometry(700 + i % 10 * 60, i < 10 ? 950 : 1020, 60, 70);
  }

  FirstPaint firstPaint;
  if (QCoreApplication::arguments().value(2) != QStringLiteral("--reste")) page->installEventFilter(&firstPaint);
  // Full screen without a window manager too (the measurement's X server runs none), as the
  // player's window is: the page alone would leave the window its own size.
  window.setGeometry(window.screen()->geometry());
  window.showFullScreen();
  return app.exec();
}
