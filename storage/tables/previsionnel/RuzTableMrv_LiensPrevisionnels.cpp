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

}  // namespace calvane
