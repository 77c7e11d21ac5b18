#include "storage/tables/notation/RuzTableMrv_RelationPeriodeNotationEleve.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationPeriodeNotationEleve::RuzVersArticle(
    const TypeRuzRelationPeriodeNotationEleve& ARuz, TypeRelationPeriodeNotationEleve& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroPeriodeNotation = IdentVersNumero(base.TableParNomClasse("TXiPeriodeNotation"),
                                                   ARuz.IdentPeriodeNotation, true, AErreur);
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableParNomClasse("TXiEleve"), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroMention =
      IdentVersNumero(base.TableParNomClasse("TXiMention"), ARuz.IdentMention, true, AErreur);
  AArticle.Commentaire = ARuz.Commentaire;
}

void TRuzRelationPeriodeNotationEleve::ArticleVersRuz(
    const TypeRelationPeriodeNotationEleve& AArticle, TypeRuzRelationPeriodeNotationEleve& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentPeriodeNotation = NumeroVersIdent(base.TableParNomClasse("TXiPeriodeNotation"),
                                              AArticle.NumeroPeriodeNotation, true, AErreur);
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableParNomClasse("TXiEleve"), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentMention =
      NumeroVersIdent(base.TableParNomClasse("TXiMention"), AArticle.NumeroMention, true, AErreur);
  ARuz.Commentaire = AArticle.Commentaire;
}

}  // namespace calvane
