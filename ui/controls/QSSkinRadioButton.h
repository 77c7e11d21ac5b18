#pragma once

#include "ui/controls/QSRadioButton.h"
#include "ui/skin/Skinnable.h"

namespace calvane {

// A radio button in the colours and font of its skin.
class TQSSkinRadioButton : public TQSCustomRadioButton,
                           public TInterfacesComposant,
                           public ISkinnable {
  CALVANE_INTERFACES(TInterfacesComposant, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSSkinRadioButton(QWidget* AParent = nullptr);
  TQSCustomSkinnable& QSSkinInformations() { return FSkin; }

 protected:
  void AppliquerSkin(TQSbsSkinData* ASkinData);
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TQSCustomSkinnable FSkin;
};

}  // namespace calvane
