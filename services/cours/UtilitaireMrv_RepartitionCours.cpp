/*
 * Decides whether a course can be split in a given mode, then lays the split out as rows holding a
 * teacher index, a group index, a week, an offset and a duration. CalculerSeances tests none of
 * its arguments, so VerifierModeRepartition has to accept the same mode and counts first. Neither
 * keeps state between calls. Refusals, and the link or result errors met while creating, leave as
 * ERepartitionCoursComplexe.
 */
#include "services/cours/UtilitaireMrv_RepartitionCours.h"

#include "foundation/erreurs/Resultat.h"
#include "storage/verificateurs/ErreursLienParties.h"

namespace calvane {

namespace {

// The support service's address, which would end it, is not among this server's settings.
const char* const kMessageAnomalies =
    "Des anomalies ont été détectées sur votre base de données.\r\n"
    "Veuillez contactez le service d'assistance d'Quelm Sorbalint.";

const char* const kDureeInsuffisante =
    "La durée du cours est insuffisante pour le mode de répartition \"Alterner les groupes\".";

// The fortnight tables set SemaineA or SemaineB on each row and ignore the course's own period, so
// only a SemaineAB course is accepted. They use group indexes 0 and 1, hence exactly two groups.
void VerifierQuinzaine(const TypeCours& ACours, size_t ANbPrecisionsGroupe) {
  if (ACours.Periode != SemaineAB)
    throw ERepartitionCoursComplexe(
        "Le mode de répartition \"standard quinzaine\" ne peut pas être affecté à un cours en "
        "quinzaine.");
  if (ANbPrecisionsGroupe != 2)
    throw ERepartitionCoursComplexe(
        "Le mode de répartition \"Standard quinzaine\" ne peut être affecté qu'à des cours ayant "
        "obligatoirement 2 professeurs.");
}

// Precisions the séance table would read past their end.
[[noreturn]] void RefuserPrecisions() {
  throw ERepartitionCoursComplexe(
      "Le nombre de précisions ne convient pas à ce mode de répartition");
}

}  // namespace

// Runs the callback at once and replaces either caught error with one general message, dropping
// its detail. Exceptions of other types pass through unchanged.
void CreerEnSignalantAnomalies(const std::function<void()>& ACreation) {
  try {
    ACreation();
  } catch (const EErreurLienParties&) {
    throw ERepartitionCoursComplexe(kMessageAnomalies);
  } catch (const EResultat&) {
    throw ERepartitionCoursComplexe(kMessageAnomalies);
  }
}

void EnregistrerExceptionsRepartitionCours() {
  EExceptionSerialisable::DeclarerMetaInfoClasse<ERepartitionCoursComplexe>();
}

// Returns false only for the mode whose table is empty, true for an accepted mode, and throws
// otherwise.
bool VerifierModeRepartition(const TypeCours* ACours, TypeModeRepartitionCours AMode,
                             size_t ANbPrecisionsProf, size_t ANbPrecisionsGroupe) {
  if (ANbPrecisionsProf == 0 || ANbPrecisionsGroupe == 0)
    throw ERepartitionCoursComplexe("Les précisions de ce cours sont incohérentes.");
  // Must come before the switch, whose cases dereference the course.
  if (!ACours) throw ERepartitionCoursComplexe("Le cours à répartir n'existe plus.");
  if (AMode > rModeRepartitionQuinzainesClasses)
    throw ERepartitionCoursComplexe("Mode de répartition incohérent");
  const size_t profs = ANbPrecisionsProf, groupes = ANbPrecisionsGroupe;
  switch (AMode) {
    case rModeRepartitionQuelconque:
      return false;
    case rModeRepartitionStd:
    case rModeRepartitionStdPermutable:
      // With several teachers, row i pairs teacher i with group i, so 2 teachers for 3 groups
      // would need a missing third teacher. A single teacher gets one row and passes.
      if (profs > 1 && profs < groupes) RefuserPrecisions();
      return true;
    case rModeRepartitionAlternance:
      // Keeps each slot at least one unit long: one teacher needs two halves, several need one
      // slot per group.
      if (ACours->Duree < (profs == 1 ? 2u : groupes))
        throw ERepartitionCoursComplexe(kDureeInsuffisante);
      if ((profs == 1 && groupes < 2) || (profs > 1 && profs < groupes)) RefuserPrecisions();
      return true;
    case rModeRepartitionQuinzaines:
      VerifierQuinzaine(*ACours, groupes);
      // A third teacher would bring i to 4 in the table, where the unsigned 3 - i wraps round.
      if (profs > 2) RefuserPrecisions();
      return true;
    case rModeRepartitionQuinzainesClasses:
      VerifierQuinzaine(*ACours, groupes);
      return true;
    case rModeRepartitionAlternanceQuinzaines:
      VerifierQuinzaine(*ACours, groupes);
      if (ACours->Duree < 2) throw ERepartitionCoursComplexe(kDureeInsuffisante);
      if (profs != 2) RefuserPrecisions();
      return true;
  }
  throw ERepartitionCoursComplexe("Mode de répartition incohérent");
}

std::vector<TypeSeance> CalculerSeances(TypeModeRepartitionCours AMode, size_t ANbPrecisionsProf,
                                        size_t ANbPrecisionsGroupe, size_t ANbRessEleves,
                                        uint32_t ADuree, TypeGenrePeriode APeriode) {
  const size_t p = ANbPrecisionsProf, g = ANbPrecisionsGroupe;
  std::vector<TypeSeance> seances;
  // Swaps the groups between weeks. Four rows give teacher 0 group 0 in A and 1 in B, then teacher
  // 1 group 1 in A and 0 in B.
  auto quinzaines = [&](size_t ANombre) {
    for (size_t i = 0; i < ANombre; ++i)
      seances.push_back({i / 2, i < 2 ? i : 3 - i, i % 2 == 0 ? SemaineA : SemaineB, 0, ADuree});
  };
  switch (AMode) {
    case rModeRepartitionQuelconque:
      break;
    case rModeRepartitionStd:
    case rModeRepartitionStdPermutable: {
      const size_t n = p == 1 ? 1 : g;
      for (size_t i = 0; i < n; ++i) seances.push_back({i, i, APeriode, 0, ADuree});
      break;
    }
    case rModeRepartitionQuinzaines:
      quinzaines(2 * p);
      break;
    case rModeRepartitionAlternance:
      if (p == 1) {
        seances.push_back({0, 0, APeriode, 0, ADuree / 2});
        // The second half takes the odd unit: a duration of 5 gives 2, then 3 from offset 2.
        seances.push_back({0, 1, APeriode, ADuree / 2, ADuree - ADuree / 2});
        break;
      }
      for (size_t prof = 0; prof < g; ++prof) {
        uint32_t decalage = 0;
        for (size_t r = 0; r < g; ++r) {
          // Dividing what remains by the slots left makes the durations add up to ADuree: 7 over 3
          // groups gives 2, 2 and 3.
          const uint32_t duree = (ADuree - decalage) / static_cast<uint32_t>(g - r);
          // The rotation keeps two teachers from having the same group in one slot.
          seances.push_back({prof, (prof + r) % g, APeriode, decalage, duree});
          decalage += duree;
        }
      }
      break;
    case rModeRepartitionAlternanceQuinzaines:
      for (size_t i = 0; i < 8; ++i) {
        // In week A teacher 0 takes group 0 then 1 while teacher 1 takes 1 then 0; week B reverses
        // both orders.
        const bool groupe0 = i == 0 || i == 3 || i == 5 || i == 6;
        const bool premiereMoitie = i % 2 == 0;
        seances.push_back({i / 4, groupe0 ? 0u : 1u, (i / 2) % 2 == 0 ? SemaineA : SemaineB,
                           premiereMoitie ? 0 : ADuree / 2,
                           premiereMoitie ? ADuree / 2 : ADuree - ADuree / 2});
      }
      break;
    case rModeRepartitionQuinzainesClasses:
      if (p == 1) {
        for (size_t i = 0; i < 2; ++i)
          seances.push_back(
              {0, ANbRessEleves >= 2 ? i : 0, i == 0 ? SemaineA : SemaineB, 0, ADuree});
      } else if (ANbRessEleves <= 1) {
        // With at most one pupil resource, index 0 serves both weeks and the teacher changes
        // instead.
        for (size_t i = 0; i < 2; ++i)
          seances.push_back({i, 0, i == 0 ? SemaineA : SemaineB, 0, ADuree});
      } else {
        quinzaines(2 * g);
      }
      break;
  }
  return seances;
}

}  // namespace calvane
