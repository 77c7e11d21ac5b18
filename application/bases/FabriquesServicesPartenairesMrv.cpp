#include "application/bases/FabriquesServicesPartenairesMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/eleves/TableMrv_Bourse.h"
#include "schooldata/entreprises/TableMrv_DomaineProfessionnel.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/gep/TableMrv_MEFStat4GEP.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_DisciplineGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/modalites/TableMrv_ModaliteAffectation.h"
#include "schooldata/modalites/TableMrv_ModaliteService.h"
#include "schooldata/notation/TableMrv_ModaliteGEP.h"
#include "schooldata/utilisateurs/TableMrv_CopieGroupeUtilisateur.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "services/contacts/ImplServiceMrv_Authentifiant.h"
#include "services/contacts/ImplServiceMrv_Civilite.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/contacts/ImplServiceMrv_CopieGroupeUtilisateur.h"
#include "services/contacts/ImplServiceMrv_CopieUtilisateur.h"
#include "services/entreprises/ImplServiceMrv_DomaineProfessionnel.h"
#include "services/partenaires/ImplServiceMrv_Entete.h"
#include "services/partenaires/ImplServiceMrv_Entreprise.h"
#include "services/partenaires/ImplServiceMrv_Etablissement.h"
#include "services/partenaires/ImplServiceMrv_EtablissementBase.h"
#include "services/referentiels/ImplServiceMrv_Bourse.h"
#include "services/referentiels/ImplServiceMrv_CompagnieAssurance.h"
#include "services/referentiels/ImplServiceMrv_Contrat.h"
#include "services/referentiels/ImplServiceMrv_Departement.h"
#include "services/referentiels/ImplServiceMrv_Discipline.h"
#include "services/referentiels/ImplServiceMrv_DivisionGEP.h"
#include "services/referentiels/ImplServiceMrv_MEFGEP.h"
#include "services/referentiels/ImplServiceMrv_MEFStat4GEP.h"
#include "services/referentiels/ImplServiceMrv_MatiereGEP.h"
#include "services/referentiels/ImplServiceMrv_Modalite.h"
#include "services/referentiels/ImplServiceMrv_ModaliteAffectation.h"
#include "services/referentiels/ImplServiceMrv_ModaliteGEP.h"
#include "services/referentiels/ImplServiceMrv_ModaliteService.h"
#include "services/referentiels/ImplServiceMrv_RelationDivisionMEFGEP.h"
#include "services/referentiels/ImplServiceMrv_Ville.h"
#include "services/referentiels/ServicesDivisionsGEP.h"
namespace calvane {

namespace {

// Over the base's header table, its rows and numbers declared with the image's stored table.
TRef<IInterface> CreerServiceEntete(const TContexteServiceLocalMrv& AContexte) {
  TRuzBase* image = ImageServiceLocalMrv(AContexte);
  if (!image || !TableDeBaseSiPresente<TXiEntete>(*image->GetBaseXi())) return nullptr;
  return TServiceInvocable::CreerService<TServiceEntete>(AContexte.Liste, *image->GetBaseXi(),
                                                         image);
}

}  // namespace

void EnregistrerFabriquesServicesPartenairesMrv() {
  EnregistrerServiceEtablissement();
  EnregistrerServiceCoordonnees();
  EnregistrerServiceEtablissementBase();
  EnregistrerServicesCopieUtilisateur();
  EnregistrerServiceAuthentifiant();
  EnregistrerServicesEntete();
  EnregistrerServiceCivilite();
  EnregistrerServiceDepartement();
  EnregistrerServiceBourse();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceBourse", &CreerServiceSurTableMrv<TServiceBourse, TXiBourse>,
      {InterfaceServiceLocalMrv<IServiceBourse>("IServiceBourse")});
  EnregistrerServiceContrat();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceContrat", &CreerServiceSurTableMrv<TServiceContrat, TXiContrat>,
      {InterfaceServiceLocalMrv<IServiceContrat>("IServiceContrat")});
  EnregistrerServiceCompagnieAssurance();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCompagnieAssurance",
      &CreerServiceSurTableMrv<TServiceCompagnieAssurance, TXiCompagnieAssurance>,
      {InterfaceServiceLocalMrv<IServiceCompagnieAssurance>("IServiceCompagnieAssurance")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceDepartement", &CreerServiceSurTableMrv<TServiceDepartement, TXiDepartement>,
      {InterfaceServiceLocalMrv<IServiceDepartement>("IServiceDepartement")});
  // The count of a town's uses is served to the base's own services only.
  EnregistrerServiceVille();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceVille", &CreerServiceSurTableMrv<TServiceVille, TXiVille>,
      {InterfaceServiceLocalMrv<IServiceVille>("IServiceVille"),
       {"IServiceIntegriteVille", IServiceIntegriteVille::IID}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCivilite", &CreerServiceSurTableMrv<TServiceCivilite, TXiCivilite>,
      {InterfaceServiceLocalMrv<IServiceCivilite>("IServiceCivilite")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceEntete", &CreerServiceEntete,
      {InterfaceServiceLocalMrv<IServiceEntete>("IServiceEntete")});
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
  // The companies and their professional domains; the national divisions.
  EnregistrerServiceEntreprise();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceEntreprise", &CreerServiceSurTableMrv<TServiceEntreprise, TXiEntreprise>,
      {InterfaceServiceLocalMrv<IServiceEntreprise>("IServiceEntreprise")});
  EnregistrerServiceDomaineProfessionnel();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceDomaineProfessionnel",
      &CreerServiceSurTableMrv<TServiceDomaineProfessionnel, TXiDomaineProfessionnel>,
      {InterfaceServiceLocalMrv<IServiceDomaineProfessionnel>("IServiceDomaineProfessionnel")});
  EnregistrerServiceDivisionGEP();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceDivisionGEP", &CreerServiceSurTableMrv<TServiceDivisionGEP, TXiDivisionGEP>,
      {InterfaceServiceLocalMrv<IServiceDivisionGEP>("IServiceDivisionGEP")});
  // The national divisions' curriculum links.
  EnregistrerServicesDeListe<TServicesDivisionsGEPMrv>();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationDivisionMEFGEP",
      &CreerServiceSurTableMrv<TServiceRelationDivisionMEFGEP, TXiRelationDivisionMEFGEP>,
      {{IServiceRelationDivisionMEFGEP::Table().Nom, IServiceRelationDivisionMEFGEP::IID,
        &ProxyGeneriqueDe<IServiceRelationDivisionMEFGEP>}});
  // The modalities of teaching, appointment and service, and the national ones.
  EnregistrerServiceModalite();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceModalite", &CreerServiceSurTableMrv<TServiceModalite, TXiModalite>,
      {InterfaceServiceLocalMrv<IServiceModalite>("IServiceModalite")});
  EnregistrerServiceModaliteGEP();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceModaliteGEP", &CreerServiceSurTableMrv<TServiceModaliteGEP, TXiModaliteGEP>,
      {InterfaceServiceLocalMrv<IServiceModaliteGEP>("IServiceModaliteGEP")});
  EnregistrerServiceModaliteAffectation();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceModaliteAffectation",
      &CreerServiceSurTableMrv<TServiceModaliteAffectation, TXiModaliteAffectation>,
      {InterfaceServiceLocalMrv<IServiceModaliteAffectation>("IServiceModaliteAffectation")});
  EnregistrerServiceModaliteService();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceModaliteService",
      &CreerServiceSurTableMrv<TServiceModaliteService, TXiModaliteService>,
      {InterfaceServiceLocalMrv<IServiceModaliteService>("IServiceModaliteService")});
  // The national curricula and their statistical groups.
  EnregistrerServiceMEFGEP();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMEFGEP", &CreerServiceSurTableMrv<TServiceMEFGEP, TXiMEFGEP>,
      {InterfaceServiceLocalMrv<IServiceMEFGEP>("IServiceMEFGEP")});
  EnregistrerServiceMEFStat4GEP();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMEFStat4GEP", &CreerServiceSurTableMrv<TServiceMEFStat4GEP, TXiMEFStat4GEP>,
      {InterfaceServiceLocalMrv<IServiceMEFStat4GEP>("IServiceMEFStat4GEP")});
  // The national subjects.
  EnregistrerServiceMatiereGEP();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMatiereGEP", &CreerServiceSurTableMrv<TServiceMatiereGEP, TXiMatiereGEP>,
      {InterfaceServiceLocalMrv<IServiceMatiereGEP>("IServiceMatiereGEP")});
  // Teachers' disciplines and the national ones; whether a discipline may go is asked locally.
  EnregistrerServicesDiscipline();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceDiscipline", &CreerServiceSurTableMrv<TServiceDiscipline, TXiDiscipline>,
      {InterfaceServiceLocalMrv<IServiceDiscipline>("IServiceDiscipline"),
       {"IServiceIntegriteDiscipline", IServiceIntegriteDiscipline::IID}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceDisciplineGEP", &CreerServiceSurTableMrv<TServiceDisciplineGEP, TXiDisciplineGEP>,
      {InterfaceServiceLocalMrv<IServiceDisciplineGEP>("IServiceDisciplineGEP")});
}

}  // namespace calvane
