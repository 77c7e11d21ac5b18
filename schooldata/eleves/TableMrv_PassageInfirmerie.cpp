#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"

#include <cmath>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/LiensTablesExterieures.h"
#include "schooldata/viescolaire/JourUnAnEtUnJourAvant.h"

namespace calvane {

TXiPassageInfirmerie::TXiPassageInfirmerie(TBaseXi& ABase, TXiEleve& AEleves,
                                           TXiIssueInterventionInfirmerie& AIssues)
    : FBase(ABase), FEleves(AEleves), FIssues(AIssues) {
  FIndexEleveDepart = CreerIndex(true, {"NumeroEleve", "HeureDepart"});
  FIndexDepart = CreerIndex(false, {"HeureDepart"});
  FIndexConfidentielEleve = CreerIndex(false, {"Confidentiel", "NumeroEleve", "HeureDepart"});
  CreerIndex(false, {"Confidentiel", "HeureDepart"});
  FIndexAccompagnateur = CreerIndex(false, {"NumeroAccompagnateur"});
  FIndexIssue = CreerIndex(false, {"NumeroIssueIntervention"});
  FIndexType = CreerIndex(false, {"NumeroTypeIntervention"});
}

void TXiPassageInfirmerie::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroAccompagnateur", &FEleves, true);
  DeclarerReferencement("NumeroIssueIntervention", &FIssues, true);
  DeclarerReferencementSiPresent(*this, "NumeroTypeIntervention",
                                 TableDeBaseParNomClasse(FBase, "TXiTypeInterventionInfirmerie"),
                                 true);
}

uint32_t TXiPassageInfirmerie::PassageDEleveALHeure(uint32_t ANumeroEleve, TDateTime AHeureDepart) {
  TypePassageInfirmerie cle;
  cle.NumeroEleve = ANumeroEleve;
  cle.HeureDepart = AHeureDepart;
  return FIndexEleveDepart->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiPassageInfirmerie::PassagesDEleve(uint32_t ANumeroEleve) {
  TypePassageInfirmerie cle;
  cle.NumeroEleve = ANumeroEleve;
  return FIndexEleveDepart->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiPassageInfirmerie::PassagesAccompagnesPar(uint32_t ANumeroEleve) {
  TypePassageInfirmerie cle;
  cle.NumeroAccompagnateur = ANumeroEleve;
  return FIndexAccompagnateur->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiPassageInfirmerie::PassagesDIssue(uint32_t ANumeroIssue) {
  TypePassageInfirmerie cle;
  cle.NumeroIssueIntervention = ANumeroIssue;
  return FIndexIssue->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiPassageInfirmerie::PassagesDeTypeIntervention(uint32_t ANumeroType) {
  TypePassageInfirmerie cle;
  cle.NumeroTypeIntervention = ANumeroType;
  return FIndexType->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiPassageInfirmerie::PassagesDEleveVisibles(uint32_t ANumeroEleve,
                                                                   bool AAvecConfidentiels) {
  if (AAvecConfidentiels) return PassagesDEleve(ANumeroEleve);
  TypePassageInfirmerie cle;
  cle.Confidentiel = false;
  cle.NumeroEleve = ANumeroEleve;
  return FIndexConfidentielEleve->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiPassageInfirmerie::PassagesDEleveChevauchant(uint32_t ANumeroEleve,
                                                                      TDateTime ADebut,
                                                                      TDateTime AFin) {
  std::vector<uint32_t> resultat;
  for (uint32_t numero : PassagesDEleve(ANumeroEleve)) {
    const TypePassageInfirmerie& passage = Donnees(numero);
    if (passage.HeureDepart < AFin && passage.HeureRetour > ADebut) resultat.push_back(numero);
  }
  return resultat;
}

std::vector<uint32_t> TXiPassageInfirmerie::PassagesDEleveSurPeriode(uint32_t ANumeroEleve,
                                                                     TDateTime ADebut,
                                                                     TDateTime AFin) {
  std::vector<uint32_t> resultat;
  for (uint32_t numero : PassagesDEleve(ANumeroEleve)) {
    const TypePassageInfirmerie& passage = Donnees(numero);
    if (std::floor(passage.HeureDepart) >= std::floor(ADebut) &&
        std::floor(passage.HeureRetour) <= std::floor(AFin))
      resultat.push_back(numero);
  }
  return resultat;
}

std::vector<uint32_t> TXiPassageInfirmerie::PassagesDEleveSurDates(uint32_t ANumeroEleve,
                                                                   bool AAvecConfidentiels,
                                                                   TDateTime ADebut,
                                                                   TDateTime AFin) {
  std::vector<uint32_t> resultat;
  for (uint32_t numero : PassagesDEleveVisibles(ANumeroEleve, AAvecConfidentiels)) {
    const TypePassageInfirmerie& passage = Donnees(numero);
    if (std::floor(passage.HeureDepart) <= std::floor(AFin) &&
        std::floor(passage.HeureRetour) >= std::floor(ADebut))
      resultat.push_back(numero);
  }
  return resultat;
}

std::vector<uint32_t> TXiPassageInfirmerie::PassagesDEleveDuJour(uint32_t ANumeroEleve,
                                                                 TDateTime ADate) {
  std::vector<uint32_t> resultat;
  const TDateTime jour = std::floor(ADate);
  for (uint32_t numero : PassagesDEleve(ANumeroEleve))
    if (std::floor(Donnees(numero).HeureDepart) == jour) resultat.push_back(numero);
  return resultat;
}

std::vector<uint32_t> TXiPassageInfirmerie::PassagesAvant(bool AInclus, TDateTime ADate) {
  std::vector<uint32_t> resultat;
  const TDateTime jour = std::floor(ADate);
  for (uint32_t numero : FIndexDepart->ListeNumeros()) {
    const TDateTime depart = std::floor(Donnees(numero).HeureDepart);
    if (AInclus ? depart > jour : depart >= jour) break;
    resultat.push_back(numero);
  }
  return resultat;
}

std::vector<uint32_t> TXiPassageInfirmerie::PassagesDePlusDUnAn(TDateTime AAujourdhui) {
  return PassagesAvant(false, JourUnAnAvant(AAujourdhui));
}

std::unique_ptr<TXiPassageInfirmerie> TXiPassageInfirmerie::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiPassageInfirmerie>(ABase, TableDeBase<TXiEleve>(ABase),
                                            TableDeBase<TXiIssueInterventionInfirmerie>(ABase));
}

}  // namespace calvane
