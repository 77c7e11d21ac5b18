/*
 * Stores and searches the levels pupils reached on sub-items, each row tied to a pupil-pillar row
 * and to the person who assessed it. The constructor keeps the four tables the rows refer to and
 * builds five indexes; the lookups fill a blank row as a key and query the index whose leading
 * fields they know. DeclarerReferencements then links the number fields to their tables, the
 * assessor being handled apart.
 */
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"

#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationEleveSousItem::TXiRelationEleveSousItem(
    TXiEleve& AEleves, TXiRelationElevePilierDeCompetence& AElevesPiliers, TXiSousItem& ASousItems,
    TXiNiveauDAcquisition& ANiveauxDAcquisition)
    : FEleves(AEleves),
      FElevesPiliers(AElevesPiliers),
      FSousItems(ASousItems),
      FNiveauxDAcquisition(ANiveauxDAcquisition) {
  // Allows a single row per pupil, sub-item and pupil-pillar row; the same sub-item may recur for
  // a pupil under another pupil-pillar row.
  FIndexes[0] = CreerIndex(true, {"NumeroEleve", "NumeroSousItem", "NumeroRelationElevePilier"});
  FIndexes[1] = CreerIndex(false, {"NumeroRelationElevePilier", "NumeroSousItem", "NumeroEleve"});
  FIndexes[2] = CreerIndex(false, {"NumeroNiveauDAcquisition"});
  // The kind comes with the number because a person's number has a meaning only within its kind.
  FIndexes[3] = CreerIndex(false, {"GenreIndividu", "NumeroIndividu"});
  FIndexes[4] = CreerIndex(false, {"NumeroSousItem"});
}

std::vector<uint32_t> TXiRelationEleveSousItem::ListerRelationsDeLEleve(uint32_t AEleve) {
  TypeRelationEleveSousItem cle;
  cle.NumeroEleve = AEleve;
  return FIndexes[0]->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationEleveSousItem::ListerRelationsDuSousItem(uint32_t ASousItem) {
  TypeRelationEleveSousItem cle;
  cle.NumeroSousItem = ASousItem;
  // Uses the index on the sub-item alone: in the two composite indexes the sub-item is second, so
  // it cannot be searched there without the field before it.
  return FIndexes[4]->NumerosPourCle(cle, 1);
}

uint32_t TXiRelationEleveSousItem::ChercherRelation(uint32_t AEleve, uint32_t ASousItem,
                                                    uint32_t ARelationPilier) {
  TypeRelationEleveSousItem cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroSousItem = ASousItem;
  cle.NumeroRelationElevePilier = ARelationPilier;
  return FIndexes[0]->ChercherNumero(cle);
}

void TXiRelationEleveSousItem::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroRelationElevePilier", &FElevesPiliers, false);
  DeclarerReferencement("NumeroSousItem", &FSousItems, false);
  DeclarerReferencement("NumeroNiveauDAcquisition", &FNiveauxDAcquisition, true);
  // The target depends on the row's GenreIndividu, so both field names are passed instead of one
  // table.
  DeclarerReferencementIndividuAuteur(*this, "NumeroIndividu", "GenreIndividu", true);
}

std::unique_ptr<TXiRelationEleveSousItem> TXiRelationEleveSousItem::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationEleveSousItem>(
      TableDeBase<TXiEleve>(ABase), TableDeBase<TXiRelationElevePilierDeCompetence>(ABase),
      TableDeBase<TXiSousItem>(ABase), TableDeBase<TXiNiveauDAcquisition>(ABase));
}

}  // namespace calvane
