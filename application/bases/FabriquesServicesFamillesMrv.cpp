#include "application/bases/FabriquesServicesFamillesMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/familles/TableMrv_Famille.h"
#include "schooldata/familles/TableMrv_FamilleGenerique.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/familles/TableMrv_SousFamille.h"
#include "services/familles/ImplServiceMrv_Famille.h"
#include "services/familles/ImplServiceMrv_FamilleGenerique.h"
#include "services/familles/ImplServiceMrv_RelationFamille.h"
#include "services/familles/ImplServiceMrv_SousFamille.h"

namespace calvane {

void EnregistrerFabriquesServicesFamillesMrv() {
  EnregistrerServiceFamille();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceFamille", &CreerServiceSurTableMrv<TServiceFamille, TXiFamille>,
      {InterfaceServiceLocalMrv<IServiceFamille>("IServiceFamille")});
  EnregistrerServiceSousFamille();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceSousFamille", &CreerServiceSurTableMrv<TServiceSousFamille, TXiSousFamille>,
      {InterfaceServiceLocalMrv<IServiceSousFamille>("IServiceSousFamille")});
  EnregistrerServiceRelationFamille();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationFamille",
      &CreerServiceSurTableMrv<TServiceRelationFamille, TXiRelationFamille>,
      {InterfaceServiceLocalMrv<IServiceRelationFamille>("IServiceRelationFamille")});
  EnregistrerServiceFamilleGenerique();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceFamilleGenerique",
      &CreerServiceSurTableMrv<TServiceFamilleGenerique, TXiFamilleGenerique>,
      {InterfaceServiceLocalMrv<IServiceFamilleGenerique>("IServiceFamilleGenerique")});
}

}  // namespace calvane
