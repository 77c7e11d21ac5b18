#pragma once

// Pupils' lateness by span of dates or places, by class, and with the filters
// of report cards (settled or not, reason known or not, exemption reasons
// left out). Holds no state; main thread only.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"

namespace calvane {

// A two-bit filter: 1 keeps the rows whose flag is false, 2 those whose flag
// is true, 3 both.
using TypeFiltreBooleen = uint8_t;

class TRequetesRetard : public TRequetesXi {
  CALVANE_CLASSE(TRequetesRetard, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesRetard(TXiRetard& ARetards, TXiMotifRetard& AMotifs, TRequetesPlaces& APlaces,
                  TRequetesEleve& AEleves, const TParametresGrille& AGrille,
                  const TParametresAnnee& AAnnee);

  // The pupil's rows of the day of ADate; empty outside the year (its last
  // date is left out).
  std::vector<uint32_t> RetardsDEleveDuJour(uint32_t AEleve, TDateTime ADate);
  // The pupil's rows from the first place of ADebut to the last place of
  // AFin; with AExclureDispenses, rows whose reason exempts are left out.
  std::vector<uint32_t> ListerRetardsSurPeriode(uint32_t AEleve, bool AExclureDispenses,
                                                TDateTime ADebut, TDateTime AFin);
  int32_t NombreRetardsSurPeriode(uint32_t AEleve, bool AExclureDispenses, TDateTime ADebut,
                                  TDateTime AFin) {
    return static_cast<int32_t>(ListerRetardsSurPeriode(AEleve, AExclureDispenses, ADebut, AFin)
                                    .size());
  }
  // The pupil's rows from place APremiere to ADerniere that pass the known
  // reason filter (true: a reason other than the not-yet-known one), the
  // settled filter and, when AMotifs is not empty, whose reason is listed.
  std::vector<uint32_t> RetardsDEleveFiltres(uint32_t AEleve, uint32_t APremiere,
                                             const std::vector<uint32_t>& AMotifs,
                                             TypeFiltreBooleen AFiltreRegle,
                                             TypeFiltreBooleen AFiltreMotifConnu,
                                             bool AExclureDispenses, uint32_t ADerniere);
  int32_t NombreRetardsDEleveFiltres(uint32_t AEleve, uint32_t APremiere,
                                     const std::vector<uint32_t>& AMotifs,
                                     TypeFiltreBooleen AFiltreRegle,
                                     TypeFiltreBooleen AFiltreMotifConnu, bool AExclureDispenses,
                                     uint32_t ADerniere) {
    return static_cast<int32_t>(RetardsDEleveFiltres(AEleve, APremiere, AMotifs, AFiltreRegle,
                                                     AFiltreMotifConnu, AExclureDispenses,
                                                     ADerniere)
                                    .size());
  }
  // The sum over the class's pupils between the two dates.
  int32_t NombreRetardsDeRessource(uint32_t AClasse, bool AExclureDispenses, TDateTime ADebut,
                                   TDateTime AFin);
  // Every pupil's rows from the first place of ADebut to the last place of
  // AFin, by place; empty when the span holds at most one place.
  std::vector<uint32_t> RetardsSurPeriode(TDateTime ADebut, TDateTime AFin);

  // The pupil's rows with APremiere <= Place <= ADerniere, by place.
  std::vector<uint32_t> RetardsDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                 bool AExclureDispenses, uint32_t ADerniere);
  // Whether the row's reason is an exemption reason; false when missing.
  bool EstMotifDispense(uint32_t ARetard);

 private:
  // The first place of ADebut and the last place of AFin, each at least 0.
  void BornesDeDates(TDateTime ADebut, TDateTime AFin, uint32_t& APremiere, uint32_t& ADerniere);

  TXiRetard& FRetards;
  TXiMotifRetard& FMotifs;
  TRequetesPlaces& FPlaces;
  TRequetesEleve& FEleves;
  const TParametresGrille& FGrille;
  const TParametresAnnee& FAnnee;
};

}  // namespace calvane
