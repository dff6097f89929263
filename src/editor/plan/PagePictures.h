#pragma once

#include "core/Dossiers.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QSize>

#include <memory>

class Page;
class PageView;

// Small pictures of the pages of one presentation as the player shows them (background, title,
// text zone, thumbnail and link buttons, drawn by the shared page display in the player's look),
// and their titles, each made once and kept while its file keeps its time and size.
class PagePictures {
 public:
  // Pictures at most that size unless asked otherwise, for the pages of the presentation in that
  // folder.
  PagePictures(const QString& dossierPresentation, const QSize& largest = QSize(160, 120));
  ~PagePictures();

  // The picture of the page file at that path; null when the file cannot be read as a page.
  QImage picture(const QString& chemin);
  // The same, at most `largest` (a picture kept at another size is made again).
  QImage picture(const QString& chemin, const QSize& largest);
  // The title the player shows on that page (the text of its last title record, without its
  // access-key markers), or the empty string when it shows none or cannot be read.
  QString titre(const QString& chemin);
  // Pictures made since this object was made (the others came from those kept).
  int made() const { return made_; }

 private:
  struct Kept {
    QDateTime modified;
    qint64 size = 0;
    QSize largest;
    QImage picture;
    QString titre;
  };

  const Kept& kept(const QString& chemin, const QSize& largest, bool anySize);
  QImage draw(const Page& page, const QSize& largest);

  Dossiers dossiers_;
  QSize largest_;
  std::unique_ptr<PageView> view_;
  QHash<QString, Kept> kept_;
  int made_ = 0;
};
