#include "application/administration/ClientMajPourAdministrationAS.h"

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

TClientMajPourAdministrationAS::TClientMajPourAdministrationAS(TRef<IClientBasNiveauSvcMaj> AClient)
    : FClient(std::move(AClient)) {
  if (!FClient) throw Exception("Erreur interne : Pas de client du service de mise à jour");
}

void TClientMajPourAdministrationAS::GetInformations(TypeParamClientSvcMaj& AParam, bool& AConnecte,
                                                     TypeVersion& AMeilleureVersion) {
  AParam = FClient->GetParam();
  AConnecte = FClient->EstConnecte();
  AMeilleureVersion = FClient->GetMeilleureVersion();
}

}  // namespace calvane
