#include "storage/tables/calendrier/RuzTableMrv_PreselectionSemaine.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzPreselectionSemaine::RuzVersArticle(const TypeRuzPreselectionSemaine& ARuz,
                                             TypePreselectionSemaine& AArticle, uint8_t,
                                             TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.Domaine = ARuz.Domaine;
}

void TRuzPreselectionSemaine::ArticleVersRuz(const TypePreselectionSemaine& AArticle,
                                             TypeRuzPreselectionSemaine& ARuz, uint8_t, uint32_t,
                                             TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.Domaine = AArticle.Domaine;
}

TRuzXi* TInstanciateurPreselectionSemaine::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{22, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzPreselectionSemaine, TXiPreselectionSemaine>(premiere,
                                                                                kNomTable);
}

}  // namespace calvane
