/*
 * Links levels to grading periods and finds those links from either side. The constructor takes
 * the two referenced tables and builds one index per reading direction, plus a filtered index on
 * the origin of the link. Each lookup puts its criteria in a blank row used as a key and returns
 * row numbers. The filter is a member function which decides, row by row, whether the origin index
 * takes the row.
 */
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"

#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationNiveauPeriodeNotation::TXiRelationNiveauPeriodeNotation(TXiNiveau& ANiveaux,
                                                                   TXiPeriodeNotation& APeriodes)
    : FNiveaux(ANiveaux), FPeriodes(APeriodes) {
  FIndexPeriodeNiveau = CreerIndex(true, {"NumeroPeriodeNotation", "NumeroNiveau"});
  // Same two fields in the opposite order: a prefix search works only on leading fields, so
  // listing by level needs the level first.
  FIndexNiveauPeriode = CreerIndex(false, {"NumeroNiveau", "NumeroPeriodeNotation"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"},
                                   &TXiRelationNiveauPeriodeNotation::PredicatIndexOrigine);
}

// A link with OCRNPN_Expl_3iemeBrevetBlanc gets modeUnique, while one with OCRNPN_Utilisateur gets
// modeNonIndexe. Without that exclusion, a second user link would collide with the first, since
// both carry the same origin.
int32_t TXiRelationNiveauPeriodeNotation::PredicatIndexOrigine(
    const TypeRelationNiveauPeriodeNotation& AArticle) const {
  return AArticle.OrigineCreation == OCRNPN_Expl_3iemeBrevetBlanc ||
                 AArticle.OrigineCreation == OCRNPN_Expl_TerminaleBacBlanc
             ? modeUnique
             : modeNonIndexe;
}

void TXiRelationNiveauPeriodeNotation::DeclarerReferencements() {
  DeclarerReferencement("NumeroNiveau", &FNiveaux, false);
  DeclarerReferencement("NumeroPeriodeNotation", &FPeriodes, false);
}

uint32_t TXiRelationNiveauPeriodeNotation::ChercherRelation(uint32_t ANumeroPeriode,
                                                            uint32_t ANumeroNiveau) {
  TypeRelationNiveauPeriodeNotation cle;
  cle.NumeroPeriodeNotation = ANumeroPeriode;
  cle.NumeroNiveau = ANumeroNiveau;
  return FIndexPeriodeNiveau->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationNiveauPeriodeNotation::ListerRelationsDuNiveau(
    uint32_t ANumeroNiveau) {
  TypeRelationNiveauPeriodeNotation cle;
  cle.NumeroNiveau = ANumeroNiveau;
  return FIndexNiveauPeriode->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationNiveauPeriodeNotation::ListerRelationsDeLaPeriode(
    uint32_t ANumeroPeriode) {
  TypeRelationNiveauPeriodeNotation cle;
  cle.NumeroPeriodeNotation = ANumeroPeriode;
  // The period leads this index, so the pair index also serves the search by period alone;
  // NumeroNiveau stays 0 in the key and is not compared.
  return FIndexPeriodeNiveau->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiRelationNiveauPeriodeNotation> TXiRelationNiveauPeriodeNotation::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationNiveauPeriodeNotation>(TableDeBase<TXiNiveau>(ABase),
                                                        TableDeBase<TXiPeriodeNotation>(ABase));
}

}  // namespace calvane
