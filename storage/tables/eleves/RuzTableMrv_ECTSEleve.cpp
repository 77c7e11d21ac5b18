/*
 * Converts a pupil's credits between record and row. The pupil and the period-service relation are
 * stored as identifiers and held in the row as numbers, so each direction looks up both tables by
 * class name.
 */
#include "storage/tables/eleves/RuzTableMrv_ECTSEleve.h"

namespace calvane {

void TRuzECTSEleve::RuzVersArticle(const TypeRuzECTSEleve& ARuz, TypeECTSEleve& AArticle, uint8_t,
                                   TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // Tables are found by a text name, so renaming the class without changing this string still
  // compiles. The writing direction uses the same two names and must follow.
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableParNomClasse("TXiEleve"), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroRelationPeriodeNotationService =
      IdentVersNumero(base.TableParNomClasse("TXiRelationPeriodeNotationService"),
                      ARuz.IdentRelationPeriodeNotationService, true, AErreur);
  AArticle.NbECTS = ARuz.NbECTS;
}

void TRuzECTSEleve::ArticleVersRuz(const TypeECTSEleve& AArticle, TypeRuzECTSEleve& ARuz, uint8_t,
                                   uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableParNomClasse("TXiEleve"), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentRelationPeriodeNotationService =
      NumeroVersIdent(base.TableParNomClasse("TXiRelationPeriodeNotationService"),
                      AArticle.NumeroRelationPeriodeNotationService, true, AErreur);
  ARuz.NbECTS = AArticle.NbECTS;
}

}  // namespace calvane
