/*
 * Converts the link between a course, its label and a week in both directions. Course and label
 * are Idents in storage and numbers in memory, each resolved through its own table in the same
 * base; the week is copied as it stands.
 */
#include "storage/tables/cours/RuzTableMrv_RelationCoursEtiquette.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationCoursEtiquette::RuzVersArticle(const TypeRuzRelationCoursEtiquette& ARuz,
                                                TypeRelationCoursEtiquette& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  // The course table must be able to resolve this Ident when the link is converted, as the row
  // keeps only the number found there.
  AArticle.NumeroCours =
      IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiCours>(), ARuz.IdentCours, true, AErreur);
  // Passed true like the course: neither reference is treated as optional, on reading or on
  // writing.
  AArticle.NumeroEtiquetteCours = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiEtiquetteCours>(),
                                                  ARuz.IdentEtiquetteCours, true, AErreur);
  AArticle.Semaine = ARuz.Semaine;
}

void TRuzRelationCoursEtiquette::ArticleVersRuz(const TypeRelationCoursEtiquette& AArticle,
                                                TypeRuzRelationCoursEtiquette& ARuz, uint8_t,
                                                uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  // Mirror of the reading side: a field added to one conversion needs its counterpart in the
  // other, or it is lost on a round trip.
  ARuz.IdentCours =
      NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiCours>(), AArticle.NumeroCours, true, AErreur);
  ARuz.IdentEtiquetteCours = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiEtiquetteCours>(),
                                             AArticle.NumeroEtiquetteCours, true, AErreur);
  ARuz.Semaine = AArticle.Semaine;
}

}  // namespace calvane
