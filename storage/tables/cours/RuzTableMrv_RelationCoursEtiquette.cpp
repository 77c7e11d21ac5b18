#include "storage/tables/cours/RuzTableMrv_RelationCoursEtiquette.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationCoursEtiquette::RuzVersArticle(const TypeRuzRelationCoursEtiquette& ARuz,
                                                TypeRelationCoursEtiquette& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroCours =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiCours"), ARuz.IdentCours, true, AErreur);
  AArticle.NumeroEtiquetteCours = IdentVersNumero(
      RuzBaseMrv().TableParNomClasse("TXiEtiquetteCours"), ARuz.IdentEtiquetteCours, true, AErreur);
  AArticle.Semaine = ARuz.Semaine;
}

void TRuzRelationCoursEtiquette::ArticleVersRuz(const TypeRelationCoursEtiquette& AArticle,
                                                TypeRuzRelationCoursEtiquette& ARuz, uint8_t,
                                                uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentCours = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiCours"),
                                    AArticle.NumeroCours, true, AErreur);
  ARuz.IdentEtiquetteCours = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiEtiquetteCours"),
                                             AArticle.NumeroEtiquetteCours, true, AErreur);
  ARuz.Semaine = AArticle.Semaine;
}

}  // namespace calvane
