#pragma once

// A counter grid that an indirect constraint borrows from the process-wide
// reserve for one pass over the cousins of a resource: per place and week a
// counter (or a set of 32 bits) and a threshold; when a decrement brings a
// counter below its threshold, the matching start place is refused in the
// grid it serves. Values and thresholds are whatever the last user left:
// every user initialises what it reads. Main thread.

#include <cstdint>

#include "timetable/diagnostics/MrvDiagnostic.h"
#include "timetable/genants/MrvCoursGenants.h"
#include "timetable/valeurs/ValeursHebdoParPlacePlus.h"

namespace calvane {

class TCumulParPlace;
class TMasqueCours;
class TValeursPlaces;
struct TypeArgsEtendus;

class TValeursIntermediaires : public TValeursHebdoParPlacePlus {
 public:
  // Same places and weeks as the grid, attached to it.
  explicit TValeursIntermediaires(TValeursPlaces& AValeursPlaces);

  TValeursPlaces* ValeursPlaces() const { return FValeursPlaces; }
  void Attacher(TValeursPlaces& AValeursPlaces) { FValeursPlaces = &AValeursPlaces; }
  void Detacher() { FValeursPlaces = nullptr; }

  // A value below the threshold lowers the threshold to it.
  void SetValeur(int32_t ASemaine, uint32_t APlace, int32_t AVal) override;
  void SetValeurSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AVal) override;
  // Counters AValeur and thresholds 1 on the weeks, 0 elsewhere.
  void InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine) override;
  // The same at APlace alone, the other places left as the last user left them: for a run
  // that reads one start.
  void InitialiserValeursALaPlace(int32_t AValeur, const TypeDomaine& ADomaine, uint32_t APlace);
  virtual int32_t GetSeuil(int32_t ASemaine, uint32_t APlace) const;

  uint32_t GetValeurBits(int32_t ASemaine, uint32_t APlace) const {
    return static_cast<uint32_t>(GetValeur(ASemaine, APlace));
  }
  void IncrementerBits(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t AValeur);
  // How far the counter went under 1; divided by four when asked.
  int32_t ValeurDepassement(int32_t ASemaine, uint32_t APlace) const;

  bool DecrementerValPlace(int32_t ASemaine, uint32_t APlace, int32_t AValeur,
                           uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                           bool AGererPlageBleue, const TGenants& AGenants = {},
                           uint32_t APourMat1 = 0, uint32_t APourMat2 = 0,
                           uint32_t APartieLieeGenante = 0);
  TypeDomaine DecrementerVal(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                             uint32_t ADuree, const TMasqueCours* AMasque, int32_t AValeur,
                             const TTableauDomaine* AExclus, uint32_t ACauseDiagno,
                             TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                             const TGenants& AGenants = {}, uint32_t APourMat1 = 0,
                             uint32_t APourMat2 = 0, uint32_t APartieLieeGenante = 0);
  // The amount of each start is AValeurs' value there, with its blocking courses.
  bool DecrementerVal(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                      const TMasqueCours* AMasque, const TCumulParPlace& AValeurs,
                      const TTableauDomaine* AExclus, uint32_t ACauseDiagno,
                      TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                      uint32_t APourMat1 = 0, uint32_t APourMat2 = 0,
                      uint32_t APartieLieeGenante = 0);
  bool DecrementerBits(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                       const TMasqueCours* AMasque, uint32_t AValeur,
                       const TTableauDomaine* AExclus, uint32_t ACauseDiagno,
                       TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue);
  // DecrementerBits at the one start APlace among the range's starts, the others left as they
  // are: for a run at one place, which reads no other start.
  bool DecrementerBitsAuDebut(uint32_t APlace, int32_t ASemaine, uint32_t ADebut, uint32_t AFin,
                              uint32_t ADuree, const TMasqueCours* AMasque, uint32_t AValeur,
                              const TTableauDomaine* AExclus, uint32_t ACauseDiagno,
                              TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue);
  TypeDomaine DecrementerValSurPlace(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                                     const TMasqueCours* AMasque, int32_t AValeur,
                                     uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
  // Without AAvecInterdiction it only decrements and reports.
  bool DecrementerValSurPlaceLimitee(int32_t ASemaine, uint32_t APlace, uint32_t ADuree,
                                     const TMasqueCours* AMasque, int32_t AValeur,
                                     uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                     const TGenants& AGenants, bool AAvecInterdiction);

  bool DiviserLesDepassements = false;

 protected:
  virtual bool DecrementerSemaineBrut(int32_t ASemaine, uint32_t APlace, uint32_t ACauseDiagno,
                                      TypeGenreDiagnostic AGenreDiagno,
                                      const TypeArgsEtendus& AArgs);
  virtual TypeDomaine DecrementerDomaineBrut(const TypeDomaine& ADomaine, uint32_t APlace,
                                             uint32_t ACauseDiagno,
                                             TypeGenreDiagnostic AGenreDiagno,
                                             const TypeArgsEtendus& AArgs);
  virtual bool DecrementerBitsSemaineBrut(int32_t ASemaine, uint32_t APlace, uint32_t ACauseDiagno,
                                          TypeGenreDiagnostic AGenreDiagno, uint32_t ABits);
  virtual TypeDomaine DecrementerBitsDomaineBrut(const TypeDomaine& ADomaine, uint32_t APlace,
                                                 uint32_t ACauseDiagno,
                                                 TypeGenreDiagnostic AGenreDiagno, uint32_t ABits);
  // The counter takes -AValeur; true when it is now below its threshold on a
  // week not yet refused at this place by the current operation.
  bool DecrementerEtTester(int32_t ASemaine, uint32_t APlace, int32_t AValeur);
  // An accepted excess: the counter may go ADelta lower before it refuses again.
  void AbaisserSeuil(int32_t ASemaine, uint32_t APlace, int32_t ADelta) {
    FSeuils.SetValeur(ASemaine, APlace, FSeuils.GetValeur(ASemaine, APlace) - ADelta);
  }

 private:
  // Before a walk: false while resting in the reserve.
  bool Commencer(bool AGererPlageBleue);

  TValeursPlaces* FValeursPlaces;
  TValeursHebdoParPlace FSeuils;
};

}  // namespace calvane
