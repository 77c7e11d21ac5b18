/*
 * Converts three small teacher links between stored records and articles, in both directions. Each
 * pair of methods copies the link's own Ident and plain values as they are and translates the
 * references, Ident to Numero on load and Numero to Ident on save. All teacher references go
 * through ProfesseursDeRelationSimple, so the six methods resolve them in the same table. Lookup
 * failures are left in AErreur for the caller, and no method stops between two lookups.
 */
#include "storage/tables/professeurs/RuzTableMrv_RelationsSimplesProfesseur.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/etablissements/TableMrv_AHE.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// Takes the table from the base that ATable belongs to, so the teachers found are those of the
// base being read or written.
TXiClientServeur_* ProfesseursDeRelationSimple(const TRuzXiMrv& ATable) {
  return ATable.RuzBaseMrv().TableDeClasse<TXiProfesseur>();
}

}  // namespace

void TRuzRelationProfsIncompatibles::RuzVersArticle(const TypeRuzRelationProfsIncompatibles& ARuz,
                                                    TypeRelationProfsIncompatibles& AArticle,
                                                    uint8_t, TRef<IErreur>& AErreur) {
  // Fetched once because both ends of this link are teachers.
  TXiClientServeur_* professeurs = ProfesseursDeRelationSimple(*this);
  AArticle.Ident = ARuz.Ident;
  // Prof1 and Prof2 keep their stored places: the pair (12, 7) is neither sorted nor compared,
  // here or on save.
  AArticle.NumeroProf1 = IdentVersNumero(professeurs, ARuz.IdentProf1, true, AErreur);
  AArticle.NumeroProf2 = IdentVersNumero(professeurs, ARuz.IdentProf2, true, AErreur);
}

void TRuzRelationProfsIncompatibles::ArticleVersRuz(const TypeRelationProfsIncompatibles& AArticle,
                                                    TypeRuzRelationProfsIncompatibles& ARuz,
                                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  TXiClientServeur_* professeurs = ProfesseursDeRelationSimple(*this);
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProf1 = NumeroVersIdent(professeurs, AArticle.NumeroProf1, true, AErreur);
  ARuz.IdentProf2 = NumeroVersIdent(professeurs, AArticle.NumeroProf2, true, AErreur);
}

void TRuzRelationProfAHE::RuzVersArticle(const TypeRuzRelationProfAHE& ARuz,
                                         TypeRelationProfAHE& AArticle, uint8_t,
                                         TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroAHE =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiAHE>(), ARuz.IdentAHE, true, AErreur);
  AArticle.NumeroProfesseur =
      IdentVersNumero(ProfesseursDeRelationSimple(*this), ARuz.IdentProfesseur, true, AErreur);
  // The duration belongs to the link and not to the AHE row, and is copied without conversion both
  // ways.
  AArticle.DureeAHE = ARuz.DureeAHE;
}

void TRuzRelationProfAHE::ArticleVersRuz(const TypeRelationProfAHE& AArticle,
                                         TypeRuzRelationProfAHE& ARuz, uint8_t, uint32_t,
                                         TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentAHE =
      NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiAHE>(), AArticle.NumeroAHE, true, AErreur);
  ARuz.IdentProfesseur =
      NumeroVersIdent(ProfesseursDeRelationSimple(*this), AArticle.NumeroProfesseur, true, AErreur);
  ARuz.DureeAHE = AArticle.DureeAHE;
}

void TRuzRelationRemplacantMatiere::RuzVersArticle(const TypeRuzRelationRemplacantMatiere& ARuz,
                                                   TypeRelationRemplacantMatiere& AArticle, uint8_t,
                                                   TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  // The substitute is looked up among the teachers, not in a table of his own.
  AArticle.NumeroRemplacant =
      IdentVersNumero(ProfesseursDeRelationSimple(*this), ARuz.IdentRemplacant, true, AErreur);
  AArticle.NumeroMatiere =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiMatiere>(), ARuz.IdentMatiere, true, AErreur);
}

void TRuzRelationRemplacantMatiere::ArticleVersRuz(const TypeRelationRemplacantMatiere& AArticle,
                                                   TypeRuzRelationRemplacantMatiere& ARuz, uint8_t,
                                                   uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  // Must use the table used on load, or the Ident written would designate a row of another table.
  ARuz.IdentRemplacant =
      NumeroVersIdent(ProfesseursDeRelationSimple(*this), AArticle.NumeroRemplacant, true, AErreur);
  ARuz.IdentMatiere = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiMatiere>(),
                                      AArticle.NumeroMatiere, true, AErreur);
}

}  // namespace calvane
