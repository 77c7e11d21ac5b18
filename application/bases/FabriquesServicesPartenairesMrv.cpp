#include "application/bases/FabriquesServicesPartenairesMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/utilisateurs/TableMrv_CopieGroupeUtilisateur.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "services/contacts/ImplServiceMrv_Authentifiant.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/contacts/ImplServiceMrv_CopieGroupeUtilisateur.h"
#include "services/contacts/ImplServiceMrv_CopieUtilisateur.h"
#include "services/partenaires/ImplServiceMrv_Etablissement.h"
#include "services/partenaires/ImplServiceMrv_EtablissementBase.h"

namespace calvane {

void EnregistrerFabriquesServicesPartenairesMrv() {
  EnregistrerServiceEtablissement();
  EnregistrerServiceCoordonnees();
  EnregistrerServiceEtablissementBase();
  EnregistrerServicesCopieUtilisateur();
  EnregistrerServiceAuthentifiant();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceEtablissement", &CreerServiceSurTableMrv<TServiceEtablissement, TXiEtablissement>,
      {InterfaceServiceLocalMrv<IServiceEtablissement>("IServiceEtablissement"),
       {"IServiceIntegriteEtablissement", IServiceIntegriteEtablissement::IID}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceEtablissementBase",
      &CreerServiceSurTableMrv<TServiceEtablissementBase, TXiEtablissementBase>,
      {InterfaceServiceLocalMrv<IServiceEtablissementBase>("IServiceEtablissementBase")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCoordonnees", &CreerServiceSurTableMrv<TServiceCoordonnees, TXiCoordonnees>,
      {InterfaceServiceLocalMrv<IServiceCoordonnees>("IServiceCoordonnees")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAuthentifiant", &CreerServiceSurTableMrv<TServiceAuthentifiant, TXiAuthentifiant>,
      {InterfaceServiceLocalMrv<IServiceAuthentifiant>("IServiceAuthentifiant")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCopieGroupeUtilisateur",
      &CreerServiceSurTableMrv<TServiceCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur>,
      {InterfaceServiceLocalMrv<IServiceCopieGroupeUtilisateur>("IServiceCopieGroupeUtilisateur")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCopieUtilisateur",
      &CreerServiceSurTableMrv<TServiceCopieUtilisateur, TXiCopieUtilisateur>,
      {InterfaceServiceLocalMrv<IServiceCopieUtilisateur>("IServiceCopieUtilisateur")});
}

}  // namespace calvane
