#pragma once

// Marks that let the engine evaluate a parent course cheaply: whether its
// children occupy its resources uniformly, teach one subject per resource and
// share its site (homogeneous), and whether a class part can be treated
// through its class or its sister parts (phantom). The marks are written in
// the rows and trusted only between FixerOptimisationsCoursPeres and
// LibererOptimisationsCoursPeres, which nest. Main thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "timetable/contraintes/Type_AgencementCoursPere.h"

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

// The best-dispositions record: array 0 holds ANombre copies of the model,
// array 1 a copy of array 0.
void InitialiserDispositions(TypeMeilleureDispositionsFilsVolatiles& ADispositions, uint32_t APere,
                             const TypeAgencementPere& AModele, size_t ANombre);
void ViderDispositions(TypeMeilleureDispositionsFilsVolatiles& ADispositions);
bool EstDispositionsDuPere(const TypeMeilleureDispositionsFilsVolatiles& ADispositions,
                           uint32_t APere);
// AQuel 1 reads or writes array 1, any other value array 0; an index outside
// the array raises ERangeError.
const TypeAgencementPere& LireDisposition(
    const TypeMeilleureDispositionsFilsVolatiles& ADispositions, size_t AIndice, int32_t AQuel);
void EcrireDisposition(TypeMeilleureDispositionsFilsVolatiles& ADispositions, size_t AIndice,
                       int32_t AQuel, const TypeAgencementPere& AAgencement);
// "; child p place period" for each disposition up to AIndiceHaut included.
std::string AgencementEnChaine(const TypeAgencementPere& AAgencement, int32_t AIndiceHaut);

}  // namespace calvane
