#include "storage/tables/competences/RuzTableMrv_Competence.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzCompetenceAvant21::RuzVersArticle(const TypeRuzCompetenceAvant21& ARuz,
                                           TypeCompetence& AArticle, uint8_t,
                                           TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(ARuz, AArticle);
  AArticle.IdLPC.clear();
  AArticle.NumeroElementPilierDeCompetence =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiElementPilierDeCompetence>(),
                      ARuz.IdentElementPilierDeCompetence, true, AErreur);
}

TRuzXi* InstancierTableStockee(const TXiCompetence*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{21}))
    return ARuzBase.AjouterTable<TRuzCompetenceAvant21, TXiCompetence>(APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzCompetence, TXiCompetence>(APremiereVersion, ANom);
}

}  // namespace calvane
