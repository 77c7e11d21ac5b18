#include "storage/tables/eleves/RuzTableMrv_RelationBourseEleve.h"

namespace calvane {

void TRuzRelationBourseEleve::RuzVersArticle(const TypeRuzRelationBourseEleve& ARuz,
                                             TypeRelationBourseEleve& AArticle, uint8_t,
                                             TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroBourse =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiBourse"), ARuz.IdentBourse, true, AErreur);
  AArticle.NumeroEleve =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiEleve"), ARuz.IdentEleve, true, AErreur);
}

void TRuzRelationBourseEleve::ArticleVersRuz(const TypeRelationBourseEleve& AArticle,
                                             TypeRuzRelationBourseEleve& ARuz, uint8_t, uint32_t,
                                             TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentBourse = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiBourse"),
                                     AArticle.NumeroBourse, true, AErreur);
  ARuz.IdentEleve = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiEleve"),
                                    AArticle.NumeroEleve, true, AErreur);
}

void TRuzRelationBourseEleveGEP::RuzVersArticle(const TypeRuzRelationBourseEleveGEP& ARuz,
                                                TypeRelationBourseEleveGEP& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroBourse =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiBourse"), ARuz.IdentBourse, true, AErreur);
  AArticle.NumeroEleveGEP = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiEleveGEP"),
                                            ARuz.IdentEleveGEP, true, AErreur);
}

void TRuzRelationBourseEleveGEP::ArticleVersRuz(const TypeRelationBourseEleveGEP& AArticle,
                                                TypeRuzRelationBourseEleveGEP& ARuz, uint8_t,
                                                uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentBourse = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiBourse"),
                                     AArticle.NumeroBourse, true, AErreur);
  ARuz.IdentEleveGEP = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiEleveGEP"),
                                       AArticle.NumeroEleveGEP, true, AErreur);
}

TRuzXi* TInstanciateurRelationBourseEleve::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzRelationBourseEleve, TXiRelationBourseEleve>(
      TypeVersion{24, 0, 0, 0}, kNomTable);
}

TRuzXi* TInstanciateurRelationBourseEleveGEP::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzRelationBourseEleveGEP, TXiRelationBourseEleveGEP>(
      TypeVersion{24, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
