#include "storage/tables/previsionnel/RuzTableMrv_AlignementPrevisionnel.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzAlignementPrevisionnel::RuzVersArticle(const TypeRuzAlignementPrevisionnel& ARuz,
                                                TypeAlignementPrevisionnel& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroMatiere = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiMatiere"),
                                           ARuz.IdentMatiere, true, AErreur);
  AArticle.Couleur = ARuz.Couleur;
}

void TRuzAlignementPrevisionnel::ArticleVersRuz(const TypeAlignementPrevisionnel& AArticle,
                                                TypeRuzAlignementPrevisionnel& ARuz, uint8_t,
                                                uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentMatiere = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiMatiere"),
                                      AArticle.NumeroMatiere, true, AErreur);
  ARuz.Couleur = AArticle.Couleur;
}

}  // namespace calvane
