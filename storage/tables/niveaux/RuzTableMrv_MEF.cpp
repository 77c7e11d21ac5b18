/*
 * Converts curriculum codes between rows in memory and stored records. Fields of the same name are
 * copied in bulk; references need a second step, because a row points to another by its number and
 * a record by its Ident. RuzVersArticle and ArticleVersRuz are mirror images, so a new reference
 * has to be handled in both.
 */
#include "storage/tables/niveaux/RuzTableMrv_MEF.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

// An optional reference to a missing row reads as 0, without error.
void TRuzMEF::RuzVersArticle(const TypeRuzMEF& ARuz, TypeMEF& AArticle, uint8_t,
                             TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(ARuz, AArticle);
  // The names differ on purpose of the two forms, NumeroNiveau against IdentNiveau, so the bulk
  // copy does not fill this field.
  AArticle.NumeroNiveau = IdentVersNumero(TableDeBaseSiPresente<TXiNiveau>(BaseXiMrv()),
                                          ARuz.IdentNiveau, false, AErreur, true, 0);
  AArticle.NumeroMEFGEP = IdentVersNumero(TableDeBaseSiPresente<TXiMEFGEP>(BaseXiMrv()),
                                          ARuz.IdentMEFGEP, false, AErreur, true, 0);
}

void TRuzMEF::ArticleVersRuz(const TypeMEF& AArticle, TypeRuzMEF& ARuz, uint8_t, uint32_t,
                             TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  // The level's number is turned back into the Ident that RuzVersArticle looks up at the next
  // load.
  ARuz.IdentNiveau = NumeroVersIdent(TableDeBaseSiPresente<TXiNiveau>(BaseXiMrv()),
                                     AArticle.NumeroNiveau, false, AErreur);
  ARuz.IdentMEFGEP = NumeroVersIdent(TableDeBaseSiPresente<TXiMEFGEP>(BaseXiMrv()),
                                     AArticle.NumeroMEFGEP, false, AErreur);
}

void TRuzMEFGEP::RuzVersArticle(const TypeRuzMEFGEP& ARuz, TypeMEFGEP& AArticle, uint8_t,
                                TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(ARuz, AArticle);
  // The one reference of this record, to its statistical group, follows the same path as those of
  // TRuzMEF.
  AArticle.NumeroMEFStat4 = IdentVersNumero(TableDeBaseSiPresente<TXiMEFStat4GEP>(BaseXiMrv()),
                                            ARuz.IdentMEFStat4, false, AErreur, true, 0);
}

void TRuzMEFGEP::ArticleVersRuz(const TypeMEFGEP& AArticle, TypeRuzMEFGEP& ARuz, uint8_t, uint32_t,
                                TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  ARuz.IdentMEFStat4 = NumeroVersIdent(TableDeBaseSiPresente<TXiMEFStat4GEP>(BaseXiMrv()),
                                       AArticle.NumeroMEFStat4, false, AErreur);
}

}  // namespace calvane
