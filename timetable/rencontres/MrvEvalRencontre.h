#pragma once

// The evaluator of a parent-teacher meeting: the best start minute of a
// range under the meeting constraints, the meeting's non-urgency kept up to
// date (lower is more urgent), and the questions the meeting service asks
// before it keeps a meeting where it is. One per meeting service; its grid
// keeps the values of the last meeting evaluated until invalidated. Main
// thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "timetable/rencontres/MrvContrainteRencontre.h"

namespace calvane {

class TBaseXiMrv;
class TDiagnostics;
class TValeursPlaces;

struct TypeOptionsEvalRencontre {
  int32_t CoefNonUrgenceDernierePlace = -10;
  int32_t CoefNonUrgencePartieValeurs = 10;
  int32_t CoefNonUrgenceNombrePlaces = 1;
  // By priority 0 (the highest) to 7.
  std::array<int32_t, 8> IncrementNonUrgenceParPriorite{-5000000, -4000000, -3000000, -2000000,
                                                        -1000000, 0,        1000000,  2000000};
};

class TEvaluateurRencontre {
 public:
  explicit TEvaluateurRencontre(TBaseXiMrv& ABase);
  ~TEvaluateurRencontre();
  TEvaluateurRencontre(const TEvaluateurRencontre&) = delete;
  TEvaluateurRencontre& operator=(const TEvaluateurRencontre&) = delete;

  // The best start of [APlaceDebut, APlaceFin] within the session, 1440 when
  // none; stores the meeting's new non-urgency. Raises
  // EExceptionArticleInexistant when the meeting or its session is missing.
  uint32_t Evaluer(uint32_t ANumeroRencontre, uint32_t APlaceDebut, uint32_t APlaceFin,
                   const TypeDiagnostics& ADiagnosticsInactifs, bool AAvecDiagnostic,
                   const TypeTestSolutionEchec& AModeSolutionEchec = {});
  // The guardian could not attend the placed meeting where it is; true when
  // either row is missing.
  bool PlaceRencontreImpossiblePourResponsable(uint32_t ANumeroRencontre,
                                               uint32_t ANumeroResponsable);
  // A resource of the meeting is hard unavailable, or busy, at APlace; in its
  // session shifted by ADecalageSession minutes when not 0.
  bool PresenceIndisponibiliteDure(uint32_t ANumeroRencontre, uint32_t APlace,
                                   int64_t ADecalageSession = 0);
  void InvaliderSaufCours(uint32_t ANumeroRencontre);

  const TypeOptionsEvalRencontre& OptionsEval() const { return FOptionsEval; }
  const TValeursPlaces& ValeursPlaces() const { return *FValeursPlaces; }

  // The meetings of the session that share the teacher or a guardian, ascending.
  static std::vector<uint32_t> RencontresLiees(TBaseXiMrv& ABase, uint32_t ANumeroRencontre,
                                               bool AAvecElleMeme);
  // The meetings in the way of the meeting at APlace, spanning ADuree (0: its
  // current duration), go into AGenants; false at once on a locked one unless
  // AForcerVerrous.
  static bool RencontresEnCollision(TBaseXiMrv& ABase, uint32_t ANumeroRencontre, uint32_t APlace,
                                    TypeEnsembleCardinal& AGenants, bool AForcerVerrous,
                                    uint32_t ADuree = 0);

 private:
  TBaseXiMrv& FBaseXiMrv;
  TypeOptionsEvalRencontre FOptionsEval;
  std::unique_ptr<TJeuDeContraintesRencontres> FContraintes;
  std::unique_ptr<TValeursPlaces> FValeursPlaces;
  std::unique_ptr<TDiagnostics> FDiagnostics;
};

}  // namespace calvane
