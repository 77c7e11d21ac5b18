#pragma once

#include <QString>
#include <QWidget>

#include "shared/images/Image32.h"
#include "ui/controls/TransmetteurActivation.h"
#include "ui/skin/Evenements.h"
#include "ui/skin/Skinnable.h"

namespace calvane {

// A panel bound to a skin, with resize and paint events; with GestionActivation, its enabled
// state reaches its descendants.
class TQSSkinPanel : public QWidget,
                     public TInterfacesComposant,
                     public ITransmetteurActivable,
                     public ISkinnable,
                     public TControleActivable {
  CALVANE_INTERFACES(TInterfacesComposant, ITransmetteurActivable, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)
  CALVANE_TRANSMETTEUR_ACTIVATION_PAR(FTransmetteur)

 public:
  explicit TQSSkinPanel(QWidget* AParent = nullptr);

  // Qt's setter, then the descendants when GestionActivation is on.
  void SetEnabled(bool AValeur) override;

  bool GestionActivation = false;
  TNotifyEvent OnPreResize;
  TNotifyEvent OnPostResize;
  TEventInitSkinData OnPostInitSkinData;
  TNotifyEvent OnPaint;
  TQSCustomSkinnable& QSSkinInformations() { return FSkin; }
  QString Caption;
  TColor Couleur() const { return FCouleur; }
  void SetCouleur(TColor ACouleur);

 protected:
  virtual void AppliquerSkin(TQSbsSkinData* ASkinData);
  virtual void AvantRedimensionnement();
  virtual void ApresRedimensionnement();
  bool event(QEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TQSCustomSkinnable FSkin;
  TQSTransmetteurActivation FTransmetteur;
  TColor FCouleur;
};

}  // namespace calvane
