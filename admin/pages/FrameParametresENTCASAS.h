#pragma once

#include <functional>

#include "admin/pages/FrameCustomParametresENTAS.h"

namespace calvane {

class TFicheConfigClientCasAS;

// The ENT settings with CAS, as far as they go here: the frame shows the integration and
// switches it off.
class TFrameParametresENTCASAS : public TFrameCustomParametresENTAS {
 public:
  TFrameParametresENTCASAS(QWidget* AOwner, TGestionServeurAdministreServeurHttpCalvane& AGestion);

  void Actualiser() override;
  // The CAS settings go back with the authentication off.
  void btnDesactivationClick() override;
  // The users' identification dialog over the server's CAS settings; its results go to the
  // server once validated.
  void btnConfigClientCasClick();
  // How the dialog runs (modally by default): its modal result.
  void SetExecuterFiche(std::function<int(TFicheConfigClientCasAS&)> AExecuter) {
    FExecuterFiche = std::move(AExecuter);
  }
  TQSbsSkinButton& btnConfigClientCas() const { return *FBtnConfigClientCas; }

 private:
  TQSbsSkinButton* FBtnConfigClientCas;
  std::function<int(TFicheConfigClientCasAS&)> FExecuterFiche;
};

}  // namespace calvane
