#include "storage/tables/previsionnel/RuzTableMrv_LiensPrevisionnels.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationStructureMatiereMEF::RuzVersArticle(const TypeRuzRelationStructureMatiereMEF& ARuz,
                                                     TypeRelationStructureMatiereMEF& AArticle,
                                                     uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroStructure = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiStructurePRV"),
                                             ARuz.IdentStructure, true, AErreur);
  AArticle.NumeroRelationMatiereMEF =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiRelationMatiereMEF"),
                      ARuz.IdentRelationMatiereMef, true, AErreur);
}

void TRuzRelationStructureMatiereMEF::ArticleVersRuz(
    const TypeRelationStructureMatiereMEF& AArticle, TypeRuzRelationStructureMatiereMEF& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentStructure = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiStructurePRV"),
                                        AArticle.NumeroStructure, true, AErreur);
  ARuz.IdentRelationMatiereMef =
      NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiRelationMatiereMEF"),
                      AArticle.NumeroRelationMatiereMEF, true, AErreur);
}

TRuzXi* TInstanciateurRelationServicePrevisionnelMatiereMEF::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationServicePrevisionnelMatiereMEF,
                               TXiRelationServicePrevisionnelMatiereMEF>(premiere, kNomTable);
}

TRuzXi* TInstanciateurRelationStructureServiceClassePrev::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase
      .AjouterTable<TRuzRelationStructureServiceClassePrev, TXiRelationStructureServiceClassePrev>(
          premiere, kNomTable);
}

TRuzXi* TInstanciateurRelationProfesseurPrevisionnel::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase
      .AjouterTable<TRuzRelationProfesseurPrevisionnel, TXiRelationProfesseurPrevisionnel>(
          premiere, kNomTable);
}

}  // namespace calvane
