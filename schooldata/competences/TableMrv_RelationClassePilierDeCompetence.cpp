#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationClassePilierDeCompetence::TXiRelationClassePilierDeCompetence() {
  FIndexClassePilierPalier =
      CreerIndex(true, {"NumeroClasse", "NumeroPilierDeCompetence", "NumeroPalier"});
  CreerIndex(false, {"NumeroPilierDeCompetence", "NumeroPalier", "NumeroClasse"});
  CreerIndex(false, {"NumeroPalier"});
}

uint32_t TXiRelationClassePilierDeCompetence::ChercherRelation(uint32_t AClasse, uint32_t APilier,
                                                               uint32_t APalier) {
  TypeRelationClassePilierDeCompetence cle;
  cle.NumeroClasse = AClasse;
  cle.NumeroPilierDeCompetence = APilier;
  cle.NumeroPalier = APalier;
  return FIndexClassePilierPalier->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ListerRelationsDeLaClasse(
    uint32_t AClasse) {
  TypeRelationClassePilierDeCompetence cle;
  cle.NumeroClasse = AClasse;
  return FIndexClassePilierPalier->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ListerRelationsDeLaClasseEtDuPilier(
    uint32_t AClasse, uint32_t APilier) {
  TypeRelationClassePilierDeCompetence cle;
  cle.NumeroClasse = AClasse;
  cle.NumeroPilierDeCompetence = APilier;
  return FIndexClassePilierPalier->NumerosPourCle(cle, 2);
}

void EnregistrerTableMrv_RelationClassePilierDeCompetence(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationClassePilierDeCompetence>();
}

}  // namespace calvane
