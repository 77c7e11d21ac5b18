#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationElevePilierDeCompetence::TXiRelationElevePilierDeCompetence() {
  FIndexElevePilierPalierService = CreerIndex(
      true, {"NumeroEleve", "NumeroPilierDeCompetence", "NumeroPalier", "NumeroService"});
  CreerIndex(false, {"NumeroPilierDeCompetence", "NumeroPalier", "NumeroEleve"});
  CreerIndex(false, {"NumeroService"});
  CreerIndex(false, {"NumeroNiveauDAcquisition"});
  CreerIndex(false, {"NumeroPalier"});
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsDeLEleveDuPilier(
    uint32_t AEleve, uint32_t APilier) {
  TypeRelationElevePilierDeCompetence cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroPilierDeCompetence = APilier;
  return FIndexElevePilierPalierService->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerRelationsDeLEleveDuPilierAuPalier(
    uint32_t AEleve, uint32_t APilier, uint32_t APalier) {
  TypeRelationElevePilierDeCompetence cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroPilierDeCompetence = APilier;
  cle.NumeroPalier = APalier;
  return FIndexElevePilierPalierService->NumerosPourCle(cle, 3);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ListerPiliersDeLEleve(uint32_t AEleve) {
  TypeRelationElevePilierDeCompetence cle;
  cle.NumeroEleve = AEleve;
  TypeEnsembleCardinal piliers;
  for (uint32_t relation : FIndexElevePilierPalierService->NumerosPourCle(cle, 1))
    piliers.Add(Donnees(relation).NumeroPilierDeCompetence);
  return piliers.Items();
}

void EnregistrerTableMrv_RelationElevePilierDeCompetence(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationElevePilierDeCompetence>();
}

}  // namespace calvane
