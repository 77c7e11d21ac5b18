/*
 * Translates two link tables between stored rows, which point at their ends by ident, and rows in
 * memory, which point at them by number. Each RuzVersArticle has its mirror in an ArticleVersRuz
 * that converts the same three fields, so a field added to one must be added to the other or it is
 * lost between a save and the next load. The row's own Ident crosses unchanged in both directions.
 */
#include "storage/tables/niveaux/RuzTableMrv_RelationClasseMEF.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

// The class and MEF idents are looked up through their own tables, so those rows have to be
// present before the links that name them are converted.
void TRuzRelationClasseMEF::RuzVersArticle(const TypeRuzRelationClasseMEF& ARuz,
                                           TypeRelationClasseMEF& AArticle, uint8_t,
                                           TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroClasse =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiClasse"), ARuz.IdentClasse, true, AErreur);
  AArticle.NumeroMEF =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiMEF"), ARuz.IdentMEF, true, AErreur);
}

void TRuzRelationClasseMEF::ArticleVersRuz(const TypeRelationClasseMEF& AArticle,
                                           TypeRuzRelationClasseMEF& ARuz, uint8_t, uint32_t,
                                           TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentClasse = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiClasse"),
                                     AArticle.NumeroClasse, true, AErreur);
  ARuz.IdentMEF =
      NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiMEF"), AArticle.NumeroMEF, true, AErreur);
}

// The ends are sought in TXiDivisionGEP and TXiMEFGEP, not in TXiClasse and TXiMEF. Idents belong
// to one table, so mixing the two families would link unrelated rows.
void TRuzRelationDivisionMEFGEP::RuzVersArticle(const TypeRuzRelationDivisionMEFGEP& ARuz,
                                                TypeRelationDivisionMEFGEP& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroDivision = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiDivisionGEP"),
                                            ARuz.IdentDivision, true, AErreur);
  AArticle.NumeroMEF =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiMEFGEP"), ARuz.IdentMEF, true, AErreur);
}

void TRuzRelationDivisionMEFGEP::ArticleVersRuz(const TypeRelationDivisionMEFGEP& AArticle,
                                                TypeRuzRelationDivisionMEFGEP& ARuz, uint8_t,
                                                uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentDivision = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiDivisionGEP"),
                                       AArticle.NumeroDivision, true, AErreur);
  ARuz.IdentMEF = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiMEFGEP"), AArticle.NumeroMEF,
                                  true, AErreur);
}

}  // namespace calvane
