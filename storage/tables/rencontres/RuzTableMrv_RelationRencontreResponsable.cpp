/*
 * Converts the link between a meeting and a responsible person, replacing idents by numbers when
 * reading and numbers by idents when writing. Each reference is resolved in the table of the
 * record it points to, and the same AErreur is passed to both lookups.
 */
#include "storage/tables/rencontres/RuzTableMrv_RelationRencontreResponsable.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationRencontreResponsable::RuzVersArticle(
    const TypeRuzRelationRencontreResponsable& ARuz, TypeRelationRencontreResponsable& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // The table is found by its class name as text, so renaming the class means changing this string
  // and the one in ArticleVersRuz; the compiler won't notice a mismatch.
  AArticle.NumeroRencontre =
      IdentVersNumero(base.TableParNomClasse("TXiRencontre"), ARuz.IdentRencontre, true, AErreur);
  AArticle.NumeroResponsable = IdentVersNumero(base.TableParNomClasse("TXiResponsable"),
                                               ARuz.IdentResponsable, true, AErreur);
}

void TRuzRelationRencontreResponsable::ArticleVersRuz(
    const TypeRelationRencontreResponsable& AArticle, TypeRuzRelationRencontreResponsable& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentRencontre = NumeroVersIdent(base.TableParNomClasse("TXiRencontre"),
                                        AArticle.NumeroRencontre, true, AErreur);
  ARuz.IdentResponsable = NumeroVersIdent(base.TableParNomClasse("TXiResponsable"),
                                          AArticle.NumeroResponsable, true, AErreur);
}

}  // namespace calvane
