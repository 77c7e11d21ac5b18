/*
 * Converts memos between the stored record and the table row. Text and weeks are copied, while the
 * course changes form: an Ident in storage, a number in memory, both resolved through the course
 * table of the same base.
 */
#include "storage/tables/cours/RuzTableMrv_MemoCours.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzMemoCours::RuzVersArticle(const TypeRuzMemoCours& ARuz, TypeMemoCours& AArticle, uint8_t,
                                   TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Libelle = ARuz.Libelle;
  // The false here and the true in ArticleVersRuz make the difference between a missing course
  // accepted on reading and one reported on writing.
  AArticle.NumeroCours =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiCours>(), ARuz.IdentCours, false, AErreur);
  AArticle.Domaine = ARuz.Domaine;
}

void TRuzMemoCours::ArticleVersRuz(const TypeMemoCours& AArticle, TypeRuzMemoCours& ARuz, uint8_t,
                                   uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.IdentCours =
      NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiCours>(), AArticle.NumeroCours, true, AErreur);
  ARuz.Domaine = AArticle.Domaine;
}

}  // namespace calvane
