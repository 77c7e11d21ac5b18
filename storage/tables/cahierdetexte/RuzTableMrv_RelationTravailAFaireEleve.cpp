/*
 * Translates a pupil-homework link between its stored row and its in-memory article. The row's own
 * Ident and the completion date pass through unchanged, while the two references change form: the
 * stored side holds Idents, the memory side holds Numeros of the pupil and homework tables. Both
 * directions must treat the same four fields, or a save followed by a load would lose one.
 */
#include "storage/tables/cahierdetexte/RuzTableMrv_RelationTravailAFaireEleve.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationTravailAFaireEleve::RuzVersArticle(const TypeRuzRelationTravailAFaireEleve& ARuz,
                                                    TypeRelationTravailAFaireEleve& AArticle,
                                                    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // The table is found by its class name as text, so renaming the class does not break the build
  // here; the strings must be changed by hand in both conversions.
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableParNomClasse("TXiEleve"), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroTravailAFaire = IdentVersNumero(base.TableParNomClasse("TXiTravailAFaire"),
                                                 ARuz.IdentTravailAFaire, true, AErreur);
  AArticle.DateRealisation = ARuz.DateRealisation;
}

void TRuzRelationTravailAFaireEleve::ArticleVersRuz(const TypeRelationTravailAFaireEleve& AArticle,
                                                    TypeRuzRelationTravailAFaireEleve& ARuz,
                                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableParNomClasse("TXiEleve"), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentTravailAFaire = NumeroVersIdent(base.TableParNomClasse("TXiTravailAFaire"),
                                            AArticle.NumeroTravailAFaire, true, AErreur);
  ARuz.DateRealisation = AArticle.DateRealisation;
}

}  // namespace calvane
