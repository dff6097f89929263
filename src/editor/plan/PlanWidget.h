#pragma once

#include <QGraphicsView>

#include <memory>

class PageGraph;
class PagePictures;
class PlanDrawing;

// The map of a presentation's pages in a window: it scrolls, zooms with the wheel (towards the
// pointer), a tooltip names the page under the pointer in full, and a double-click on a page
// asks for that page.
class PlanWidget : public QGraphicsView {
  Q_OBJECT

 public:
  explicit PlanWidget(QWidget* parent = nullptr);
  ~PlanWidget() override;

  // Shows the map of that graph (kept by the caller while it is shown), with the pictures of
  // its presentation's pages, made once and kept by `pictures`.
  void montre(const PageGraph& graph, PagePictures& pictures);
  // The map shown, or null.
  const PlanDrawing* plan() const { return plan_.get(); }
  // How much larger than its own size the map shows.
  double zoom() const;

 signals:
  // A double-click on a page that exists: its file name in the scenario folder.
  void pageDemandee(const QString& fichier);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  class Item;

  // Until the wheel zooms, the whole map shows in the view (never larger than its own size).
  void ajuste();

  std::unique_ptr<PlanDrawing> plan_;
  Item* item_ = nullptr;
  bool zoomChoisi_ = false;
};
