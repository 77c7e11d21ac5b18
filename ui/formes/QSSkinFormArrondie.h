/*
 * Declares a form that is skinnable in its own right and also drives a skinnable title, with FSkin
 * receiving the skin and FTitreActif choosing the title's look.
 */
#pragma once

#include "ui/formes/QSFormArrondie.h"
#include "ui/formes/QSSkinPanelTitre.h"
#include "ui/skin/Skinnable.h"

namespace calvane {

// A rounded form taking its colours from its skin; its title shows whether it is active.
class TQSSkinFormArrondie : public TQSCustomFormArrondie, public ISkinnable {
  CALVANE_INTERFACES(TQSCustomFormArrondie, ISkinnable)
  CALVANE_SKINNABLE_PAR(FSkin)

 public:
  explicit TQSSkinFormArrondie(QWidget* AOwner = nullptr);

  TQSCustomSkinnable& QSSkinInformations() { return FSkin; }
  QString Caption() const;
  void SetCaption(const QString& ACaption);
  bool Aide() const;
  void SetAide(bool AValeur);
  bool Configuration() const;
  void SetConfiguration(bool AValeur);
  bool Maximiser() const;
  void SetMaximiser(bool AValeur);
  bool Fermer() const;
  void SetFermer(bool AValeur);
  bool DblClickTitreMaximiser() const;
  void SetDblClickTitreMaximiser(bool AValeur);
  // The title's look: active or inactive.
  bool TitreActif() const { return FTitreActif; }
  void SetTitreActif(bool AValeur);

  // Called at the end of AppliquerSkin, once the form and title have their new colours.
  TEventInitSkinData OnPostInitSkinData;

 protected:
  // Reached through FSkin's callback. An override that does not call this version leaves out the
  // title's skin, the form's colours and OnPostInitSkinData.
  virtual void AppliquerSkin(TQSbsSkinData* ASkinData);
  void changeEvent(QEvent* AEvenement) override;

 private:
  TQSSkinPanelTitreDlg& TitreDialogue() const;
  void ColorerTitre();

  TQSCustomSkinnable FSkin;
  // Starts true like the title's own FActive, so the two agree before the first activation change.
  bool FTitreActif = true;
};

}  // namespace calvane
