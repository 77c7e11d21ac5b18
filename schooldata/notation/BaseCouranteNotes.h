#pragma once

// The school base the grade module works on, chosen among the open bases,
// and what the module's report code asks of it: whether the current
// assessment belongs to the current choice of grading period, and the walk
// over the pupils of the current class. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/TypeDomaine.h"

namespace calvane {

class TRequetesEleve;

// An action on the current rows of a base; true stops a walk.
using TypeActionBaseCourante = std::function<bool(TBaseXi& ABase, void* ADonnees)>;

class TSingletonBaseCouranteNotes {
 public:
  static TSingletonBaseCouranteNotes& Instance();

  // A base with its pupil queries.
  struct TBaseNotes {
    TBaseXi* Base = nullptr;
    TRequetesEleve* Eleves = nullptr;
  };

  // Null when the index designates no base.
  TBaseXi* Base() const { return Courante().Base; }
  TRequetesEleve* RequetesEleve() const { return Courante().Eleves; }
  void Definir(std::vector<TBaseNotes> ABases, int32_t AIndice) {
    FBases = std::move(ABases);
    FIndice = AIndice;
  }
  // The grade module's test of the current assessment against its current
  // choice of grading period for a class (0: any); false until it is given.
  void SetDevoirCourantPourClasse(std::function<bool(TBaseXi&, uint32_t AClasse)> ATest) {
    FDevoirCourantPourClasse = std::move(ATest);
  }
  bool DevoirCourantPourClasse(TBaseXi& ABase, uint32_t AClasse) const {
    return FDevoirCourantPourClasse && FDevoirCourantPourClasse(ABase, AClasse);
  }

 private:
  TBaseNotes Courante() const;

  std::vector<TBaseNotes> FBases;
  int32_t FIndice = -1;
  std::function<bool(TBaseXi&, uint32_t)> FDevoirCourantPourClasse;
};

// The pupils whose membership of the class table's current class begins on or
// before AD1 and ends on or after AD2, made current one by one in increasing
// number until AAction answers true; the current rows of the pupil and
// membership tables are restored afterwards.
bool PourElevesDeClasseCourante(TBaseXi& ABase, const TypeActionBaseCourante& AAction,
                                void* ADonnees, TDateTime AD1, TDateTime AD2);

}  // namespace calvane
