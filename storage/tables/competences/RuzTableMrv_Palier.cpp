#include "storage/tables/competences/RuzTableMrv_Palier.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"
#include "storage/tables/competences/ImportCompetences.h"

namespace calvane {

void TRuzPalierAvant21::RuzVersArticle(const TypeRuzPalierAvant21& ARuz, TypePalier& AArticle,
                                       uint8_t, TRef<IErreur>&) {
  CopierChampsHomonymes(ARuz, AArticle);
  AArticle.IdLPC.clear();
}

TRuzXi* InstancierTableStockee(const TXiPalier*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = nullptr;
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{21}))
    table = ARuzBase.AjouterTable<TRuzPalierAvant21, TXiPalier>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiPalier>, TXiPalier>(APremiereVersion, ANom);
  ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
      TXiPalier::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxPalier>(ARuzBase.BaseXi()));
  return table;
}

}  // namespace calvane
