/*
 * Stores what is recorded for a pupil in a grading period, and finds those rows by pupil, by
 * period or by mention. The constructor keeps references to the three tables that rows point into
 * and builds the indexes. The search methods return row numbers found through a partly filled key
 * row, and MentionDeRelation turns such a number into the mention it holds.
 */
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationPeriodeNotationEleve::TXiRelationPeriodeNotationEleve(TXiPeriodeNotation& APeriodes,
                                                                 TXiEleve& AEleves,
                                                                 TXiMention& AMentions)
    : FPeriodes(APeriodes), FEleves(AEleves), FMentions(AMentions) {
  // The pupil comes first so that this index can answer both the exact pair and all periods of one
  // pupil. Searches by period or mention cannot use it and have their own indexes.
  FIndexElevePeriode = CreerIndex(true, {"NumeroEleve", "NumeroPeriodeNotation"});
  FIndexMention = CreerIndex(false, {"NumeroMention"});
  FIndexPeriode = CreerIndex(false, {"NumeroPeriodeNotation"});
}

void TXiRelationPeriodeNotationEleve::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroMention", &FMentions, false);
  DeclarerReferencement("NumeroPeriodeNotation", &FPeriodes, false);
}

uint32_t TXiRelationPeriodeNotationEleve::ChercherRelation(uint32_t ANumeroEleve,
                                                           uint32_t ANumeroPeriodeNotation) {
  TypeRelationPeriodeNotationEleve cle;
  cle.NumeroEleve = ANumeroEleve;
  cle.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  return FIndexElevePeriode->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiRelationPeriodeNotationEleve::NumerosDEleve(uint32_t ANumeroEleve) {
  TypeRelationPeriodeNotationEleve cle;
  cle.NumeroEleve = ANumeroEleve;
  // Comparing only the pupil leaves the period as the remaining sort field, which is why the rows
  // come out by period number.
  return FIndexElevePeriode->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationPeriodeNotationEleve::NumerosDeMention(uint32_t ANumeroMention) {
  TypeRelationPeriodeNotationEleve cle;
  cle.NumeroMention = ANumeroMention;
  return FIndexMention->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationPeriodeNotationEleve::NumerosDePeriodeNotation(
    uint32_t ANumeroPeriodeNotation) {
  TypeRelationPeriodeNotationEleve cle;
  cle.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  return FIndexPeriode->NumerosPourCle(cle, 1);
}

uint32_t TXiRelationPeriodeNotationEleve::MentionDeRelation(uint32_t ARelation) const {
  // Row 0 is never looked up, and a null result from Article is handled below, so a stale row
  // number is accepted here.
  const TypeRelationPeriodeNotationEleve* relation =
      ARelation == 0 ? nullptr : Article(ARelation, 0);
  // The caller cannot tell a missing row from a row whose NumeroMention is 0, since both give 0.
  return relation ? relation->NumeroMention : 0;
}

std::unique_ptr<TXiRelationPeriodeNotationEleve> TXiRelationPeriodeNotationEleve::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationPeriodeNotationEleve>(TableDeBase<TXiPeriodeNotation>(ABase),
                                                       TableDeBase<TXiEleve>(ABase),
                                                       TableDeBase<TXiMention>(ABase));
}

}  // namespace calvane
