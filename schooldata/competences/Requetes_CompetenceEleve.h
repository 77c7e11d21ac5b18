#pragma once

// One pupil's competence history: the dates of his last and first evaluations
// in or outside resources, his evaluations and levels over a period, his most
// recent results of every kind, the services through which he follows a pillar
// and why a pillar cannot be validated for him. Every operation is a read.

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/Ensemble.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

class TParametresAnnee;
class TRequetesEleve;
class TRequetesGroupe;
class TRequetesServiceNotation;
class TXiEleve;
class TXiEvaluation;
class TXiInfosBrevetEleve;
class TXiMatiere;
class TXiNiveauDAcquisition;
class TXiPalier;
class TXiPilierDeCompetence;
class TXiRelationEleveCompetence;
class TXiRelationEleveElementPilier;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEleveSousItem;
class TXiRelationEvaluationEleve;
class TXiRelationEvaluationSousItem;
class TXiRelationGroupeComposante;
class TXiService;

// The kind of a dated competence result.
enum TypeDonneesCompetence : uint8_t {
  TDC_Palier,
  TDC_Pilier,
  TDC_EltPilier,
  TDC_Competence,
  TDC_SousItem,
  TDC_RelationESI
};

// One dated result: the row in the table its kind designates.
struct TypeNiveauDAcquisitionDate {
  uint32_t Numero = 0;
  TypeDonneesCompetence Genre = TDC_Palier;
  TDateTime Date = 0;
};

enum TypeValidationEleveImpossible : uint8_t {
  VEI_EstSortiDeLEtablissement,
  VEI_EstSansLangueSocleCommun
};
BOOST_DESCRIBE_ENUM(TypeValidationEleveImpossible, VEI_EstSortiDeLEtablissement,
                    VEI_EstSansLangueSocleCommun)
using TypeValidationsEleveImpossible = TEnsemble<TypeValidationEleveImpossible>;

// What the pupil's competence queries read; the base gives them all.
struct TSourcesCompetenceEleve {
  TParametresAnnee& Annee;
  TXiNiveauDAcquisition& NiveauxDAcquisition;
  TXiPalier& Paliers;
  TXiPilierDeCompetence& Piliers;
  TXiMatiere& Matieres;
  TXiEleve& Eleves;
  TRequetesEleve& RequetesEleve;
  TRequetesGroupe& RequetesGroupe;
  TXiRelationGroupeComposante& Composantes;
  TXiRelationElevePilierDeCompetence& ElevesPiliers;
  TXiRelationEleveCompetence& ElevesCompetences;
  TXiRelationEleveElementPilier& ElevesElements;
  TXiRelationEleveSousItem& ElevesSousItems;
  TXiEvaluation& Evaluations;
  TXiRelationEvaluationSousItem& RelationsEvaluations;
  TXiRelationEvaluationEleve& NiveauxEleves;
  TXiInfosBrevetEleve& InfosBrevet;
  TXiService& Services;
  TRequetesServiceNotation& ServicesNotation;
};

class TRequetesCompetenceEleve : public TRequetesXi {
  CALVANE_CLASSE(TRequetesCompetenceEleve, TRequetesXi)

 public:
  // The largest date: the earliest-date queries start from it.
  static constexpr TDateTime kDatePlusGrande = 9223372036854775808.0;

  // Keeps every reference for its whole life and owns none.
  explicit TRequetesCompetenceEleve(const TSourcesCompetenceEleve& ASources) : FSources(ASources) {}

