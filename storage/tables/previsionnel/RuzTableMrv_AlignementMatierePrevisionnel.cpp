/*
 * Converts the rows that link a subject to a forecast alignment between their stored and loaded
 * forms. The stored form refers to other rows by ident, the loaded one by table number, so each
 * direction looks both references up in the subject and alignment tables of the same base. The
 * row's own Ident is copied unchanged.
 */
#include "storage/tables/previsionnel/RuzTableMrv_AlignementMatierePrevisionnel.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzAlignementMatierePrevisionnel::RuzVersArticle(
    const TypeRuzAlignementMatierePrevisionnel& ARuz, TypeAlignementMatierePrevisionnel& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // Both references are passed as mandatory, here and when writing, since a link row means nothing
  // with one end missing.
  AArticle.NumeroMatiere =
      IdentVersNumero(base.TableDeClasse<TXiMatiere>(), ARuz.IdentMatiere, true, AErreur);
  AArticle.NumeroAlignementPrev = IdentVersNumero(base.TableDeClasse<TXiAlignementPrevisionnel>(),
                                                  ARuz.IdentAlignementPrevisionnel, true, AErreur);
}

void TRuzAlignementMatierePrevisionnel::ArticleVersRuz(
    const TypeAlignementMatierePrevisionnel& AArticle, TypeRuzAlignementMatierePrevisionnel& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentMatiere =
      NumeroVersIdent(base.TableDeClasse<TXiMatiere>(), AArticle.NumeroMatiere, true, AErreur);
  ARuz.IdentAlignementPrevisionnel =
      NumeroVersIdent(base.TableDeClasse<TXiAlignementPrevisionnel>(),
                      AArticle.NumeroAlignementPrev, true, AErreur);
}

}  // namespace calvane
