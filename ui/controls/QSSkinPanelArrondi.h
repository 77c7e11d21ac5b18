#pragma once

#include <QString>

#include "shared/images/Image32.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/Skinnable.h"

namespace calvane {

class TQSbsSkinData;

// A rounded panel in the skin's colours: filled with the lightest shade, its border in the
// darkest; its caption, when it has one, centred over it.
class TQSSkinPanelArrondi : public TQSPanelArrondi, public ISkinnable {
  CALVANE_INTERFACES(TQSPanelArrondi, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSSkinPanelArrondi(QWidget* AParent = nullptr);

  TQSCustomSkinnable& QSSkinInformations() { return FSkin; }
  TColor Couleur() const { return FCouleur; }
  void SetCouleur(TColor ACouleur);
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);

 protected:
  void AppliquerSkin(TQSbsSkinData* ASkinData);
  bool event(QEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  void TransmettreCouleur();

  TQSCustomSkinnable FSkin;
  TColor FCouleur;
  QString FCaption;
};

}  // namespace calvane
