/*
 * Answers which cancellation rows a course or a cause has and which weeks they cover, using two
 * indexes over the same rows: one led by the course, one led by the cause. Lookups build a partial
 * row as a key and tell the index how many leading columns to compare. The week-limited queries
 * first narrow the rows by course, then drop those whose weeks don't meet the window. Absence
 * queries take a further step, from the cancellation row to the absence row it names, to test the
 * resource. Lists hold row numbers, so a result may be outdated once rows change.
 */
#include "schooldata/cours/TableMrv_AnnulationCours.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// Builds a search key, not a row to store: Ident and the weeks keep their defaults because neither
// index has them as columns.
TypeAnnulationCours CleAnnulation(uint32_t ACours, TypeCauseAnnulationCours AGenre,
                                  uint32_t ANumeroCause) {
  TypeAnnulationCours cle;
  cle.NumeroCours = ACours;
  cle.GenreCauseAnnulation = AGenre;
  cle.NumeroCauseAnnulation = ANumeroCause;
  return cle;
}

}  // namespace

TXiAnnulationCours::TXiAnnulationCours(TXiAbsenceRessource& AAbsences, TXiCours& ACours)
    : FAbsences(AAbsences), FCours(ACours) {
  // The column order matters: AnnulationsDeCours searches on the first column alone,
  // AnnulationDeCoursEtCause on all three.
  FParCours = CreerIndex(true, {"NumeroCours", "GenreCauseAnnulation", "NumeroCauseAnnulation"});
  FParCause = CreerIndex(false, {"GenreCauseAnnulation", "NumeroCauseAnnulation"});
}

void TXiAnnulationCours::DeclarerReferencements() {
  DeclarerReferencement("NumeroCours", &FCours, false);
  // The cause number has no fixed target table; the kind stored beside it decides what it refers
  // to.
  DeclarerReferencementParGenre<TypeCauseAnnulationCours>(false, false, "GenreCauseAnnulation",
                                                          "NumeroCauseAnnulation");
}

uint32_t TXiAnnulationCours::AnnulationDeCoursEtCause(uint32_t ACours,
                                                      TypeCauseAnnulationCours AGenre,
                                                      uint32_t ANumeroCause) {
  return FParCours->ChercherNumero(CleAnnulation(ACours, AGenre, ANumeroCause), 3);
}

TypeDomaine TXiAnnulationCours::DomaineAnnulationDeCoursEtCause(uint32_t ACours,
                                                                TypeCauseAnnulationCours AGenre,
                                                                uint32_t ANumeroCause) {
  return DomaineAnnulationDe(AnnulationDeCoursEtCause(ACours, AGenre, ANumeroCause));
}

TypeDomaine TXiAnnulationCours::DomaineAnnulationDe(uint32_t AAnnulation) const {
  // The existence test lets DomaineAnnulationDeCoursEtCause pass on the 0 of a failed search and
  // get an empty domain.
  return ArticleExiste(AAnnulation) ? Donnees(AAnnulation).DomaineAnnulation : TypeDomaine();
}

std::vector<uint32_t> TXiAnnulationCours::AnnulationsDeCours(uint32_t ACours) {
  // Only the first column is compared, so cacAbsence and 0 are fillers and rows of other causes
  // are found too.
  return FParCours->NumerosPourCle(CleAnnulation(ACours, cacAbsence, 0), 1);
}

std::vector<uint32_t> TXiAnnulationCours::AnnulationsDeCause(TypeCauseAnnulationCours AGenre,
                                                             uint32_t ANumeroCause) {
  // The course 0 is a filler, as this index has no course column.
  return FParCause->NumerosPourCle(CleAnnulation(0, AGenre, ANumeroCause), 2);
}

std::vector<uint32_t> TXiAnnulationCours::CoursAnnulesParCause(TypeCauseAnnulationCours AGenre,
                                                               uint32_t ANumeroCause) {
  std::vector<uint32_t> cours;
  for (uint32_t annulation : AnnulationsDeCause(AGenre, ANumeroCause))
    cours.push_back(Donnees(annulation).NumeroCours);
  return cours;
}

std::vector<uint32_t> TXiAnnulationCours::AnnulationsDeGenre(TypeCauseAnnulationCours AGenre) {
  std::vector<uint32_t> annulations;
  // Walks the whole table, so the cost grows with all cancellations, not just those of the kind.
  for (uint32_t numero : FParCours->ListeNumeros())
    if (Donnees(numero).GenreCauseAnnulation == AGenre) annulations.push_back(numero);
  return annulations;
}

bool TXiAnnulationCours::EstAnnulationDeGenre(uint32_t AAnnulation,
                                              TypeCauseAnnulationCours AGenre) const {
  return ArticleExiste(AAnnulation) && Donnees(AAnnulation).GenreCauseAnnulation == AGenre;
}

std::vector<uint32_t> TXiAnnulationCours::AnnulationsDeCoursDansDomaine(
    uint32_t ACours, const TypeDomaine& ADomaine) {
  std::vector<uint32_t> annulations;
  for (uint32_t annulation : AnnulationsDeCours(ACours))
    if (!Donnees(annulation).DomaineAnnulation.EstDisjoint(ADomaine))
      annulations.push_back(annulation);
  return annulations;
}

