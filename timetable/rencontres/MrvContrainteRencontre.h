#pragma once

// The constraint set of a parent-teacher meeting: which start minutes of its
// session the meeting may take and how good each is, on a one-day grid of
// 1440 one-minute places (place 1440 is no place). The set keeps, for the
// length of one application, the meeting, its session and the cousin under
// work, which its constraints read instead of the tables' current articles.
// Main thread; one application at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "timetable/contraintes/MrvContrainteGenerique.h"

namespace calvane {

class TDiagnostics;

// The day of the meeting planner: one day of 24 hours of 60 minutes.
inline constexpr TypeInfoGrilleCalcul kGrilleRencontres{1,    0,    24,   60, 1440,
                                                        1439, 1440, 1439, 44, 45};
inline constexpr uint32_t kPlaceRencontreAucune = 1440;

// Meetings are evaluated on week 1 only.
inline TypeDomaine DomaineRencontres() {
  TypeDomaine domaine;
  domaine.AjouterSemaine(1);
  return domaine;
}

// Whether a placed cousin may be left in place for the meeting under
// evaluation, and what overlapping it then costs.
using TypeTestSolutionEchec =
    std::function<bool(uint32_t ACandidat, uint32_t ADeposeePar, int32_t& AIncrementValeur)>;

class TJeuDeContraintesRencontres : public TJeuDeContraintes {
 public:
  TJeuDeContraintesRencontres(TBaseXiMrv& ABase, std::unique_ptr<TContexteContraintes> AContexte);

  // Fills AValeursPlaces (and ADiagnostics when given) for the meeting.
  // Raises EExceptionArticleInexistant, before any change, when the meeting
  // or its session is missing.
  void AppliquerContraintesRencontreNumero(uint32_t ARencontre,
                                           const TypeTestSolutionEchec& AModeSolutionEchec,
                                           TDiagnostics* ADiagnostics,
                                           const TypeDiagnostics& ADiagnosticsInactifs,
                                           TValeursPlaces& AValeursPlaces);

  TBaseXiMrv& Base() const { return FBase; }
  // Valid during one application.
  const TypeRencontre& Rencontre() const { return FRencontre; }
  const TypeSessionRencontre& Session() const { return FSession; }
  uint32_t NumeroSession() const { return FRencontre.NumeroSessionRencontre; }
  // The first minute after the session, never past the day.
  uint32_t FinSession() const;
  // The session is read as starting ADecalage minutes later (earlier when negative), for a
  // meeting checked where a shift of the session is about to take it; 0 when done.
  void SetDecalageSession(int64_t ADecalage) { FDecalageSession = ADecalage; }
  // The cousin a cousin constraint works on.
  const TypeRencontre& Cousin() const { return FCousin; }
  uint32_t NumeroCousin() const { return FNumeroCousin; }
  void SetCousin(uint32_t ANumero);
  const TypeTestSolutionEchec* ModeSolutionEchec() const { return FModeSolutionEchec; }

  // The other placed meetings of the session that share the teacher, or the guardian.
  void CousinsDeProfesseur(uint32_t AProfesseur, std::vector<uint32_t>& ACousins);
  void CousinsDeResponsable(uint32_t AResponsable, std::vector<uint32_t>& ACousins);

 private:
  void GarderPlacees(const std::vector<uint32_t>& ARencontres, std::vector<uint32_t>& ACousins);

  TBaseXiMrv& FBase;
  TypeRencontre FRencontre;
  TypeSessionRencontre FSession;
  TypeRencontre FCousin;
  uint32_t FNumeroRencontre = 0;
  uint32_t FNumeroCousin = 0;
  int64_t FDecalageSession = 0;
  const TypeTestSolutionEchec* FModeSolutionEchec = nullptr;
  std::vector<uint32_t> FCousins;
  std::vector<uint32_t> FResponsables;
};

// The context on the meeting grid and the set with its seven constraints.
std::unique_ptr<TJeuDeContraintesRencontres> CreerJeuDeContraintesRencontres(TBaseXiMrv& ABase);

}  // namespace calvane
