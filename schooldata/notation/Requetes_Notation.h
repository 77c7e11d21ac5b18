#pragma once

// A pupil's grades by the groups, classes or class parts of their services,
// and the date of his latest grade in groups and parts.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/TypeDomaine.h"
#include "foundation/collections/EnsembleDateTime.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

class TParametresAnnee;
class TRequetesEleve;
class TRequetesServiceNotation;
class TXiDevoir;
class TXiNoteDEleve;
class TXiRelationGroupeComposante;
class TXiService;

class TRequetesNotation : public TRequetesXi {
  CALVANE_CLASSE(TRequetesNotation, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesNotation(TParametresAnnee& AAnnee, TRequetesEleve& AEleves,
                    TRequetesServiceNotation& AServicesNotation,
                    TXiRelationGroupeComposante& AComposantes, TXiService& AServices,
                    TXiDevoir& ADevoirs, TXiNoteDEleve& ANotes)
      : FAnnee(AAnnee),
        FEleves(AEleves),
        FServicesNotation(AServicesNotation),
        FComposantes(AComposantes),
        FServices(AServices),
        FDevoirs(ADevoirs),
        FNotes(ANotes) {}

  // The pupil's grades of assessments dated within the bounds whose service
  // (the pupil's own, or for classes without AParServiceDeLEleve the
  // assessment's first) has its group or class in ARessources, or with
  // AExclure not in it. Class parts stand for the groups they are a
  // component of. Empty for another kind. Sorted.
  std::vector<uint32_t> ListerNotesDeLEleveParRessource(uint32_t AEleve, TypeGenreRessource AGenre,
                                                        bool AParServiceDeLEleve, bool AExclure,
                                                        TDateTime ADateDebut, TDateTime ADateFin,
                                                        const std::vector<uint32_t>& ARessources);
  // Excluding the resources, by the pupil's service, over the whole year.
  std::vector<uint32_t> ListerNotesDeLEleveHorsRessources(uint32_t AEleve,
                                                          TypeGenreRessource AGenre,
                                                          const std::vector<uint32_t>& ARessources);
  TDateTime DateDerniereNoteHorsRessources(uint32_t AEleve, TypeGenreRessource AGenre,
                                           const std::vector<uint32_t>& ARessources,
                                           TDateTime ADateDebut, TDateTime ADateFin);
  // The assessments of the pupil's grades in the groups; absences and
  // ungraded ones only with AAvecAbsences.
  std::vector<uint32_t> ListerDevoirsDeLEleveDansGroupes(uint32_t AEleve,
                                                         const std::vector<uint32_t>& AGroupes,
                                                         bool AAvecAbsences, TDateTime ADateDebut,
                                                         TDateTime ADateFin);
  // The latest date of his grades, absences left out, in the groups'
  // services without class; 0 when none.
  TDateTime DateDerniereNoteDansServicesDeGroupes(uint32_t AEleve,
                                                  const std::vector<uint32_t>& AGroupes,
                                                  TDateTime ADateDebut, TDateTime ADateFin);
  // The latest date of his grades whose service for him is of one of the
  // groups; 0 when none.
  TDateTime DateDerniereNoteDansGroupes(uint32_t AEleve, const std::vector<uint32_t>& AGroupes,
                                        TDateTime ADateDebut, TDateTime ADateFin);
  TypeEnsembleDateTime DatesDesNotesDansGroupes(uint32_t AEleve,
                                                const std::vector<uint32_t>& AGroupes,
                                                TDateTime ADateDebut, TDateTime ADateFin);
  // The latest over the weeks of the set, each within its own dates.
  TDateTime DateDerniereNoteDansGroupeSurDomaine(uint32_t AEleve, uint32_t AGroupe,
                                                 const TypeDomaine& ADomaine);
  // In the groups of which the part is a component, while the pupil is in it.
  TDateTime DateDerniereNoteDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime ADateDebut,
                                       TDateTime ADateFin);
  TDateTime DateDerniereNoteDansParties(uint32_t AEleve, const std::vector<uint32_t>& AParties,
                                        TDateTime ADateDebut, TDateTime ADateFin);
  TDateTime DateDerniereNoteDansPartieSurDomaine(uint32_t AEleve, uint32_t APartie,
                                                 const TypeDomaine& ADomaine);

 private:
  // The groups of which the part is a component.
  std::vector<uint32_t> GroupesDePartie(uint32_t APartie);
  // The dates of DateDerniereNoteDansGroupes.
  std::vector<TDateTime> DatesDansGroupes(uint32_t AEleve, const std::vector<uint32_t>& AGroupes,
                                          TDateTime ADateDebut, TDateTime ADateFin);

  TParametresAnnee& FAnnee;
  TRequetesEleve& FEleves;
  TRequetesServiceNotation& FServicesNotation;
  TXiRelationGroupeComposante& FComposantes;
  TXiService& FServices;
  TXiDevoir& FDevoirs;
  TXiNoteDEleve& FNotes;
};

}  // namespace calvane
