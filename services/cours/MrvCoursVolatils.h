#pragma once

// Volatile children: the children of a father that may be rearranged inside it wherever it
// goes. Two children are cousins when they share a resource that cannot be in two courses at
// once, so they never overlap within the father; from the cousins come an estimate of the
// number of arrangements, bounded by a setting, and the enumeration of the valid ones.
// Main thread only.

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/valeurs/DateEffet.h"
#include "timetable/contraintes/Type_AgencementCoursPere.h"

namespace calvane {

class TBaseXiMrv;
class TDiagnostics;
class TServiceAccesCoursDirect;
class TValeursPlaces;

// The default of the product option that bounds the arrangements of a father.
inline constexpr uint32_t kMaxAgencementsPereDesancresParDefaut = 240;

class TCousinage {
 public:
  // Keeps the base.
  explicit TCousinage(TBaseXiMrv& ABase) : FBase(ABase) {}

  void InitialiserCousinageFilsDuPereNumero(const TypeDateEffet& ADateEffet, uint32_t ANumeroPere);
  bool CousinageEntreFils(uint32_t ANumero1, uint32_t ANumero2) const;
  // With ASeulementsLesPlusGrands, only the cousins numbered above the child.
  std::vector<uint32_t> ListeCousinsDuFils(uint32_t ANumero, bool ASeulementsLesPlusGrands) const;
  // The largest total duration of children that can never share time with the course; 0 for
  // a child without cousins.
  uint32_t DureeMaximumCliquesDeCours(uint32_t ANumeroCours, bool ADoublerSiEnSemaineAB) const;

 private:
  bool SontCousinsParRessource(const TypeDateEffet& ADateEffet, uint32_t AFilsA,
                               uint32_t AFilsB) const;
  void ExplorerCliques(uint32_t ACours, const std::vector<uint32_t>& AClique, uint32_t ASomme,
                       bool ADoublerSiEnSemaineAB, uint32_t& AMaximum) const;

  TBaseXiMrv& FBase;
  // Each pair both ways.
  std::set<std::pair<uint32_t, uint32_t>> FPaires;
};

// 1 for a course that is not a father; stops growing once past AMaximum.
uint32_t NombreAgencementsFilsVolatils(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                                       uint32_t ANumeroPere, uint32_t AMaximum);
bool TropDAgencementsFilsVolatils(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                                  uint32_t ANumeroPere, uint32_t AMaximum);
TypeAgencementPere AgencementActuelDuPere(TBaseXiMrv& ABase, uint32_t ANumeroPere);
// At most AMaximum + 1 arrangements; the children's rows are left as they were.
std::vector<TypeAgencementPere> AgencementsValidesDuPere(TBaseXiMrv& ABase,
                                                         const TypeDateEffet& ADateEffet,
                                                         uint32_t ANumeroPere, uint32_t AMaximum);

// The arrangement kept for a start place of the father: list 1 for weeks B, list 0 for any
// other fortnight.
const TypeAgencementPere& AgencementPourPlace(
    const TypeMeilleureDispositionsFilsVolatiles& ADispositions, uint32_t APlace,
    TypeGenrePeriode AQuinzaine);

// Every valid arrangement of the father's children is evaluated by the base's constraint
// set at every start place; ADispositions gets, per place and fortnight, the arrangement
// that does best there (the current one where none does better) and AValeurs the values of
// the best ones. The father is tried unplaced on ASemaines in a transaction that is always
// rolled back: the base is left as it was. Raises EOperationNonApplicable on a base without
// its constraint set.
void MeilleuresDispositionsFilsVolatils(
    TServiceAccesCoursDirect& AService, const TypeDateEffet& ADateEffet, uint32_t ANumeroPere,
    TypeMeilleureDispositionsFilsVolatiles& ADispositions, bool AModeAutomatique,
    TValeursPlaces& AValeurs, const TypeDiagnostics& ADiagnosticsInactifs,
    TDiagnostics* ADiagnostics, TDiagnostics* ADiagnosticsAssouplis, bool ASurDiagnostic,
    const TypeDomaine& ASemaines, uint32_t AMaximum);

// The children go to the places of the arrangement through the course facade, in one
// transaction: the first child refused or stopped by a course in the way undoes them all
// and answers false. Nothing for a course that is not a father.
bool AppliquerAgencement(TServiceAccesCoursDirect& AService, const TypeDateEffet& ADateEffet,
                         uint32_t ANumeroPere, const TypeAgencementPere& AAgencement);

}  // namespace calvane
