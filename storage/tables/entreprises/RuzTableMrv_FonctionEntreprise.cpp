#include "storage/tables/entreprises/RuzTableMrv_FonctionEntreprise.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzFonctionEntreprise::RuzVersArticle(const TypeRuzFonctionEntreprise& ARuz,
                                            TypeFonctionEntreprise& AArticle, uint8_t,
                                            TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
}

void TRuzFonctionEntreprise::ArticleVersRuz(const TypeFonctionEntreprise& AArticle,
                                            TypeRuzFonctionEntreprise& ARuz, uint8_t, uint32_t,
                                            TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
}

TRuzXi* TInstanciateurFonctionEntreprise::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{16, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{12, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzFonctionEntreprise, TXiFonctionEntreprise>(premiere, kNomTable);
}

}  // namespace calvane
