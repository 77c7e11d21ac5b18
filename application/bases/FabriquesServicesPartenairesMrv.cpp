#include "application/bases/FabriquesServicesPartenairesMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/partenaires/ImplServiceMrv_Etablissement.h"

namespace calvane {

void EnregistrerFabriquesServicesPartenairesMrv() {
  EnregistrerServiceEtablissement();
  EnregistrerServiceCoordonnees();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceEtablissement", &CreerServiceSurTableMrv<TServiceEtablissement, TXiEtablissement>,
      {InterfaceServiceLocalMrv<IServiceEtablissement>("IServiceEtablissement"),
       {"IServiceIntegriteEtablissement", IServiceIntegriteEtablissement::IID}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCoordonnees", &CreerServiceSurTableMrv<TServiceCoordonnees, TXiCoordonnees>,
      {InterfaceServiceLocalMrv<IServiceCoordonnees>("IServiceCoordonnees")});
}

}  // namespace calvane
