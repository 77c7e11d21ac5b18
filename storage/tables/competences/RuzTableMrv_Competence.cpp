#include "storage/tables/competences/RuzTableMrv_Competence.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

TypeVersion PremiereVersionCompetences(uint8_t AProduit) {
  return PremiereVersionSelonProduit(
      AProduit,
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
}

}  // namespace

void TRuzCompetenceAvant21::RuzVersArticle(const TypeRuzCompetenceAvant21& ARuz,
                                           TypeCompetence& AArticle, uint8_t,
                                           TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(ARuz, AArticle);
  AArticle.IdLPC.clear();
  AArticle.NumeroElementPilierDeCompetence =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiElementPilierDeCompetence"),
                      ARuz.IdentElementPilierDeCompetence, true, AErreur);
}

TRuzXi* TInstanciateurCompetence::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionCompetences(ARuzBase.ProduitLu());
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{21}))
    return ARuzBase.AjouterTable<TRuzCompetenceAvant21, TXiCompetence>(premiere, kNomTable);
  return ARuzBase.AjouterTable<TRuzCompetence, TXiCompetence>(premiere, kNomTable);
}

TRuzXi* TInstanciateurElementPilierDeCompetence::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzElementPilierDeCompetence, TXiElementPilierDeCompetence>(
      PremiereVersionCompetences(ARuzBase.ProduitLu()), kNomTable);
}

}  // namespace calvane
