#include "storage/tables/previsionnel/RuzTableMrv_LiensPrevisionnels.h"

#include "foundation/objet/ProduitsQuelm.h"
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

TRuzXi* TInstanciateurRelationStructureMatiereMEF::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationStructureMatiereMEF, TXiRelationStructureMatiereMEF>(
      premiere, kNomTable);
}

void TRuzRelationServicePrevisionnelMatiereMEF::RuzVersArticle(
    const TypeRuzRelationServicePrevisionnelMatiereMEF& ARuz,
    TypeRelationServicePrevisionnelMatiereMEF& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroServicePrev =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiServicePrevisionnel"),
                      ARuz.IdentServicePrev, true, AErreur);
  AArticle.NumeroRelationMatiereMEF =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiRelationMatiereMEF"),
                      ARuz.IdentRelationMatiereMEF, true, AErreur);
}

void TRuzRelationServicePrevisionnelMatiereMEF::ArticleVersRuz(
    const TypeRelationServicePrevisionnelMatiereMEF& AArticle,
    TypeRuzRelationServicePrevisionnelMatiereMEF& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentServicePrev = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiServicePrevisionnel"),
                                          AArticle.NumeroServicePrev, true, AErreur);
  ARuz.IdentRelationMatiereMEF =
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

void TRuzRelationStructureServiceClassePrev::RuzVersArticle(
    const TypeRuzRelationStructureServiceClassePrev& ARuz,
    TypeRelationStructureServiceClassePrev& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroStructure = IdentVersNumero(
      RuzBaseMrv().TableParNomClasse("TXiStructureClassePrev"), ARuz.IdentStructure, true, AErreur);
  AArticle.NumeroService = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiServicePrevisionnel"),
                                           ARuz.IdentService, true, AErreur);
}

void TRuzRelationStructureServiceClassePrev::ArticleVersRuz(
    const TypeRelationStructureServiceClassePrev& AArticle,
    TypeRuzRelationStructureServiceClassePrev& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentStructure = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiStructureClassePrev"),
                                        AArticle.NumeroStructure, true, AErreur);
  ARuz.IdentService = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiServicePrevisionnel"),
                                      AArticle.NumeroService, true, AErreur);
}

TRuzXi* TInstanciateurRelationStructureServiceClassePrev::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase
      .AjouterTable<TRuzRelationStructureServiceClassePrev, TXiRelationStructureServiceClassePrev>(
          premiere, kNomTable);
}

void TRuzRelationProfesseurPrevisionnel::RuzVersArticle(
    const TypeRuzRelationProfesseurPrevisionnel& ARuz, TypeRelationProfesseurPrevisionnel& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroPere = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProfesseurPrevisionnel"),
                                        ARuz.IdentPere, true, AErreur);
  AArticle.NumeroFils = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProfesseurPrevisionnel"),
                                        ARuz.IdentFils, true, AErreur);
}

void TRuzRelationProfesseurPrevisionnel::ArticleVersRuz(
    const TypeRelationProfesseurPrevisionnel& AArticle, TypeRuzRelationProfesseurPrevisionnel& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentPere = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiProfesseurPrevisionnel"),
                                   AArticle.NumeroPere, true, AErreur);
  ARuz.IdentFils = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiProfesseurPrevisionnel"),
                                   AArticle.NumeroFils, true, AErreur);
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
