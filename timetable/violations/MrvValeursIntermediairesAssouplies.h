#pragma once

// The counter grid of a relaxed grid: an excess the relaxation accepts is
// absorbed by lowering the counter's threshold at that place and week, and a
// week it cannot absorb stays closed there until the counters start again.
// Main thread.

#include <cstdint>

#include "timetable/domaines/TableauDomaine.h"
#include "timetable/valeurs/ValeursIntermediaires.h"

namespace calvane {

class TAssouplissement;
class TValeursPlacesAssouplies;

class TValeursIntermediairesAssouplies : public TValeursIntermediaires {
 public:
  explicit TValeursIntermediairesAssouplies(TValeursPlacesAssouplies& AValeursPlaces);

  void InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine) override;
  // The weeks of ARelachees and AForcees that the counters can still absorb at APlace.
  TypeDomaine RestreindreParReincrement(const TypeDomaine& ARelachees, uint32_t APlace,
                                        const TypeDomaine& AForcees);

 protected:
  bool DecrementerSemaineBrut(int32_t ASemaine, uint32_t APlace, uint32_t ACauseDiagno,
                              TypeGenreDiagnostic AGenreDiagno,
                              const TypeArgsEtendus& AArgs) override;
  TypeDomaine DecrementerDomaineBrut(const TypeDomaine& ADomaine, uint32_t APlace,
                                     uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                     const TypeArgsEtendus& AArgs) override;
  bool DecrementerBitsSemaineBrut(int32_t ASemaine, uint32_t APlace, uint32_t ACauseDiagno,
                                  TypeGenreDiagnostic AGenreDiagno, uint32_t ABits) override;
  TypeDomaine DecrementerBitsDomaineBrut(const TypeDomaine& ADomaine, uint32_t APlace,
                                         uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                         uint32_t ABits) override;

 private:
  bool ReincrementerSemaine(int32_t ASemaine, uint32_t APlace, bool AForcee);
  // The grid's violable constraint answers to this object for the call.
  template <class F>
  auto EnResponsable(F AFaire);

  TValeursPlacesAssouplies& FGrille;
  const TAssouplissement* FAssouplissement = nullptr;
  TTableauDomaine FDomaineInterdictionFerme;
};

}  // namespace calvane
