#pragma once

#include <QLabel>
#include <functional>

#include "admin/pages/ActualisableFrame.h"
#include "admin/pages/VclSaisiePort.h"
#include "ui/controls/QSFrame.h"

class QVBoxLayout;

namespace calvane {

class TGestionServeurAdministreServeurHttpCalvane;
class TGestionASPublicationServeurHttp;
class TQSbsSkinButton;

// The base of the two ENT settings frames: the title with its deactivation button, the
// information line, a refresh while it lives. The derived frame tells OnDesactivation once it
// switched its integration off.
class TFrameCustomParametresENTAS : public TQSSkinFrame {
 public:
  TFrameCustomParametresENTAS(QWidget* AOwner,
                              TGestionServeurAdministreServeurHttpCalvane& AGestion);
  ~TFrameCustomParametresENTAS() override;

  virtual void Actualiser() {}
  virtual void btnDesactivationClick() = 0;
  void SetSaisie(TypeSaisieTexteEnPlace ASaisie) { FSaisie = std::move(ASaisie); }

  std::function<void()> OnDesactivation;
  TQSbsSkinButton& btnDesactivation() const { return *FBtnDesactivation; }
  QLabel& Titre() const { return *FTitre; }

 protected:
  // Where the derived frame puts its controls.
  QVBoxLayout& Disposition() const { return *FDisposition; }
  // Registers the refresh; called last by the derived constructor.
  void Enregistrer();

  TGestionServeurAdministreServeurHttpCalvane& FGestion;
  TGestionASPublicationServeurHttp& FPublication;
  TypeSaisieTexteEnPlace FSaisie = &SaisieTexteEnPlace;

 private:
  TRef<TActualisableFrame> FActualisable;
  QVBoxLayout* FDisposition;
  QLabel* FTitre;
  TQSbsSkinButton* FBtnDesactivation;
};

}  // namespace calvane
