#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"

#include <algorithm>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationPalierPilierDeCompetence::TXiRelationPalierPilierDeCompetence(
    TXiPalier& APaliers, TXiPilierDeCompetence& APiliers)
    : FPaliers(APaliers), FPiliers(APiliers) {}

uint32_t TXiRelationPalierPilierDeCompetence::ChercherRelation(uint32_t APalier,
                                                               uint32_t APilier) const {
  for (uint32_t relation : ListeNumeros()) {
    const TypeRelationPalierPilierDeCompetence& ligne = Donnees(relation);
    if (ligne.NumeroPalier == APalier && ligne.NumeroPilierDeCompetence == APilier) return relation;
  }
  return 0;
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::ListerRelationsDuPalier(
    uint32_t APalier) const {
  std::vector<uint32_t> relations;
  for (uint32_t relation : ListeNumeros())
    if (Donnees(relation).NumeroPalier == APalier) relations.push_back(relation);
  std::stable_sort(relations.begin(), relations.end(), [this](uint32_t AGauche, uint32_t ADroite) {
    return Donnees(AGauche).OrdreDansPalier < Donnees(ADroite).OrdreDansPalier;
  });
  return relations;
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::ListerPiliersDuPalier(
    uint32_t APalier) const {
  std::vector<uint32_t> piliers;
  for (uint32_t relation : ListerRelationsDuPalier(APalier))
    if (const uint32_t pilier = Donnees(relation).NumeroPilierDeCompetence; pilier != 0)
      piliers.push_back(pilier);
  return piliers;
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::RelationsDeCodes(
    const char* ACodePalier, std::initializer_list<const char*> ACodesPiliers) const {
  TypeEnsembleCardinal relations;
  const uint32_t palier = FPaliers.ChercherParCode(ACodePalier);
  if (palier == 0) return {};
  for (const char* code : ACodesPiliers) {
    const uint32_t pilier = FPiliers.PilierDeCode(code, true);
    if (pilier == 0) continue;
    if (const uint32_t relation = ChercherRelation(palier, pilier); relation != 0)
      relations.Add(relation);
  }
  return relations.Items();
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::ListerRelationsDuSoclePalier3() const {
  return RelationsDeCodes("P3",
                          {"LANGFRANC", "LVE-A2", "MATH", "INFCOM", "HUMAN", "CIVIQ", "AUTOINI"});
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::ListerRelationsDuLycee() const {
  TypeEnsembleCardinal relations;
  relations.AddNotSorted(RelationsDeCodes("P4", {"INFCOM", "LVE-A2"}));
  relations.AddNotSorted(RelationsDeCodes("P5", {"LVE-A2"}));
  return relations.Items();
}

void EnregistrerTableMrv_RelationPalierPilierDeCompetence(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationPalierPilierDeCompetence>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationPalierPilierDeCompetence>(
        TableDeBase<TXiPalier>(ABase), TableDeBase<TXiPilierDeCompetence>(ABase));
  });
}

}  // namespace calvane
