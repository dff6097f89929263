#pragma once

#include "core/FileStamp.h"
#include "core/Page.h"
#include "page/LinkLook.h"

#include <QString>
#include <QVector>

#include <memory>

// The last pages shown, kept ready to show again: their records read and the looks of their link
// buttons worked out. Only what the page file says is kept, never what happened on the page (a
// text shown, a picture opened, a video played): a page shown again starts as on its first visit.
// A page whose file changed since is read again: its bytes tell, not its size and time alone,
// which an edit on a disk with a coarse clock may leave as they were.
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

  // The page kept for that file, if the file still holds the bytes it was read from; null
  // otherwise.
  std::shared_ptr<const Prete> trouve(const QString& path);
  // Keeps a page read from that file, with the stamp of the bytes it was read from, forgetting
  // the least recently shown beyond the limits.
  void garde(const QString& path, const FileStamp& lu, std::shared_ptr<const Prete> page);
  // Forgets every page.
  void vide() { pages_.clear(); }

  int nombre() const { return static_cast<int>(pages_.size()); }
  // The memory the kept pages take, as estimated.
  qint64 octets() const;

 private:
  struct Entree {
    QString path;
    FileStamp lu;
    qint64 octets = 0;
    std::shared_ptr<const Prete> page;
  };
  // The most recently shown first.
  QVector<Entree> pages_;
};
