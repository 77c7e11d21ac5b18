#include "storage/tables/entreprises/RuzTableMrv_RelationEntrepriseMetier.h"

namespace calvane {

void TRuzRelationEntrepriseMetier::RuzVersArticle(const TypeRuzRelationEntrepriseMetier& ARuz,
                                                  TypeRelationEntrepriseMetier& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEntreprise = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiEntreprise"),
                                              ARuz.IdentEntreprise, true, AErreur);
  AArticle.NumeroMetier =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiMetier"), ARuz.IdentMetier, true, AErreur);
}

void TRuzRelationEntrepriseMetier::ArticleVersRuz(const TypeRelationEntrepriseMetier& AArticle,
                                                  TypeRuzRelationEntrepriseMetier& ARuz, uint8_t,
                                                  uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEntreprise = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiEntreprise"),
                                         AArticle.NumeroEntreprise, true, AErreur);
  ARuz.IdentMetier = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiMetier"),
                                     AArticle.NumeroMetier, true, AErreur);
}

TRuzXi* TInstanciateurRelationEntrepriseMetier::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzRelationEntrepriseMetier, TXiRelationEntrepriseMetier>(
      TypeVersion{20, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
