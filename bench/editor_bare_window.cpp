// The yardstick of the editor's start: a bare Qt main window with the editor's menu bar (the same
// menus and entries, captions, shortcuts and greyed entries, built here in plain code), shown
// maximised, that ends right after the first paint of its central area, as atelivo3 does under
// SCENOVA_EXIT_AFTER_FIRST_PAINT.
//   editor_bare_window               ends after its first paint
//   editor_bare_window --stay-open   stays open, and prints the size it was first painted at (the
//                                    bench's check that the window is maximised)
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

// The central area: white, as the editor's is before a presentation opens.
class Zone : public QWidget {
 public:
  explicit Zone(bool stayOpen) : stayOpen_(stayOpen) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (painted_) return;
    painted_ = true;
    if (stayOpen_) {
      QTextStream(stdout) << "painted at " << window()->width() << 'x' << window()->height() << Qt::endl;
      return;
    }
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  }

 private:
  bool stayOpen_;
  bool painted_ = false;
};

struct Entry {
  const char* caption;  // "-" for a separator
  const char* shortcut = nullptr;
  bool enabled = true;
  bool visible = true;
};

void addMenu(QMenuBar* bar, const char* caption, bool enabled, std::initializer_list<Entry> entries) {
  QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
  menu->menuAction()->setEnabled(enabled);
  for (const Entry& e : entries) {
    QAction* a = std::strcmp(e.caption, "-") == 0 ? menu->addSeparator() : menu->addAction(QString::fromUtf8(e.caption));
    if (e.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
    a->setEnabled(e.enabled);
    a->setVisible(e.visible);
  }
}

void buildMenus(QMenuBar* bar) {
  addMenu(bar, "&Fichier", true,
          {{"Créer un nouveau &projet"},
           {"Ouvrir un projet &existant"},
           {"Modifier le projet", nullptr, false},
           {"-"},
           {"&Créer une nouvelle page écran", nullptr, false},
           {"&Ouvrir une page écran existante", nullptr, false},
           {"&Enregistrer la page écran", "Ctrl+S", false},
           {"-", nullptr, true, false},
           {"1", nullptr, true, false},
           {"2", nullptr, true, false},
           {"3", nullptr, true, false},
           {"4", nullptr, true, false},
           {"-"},
           {"&Quitter"}});
  addMenu(bar, "&Objets sur la page", false,
          {{"Ajouter un &titre"},
           {"Ajouter une zone de te&xte"},
           {"Ajouter une image en &vignette"},
           {"Ajouter une vi&déo en vignette"},
           {"Jouer un &son"}});
  addMenu(bar, "Liens sur la page", false,
          {{"Lien pour afficher une zone de texte"},
           {"Lien pour afficher un image en vignette"},
           {"Lien pour afficher une vidéo en vignette"},
           {"Lien pour jouer un son"},
           {"Lien pour lancer une application"},
           {"Lien vers un fichier de type connu (.pdf, .htm, .doc, etc.)"},
           {"Lien vers un site Web (http://...)"},
           {"Lien pour terminer la présentation"},
           {"-"},
           {"Lien vers une nouvelle page"}});
  addMenu(bar, "&Edition", false,
          {{"Annuler", "Ctrl+Z", false},
           {"Rétablir", "Ctrl+Y", false},
           {"-"},
           {"Copier toute la p&age", "Ctrl+C"},
           {"Co&pier uniquement les liens"},
           {"-"},
           {"Co&ller", "Ctrl+V", false}});
  addMenu(bar, "?", true,
          {{"Per&sonnalisation du programme"}, {"&Documentation du logiciel"}, {"A &propos..."}});
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool stayOpen = argc > 1 && std::strcmp(argv[1], "--stay-open") == 0;
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("bare"));
  buildMenus(window.menuBar());
  window.setCentralWidget(new Zone(stayOpen));
  window.showMaximized();
  return QApplication::exec();
}
