#pragma once

// What the product options decide of how the school base's queries work.

#include <cstdint>
#include <string>

#include "schooldata/eleves/ModeCachePartiesLiees.h"

namespace calvane {

// How yearly changes treat locked weeks: they come first, or room may be made through them.
enum TypeModeVerrouSemaines : int32_t { cVerrousSemainesPrioritaires, cVerrousSemainesSecondaires };

// When the check of overlapping courses runs.
enum TypeActivationVerificateur : uint8_t {
  TAV_ActifSurTouteVerificationBase,
  TAV_ActifEnVerificationManuelle,
  TAV_Inactif,
};

struct TypeOptionsRequetesMrv {
  TypeModeCachePartiesLiees ModeCachePartiesLiees = {cCacheEnsemble};
  // Whether the linked resources of a class part count when a course is checked
  // for a missing resource.
  bool LiensPossiblesDansCoursEtGroupe = true;
  // Whether the common weeks of a link are computed by intervals.
  bool UtiliseFonctionDomaineLien = false;
  // Whether quiz contents are written without encipherment (they are read in either form).
  bool InhiberChiffrementQCM = false;
  // The key of the quiz contents, a GUID as text: the same as the data server's and the
  // desktop programs'.
  std::string CleContenuQCM = "{6D3B19F4-C872-4E0D-95B1-3F7AE0C6D284}";
  // Whether the days a pupil spends in internship leave the absence counts
  // (unless the absence parameters count them).
  bool EnleveDJEnStage = false;
  // Whether absences may fall on free half-days.
  bool SaisieAbsenceSurJoursLibres = true;
  // Whether a stage's domains may be validated.
  bool AutoriseValidationDomaine = true;
  // Whether pupils may not be shared by sibling courses (a link between parts is then checked
  // against the siblings of its courses).
  bool EmpecherElevesEnCommunCoursFreres = true;
  // The course engine's settings, copied into each constraint set it builds: over-diagnosis
  // allowed during the cousin constraints, every run in automatic mode, and the children of
  // totally homogeneous parents left out of the cousins.
  bool ActiverSurdiagnostics = false;
  bool ForcerModeAutomatique = false;
  bool OptimiserCousinsPeresHomogenes = true;
  // Whether room made for a resource on a historical course may take locked weeks.
  TypeModeVerrouSemaines ModeVerrouSemaines = cVerrousSemainesPrioritaires;
  // Whether the deleting services weigh what holds a resource by the newer checks (else by the
  // classic ones).
  bool NouvelleSuppressionRessource = true;
  // When the data verifiers search for overlapping courses.
  TypeActivationVerificateur VerificateurSuperpositionCours = TAV_ActifEnVerificationManuelle;
};

}  // namespace calvane
