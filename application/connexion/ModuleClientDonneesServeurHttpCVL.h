#pragma once

// The server's data-client module: messages go to the administration journal
// and to the administration programs; a consultation-only login is refused
// and every refusal disconnects.

#include "application/connexion/ModuleClientDonneesCVL.h"

namespace calvane {

class TModuleClientDonneesServeurHttpCVL : public TModuleClientDonneesCVL {
  CALVANE_CLASSE(TModuleClientDonneesServeurHttpCVL, TModuleClientDonneesCVL)

 public:
  using TModuleClientDonneesCVL::TModuleClientDonneesCVL;

 protected:
  void AfficherMessage(const std::string& ATitre, const std::string& AMessage,
                       bool AProgression) override;
  bool AccepterConsultationSeule() override { return false; }
  void AvantDeconnexion(bool) override {}
  bool DeconnecterSurRefus(TypeResultatReponseLogin) override { return true; }
  void ApresLogin(uint8_t, uint8_t, TypeResultatReponseLogin, bool) override {}
};

}  // namespace calvane
