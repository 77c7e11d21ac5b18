/*
 * Translates the link between a timetable course and a national service, from stored idents to row
 * numbers and back. Apart from the row's own ident, there is nothing but these two references, and
 * both are required in both directions.
 */
#include "storage/tables/gep/RuzTableMrv_RelationCoursServiceGEP.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationCoursServiceGEP::RuzVersArticle(const TypeRuzRelationCoursServiceGEP& ARuz,
                                                 TypeRelationCoursServiceGEP& AArticle, uint8_t,
                                                 TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // The target table is looked up by class name given as text, so renaming the class would not be
  // caught when compiling; the same names are used on writing.
  AArticle.NumeroCoursZav =
      IdentVersNumero(base.TableParNomClasse("TXiCours"), ARuz.IdentCoursZav, true, AErreur);
  AArticle.NumeroServiceGEP =
      IdentVersNumero(base.TableParNomClasse("TXiServiceGEP"), ARuz.IdentServiceGEP, true, AErreur);
}

void TRuzRelationCoursServiceGEP::ArticleVersRuz(const TypeRelationCoursServiceGEP& AArticle,
                                                 TypeRuzRelationCoursServiceGEP& ARuz, uint8_t,
                                                 uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  // Each ident must come from the same table that reading uses for it, or the link would point to
  // another row after a reload.
  ARuz.IdentCoursZav =
      NumeroVersIdent(base.TableParNomClasse("TXiCours"), AArticle.NumeroCoursZav, true, AErreur);
  ARuz.IdentServiceGEP = NumeroVersIdent(base.TableParNomClasse("TXiServiceGEP"),
                                         AArticle.NumeroServiceGEP, true, AErreur);
}

}  // namespace calvane
