#pragma once

#include <QRegion>
#include <QString>
#include <QWidget>

#include "ui/controls/TransmetteurActivation.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/Skinnable.h"

namespace calvane {

// A group box: its title at the top left over a rounded frame whose top line runs at
// mid-title height. Its children lie inside its contents rectangle (below the title, within
// the border width). Disabling it disables everything inside while GestionActivation is on.
class TQSCustomGroupBox : public QWidget,
                          public TInterfacesComposant,
                          public ITransmetteurActivable,
                          public IArrondissable,
                          public TControleActivable {
  CALVANE_INTERFACES(TInterfacesComposant, ITransmetteurActivable, IArrondissable)
  CALVANE_ARRONDISSABLE_PAR(FArrondi)
  CALVANE_TRANSMETTEUR_ACTIVATION_PAR(FTransmetteur)

 public:
  explicit TQSCustomGroupBox(QWidget* AParent = nullptr);

  void SetEnabled(bool AValeur) override;

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  int BorderWidth() const { return FBorderWidth; }
  // Never below the border's width and 0.3 of the radius.
  void SetBorderWidth(int AValeur);
  TColor CouleurTitreInactif() const { return FCouleurTitreInactif; }
  void SetCouleurTitreInactif(TColor AValeur);
  TQSCustomArrondi& Arrondi() { return FArrondi; }
  // Where the frame's top line runs.
  int HautCadre() const;
  bool GestionActivation = true;

 protected:
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;

 private:
  void AjusterMarges();

  QRegion FRegion;
  TQSCustomArrondi FArrondi;
  TQSTransmetteurActivation FTransmetteur;
  TColor FCouleurTitreInactif;
  int FBorderWidth = 0;
  QString FCaption;
};

using TQSGroupBox = TQSCustomGroupBox;

// The group box of the settings screens: its frame in the skin's colours, its title in the
// skin's font number 4.
class TQSSkinGroupBox : public TQSCustomGroupBox, public ISkinnable {
  CALVANE_INTERFACES(TQSCustomGroupBox, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSSkinGroupBox(QWidget* AParent = nullptr);
  TQSCustomSkinnable& QSSkinInformations() { return FSkin; }

 protected:
  void AppliquerSkin(TQSbsSkinData* ASkinData);
  bool event(QEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;

 private:
  TQSCustomSkinnable FSkin;
};

}  // namespace calvane
