#pragma once

#include "core/Page.h"
#include "page/LinkLook.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <memory>

// The last pages shown, kept ready to show again: their records read and the looks of their link
// buttons worked out. Only what the page file says is kept, never what happened on the page (a
// text shown, a picture opened, a video played): a page shown again starts as on its first visit.
// A page whose file changed since (size or time) is read again.
class PagesPretes {
 public:
  // What is kept of a page.
  struct Prete {
    Page page;
    // The looks of its link buttons, in the order of their records.
    QVector<LinkLook> looks;
  };

  // Pages kept at most, and the memory they may take together.
  static constexpr int kPages = 8;
  static constexpr qint64 kOctets = 16 * 1024 * 1024;

  // The page kept for that file, if it is still as it was read; null otherwise.
  std::shared_ptr<const Prete> trouve(const QString& path);
  // Keeps a page read from that file (its size and time as read are taken now), forgetting the
  // least recently shown beyond the limits.
  void garde(const QString& path, std::shared_ptr<const Prete> page);
  // Forgets every page.
  void vide() { pages_.clear(); }

  int nombre() const { return static_cast<int>(pages_.size()); }
  // The memory the kept pages take, as estimated.
  qint64 octets() const;

 private:
  struct Entree {
    QString path;
    qint64 taille = -1;
    QDateTime modifie;
    qint64 octets = 0;
    std::shared_ptr<const Prete> page;
  };
  // The most recently shown first.
  QVector<Entree> pages_;
};
