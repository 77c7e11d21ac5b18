#pragma once

// Marks that let the engine evaluate a parent course cheaply: whether its
// children occupy its resources uniformly, teach one subject per resource and
// share its site (homogeneous), and whether a class part can be treated
// through its class or its sister parts (phantom). The marks are written in
// the rows and trusted only between FixerOptimisationsCoursPeres and
// LibererOptimisationsCoursPeres, which nest. Main thread.

#include <cstdint>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"

namespace calvane {

class TBaseXiMrv;

class TOptimisationsCoursPeres {
 public:
  explicit TOptimisationsCoursPeres(TBaseXiMrv& ABase);

  // The outermost call computes the marks for the parents sharing a
  // resource with APourCours on the weeks (every parent without a course),
  // then the phantom mark of every class part.
  void FixerOptimisationsCoursPeres(uint32_t APourCours, const TypeDomaine& ADomaine);
  void LibererOptimisationsCoursPeres();
  bool AvecOptimisationCoursPeres() const { return FCompteurOptimisationsCoursPeres > 0; }
  // Any course that is not a parent; a parent only while the marks are
  // trusted, with hHomogene and not the parent of the child being changed.
  bool EstCoursTotalementHomogene(uint32_t ANumeroCours) const;

  TypeHomogeneiteCours HomogeneiteCoursPere(uint32_t APere, const TypeDomaine& ADomaine);
  TypeFantomitudePartie FantomitudePartie(uint32_t APartie, const TypeDomaine& ADomaine);
  bool PartitionCouverte(uint32_t AClasse, const std::vector<uint32_t>& APartiesPresentes);

  // The engine setting; the builder copies it in.
  bool OptimiserCousinsPeresHomogenes = true;

 private:
  std::vector<uint32_t> PeresAExaminer(uint32_t APourCours, const TypeDomaine& ADomaine);

  TBaseXiMrv& FBase;
  int32_t FCompteurOptimisationsCoursPeres = 0;
  uint32_t FPereDontFilsModifie = 0;
};

}  // namespace calvane
