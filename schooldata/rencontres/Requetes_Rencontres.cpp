/*
 * Answers questions about a meeting session by joining its row with periods, pupils, guardians and
 * absences. The session gives the period, the class choice and the day, which then drive the class
 * and absence lookups. Queries that read the session row first check that it exists, and return an
 * empty, default or false answer if not. The two questions on guardian counts share one template
 * and differ only in the test they pass to it.
 */
#include "schooldata/rencontres/Requetes_Rencontres.h"

#include <set>

#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"

namespace calvane {

TypeDomaine TRequetesRencontres::DomaineDeSession(uint32_t ASession) const {
  if (!FSessions.ArticleExiste(ASession)) return {};
  const uint32_t periode = FSessions.Donnees(ASession).NumeroPeriodeCalendrier;
  // The period number comes from the session row and may match no period, so it is checked in its
  // turn before being read.
  if (!FPeriodes.ArticleExiste(periode)) return {};
  return FPeriodes.Donnees(periode).DomainePeriode;
}

TypeGenreChoixClasseRencontre TRequetesRencontres::ChoixClasseDeSession(uint32_t ASession,
                                                                        bool AResoudre) const {
  // This value comes back even when AResoudre is true, so a caller asking for a resolved choice
  // must allow for it.
  if (!FSessions.ArticleExiste(ASession)) return GCCR_SelonContexte;
  const TypeSessionRencontre& session = FSessions.Donnees(ASession);
  if (!AResoudre || session.ChoixClasseRencontre != GCCR_SelonContexte)
    return session.ChoixClasseRencontre;
  // If the full-year period is number 1, a session on period 4 gives GCCR_Toutes and one on period
  // 1 gives GCCR_ALaDateRencontre. With no period at all the comparison is skipped and the choice
  // goes by the date.
  if (FPeriodes.NombreArticles() > 0 &&
      session.NumeroPeriodeCalendrier != FPeriodes.PeriodeAnneeComplete())
    return GCCR_Toutes;
  return GCCR_ALaDateRencontre;
}

std::vector<uint32_t> TRequetesRencontres::ClassesDEleveDansSession(uint32_t AEleve,
                                                                    uint32_t ASession) const {
  if (!FSessions.ArticleExiste(ASession)) return {};
  TypeEnsembleCardinal classes;
  switch (ChoixClasseDeSession(ASession, true)) {
    case GCCR_ALaDateRencontre:
      // The day is read within the session's weeks: a session without a period has no class.
      classes = FRequetesEleve.ClassesDEleveSurDomaineALaDate(AEleve, DomaineDeSession(ASession),
                                                              FSessions.Donnees(ASession).Jour);
      break;
    case GCCR_Toutes:
      classes = FRequetesEleve.ClassesDEleveSurDomaine(AEleve, DomaineDeSession(ASession));
      break;
    // Any other choice leaves the set empty, so the pupil gets no class.
    default:
      break;
  }
  return classes.Items();
}

std::vector<uint32_t> TRequetesRencontres::RencontresDeResponsableEnSession(
    uint32_t AResponsable, uint32_t ASession) const {
  const std::vector<uint32_t> rencontres =
      FRencontresResponsables.RencontresDeResponsableDansSession(AResponsable, ASession);
  // The set sorts the numbers and drops repeats: 7, 3, 7 becomes 3, 7.
  const std::set<uint32_t> triees(rencontres.begin(), rencontres.end());
  return {triees.begin(), triees.end()};
}

template <class F>
bool TRequetesRencontres::UneRencontreDontLesResponsables(uint32_t AEleve, uint32_t ASession,
                                                          F AGarder) const {
  // Pupils without a couple of legal guardians are ruled out before any meeting is read.
  if (!FRelationsResponsables.AUnCoupleDeResponsablesLegaux(AEleve)) return false;
  for (uint32_t rencontre : FRencontres.RencontresDEleveDansSession(AEleve, ASession))
    if (AGarder(FRencontresResponsables.RelationsDeRencontre(rencontre).size())) return true;
  return false;
}

// Not the opposite of the next query: a pupil with one meeting of two guardians and another of one
// gets true from both, and a pupil without meetings gets false from both.
bool TRequetesRencontres::UneRencontreAvecPlusieursResponsables(uint32_t AEleve,
                                                                uint32_t ASession) const {
  return UneRencontreDontLesResponsables(AEleve, ASession,
                                         [](size_t ANombre) { return ANombre > 1; });
}

bool TRequetesRencontres::UneRencontreAvecUnSeulResponsable(uint32_t AEleve,
                                                            uint32_t ASession) const {
  return UneRencontreDontLesResponsables(AEleve, ASession,
                                         [](size_t ANombre) { return ANombre == 1; });
}

bool TRequetesRencontres::AUnAutreEnfantEnRencontre(uint32_t AResponsable, uint32_t AEleve,
                                                    uint32_t ASession) const {
  std::set<uint32_t> enfants;
  // The pupil asked about is left out, otherwise his own meeting would count as that of another
  // child.
  for (uint32_t enfant : FRelationsResponsables.ElevesDeResponsableLegal(AResponsable))
    if (enfant != AEleve) enfants.insert(enfant);
  // One pass over the session's meetings serves all the children at once. If the guardian has no
  // other child, the set is empty and the answer is false.
  for (uint32_t rencontre : FRencontres.RencontresDeSession(ASession))
    if (FRencontres.ArticleExiste(rencontre) &&
        enfants.contains(FRencontres.Donnees(rencontre).NumeroEleve))
      return true;
  return false;
}

bool TRequetesRencontres::ProfesseurAbsentLeJourDeSession(uint32_t AProfesseur,
                                                          uint32_t ASession) const {
  // A session without this option answers false whatever the absences, so false does not mean that
  // the teacher is present.
  if (!FSessions.ArticleExiste(ASession) || !FSessions.SansProfesseurAbsentDeSession(ASession))
    return false;
  return FAbsencesRessources.EstAbsenteLeJour(TypeGenreRessource::Professeur, AProfesseur,
                                              FSessions.Donnees(ASession).Jour);
}

}  // namespace calvane
