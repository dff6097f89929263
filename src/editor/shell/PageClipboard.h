#pragma once

#include <QString>

class PageDocument;

// The editor's page clipboard: a text of records, each followed by CR LF, that the main window
// keeps for the whole session. Copying reads a page document; pasting changes one in a single
// undo step.
class PageClipboard {
 public:
  // An empty clipboard that holds its text itself.
  PageClipboard() : presse_(texte_) {}
  // A clipboard over a text that the caller holds and may read or fill beside it.
  explicit PageClipboard(QString& presse_papier) : presse_(presse_papier) {}
  PageClipboard(const PageClipboard&) = delete;
  PageClipboard& operator=(const PageClipboard&) = delete;


  // Replaces the clipboard with the whole page: the page record, the single objects on the page,
  // then the link buttons by slot.
  void copie_toute_page(const PageDocument& doc);
  // Appends the page's link buttons to what the clipboard holds.
  void copie_liens(const PageDocument& doc);
  // True when there is something to paste ("Co&ller" enabled).
  bool peut_coller() const { return !presse_.isEmpty(); }
  // Pastes the clipboard onto the page as one undo step: a page record replaces the page's look
  // but keeps the page's own file name, single objects replace the page's ones, link buttons are
  // added in free slots. False, with nothing changed, when there is no page or nothing to paste.
  bool colle(PageDocument& doc) const;

 private:
  QString texte_;
  QString& presse_;
};
