#pragma once

// The calculator weeks of a school base: weeks that belong to exactly the
// same calendar periods behave alike, so the engine evaluates one A week and
// one B week of each such class of weeks and maps each to its twin of the
// same fortnight. One object per base, kept in the base under its class.
// Main thread.

#include <cstdint>
#include <map>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_Cours.h"

namespace calvane {

class TBaseXiMrv;

class TDomainesPourCalcul : public TObjetInterfacable {
  CALVANE_CLASSE(TDomainesPourCalcul, TObjetInterfacable)

 public:
  // Empty weeks and twins.
  explicit TDomainesPourCalcul(TBaseXiMrv& ABase);
  // Freed with its base: the base's weeks leave the process-wide cache too.
  ~TDomainesPourCalcul() override;
  // Made and attached to the base (owned by it) when it has none.
  static TDomainesPourCalcul& Installer(TBaseXiMrv& ABase);
  // The object the base keeps; null for none.
  static TDomainesPourCalcul* DomainesPourCalculDeBase(TBaseXiMrv& ABase);

  // Recomputes the weeks and twins, and the unpaired weeks of each calendar.
  void MettreAJourDomaineCalculateur();
  // The set and the twin of each of its weeks.
  TypeDomaine CompleterJumelles(const TypeDomaine& ADomaine) const;

  const TypeDomaine& DomaineCalculateur() const { return FDomaineCalculateur; }
  // The twin of a week: its B or A week, itself for a class of weeks without
  // both, 0 for a week that is not a calculator week.
  int32_t AutreSemaineMemeQuinzaine(int32_t ASemaine) const;
  // The calculator weeks of a calendar's periods that have no twin there.
  TypeDomaine QuinzainesSansJumelles(uint32_t ACalendrier) const;

  // The calculator weeks of a base, from the process-wide cache when it was
  // computed for that base.
  static TypeDomaine DomaineCalculateurDeBase(TBaseXiMrv& ABase);
  // The weeks of ADomaineEvaluation a course is evaluated on: its weeks when
  // placed, else its potential weeks, within the calculator weeks (all of
  // them for a base whose calculator weeks are not computed yet).
  static TypeDomaine DomainePourEvaluationCours(TBaseXiMrv& ABase, const TypeCours& ACours,
                                                const TypeDomaine& ADomaineEvaluation);
  // The base is going: its weeks leave the process-wide cache, so that a new
  // base made at its address computes its own.
  static void OublierBase(const TBaseXiMrv& ABase);

 private:
  TBaseXiMrv& FBase;
  TypeDomaine FDomaineCalculateur;
  TypeIntegerParSemaine FAutreSemaineMemeQuinzaine{};
  std::map<uint32_t, TypeDomaine> FQuinzainesSansJumelles;
};

// Computes the calculator weeks and twins of a base; without AForcer, answers
// from the process-wide cache when it holds that base, and stores the result there.
void CalculerDomaineCalculateur(TBaseXiMrv& ABase, bool AForcer, TypeDomaine& ADomaine,
                                TypeIntegerParSemaine& AAutreSemaine);

}  // namespace calvane
