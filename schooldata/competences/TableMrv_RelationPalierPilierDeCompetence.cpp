/*
 * Stores which pillars belong to which stage and answers searches by pair, by order in the stage
 * and by code. The methods fill part of a key and let an index find the rows; the pillar lists and
 * the next order number build on the sorted list of a stage. Searches by code first turn the codes
 * into numbers through the stage and pillar tables, then use the pair index. A search for a single
 * row gives 0 when there is none.
 */
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationPalierPilierDeCompetence::TXiRelationPalierPilierDeCompetence(
    TXiPalier& APaliers, TXiPilierDeCompetence& APiliers)
    : FPaliers(APaliers), FPiliers(APiliers) {
  // A pillar occurs at most once in a stage, which lets ChercherRelation answer with a single row.
  FIndexPalierPilier = CreerIndex(true, {"NumeroPalier", "NumeroPilierDeCompetence"});
  // The same pair turned round, to list the rows of a pillar by stage.
  FIndexPilierPalier = CreerIndex(false, {"NumeroPilierDeCompetence", "NumeroPalier"});
  // Two rows of a stage cannot share an order; OrdreSuivantDansPalier gives the next one to use.
  FIndexPalierOrdre = CreerIndex(true, {"NumeroPalier", "OrdreDansPalier"});
  // The predicate leaves out rows with an empty identifier, so several rows may lack one while the
  // identifiers present must differ.
  CreerIndexFiltre({"IdLPC"}, &TXiRelationPalierPilierDeCompetence::PredicatIndexIdLPC);
}

void TXiRelationPalierPilierDeCompetence::DeclarerReferencements() {
  DeclarerReferencement("NumeroPalier", &FPaliers, false);
  DeclarerReferencement("NumeroPilierDeCompetence", &FPiliers, false);
}

uint32_t TXiRelationPalierPilierDeCompetence::ChercherRelation(uint32_t APalier,
                                                               uint32_t APilier) const {
  TypeRelationPalierPilierDeCompetence cle;
  cle.NumeroPalier = APalier;
  cle.NumeroPilierDeCompetence = APilier;
  return FIndexPalierPilier->ChercherNumero(cle);
}

uint32_t TXiRelationPalierPilierDeCompetence::ChercherParOrdre(uint32_t APalier,
                                                               int32_t AOrdre) const {
  TypeRelationPalierPilierDeCompetence cle;
  cle.NumeroPalier = APalier;
  cle.OrdreDansPalier = AOrdre;
  return FIndexPalierOrdre->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::ListerRelationsDuPalier(
    uint32_t APalier) const {
  TypeRelationPalierPilierDeCompetence cle;
  cle.NumeroPalier = APalier;
  // The 1 limits the match to the first field of the index, the stage. The order left at 0 in the
  // key therefore filters nothing, while the index still sorts the rows by it.
  return FIndexPalierOrdre->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::ListerRelationsDuPilier(
    uint32_t APilier) const {
  TypeRelationPalierPilierDeCompetence cle;
  cle.NumeroPilierDeCompetence = APilier;
  return FIndexPilierPalier->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::ListerPiliersDuPalier(
    uint32_t APalier) const {
  std::vector<uint32_t> piliers;
  for (uint32_t relation : ListerRelationsDuPalier(APalier))
    if (const uint32_t pilier = Donnees(relation).NumeroPilierDeCompetence; pilier != 0)
      piliers.push_back(pilier);
  return piliers;
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::ListerPiliersOfficielsDuPalier(
    uint32_t APalier) const {
  std::vector<uint32_t> piliers;
  for (uint32_t relation : ListerRelationsDuPalier(APalier)) {
    const TypeRelationPalierPilierDeCompetence& ligne = Donnees(relation);
    // LectureSeule is what makes a row official; DepuisXML is not looked at here, unlike in
    // ListerRelationsOfficiellesImportees.
    if (ligne.LectureSeule && ligne.NumeroPilierDeCompetence != 0)
      piliers.push_back(ligne.NumeroPilierDeCompetence);
  }
  return piliers;
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::ListerRelationsOfficiellesImportees()
    const {
  std::vector<uint32_t> relations;
  for (uint32_t relation : ListeNumeros())
    if (Donnees(relation).LectureSeule && Donnees(relation).DepuisXML)
      relations.push_back(relation);
  return relations;
}

int32_t TXiRelationPalierPilierDeCompetence::OrdreSuivantDansPalier(uint32_t APalier) const {
  const std::vector<uint32_t> relations = ListerRelationsDuPalier(APalier);
  if (relations.empty()) return 1;
  // The list is sorted by order, so its last row has the highest: orders 1, 2 and 5 give 6, and
  // the gaps at 3 and 4 stay unused.
  return Donnees(relations.back()).OrdreDansPalier + 1;
}

bool TXiRelationPalierPilierDeCompetence::EstAvecValidationDomaine(uint32_t ARelation) const {
  // Existence is tested before the row is read, so the 0 of a failed pair search ends here as
  // false.
  if (!FAutoriseValidationDomaine || !ArticleExiste(ARelation)) return false;
  return Donnees(ARelation).AvecValidationDomaine || Donnees(ARelation).LectureSeule;
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::RelationsDeCodes(
    const char* ACodePalier, std::initializer_list<const char*> ACodesPiliers) const {
  TypeEnsembleCardinal relations;
  const uint32_t palier = FPaliers.ChercherParCode(ACodePalier);
  // An unknown stage empties the whole result, whereas an unknown pillar or a pair without a row
  // is just skipped below.
  if (palier == 0) return {};
  for (const char* code : ACodesPiliers) {
    const uint32_t pilier = FPiliers.PilierDeCode(code, true);
    if (pilier == 0) continue;
    if (const uint32_t relation = ChercherRelation(palier, pilier); relation != 0)
      relations.Add(relation);
  }
  // Rows come out by number, not in the order of the codes, and missing ones leave no gap, so a
  // position does not tell which code it answers.
  return relations.Items();
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::ListerRelationsDuSoclePalier3() const {
  return RelationsDeCodes("P3",
                          {"LANGFRANC", "LVE-A2", "MATH", "INFCOM", "HUMAN", "CIVIQ", "AUTOINI"});
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::ListerRelationsDuLycee() const {
  TypeEnsembleCardinal relations;
  // Both stages feed one set, so the result is by row number across them: P4 rows 9 and 12 with P5
  // row 4 give 4, 9, 12.
  relations.AddNotSorted(RelationsDeCodes("P4", {"INFCOM", "LVE-A2"}));
  relations.AddNotSorted(RelationsDeCodes("P5", {"LVE-A2"}));
  return relations.Items();
}

std::unique_ptr<TXiRelationPalierPilierDeCompetence>
TXiRelationPalierPilierDeCompetence::CreerDansBase(TBaseXi& ABase) {
  // The new table keeps references to these two, so they must outlive it.
  return CreerPossede<TXiRelationPalierPilierDeCompetence>(
      TableDeBase<TXiPalier>(ABase), TableDeBase<TXiPilierDeCompetence>(ABase));
}

}  // namespace calvane
