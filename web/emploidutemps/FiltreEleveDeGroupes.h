#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/calendrier/IntervalDateTime.h"

namespace calvane {

class TBaseXiMrv;

enum TypeAbsencePartieGAEV : uint8_t { AGAEVPresent, AGAEVAbsent, AGAEVStage, AGAEVClasseAbsente };

struct TypeInfosAbsencePartieGAEV {
  TypeAbsencePartieGAEV TypeAbsence = AGAEVPresent;
  TTableauIntervalDateTime Dates;
  std::string Hint;
};

struct TypeInfosGroupesGAEV {
  std::string NomGroupe;
  std::string Profs;
  TTableauIntervalDateTime Dates;
  std::string Hint;
};

// Which pupils of a support course's class parts attend it over a week, which belong to a sibling
// part of the same partitions, which are free and which are away, with the texts that say why.
// Computed once at creation; made for one request, main thread only.
class TFiltreEleveDeGroupes : public TObjetInterfacable {
  CALVANE_CLASSE(TFiltreEleveDeGroupes, TObjetInterfacable)

 public:
  // ASemaines: the weeks of ADebut..AFin, over which a group's teachers are named. Absences,
  // internships and class absences are read at ACours's places in the first of those weeks; with
  // no course (0), over the whole days of ADebut..AFin.
  TFiltreEleveDeGroupes(TBaseXiMrv& ABase, uint32_t ACours, const std::vector<uint32_t>& AParties,
                        TDateTime ADebut, TDateTime AFin, const TypeDomaine& ASemaines);

  bool EstCandidat(uint32_t AEleve) const { return FCandidats.Contains(AEleve); }
  bool EstTotalementDansPartie(uint32_t AEleve) const { return FTotalement.Contains(AEleve); }
  bool EstDansPartie(uint32_t AEleve) const { return FDansPartie.Contains(AEleve); }
  bool EstOccupe(uint32_t AEleve) const { return FOccupes.Contains(AEleve); }
  bool EstLibre(uint32_t AEleve) const { return FLibres.Contains(AEleve); }
  bool EstAbsent(uint32_t AEleve) const { return FAbsents.Contains(AEleve); }

  const TypeEnsembleCardinal& Candidats() const { return FCandidats; }
  // Every pupil met in a sibling part, each with his group records, possibly none.
  const std::map<uint32_t, std::vector<TypeInfosGroupesGAEV>>& Groupes() const { return FGroupes; }
  const std::vector<TypeInfosAbsencePartieGAEV>* Absences(uint32_t AEleve) const;

  // The explanation of one record, dates in the short form.
  static std::string HintAbsence(TypeAbsencePartieGAEV AType,
                                 const TTableauIntervalDateTime& ADates);
  static std::string HintGroupe(const std::string& AGroupe, const std::string& AProfs,
                                const TTableauIntervalDateTime& ADates);
  // Sorted, overlapping or touching intervals joined.
  static TTableauIntervalDateTime Fusionner(TTableauIntervalDateTime AIntervalles);

 private:
  void CalculerParties(TBaseXiMrv& ABase, const std::vector<uint32_t>& AParties);
  void CalculerPeriodeAbsences(TBaseXiMrv& ABase, uint32_t ACours);
  void CalculerAbsences(TBaseXiMrv& ABase, const std::vector<uint32_t>& AParties);
  void CalculerGroupes(TBaseXiMrv& ABase);
  void Ajouter(uint32_t AEleve, TypeAbsencePartieGAEV AType, TTableauIntervalDateTime ADates);

  TDateTime FDebut;
  TDateTime FFin;
  TypeDomaine FSemaines;
  // Where a pupil counts as away: the course's date and places, or the dates' days.
  TDateTime FDebutAbsences = 0;
  TDateTime FFinAbsences = 0;
  uint32_t FPremierePlace = 0;
  uint32_t FDernierePlace = 0;
  TypeEnsembleCardinal FCandidats, FDansPartie, FTotalement, FOccupes, FLibres, FAbsents;
  std::map<uint32_t, uint32_t> FPartieSoeur;
  std::map<uint32_t, std::vector<TypeInfosAbsencePartieGAEV>> FAbsences;
  std::map<uint32_t, std::vector<TypeInfosGroupesGAEV>> FGroupes;
};

}  // namespace calvane
