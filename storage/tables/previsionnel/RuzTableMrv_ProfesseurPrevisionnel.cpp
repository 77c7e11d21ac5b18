/*
 * Carries a row of the forecast's teaching needs between its stored and in-memory forms. Four
 * references are translated, from Ident to number on reading and from number to Ident on writing,
 * while the duration, the states and the flags are copied as they are. Each direction wraps the
 * translation in a small lambda that fixes the required flag and the error reference, so the calls
 * differ just in target table and value.
 */
#include "storage/tables/previsionnel/RuzTableMrv_ProfesseurPrevisionnel.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzProfesseurPrevisionnel::RuzVersArticle(const TypeRuzProfesseurPrevisionnel& ARuz,
                                                TypeProfesseurPrevisionnel& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  // False marks the four references as not required, in contrast with the forecast link tables, so
  // a need may stand without an alignment, a teacher or a discipline. AErreur is captured by
  // reference, so the four lookups share one error object.
  const auto numero = [&](TXiClientServeur_* ACible, uint32_t AIdent) {
    return IdentVersNumero(ACible, AIdent, false, AErreur);
  };
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroAlignementMatiere =
      numero(base.TableDeClasse<TXiAlignementMatierePrevisionnel>(), ARuz.IdentAlignementMatiere);
  AArticle.NumeroProfSouhaite = numero(base.TableDeClasse<TXiProfesseur>(), ARuz.IdentProfSouhaite);
  AArticle.NumeroProfPropose = numero(base.TableDeClasse<TXiProfesseur>(), ARuz.IdentProfPropose);
  AArticle.NumeroDiscipline = numero(base.TableDeClasse<TXiDiscipline>(), ARuz.IdentDiscipline);
  AArticle.ProfDeLaDiscipline = ARuz.ProfDeLaDiscipline;
  AArticle.Duree = ARuz.Duree;
  AArticle.EtatService = ARuz.EtatService;
  AArticle.CauseEchec = ARuz.CauseEchec;
  AArticle.EstRattache = ARuz.EstRattache;
  AArticle.Desactive = ARuz.Desactive;
}

void TRuzProfesseurPrevisionnel::ArticleVersRuz(const TypeProfesseurPrevisionnel& AArticle,
                                                TypeRuzProfesseurPrevisionnel& ARuz, uint8_t,
                                                uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  const auto ident = [&](TXiClientServeur_* ACible, uint32_t ANumero) {
    return NumeroVersIdent(ACible, ANumero, false, AErreur);
  };
  ARuz.Ident = AArticle.Ident;
  // The table named for a field must be the same one as in RuzVersArticle, or a saved need would
  // come back pointing at a row of another kind.
  ARuz.IdentAlignementMatiere = ident(base.TableDeClasse<TXiAlignementMatierePrevisionnel>(),
                                      AArticle.NumeroAlignementMatiere);
  ARuz.IdentProfSouhaite = ident(base.TableDeClasse<TXiProfesseur>(), AArticle.NumeroProfSouhaite);
  ARuz.IdentProfPropose = ident(base.TableDeClasse<TXiProfesseur>(), AArticle.NumeroProfPropose);
  ARuz.IdentDiscipline = ident(base.TableDeClasse<TXiDiscipline>(), AArticle.NumeroDiscipline);
  ARuz.ProfDeLaDiscipline = AArticle.ProfDeLaDiscipline;
  ARuz.Duree = AArticle.Duree;
  ARuz.EtatService = AArticle.EtatService;
  ARuz.CauseEchec = AArticle.CauseEchec;
  ARuz.EstRattache = AArticle.EstRattache;
  ARuz.Desactive = AArticle.Desactive;
}

}  // namespace calvane
