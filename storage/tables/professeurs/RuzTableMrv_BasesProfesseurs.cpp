#include "storage/tables/professeurs/RuzTableMrv_BasesProfesseurs.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzBasesProfesseurs::RuzVersArticle(const TypeRuzBasesProfesseurs& ARuz,
                                          TypeBasesProfesseurs& AArticle, uint8_t,
                                          TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProfesseur = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                              ARuz.IdentProfesseur, true, AErreur);
  AArticle.NoGeneration = ARuz.NoGeneration;
  AArticle.Vecteur = ARuz.Vecteur;
  AArticle.InfosRecuperees = ARuz.InfosRecuperees;
}

void TRuzBasesProfesseurs::ArticleVersRuz(const TypeBasesProfesseurs& AArticle,
                                          TypeRuzBasesProfesseurs& ARuz, uint8_t, uint32_t,
                                          TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProfesseur = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                         AArticle.NumeroProfesseur, true, AErreur);
  ARuz.NoGeneration = AArticle.NoGeneration;
  ARuz.Vecteur = AArticle.Vecteur;
  ARuz.InfosRecuperees = AArticle.InfosRecuperees;
}

TRuzXi* TInstanciateurBasesProfesseurs::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(), {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzBasesProfesseurs, TXiBasesProfesseurs>(premiere, kNomTable);
}

}  // namespace calvane
