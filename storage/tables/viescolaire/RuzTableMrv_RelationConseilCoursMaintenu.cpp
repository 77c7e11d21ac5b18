#include "storage/tables/viescolaire/RuzTableMrv_RelationConseilCoursMaintenu.h"

namespace calvane {

void TRuzRelationConseilCoursMaintenu::RuzVersArticle(
    const TypeRuzRelationConseilCoursMaintenu& ARuz, TypeRelationConseilCoursMaintenu& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroConseil = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiConseilDeClasse"),
                                           ARuz.IdentConseil, true, AErreur);
  AArticle.NumeroCoursMaintenu = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiCours"),
                                                 ARuz.IdentCoursMaintenu, true, AErreur);
}

void TRuzRelationConseilCoursMaintenu::ArticleVersRuz(
    const TypeRelationConseilCoursMaintenu& AArticle, TypeRuzRelationConseilCoursMaintenu& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentConseil = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiConseilDeClasse"),
                                      AArticle.NumeroConseil, true, AErreur);
  ARuz.IdentCoursMaintenu = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiCours"),
                                            AArticle.NumeroCoursMaintenu, true, AErreur);
}

TRuzXi* TInstanciateurRelationConseilCoursMaintenu::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere{24, 0, 0, 0};
  return ARuzBase.AjouterTable<TRuzRelationConseilCoursMaintenu, TXiRelationConseilCoursMaintenu>(
      premiere, kNomTable);
}

}  // namespace calvane
