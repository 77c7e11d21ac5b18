#pragma once

#include "ui/controls/QSCheckBoxGroupBox.h"
#include "ui/skin/Skinnable.h"

namespace calvane {

class TQSbsSkinData;

// The check-box group box of the settings screens: filled with the skin's lightest shade, its
// mark in the darkest, its square pressed and its border in the middle one, its title in the
// skin's font number 1.
class TQSSkinCheckBoxGroupBox : public TQSCustomCheckBoxGroupBox, public ISkinnable {
  CALVANE_INTERFACES(TQSCustomCheckBoxGroupBox, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSSkinCheckBoxGroupBox(QWidget* AParent = nullptr);

  TQSCustomSkinnable& QSSkinInformations() { return FSkin; }
  TColor Couleur() const { return FCouleur; }

 protected:
  void AppliquerSkin(TQSbsSkinData* ASkinData);
  bool event(QEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TQSCustomSkinnable FSkin;
  TColor FCouleur;
};

}  // namespace calvane
