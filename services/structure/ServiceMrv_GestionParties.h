#pragma once

// The links between the parts of a class: two linked parts may share pupils, so they never
// have a course at the same time, a course in common or a group in common. The remote
// interface is declared beside the class tables; the integrity interface is local only.

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/erreurs/I_Resultat.h"
#include "schooldata/calendrier/IntervalDateTime.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/classes/ServiceGestionParties.h"

namespace calvane {

// The refusal bits of the link tests: one bit per refusal of the link check.
using TypeRefusLienParties = uint16_t;
inline constexpr TypeRefusLienParties kRefusLienMemePartie = 1;
inline constexpr TypeRefusLienParties kRefusLienPasMemeClasse = 2;
inline constexpr TypeRefusLienParties kRefusLienGroupeCommun = 4;
inline constexpr TypeRefusLienParties kRefusLienGAEV = 8;
inline constexpr TypeRefusLienParties kRefusLienCoursNormauxCommuns = 0x10;
inline constexpr TypeRefusLienParties kRefusLienCoursNormauxSimultanes = 0x20;
inline constexpr TypeRefusLienParties kRefusLienSubstituts = 0x40;
inline constexpr TypeRefusLienParties kRefusLienAutre = 0x400;

enum TypeErreurRetablissementLiensDefaut : uint8_t {
  TERD_PartieGAEV,
  TERD_GroupesGenants,
  TERD_CoursGenants,
  TERD_SubstitusGenants
};
using TypeErreursRetablissementLiensDefaut =
    TEnsemble<TypeErreurRetablissementLiensDefaut, TERD_PartieGAEV, TERD_SubstitusGenants>;

// A part that no default link could be made with, and why.
struct TypeInfosErreurRetablissementLiensDefaut {
  uint32_t NumeroPartieNonLiee = 0;
  TypeErreursRetablissementLiensDefaut GenresErreurs;
  std::vector<uint32_t> GroupesGenants;
  std::vector<uint32_t> CoursGenants;
};
using TTypeInfosErreurRetablissementLiensDefautArray =
    std::vector<TypeInfosErreurRetablissementLiensDefaut>;
using TDictionnaireErreursLiensDefaut =
    std::map<uint32_t, TTypeInfosErreurRetablissementLiensDefautArray>;

// The tests of a link that change nothing, for the services that put pupils in parts, make
// GAEV partitions or compose groups. Local only.
struct IServiceIntegriteGestionParties : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2368002D-FE25-4A28-B3F0-E593533350B6}");
  virtual TypeRefusLienParties TesterLien(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                          std::vector<uint32_t>& AGroupesGenants,
                                          std::vector<uint32_t>& ACoursCommuns,
                                          std::vector<uint32_t>& ACoursSimultanes) = 0;
  virtual TypeRefusLienParties TesterLienToutesErreurs(uint32_t ANumeroPartie1,
                                                       uint32_t ANumeroPartie2) = 0;
  virtual bool LienPossibleAvantLaDate(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                       TDateTime ADate) = 0;
  virtual TypeRefusLienParties TesterLienEntreLesDates(uint32_t ANumeroPartie1,
                                                       uint32_t ANumeroPartie2,
                                                       TDateTime ADateDebut,
                                                       TDateTime ADateFin) = 0;
  virtual TypeRefusLienParties TesterLienEntreLesDatesAvecDatesSubstituts(
      uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, TTableauIntervalDateTime& ADatesSubstituts,
      TDateTime ADateDebut, TDateTime ADateFin) = 0;
  virtual void PreparerLienEntreLesDates(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                         bool AForcerSuppressionSubstituts, TDateTime ADateDebut,
                                         TDateTime ADateFin) = 0;
  virtual void PartiesNonLiablesEntreLesDates(uint32_t ANumeroPartie,
                                              TypeRefusLienParties AGenresIgnores,
                                              std::vector<uint32_t>& AParties, TDateTime ADateDebut,
                                              TDateTime ADateFin) = 0;
  virtual bool TesterLiensParDefaut(uint32_t ANumeroPartie,
                                    TTypeInfosErreurRetablissementLiensDefautArray& AInfos) = 0;
  virtual bool TesterLiensParDefautDesParties(const std::vector<uint32_t>& AParties,
                                              TDictionnaireErreursLiensDefaut* AErreurs) = 0;
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceGestionParties();

// Registers the interface's description; called at start-up.
void EnregistrerServiceGestionParties();

}  // namespace calvane
