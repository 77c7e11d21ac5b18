/*
 * Converts the rows that give a class or group of a forecast structure its discipline. The
 * structure and the discipline are translated between Ident and row number, while IndiceStructure
 * and GenreStructure pass through unchanged. Both directions have to agree on which reference is
 * required.
 */
#include "storage/tables/previsionnel/RuzTableMrv_RelationDisciplineStructurePRV.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationDisciplineStructurePRV::RuzVersArticle(
    const TypeRuzRelationDisciplineStructurePRV& ARuz, TypeRelationDisciplineStructurePRV& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroStructure =
      IdentVersNumero(base.TableDeClasse<TXiStructurePRV>(), ARuz.IdentStructure, true, AErreur);
  AArticle.IndiceStructure = ARuz.IndiceStructure;
  // The discipline is optional, unlike the structure above, so a row can stand for a class or
  // group that has none.
  AArticle.NumeroDiscipline =
      IdentVersNumero(base.TableDeClasse<TXiDiscipline>(), ARuz.IdentDiscipline, false, AErreur);
  AArticle.GenreStructure = ARuz.GenreStructure;
}

void TRuzRelationDisciplineStructurePRV::ArticleVersRuz(
    const TypeRelationDisciplineStructurePRV& AArticle, TypeRuzRelationDisciplineStructurePRV& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentStructure = NumeroVersIdent(base.TableDeClasse<TXiStructurePRV>(),
                                        AArticle.NumeroStructure, true, AErreur);
  // An index has the same value in both forms, so it goes through no table.
  ARuz.IndiceStructure = AArticle.IndiceStructure;
  ARuz.IdentDiscipline = NumeroVersIdent(base.TableDeClasse<TXiDiscipline>(),
                                         AArticle.NumeroDiscipline, false, AErreur);
  ARuz.GenreStructure = AArticle.GenreStructure;
}

}  // namespace calvane
