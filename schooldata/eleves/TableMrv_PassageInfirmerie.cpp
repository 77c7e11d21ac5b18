#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/LiensTablesExterieures.h"

namespace calvane {

TXiPassageInfirmerie::TXiPassageInfirmerie(TBaseXi& ABase, TXiEleve& AEleves,
                                           TXiIssueInterventionInfirmerie& AIssues)
    : FBase(ABase), FEleves(AEleves), FIssues(AIssues) {
  FIndexEleveDepart = CreerIndex(true, {"NumeroEleve", "HeureDepart"});
  CreerIndex(false, {"HeureDepart"});
  CreerIndex(false, {"Confidentiel", "NumeroEleve", "HeureDepart"});
  CreerIndex(false, {"Confidentiel", "HeureDepart"});
  CreerIndex(false, {"NumeroAccompagnateur"});
  CreerIndex(false, {"NumeroIssueIntervention"});
  CreerIndex(false, {"NumeroTypeIntervention"});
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

void EnregistrerTableMrv_PassageInfirmerie(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiPassageInfirmerie>([](TBaseXi& ABase) {
    return CreerPossede<TXiPassageInfirmerie>(ABase, TableDeBase<TXiEleve>(ABase),
                                              TableDeBase<TXiIssueInterventionInfirmerie>(ABase));
  });
}

}  // namespace calvane
