/*
 * Converts a ready-made appraisal sentence between its stored record, which refers to other rows
 * by ident, and the article, which refers to them by number. Both directions copy the row's own
 * ident and its label unchanged and translate the family and the teacher through the tables of the
 * base. The two methods mirror each other, so a field added to one needs its counterpart in the
 * other.
 */
#include "storage/tables/notation/RuzTableMrv_AppreciationGenerique.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/familles/TableMrv_FamilleGenerique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzAppreciationGenerique::RuzVersArticle(const TypeRuzAppreciationGenerique& ARuz,
                                               TypeAppreciationGenerique& AArticle, uint8_t,
                                               TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // The true asks for a mandatory reference; the false given for the teacher below lets a sentence
  // belong to none.
  AArticle.NumeroFamilleGenerique = IdentVersNumero(base.TableDeClasse<TXiFamilleGenerique>(),
                                                    ARuz.IdentFamilleGenerique, true, AErreur);
  AArticle.Libelle = ARuz.Libelle;
  AArticle.NumeroProfesseur =
      IdentVersNumero(base.TableDeClasse<TXiProfesseur>(), ARuz.IdentProfesseur, false, AErreur);
}

void TRuzAppreciationGenerique::ArticleVersRuz(const TypeAppreciationGenerique& AArticle,
                                               TypeRuzAppreciationGenerique& ARuz, uint8_t,
                                               uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  // The mandatory flags must match those of the reading direction, or a row could be accepted one
  // way and reported the other.
  ARuz.IdentFamilleGenerique = NumeroVersIdent(base.TableDeClasse<TXiFamilleGenerique>(),
                                               AArticle.NumeroFamilleGenerique, true, AErreur);
  ARuz.Libelle = AArticle.Libelle;
  ARuz.IdentProfesseur = NumeroVersIdent(base.TableDeClasse<TXiProfesseur>(),
                                         AArticle.NumeroProfesseur, false, AErreur);
}

}  // namespace calvane
