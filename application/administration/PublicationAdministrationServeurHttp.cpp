#include "application/administration/PublicationAdministrationServeurHttp.h"

namespace calvane {

TPublicationAdministrationServeurHttp::TPublicationAdministrationServeurHttp(
    TRef<TParametresPublicationServeurHttpXCFG> AParametres,
    TRef<TGestionPublicationServeurHttpEspacesMrv> AGestion)
    : FParametres(std::move(AParametres)), FGestion(std::move(AGestion)) {}

TypeParametresPublicationAS TPublicationAdministrationServeurHttp::GetParametres() {
  const TypeParametresPublicationHttp stockes = FParametres->GetParametres();
  TypeParametresPublicationAS parametres;
  parametres.Securise = stockes.Https;
  parametres.PortEcoute = stockes.Port;
  parametres.AdresseEcoute = stockes.Interface;
  parametres.Racine = stockes.Prefixe;
  parametres.AdressePublique = FParametres->GetAdressePublique();
  parametres.NomMachine = FParametres->GetMachine();
  return parametres;
}

}  // namespace calvane
