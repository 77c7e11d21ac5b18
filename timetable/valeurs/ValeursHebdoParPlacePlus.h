#pragma once

// Values per place and week that know the grid's geometry, and the walk that
// turns a range of occupied places of one day into the start places of a
// course: the starts whose course, started there, overlaps the range and
// ends in the same day, each with the weeks it concerns (the operation's,
// minus the start's exclusions unless over-diagnosis is on, and only the
// course mask's weeks that bring an offset into the range).

#include <cstdint>
#include <cstdio>
#include <vector>

#include "schooldata/grille/ParametresGrille.h"
#include "timetable/domaines/TableauDomaine.h"
#include "timetable/domaines/ValeursHebdoParPlace.h"
#include "timetable/traces/TraceCalculateur.h"

namespace calvane {

class TMasqueCours;

class TValeursHebdoParPlacePlus : public TValeursHebdoParPlace {
 public:
  explicit TValeursHebdoParPlacePlus(const TypeInfoGrilleCalcul& AInfoBase);

  const TypeInfoGrilleCalcul& InfoBase() const { return FInfoBase; }
  bool AvecSurdiagnostic() const { return FAvecSurdiagnostic; }

 protected:
  // How the mask weeks of a start place are found for a longer range: the
  // weeks of the first offset that brings it into the range, or the union
  // of every offset that does.
  enum TypeMasqueDePlage : uint8_t { mpPremierDecalage, mpUnionDecalages };

  // Fills FDebuts/FSemainesDebut with the start places of the range and their
  // weeks; false when there is none. AToujoursParDecalage applies the offset
  // walk even to a one-place range.
  bool CalculerDebuts(uint32_t ADebut, uint32_t AFin, uint32_t ADuree, const TMasqueCours* AMasque,
                      const TTableauDomaine* AExclus, const TypeDomaine& ADomaine,
                      TypeMasqueDePlage AModeMasque, bool AToujoursParDecalage = false);
  // The weeks that CalculerDebuts gives the one start APlace, worked out for that start alone
  // (empty when it is none of the range's starts): a run that reads one start, as each
  // candidate of a trial is tried, needs no other.
  TypeDomaine SemainesDuDebut(uint32_t APlace, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                              const TMasqueCours* AMasque, const TTableauDomaine* AExclus,
                              const TypeDomaine& ADomaine, TypeMasqueDePlage AModeMasque,
                              bool AToujoursParDecalage = false) const;
  // First and last start (inclusive) of a course of ADuree places covering
  // the range within its day; false when there is none.
  bool BornesDebuts(uint32_t ADebut, uint32_t AFin, uint32_t ADuree, uint32_t& APremier,
                    uint32_t& ADernier) const;

  // One trace line from a printf format.
  template <class... A>
  static void TracerLigne(const char* AFormat, A... AArgs) {
    char ligne[256];
    std::snprintf(ligne, sizeof(ligne), AFormat, AArgs...);
    Tracer(ligne);
  }
  static TypeDomaine DomaineDeSemaine(int32_t ASemaine) {
    TypeDomaine domaine;
    domaine.AjouterSemaine(ASemaine);
    return domaine;
  }

  TypeInfoGrilleCalcul FInfoBase;
  bool FAvecSurdiagnostic = false;
  // The walk's result: start places ascending, and the weeks of each.
  std::vector<uint32_t> FDebuts;
  std::vector<TypeDomaine> FSemainesDebut;
  std::vector<TypeDomaine> FSemainesParPosition;
};

}  // namespace calvane
