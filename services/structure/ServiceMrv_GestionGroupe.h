#pragma once

// The composition of groups: the refusals that keep a group consistent. The integrity
// interface is reached in this process only and tests a change without keeping it.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"
#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/groupes/ServiceGestionGroupe.h"
#include "storage/verificateurs/ErreursServicesStructure.h"

namespace calvane {

// IServiceGestionGroupe is declared below the course services (storage/tables/groupes/).

// The refusal bits of the tests: one bit per refusal, the last one for any other exception.
using TypeRefusIntegrite = uint16_t;

struct IServiceIntegriteGestionGroupe : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{FE456C05-74A5-403C-A9CC-EDC333D73F0F}");
  // 0, or 1 already in the group, 2 linked to one of its components, 4 GAEV mismatch, 8 normal
  // courses, 16 historical courses, 32 substitutes, 64 no such group, 128 anything else.
  virtual TypeRefusIntegrite TesterAjoutComposante(
      const TypeDateEffet& ADateEffetAjout, const TypeDateEffet& ADateEffetLiens,
      TypeGenreRessource AGenreComposante, uint32_t ANumeroComposante, uint32_t ANumeroGroupe,
      std::vector<TypeGenreRessourceEtNumero>& ARessourcesLiees) = 0;
  // 0, or 1 grades, 2 evaluations, 4 internships, 8 anything else; the pupils in the way.
  virtual TypeRefusIntegrite TesterSuppressionComposante(const TypeDateEffet& ADateEffetSuppression,
                                                         uint32_t ANumeroGroupe,
                                                         uint32_t ANumeroComposante,
                                                         TypeGenreRessource AGenreComposante,
                                                         std::vector<uint32_t>& AElevesNotes,
                                                         std::vector<uint32_t>& AElevesEvaluations,
                                                         std::vector<uint32_t>& AElevesStages) = 0;
  // 4096 nothing to test (a group or the class missing), 2048 a group without one part standing
  // for the class, else the link refusals of the two parts (bits 0 to 9, any other as 4096).
  virtual TypeRefusIntegrite TesterEleveDansDeuxGroupes(uint32_t ANumeroGroupe1,
                                                        uint32_t ANumeroGroupe2,
                                                        uint32_t ANumeroClasse, TDateTime ADateDu,
                                                        TDateTime ADateAu) = 0;
};

// The refusals of a group's composition are declared once, with the structure services' others
// (storage/verificateurs/ErreursServicesStructure.h).

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceGestionGroupe();

// Registers the interface's description and its exceptions; called at start-up.
void EnregistrerServiceGestionGroupe();

}  // namespace calvane
