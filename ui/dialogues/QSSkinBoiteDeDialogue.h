#pragma once

#include "ui/dialogues/QSBoiteDeDialogue.h"

namespace calvane {

class TQSSkinPanelTitreDlg;

// A dialog box in the colours of its skin: the window takes the skin's lightest shade, its
// border and title the dark one, the title the skin's fonts and pictures, active or not as
// the window; each skin applied later does the same. Without a skin it keeps the house look.
class TQSCustomSkinBoiteDeDialogue : public TQSCustomBoiteDeDialogue {
 public:
  explicit TQSCustomSkinBoiteDeDialogue(QWidget* AOwner = nullptr, TQSBDBoutons ABoutons = {},
                                        const QString& ACaption = {},
                                        TClasseCadre AClasseCadre = nullptr,
                                        TQSbsSkinData* ASkinData = nullptr);

  TQSSkinPanelTitreDlg& TitreDialogue() const;

 protected:
  void AppliquerSkin(TQSbsSkinData* ASkinData);
  void changeEvent(QEvent* AEvenement) override;
};

using TQSSkinBoiteDeDialogue = TQSCustomSkinBoiteDeDialogue;

}  // namespace calvane
