/*
 * Converts appraisals between the stored row, which points to other tables by Ident, and the
 * loaded row, which points to them by number. The two overrides mirror each other field by field,
 * so a field added to one needs its counterpart in the other.
 */
#include "storage/tables/notation/RuzTableMrv_Appreciation.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzAppreciation::RuzVersArticle(const TypeRuzAppreciation& ARuz, TypeAppreciation& AArticle,
                                      uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // Each reference is resolved against its own table, found by class in the base, and all four
  // report through the same AErreur. The class alone is converted with true; ArticleVersRuz uses
  // the same flags, so both directions treat it alike.
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, false, AErreur);
  AArticle.NumeroClasse =
      IdentVersNumero(base.TableDeClasse<TXiClasse>(), ARuz.IdentClasse, true, AErreur);
  AArticle.NumeroService =
      IdentVersNumero(base.TableDeClasse<TXiService>(), ARuz.IdentService, false, AErreur);
  AArticle.NumeroPeriodeNotation =
      IdentVersNumero(base.TableDeClasse<TXiPeriodeNotation>(), ARuz.IdentPeriode, false, AErreur);
  AArticle.Rang = ARuz.Rang;
  AArticle.Intitule = ARuz.Intitule;
  // The row holds the trend in one byte: the high byte of the Word is dropped.
  AArticle.Evolution = static_cast<TypeEvolution>(ARuz.Evolution & 0xFF);
}

void TRuzAppreciation::ArticleVersRuz(const TypeAppreciation& AArticle, TypeRuzAppreciation& ARuz,
                                      uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, false, AErreur);
  ARuz.IdentClasse =
      NumeroVersIdent(base.TableDeClasse<TXiClasse>(), AArticle.NumeroClasse, true, AErreur);
  ARuz.IdentService =
      NumeroVersIdent(base.TableDeClasse<TXiService>(), AArticle.NumeroService, false, AErreur);
  ARuz.IdentPeriode = NumeroVersIdent(base.TableDeClasse<TXiPeriodeNotation>(),
                                      AArticle.NumeroPeriodeNotation, false, AErreur);
  ARuz.Rang = AArticle.Rang;
  ARuz.Intitule = AArticle.Intitule;
  // Widens the trend to the stored Word. Values 0 to 255 survive a round trip; a stored 0x0102 is
  // read as 0x02 and written back as 0x0002.
  ARuz.Evolution = static_cast<uint16_t>(AArticle.Evolution);
}

}  // namespace calvane
