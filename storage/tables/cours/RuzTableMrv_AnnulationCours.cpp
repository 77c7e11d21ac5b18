/*
 * Converts course cancellations between their stored rows and the rows in memory. Both stored
 * forms are read through one shared function, the 23.x form after its cause has been renumbered,
 * while writing is defined for today's form only. Links are stored as identifiers and held in
 * memory as table numbers, so each conversion looks them up in the courses and the resource
 * absences.
 */
#include "storage/tables/cours/RuzTableMrv_AnnulationCours.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

void LireAnnulationCours(const TRuzXiMrv& ATable, uint32_t AIdent, uint32_t AIdentCours,
                         TypeCauseAnnulationCours ACause, uint32_t AIdentCause,
                         const TypeDomaine& ADomaine, TypeAnnulationCours& AArticle,
                         TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = AIdent;
  AArticle.DomaineAnnulation = ADomaine;
  AArticle.NumeroCours =
      ATable.IdentVersNumero(base.TableDeClasse<TXiCours>(), AIdentCours, true, AErreur);
  AArticle.GenreCauseAnnulation = ACause;
  // The cause is looked up only for an absence. For another kind the number is 0, whatever
  // identifier the stored row holds.
  AArticle.NumeroCauseAnnulation =
      ACause == cacAbsence ? ATable.IdentVersNumero(base.TableDeClasse<TXiAbsenceRessource>(),
                                                    AIdentCause, false, AErreur)
                           : 0;
}

}  // namespace

TypeCauseAnnulationCours CauseAnnulationCoursDe23(TypeCauseAnnulationCours23 ACause) {
  // The ignored overlap, value 10, has no counterpart today and joins the ordinary overlap. The
  // other ten are cast by value, which relies on both enumerations giving them the same numbers; a
  // change in the order of today's causes would need a real mapping here. After reading, the two
  // overlaps can no longer be told apart.
  if (ACause == cac23CalvaneSuperpositionIgnoree) return cacCalvaneSuperposition;
  return static_cast<TypeCauseAnnulationCours>(ACause);
}

void TRuzAnnulationCours::RuzVersArticle(const TypeRuzAnnulationCours& ARuz,
                                         TypeAnnulationCours& AArticle, uint8_t,
                                         TRef<IErreur>& AErreur) {
  LireAnnulationCours(*this, ARuz.Ident, ARuz.IdentCours, ARuz.GenreCauseAnnulation,
                      ARuz.IdentCauseAnnulation, ARuz.DomaineAnnulation, AArticle, AErreur);
}

void TRuzAnnulationCours::ArticleVersRuz(const TypeAnnulationCours& AArticle,
                                         TypeRuzAnnulationCours& ARuz, uint8_t, uint32_t,
                                         TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentCours =
      NumeroVersIdent(base.TableDeClasse<TXiCours>(), AArticle.NumeroCours, true, AErreur);
  ARuz.GenreCauseAnnulation = AArticle.GenreCauseAnnulation;
  // Mirrors the reading: an identifier is written for an absence and 0 for the other causes.
  ARuz.IdentCauseAnnulation = AArticle.GenreCauseAnnulation == cacAbsence
                                  ? NumeroVersIdent(base.TableDeClasse<TXiAbsenceRessource>(),
                                                    AArticle.NumeroCauseAnnulation, true, AErreur)
                                  : 0;
  ARuz.DomaineAnnulation = AArticle.DomaineAnnulation;
}

void TRuzAnnulationCours23::RuzVersArticle(const TypeRuzAnnulationCours23& ARuz,
                                           TypeAnnulationCours& AArticle, uint8_t,
                                           TRef<IErreur>& AErreur) {
  LireAnnulationCours(*this, ARuz.Ident, ARuz.IdentCours,
                      CauseAnnulationCoursDe23(ARuz.GenreCauseAnnulation),
                      ARuz.IdentCauseAnnulation, ARuz.DomaineAnnulation, AArticle, AErreur);
}

TRuzXi* InstancierTableStockee(const TXiAnnulationCours*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiAnnulationCours;
  const TypeVersion version = ARuzBase.GetVersionBase();
  // The old form serves from 23 up to but not including 24. Bases before 23 use today's form too,
  // so 22 and 24 get TRuzAnnulationCours and 23.1 gets TRuzAnnulationCours23. The unnamed first
  // parameter only selects this overload.
  if (!VersionAvant(version, TypeVersion{23}) && VersionAvant(version, TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzAnnulationCours23, X>(APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzAnnulationCours, X>(APremiereVersion, ANom);
}

}  // namespace calvane
