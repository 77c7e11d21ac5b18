#pragma once

#include "ui/controls/QSCheckBox.h"
#include "ui/skin/Skinnable.h"

namespace calvane {

// The check box of the settings screens, in the colours and font of the skin.
class TQSSkinCheckBox : public TQSCustomCheckBox, public TInterfacesComposant, public ISkinnable {
  CALVANE_INTERFACES(TInterfacesComposant, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSSkinCheckBox(QWidget* AParent = nullptr);
  TQSCustomSkinnable& QSSkinInformations() { return FSkin; }

 protected:
  void AppliquerSkin(TQSbsSkinData* ASkinData);
  bool event(QEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TQSCustomSkinnable FSkin;
};

}  // namespace calvane