std::vector<uint32_t> TXiAnnulationCours::AnnulationsDansDomaine(const TypeDomaine& ADomaine) {
  std::vector<uint32_t> annulations;
  for (uint32_t numero : FParCours->ListeNumeros())
    if (!Donnees(numero).DomaineAnnulation.EstDisjoint(ADomaine)) annulations.push_back(numero);
  return annulations;
}

bool TXiAnnulationCours::AnnuleDansDomainePour(uint32_t ACours, const TypeDomaine& ADomaine,
                                               TypeCauseAnnulationCours AGenre) {
  for (uint32_t annulation : AnnulationsDeCoursDansDomaine(ACours, ADomaine))
    if (Donnees(annulation).GenreCauseAnnulation == AGenre) return true;
  return false;
}

// The weeks are not cut to any window, so a caller wanting a period must intersect the result.
// With an absence row on weeks 3 to 5 and a manual row on 5 to 6, both causes give 3 to 6, the
// manual cause alone 5 to 6.
TypeDomaine TXiAnnulationCours::DomaineAnnuleDeCours(uint32_t ACours,
                                                     TypeCausesAnnulationCours ACauses) {
  TypeDomaine domaine;
  for (uint32_t annulation : AnnulationsDeCours(ACours))
    if (ACauses.Contient(Donnees(annulation).GenreCauseAnnulation))
      domaine.AjouterDomaine(Donnees(annulation).DomaineAnnulation);
  return domaine;
}

const TypeAbsenceRessource* TXiAnnulationCours::AbsenceDAnnulation(
    uint32_t AAnnulation, const TypeDomaine& ADomaine) const {
  // The row is read without an existence test, so callers must pass the number of a present
  // cancellation.
  const TypeAnnulationCours& annulation = Donnees(AAnnulation);
  // The kind is tested before the cause number is used: for another kind, that number could match
  // an unrelated absence.
  if (annulation.GenreCauseAnnulation != cacAbsence ||
      annulation.DomaineAnnulation.EstDisjoint(ADomaine) ||
      !FAbsences.ArticleExiste(annulation.NumeroCauseAnnulation))
    return nullptr;
  // Points at the row held by the absence table, so use it at once and don't free it.
  return &FAbsences.Donnees(annulation.NumeroCauseAnnulation);
}

std::vector<uint32_t> TXiAnnulationCours::AbsencesAnnulantCours(uint32_t ACours,
                                                                const TypeDomaine& ADomaine,
                                                                TypeGenresRessource AGenres,
                                                                TypeDomaine& ADomaineAnnule) {
  std::vector<uint32_t> absences;
  for (uint32_t annulation : AnnulationsDeCours(ACours)) {
    const TypeAbsenceRessource* absence = AbsenceDAnnulation(annulation, ADomaine);
    if (!absence || !AGenres.Contient(absence->GenreRessource)) continue;
    const TypeAnnulationCours& ligne = Donnees(annulation);
    absences.push_back(ligne.NumeroCauseAnnulation);
    // Only the shared weeks are added: a row on weeks 3 to 6 with a window of 5 to 8 adds 5 and 6.
    // Weeks already in ADomaineAnnule stay, so start from an empty domain to get this course's
    // alone.
    ADomaineAnnule.AjouterDomaine(ligne.DomaineAnnulation * ADomaine);
  }
  return absences;
}

std::vector<uint32_t> TXiAnnulationCours::AbsencesDeRessourceAnnulantCours(
    uint32_t ACours, const TypeDomaine& ADomaine, TypeGenreRessource AGenre,
    uint32_t ANumeroRessource) {
  std::vector<uint32_t> absences;
  for (uint32_t annulation :
       AnnulationsPourAbsencesDeRessource(ACours, ADomaine, AGenre, ANumeroRessource))
    absences.push_back(Donnees(annulation).NumeroCauseAnnulation);
  return absences;
}

bool TXiAnnulationCours::CoursAnnulePourAbsence(uint32_t ACours, const TypeDomaine& ADomaine,
                                                TypeGenreRessource AGenre) {
  // Needed only as the output argument; the weeks gathered are dropped.
  TypeDomaine annule;
  return !AbsencesAnnulantCours(ACours, ADomaine, TypeGenresRessource{AGenre}, annule).empty();
}

std::vector<uint32_t> TXiAnnulationCours::AnnulationsPourAbsencesDeRessource(
    uint32_t ACours, const TypeDomaine& ADomaine, TypeGenreRessource AGenre,
    uint32_t ANumeroRessource) {
  std::vector<uint32_t> annulations;
  for (uint32_t annulation : AnnulationsDeCours(ACours)) {
    const TypeAbsenceRessource* absence = AbsenceDAnnulation(annulation, ADomaine);
    // Kind and number must both match, or a resource of another kind with the same number would be
    // taken.
    if (absence && absence->GenreRessource == AGenre &&
        absence->NumeroRessource == ANumeroRessource)
      annulations.push_back(annulation);
  }
  return annulations;
}

std::unique_ptr<TXiAnnulationCours> TXiAnnulationCours::CreerDansBase(TBaseXi& ABase) {
  // The new table keeps references to both tables, so they must outlive it.
  return CreerPossede<TXiAnnulationCours>(TableDeBase<TXiAbsenceRessource>(ABase),
                                          TableDeBase<TXiCours>(ABase));
}

}  // namespace calvane
