// The yardstick of the player's start: a minimal Qt program that decodes and shows what the
// start-up measurement's first page shows (background and thumbnail JPEGs, a title with its
// shadow, the 30 KB text, 20 symbols), full screen, and exits right after its first paint.
//   minimal_page <program-folder>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Page : public QWidget {
 public:
  explicit Page(const QString& folder)
      : fond_(folder + QStringLiteral("image/fond.jpg")), vignette_(folder + QStringLiteral("vignette/photo.jpg")) {
    QFile file(folder + QStringLiteral("texte/TEXTE_001.TXT"));
    if (file.open(QIODevice::ReadOnly)) texte_ = QString::fromLatin1(file.readAll());
    vignette_ = vignette_.scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const QPoint origin((width() - fond_.width()) / 2, (height() - fond_.height()) / 2);
    p.translate(origin);
    p.drawImage(0, 0, fond_);
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(32);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(52, 52, QStringLiteral("La forêt en automne"));
    p.setPen(Qt::black);
    p.drawText(50, 50, QStringLiteral("La forêt en automne"));
    QFont text(QStringLiteral("Arial"));
    text.setPixelSize(17);
    p.setFont(text);
    p.drawText(QRect(50, 100, 600, 800), Qt::TextWordWrap, texte_);
    p.drawImage(900, 100, vignette_);
    QFont symbols(QStringLiteral("Symbola"));
    symbols.setPixelSize(32);
    p.setFont(symbols);
    for (int i = 0; i < 20; ++i) p.drawText(700 + i % 10 * 60, i < 10 ? 980 : 1050, QString(QChar(0x2192)));
    if (!painted_) {
      painted_ = true;
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
  }

 private:
  QImage fond_;
  QImage vignette_;
  QString texte_;
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  Page page(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/bench/"));
  page.setWindowFlags(Qt::FramelessWindowHint);
  page.showFullScreen();
  return app.exec();
}
