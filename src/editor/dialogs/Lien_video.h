#pragma once

#include "LinkDialog.h"
#include "PartieZone.h"

#include <memory>

// The dialog of a link that plays a video over the page: the video file, its place, size, ratio
// and the video's own volumes.
class Lien_video : public LinkDialog {
  Q_OBJECT

 public:
  // Shows the dialog modally on a "lien vidéo" record; answers the edited record, "" when
  // cancelled, or the request unchanged when the window's close box is used.
  static QString demande(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
                         QWidget* parent = nullptr);

  Lien_video(const QString& enreg, EditorContext& contexte, const LinkDialogSeams& seams,
             LinkDialogServices services, QWidget* parent = nullptr);

 protected:
  void aff_cible() override;

 private:
  void choisit_video();

  QLabel* nomfic_;
  QLabel* volumeG_;
  QLabel* volumeD_;
  std::unique_ptr<PartieZone> zone_;
};
