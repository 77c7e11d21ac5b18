#include "storage/tables/classes/RuzTableMrv_ClasseHistorique.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzClasseHistorique::RuzVersArticle(const TypeRuzClasseHistorique& ARuz,
                                          TypeClasseHistorique& AArticle, uint8_t,
                                          TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.NumeroNiveau =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiNiveau"), ARuz.IdentNiveau, true, AErreur);
}

void TRuzClasseHistorique::ArticleVersRuz(const TypeClasseHistorique& AArticle,
                                          TypeRuzClasseHistorique& ARuz, uint8_t, uint32_t,
                                          TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.IdentNiveau = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiNiveau"),
                                     AArticle.NumeroNiveau, true, AErreur);
}

TRuzXi* TInstanciateurClasseHistorique::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{16, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{12, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzClasseHistorique, TXiClasseHistorique>(premiere, kNomTable);
}

}  // namespace calvane
