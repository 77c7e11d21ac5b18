#include "storage/tables/professeurs/RuzTableMrv_ContraintesProfesseur.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzContraintesProfesseur::RuzVersArticle(const TypeRuzContraintesProfesseur& ARuz,
                                               TypeContraintesProfesseur& AArticle, uint8_t,
                                               TRef<IErreur>&) {
  CopierChampsHomonymes(ARuz, AArticle);
}

void TRuzContraintesProfesseur::ArticleVersRuz(const TypeContraintesProfesseur& AArticle,
                                               TypeRuzContraintesProfesseur& ARuz, uint8_t,
                                               uint32_t, TRef<IErreur>&) {
  CopierChampsHomonymes(AArticle, ARuz);
}

TRuzXi* TInstanciateurContraintesProfesseur::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{16, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{12, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzContraintesProfesseur, TXiContraintesProfesseur>(premiere,
                                                                                    kNomTable);
}

}  // namespace calvane
