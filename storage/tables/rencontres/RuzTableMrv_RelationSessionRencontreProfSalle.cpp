/*
 * Converts the record that gives a teacher a room for one session. Its three references, teacher,
 * room and session, are turned from idents into numbers when reading and back when writing, each
 * through the table of its own kind. The record's own Ident is copied unchanged.
 */
#include "storage/tables/rencontres/RuzTableMrv_RelationSessionRencontreProfSalle.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationSessionRencontreProfSalle::RuzVersArticle(
    const TypeRuzRelationSessionRencontreProfSalle& ARuz,
    TypeRelationSessionRencontreProfSalle& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  // One base serves the three lookups, which find their tables by class name as text; these names
  // must stay equal to those used in ArticleVersRuz.
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProfesseur =
      IdentVersNumero(base.TableParNomClasse("TXiProfesseur"), ARuz.IdentProfesseur, true, AErreur);
  AArticle.NumeroSalle =
      IdentVersNumero(base.TableParNomClasse("TXiSalle"), ARuz.IdentSalle, true, AErreur);
  AArticle.NumeroSessionRencontre = IdentVersNumero(base.TableParNomClasse("TXiSessionRencontre"),
                                                    ARuz.IdentSessionRencontre, true, AErreur);
}

void TRuzRelationSessionRencontreProfSalle::ArticleVersRuz(
    const TypeRelationSessionRencontreProfSalle& AArticle,
    TypeRuzRelationSessionRencontreProfSalle& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  // Idents and numbers are both plain integers, so the compiler can't tell a lookup made in the
  // wrong table.
  ARuz.IdentProfesseur = NumeroVersIdent(base.TableParNomClasse("TXiProfesseur"),
                                         AArticle.NumeroProfesseur, true, AErreur);
  ARuz.IdentSalle =
      NumeroVersIdent(base.TableParNomClasse("TXiSalle"), AArticle.NumeroSalle, true, AErreur);
  ARuz.IdentSessionRencontre = NumeroVersIdent(base.TableParNomClasse("TXiSessionRencontre"),
                                               AArticle.NumeroSessionRencontre, true, AErreur);
}

}  // namespace calvane
