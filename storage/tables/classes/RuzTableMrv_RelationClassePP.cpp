#include "storage/tables/classes/RuzTableMrv_RelationClassePP.h"

namespace calvane {

void TRuzRelationClassePP::RuzVersArticle(const TypeRuzRelationClassePP& ARuz,
                                          TypeRelationClassePP& AArticle, uint8_t,
                                          TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroClasse =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiClasse"), ARuz.IdentClasse, true, AErreur);
  AArticle.NumeroProfesseur = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                              ARuz.IdentProfesseur, true, AErreur);
}

void TRuzRelationClassePP::ArticleVersRuz(const TypeRelationClassePP& AArticle,
                                          TypeRuzRelationClassePP& ARuz, uint8_t, uint32_t,
                                          TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentClasse = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiClasse"),
                                     AArticle.NumeroClasse, true, AErreur);
  ARuz.IdentProfesseur = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                         AArticle.NumeroProfesseur, true, AErreur);
}

TRuzXi* TInstanciateurRelationClassePP::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzRelationClassePP, TXiRelationClassePP>(TypeVersion{24, 0, 0, 0},
                                                                          kNomTable);
}

}  // namespace calvane
