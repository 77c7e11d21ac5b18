#pragma once

#include <memory>

#include "admin/fenetre/MoteurAffichageAS.h"
#include "admin/pages/ActualisableFrame.h"
#include "ui/controls/QSFrame.h"

namespace calvane {

class TGestionServeurAdministreServeurHttpCalvane;
class TGestionASPublicationServeurHttp;
class TFrameCustomParametresENTAS;
class TQSbsSkinButton;

// The page "Intégration dans un ENT": two activation buttons while no integration is active,
// else the settings frame of the active one (with CAS first).
class TFrameParametresENTAS : public TQSSkinFrame {
 public:
  TFrameParametresENTAS(QWidget* AOwner, TGestionServeurAdministreServeurHttpCalvane& AGestion);
  ~TFrameParametresENTAS() override;

  void Actualiser();
  void ChoisirCadre();
  void BtnActiverENTAvecCASClick();
  void BtnActiverENTSansCASClick();

  TQSbsSkinButton& BtnActiverENTAvecCAS() const { return *FBtnAvecCAS; }
  TQSbsSkinButton& BtnActiverENTSansCAS() const { return *FBtnSansCAS; }
  QWidget& PanelParametresENT() const { return *FPanelParametresENT; }
  // The settings frame shown; null while no integration is active.
  TFrameCustomParametresENTAS* FrameENT() const { return FFrameENT; }

 private:
  TGestionServeurAdministreServeurHttpCalvane& FGestion;
  TGestionASPublicationServeurHttp& FPublication;
  TRef<TActualisableFrame> FActualisable;
  QWidget* FPanelParametresENT;
  QWidget* FPanelClient;
  TQSbsSkinButton* FBtnAvecCAS;
  TQSbsSkinButton* FBtnSansCAS;
  TFrameCustomParametresENTAS* FFrameENT = nullptr;
};

class TInstanciateurParametresENTAS : public TInstanciateurFrameAS {
 public:
  using TInstanciateurFrameAS::TInstanciateurFrameAS;
  QWidget* CreerFrame(QWidget* AOwner) override;
};

}  // namespace calvane
