#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

constexpr TChaineRessource kLibellesIssuesInterventionInfirmerie[] = {
    {"TableMrv_IssueInterventionInfirmerie_SRetourEnClasse", 90020, "Retour en classe"},
    {"TableMrv_IssueInterventionInfirmerie_SHospitalisation", 90021, "Hospitalisation"},
    {"TableMrv_IssueInterventionInfirmerie_SRetourDomicile", 90022, "Retour au domicile"},
};

}  // namespace

TXiIssueInterventionInfirmerie::TXiIssueInterventionInfirmerie() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrigine =
      CreerIndexFiltre({"OrigineCreation"}, &TXiIssueInterventionInfirmerie::PredicatOrigine);
}

int32_t TXiIssueInterventionInfirmerie::PredicatOrigine(
    const TypeIssueInterventionInfirmerie& AIssue) const {
  return AIssue.OrigineCreation == OCIII_Utilisateur ? modeNonIndexe : modeUnique;
}

uint32_t TXiIssueInterventionInfirmerie::IssueDOrigine(
    TypeOrigineCreationIssueInterventionInfirmerie AOrigine) {
  if (AOrigine == OCIII_Utilisateur) return 0;
  TypeIssueInterventionInfirmerie cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle, 1);
}

std::string LibelleIssueInterventionInfirmerie(
    TypeOrigineCreationIssueInterventionInfirmerie AOrigine) {
  if (AOrigine == OCIII_Utilisateur || AOrigine > OCIII_Pre_RetourDomicile) return {};
  return ChaineRessource(kLibellesIssuesInterventionInfirmerie[AOrigine - 1]);
}

void EnregistrerChainesIssueInterventionInfirmerie() {
  DeclarerChainesRessources(kLibellesIssuesInterventionInfirmerie);
}

}  // namespace calvane
