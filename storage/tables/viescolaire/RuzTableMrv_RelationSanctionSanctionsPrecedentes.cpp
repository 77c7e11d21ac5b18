/*
 * Converts the links between a sanction and an earlier one. Both references point into the same
 * table and are converted independently, with the same flag: idents 12 and 7 are each looked up
 * among the sanctions.
 */
#include "storage/tables/viescolaire/RuzTableMrv_RelationSanctionSanctionsPrecedentes.h"

namespace calvane {

void TRuzRelationSanctionSanctionsPrecedentes::RuzVersArticle(
    const TypeRuzRelationSanctionSanctionsPrecedentes& ARuz,
    TypeRelationSanctionSanctionsPrecedentes& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // The table is found by the text of its class name, so renaming the class requires changing the
  // string in all four calls; the compiler will not notice a mismatch.
  AArticle.NumeroSanction =
      IdentVersNumero(base.TableParNomClasse("TXiSanction"), ARuz.IdentSanction, true, AErreur);
  AArticle.NumeroSanctionPrecedente = IdentVersNumero(base.TableParNomClasse("TXiSanction"),
                                                      ARuz.IdentSanctionPrecedente, true, AErreur);
}

void TRuzRelationSanctionSanctionsPrecedentes::ArticleVersRuz(
    const TypeRelationSanctionSanctionsPrecedentes& AArticle,
    TypeRuzRelationSanctionSanctionsPrecedentes& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  // Mirrors the read: swapping the two fields here would reverse the link on save.
  ARuz.IdentSanction = NumeroVersIdent(base.TableParNomClasse("TXiSanction"),
                                       AArticle.NumeroSanction, true, AErreur);
  ARuz.IdentSanctionPrecedente = NumeroVersIdent(base.TableParNomClasse("TXiSanction"),
                                                 AArticle.NumeroSanctionPrecedente, true, AErreur);
}

}  // namespace calvane
