#include "storage/tables/previsionnel/RuzTableMrv_AlignementMatierePrevisionnel.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzAlignementMatierePrevisionnel::RuzVersArticle(
    const TypeRuzAlignementMatierePrevisionnel& ARuz, TypeAlignementMatierePrevisionnel& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroMatiere =
      IdentVersNumero(base.TableParNomClasse("TXiMatiere"), ARuz.IdentMatiere, true, AErreur);
  AArticle.NumeroAlignementPrev =
      IdentVersNumero(base.TableParNomClasse("TXiAlignementPrevisionnel"),
                      ARuz.IdentAlignementPrevisionnel, true, AErreur);
}

void TRuzAlignementMatierePrevisionnel::ArticleVersRuz(
    const TypeAlignementMatierePrevisionnel& AArticle, TypeRuzAlignementMatierePrevisionnel& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentMatiere =
      NumeroVersIdent(base.TableParNomClasse("TXiMatiere"), AArticle.NumeroMatiere, true, AErreur);
  ARuz.IdentAlignementPrevisionnel =
      NumeroVersIdent(base.TableParNomClasse("TXiAlignementPrevisionnel"),
                      AArticle.NumeroAlignementPrev, true, AErreur);
}

}  // namespace calvane
