/*
 * Converts a forecast class structure between its stored row and its in-memory article, one
 * function per direction. Four fields are copied unchanged. The discipline is translated, because
 * the row refers to it by identifier and the article by number, so both functions look it up in
 * the discipline table of the base.
 */
#include "storage/tables/previsionnel/RuzTableMrv_StructureClassePrev.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzStructureClassePrev::RuzVersArticle(const TypeRuzStructureClassePrev& ARuz,
                                             TypeStructureClassePrev& AArticle, uint8_t,
                                             TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // The table is found through its class name as text, so this literal has to follow any renaming
  // of the class. The copies below run whatever the lookup reports in AErreur.
  AArticle.NumeroDiscipline = IdentVersNumero(base.TableParNomClasse("TXiDiscipline"),
                                              ARuz.IdentDiscipline, false, AErreur);
  AArticle.Effectif = ARuz.Effectif;
  AArticle.GenreDuree = ARuz.GenreDuree;
  AArticle.NombreStructures = ARuz.NombreStructures;
}

void TRuzStructureClassePrev::ArticleVersRuz(const TypeStructureClassePrev& AArticle,
                                             TypeRuzStructureClassePrev& ARuz, uint8_t, uint32_t,
                                             TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  // Reverse of the lookup in RuzVersArticle. A field handled in one direction needs its line in
  // the other, or a round trip loses it.
  ARuz.IdentDiscipline = NumeroVersIdent(base.TableParNomClasse("TXiDiscipline"),
                                         AArticle.NumeroDiscipline, false, AErreur);
  ARuz.Effectif = AArticle.Effectif;
  ARuz.GenreDuree = AArticle.GenreDuree;
  ARuz.NombreStructures = AArticle.NombreStructures;
}

}  // namespace calvane