  // The latest date of the pupil's qualifying levels in [ADebut, AFin] in the
  // resource, or in a group related to it: for a group, those sharing a
  // component with it; for a class, those its pupils attended while in it.
  TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
      uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
      TDateTime AFin);
  // The latest of the previous over the resources; 0 for none.
  TDateTime DateDerniereEvaluationDEleveDansLesRessources(uint32_t AEleve,
                                                          std::span<const uint32_t> ARessources,
                                                          TypeGenreRessource AGenre,
                                                          TDateTime ADebut, TDateTime AFin);
  // In the groups built on each class part, over the periods the pupil
  // belonged to that part.
  TDateTime DateDerniereEvaluationDEleveDansLesGroupesDesParties(uint32_t AEleve,
                                                                 std::span<const uint32_t> AParties,
                                                                 TDateTime ADebut, TDateTime AFin);
  // Outside the given resources of that genre (a resource of another genre
  // always counts); 0 for none.
  TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(
      uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
      TDateTime ADebut, TDateTime AFin);
  TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
      uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
      TDateTime AFin);
  TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveEntreLesDates(uint32_t AEleve,
                                                                        TDateTime ADebut,
                                                                        TDateTime AFin);
  // The earliest, kDatePlusGrande for none.
  TDateTime DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
      uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
      TDateTime AFin);
  TDateTime DatePremiereEvaluationOuValidationNonAbsDEleveEntreLesDates(uint32_t AEleve,
                                                                        TDateTime ADebut,
                                                                        TDateTime AFin);

  // One entry per current-year level row of the pupil on an evaluation of the
  // resource dated in [ADebut, AFin], in scan order; without AAvecAbsents the
  // absent and not-evaluated levels are left out.
  std::vector<uint32_t> ListerEvaluationsDEleveDansLaRessourceEntre(
      uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
      TDateTime AFin, bool AAvecAbsents);
  std::vector<uint32_t> ListerToutesEvaluationsDEleveDansLaRessourceEntre(uint32_t AEleve,
                                                                          uint32_t ARessource,
                                                                          TypeGenreRessource AGenre,
                                                                          TDateTime ADebut,
                                                                          TDateTime AFin);
  // The level rows themselves, absent and not-evaluated kept, as a set.
  TypeEnsembleCardinal ListerRelationsEleveDansLesRessourcesEntre(
      uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
      TDateTime ADebut, TDateTime AFin);
  // The dates of the qualifying levels on the groups' evaluations, repeats kept.
  std::vector<TDateTime> ListerDatesEvaluationsDEleveDansLesGroupes(
      uint32_t AEleve, std::span<const uint32_t> AGroupes, TDateTime ADebut, TDateTime AFin);
  // Every pupil level on the current-year links of the evaluations of a class
  // or a group; empty for another genre.
  TypeEnsembleCardinal ListerRelationsEleveDesEvaluationsDeLaRessource(uint32_t ARessource,
                                                                       TypeGenreRessource AGenre);

  // Inserts the pupil's results of the year into AListe (not cleared first),
  // most recent first, keeping at most ANombreMax items.
  void ListerDerniersResultatsDates(uint32_t AEleve, int32_t ANombreMax,
                                    std::vector<TypeNiveauDAcquisitionDate>& AListe);
  // One of the sub-items has a pupil result.
  bool SousItemsAvecResultats(std::span<const uint32_t> ASousItems);
  // For the foreign-language pillar the pupil's language services of the
  // year; for another pillar the single value 0.
  std::vector<uint32_t> ListerServicesDuPilierPourEleve(uint32_t APilier, uint32_t AEleve);
  // The pupil's first language-pillar row at stage P3 whose service teaches a
  // first modern language; 0 when none.
  uint32_t RelationLV1AuPalier3(uint32_t AEleve);
  // True when nothing prevents the validation; ARaisons says what does.
  bool ValidationEleveImpossible(uint32_t AEleve, uint32_t APalier,
                                 TypeValidationsEleveImpossible& ARaisons, uint32_t AService,
                                 uint32_t APilier);

 private:
  struct TNiveauQualifie {
    TDateTime Date = 0;
    TypeGenreRessource Genre = TypeGenreRessource::Classe;
    uint32_t Ressource = 0;
  };
  // Whether the level row counts (current year, neither absent nor not
  // evaluated, an existing evaluation that has a resource), and its date and
  // resource when it does.
  bool NiveauQualifie(uint32_t ANiveauEleve, TNiveauQualifie& ANiveau);
  // The latest (Au plus tot: earliest) date, from ADepart, of the qualifying
  // levels in [ADebut, AFin] whose resource is (AExclusion: is not) one of
  // ARessources of genre AGenre.
  TDateTime ParcourirNiveaux(uint32_t AEleve, const TypeEnsembleCardinal& ARessources,
                             TypeGenreRessource AGenre, bool AExclusion, TDateTime ADebut,
                             TDateTime AFin, TDateTime ADepart, bool AAuPlusTot);
  // The level's absent or not-evaluated predefined level.
  bool EstNiveauAbsentOuNonEvalue(uint32_t ANiveauDAcquisition);
  // The current-year level rows of the pupil whose evaluation's resource is
  // (AGenre, one of ARessources) and whose evaluation is dated in [ADebut, AFin].
  std::vector<uint32_t> NiveauxDansLesRessources(uint32_t AEleve,
                                                 const TypeEnsembleCardinal& ARessources,
                                                 TypeGenreRessource AGenre, TDateTime ADebut,
                                                 TDateTime AFin);

  TSourcesCompetenceEleve FSources;
};

}  // namespace calvane
