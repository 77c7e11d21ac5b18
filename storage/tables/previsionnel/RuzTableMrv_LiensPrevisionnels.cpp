/*
 * Carries the link between a forecast structure and a MEF subject relation between its stored and
 * in-memory forms. Reading turns the stored Idents into row numbers of the in-memory tables,
 * writing turns the numbers back into Idents, and both directions reach the target tables through
 * the base. The two methods mirror each other, so a field added to one has to be added to the
 * other.
 */
#include "storage/tables/previsionnel/RuzTableMrv_LiensPrevisionnels.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationStructureMatiereMEF::RuzVersArticle(const TypeRuzRelationStructureMatiereMEF& ARuz,
                                                     TypeRelationStructureMatiereMEF& AArticle,
                                                     uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  // The true marks the reference as required, as for the subject relation below. The structure's
  // row has to be in its table already for the Ident to be found.
  AArticle.NumeroStructure = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiStructurePRV>(),
                                             ARuz.IdentStructure, true, AErreur);
  AArticle.NumeroRelationMatiereMEF =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiRelationMatiereMEF>(),
                      ARuz.IdentRelationMatiereMef, true, AErreur);
}

void TRuzRelationStructureMatiereMEF::ArticleVersRuz(
    const TypeRelationStructureMatiereMEF& AArticle, TypeRuzRelationStructureMatiereMEF& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentStructure = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiStructurePRV>(),
                                        AArticle.NumeroStructure, true, AErreur);
  ARuz.IdentRelationMatiereMef =
      NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiRelationMatiereMEF>(),
                      AArticle.NumeroRelationMatiereMEF, true, AErreur);
}

}  // namespace calvane
