#pragma once

// The record-level service of the resources of courses: the weeks of one course-resource
// relation, the resources of a list of courses replaced, removed or added over weeks, the
// precisions of a relation, the main teachers of the classes put into courses, a support
// group differentiated and a room substitution applied week by week.

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

enum TypePrecisionRelation : uint8_t {
  cccMatiereRelation,
  cccAlternanceRelation,
  cccPonderationRelation,
  cccNomGroupeRelation
};
BOOST_DESCRIBE_ENUM(TypePrecisionRelation, cccMatiereRelation, cccAlternanceRelation,
                    cccPonderationRelation, cccNomGroupeRelation)
using TypePrecisionsRelation = TEnsemble<TypePrecisionRelation>;

// The room of each week 1 to 52 (index 0 for week 1) for one course-resource relation;
// 0 keeps the relation's room that week.
struct TypeSubstitutionRessource {
  uint32_t NumeroRelation = 0;
  std::array<uint32_t, 52> Salles{};
};
BOOST_DESCRIBE_STRUCT(TypeSubstitutionRessource, (), (NumeroRelation, Salles))
using TSubstitutionRessources = std::vector<TypeSubstitutionRessource>;

// The weeks of a weekly domain, as a week set.
TypeDomaine DomaineDeHebdomadaire(const TypeDomaineHebdomadaire& ADomaine);
TypeDomaineHebdomadaire HebdomadaireDeDomaine(const TypeDomaine& ADomaine);

#define CALVANE_METHODES_IServiceRessourceCoursDirect(M)                                   \
  M(void, ModifierPrecisionDeRelation, (uint32_t, ANumeroRelationCoursRessource),          \
    (TypePrecisionsRelation, APrecisions), (uint32_t, ANumeroMatiere),                     \
    (uint32_t, ANumeroAlternance), (uint32_t, ANumeroPonderation),                         \
    (const std::string&, ANomGroupe))                                                      \
  M(TypeRefusMultiple, ModifierRessources, (const TypeDateEffet&, ADateEffet),             \
    (const std::vector<uint32_t>&, AListeCours), (TypeGenreRessource, AGenreRessources),   \
    (const std::vector<uint32_t>&, ARessourcesRemplacees),                                 \
    (const std::vector<uint32_t>&, ARessourcesRemplacantes),                               \
    (const TypeDomaineHebdomadaire&, ADomaine), (TypeOptionsModifRessource, AOptions))     \
  M(void, AppliquerSubstitutionRessources, (const TypeDateEffet&, ADateEffet),             \
    (const TSubstitutionRessources&, ASubst))                                              \
  M(TypeRefus, DifferencierGaev, (const TypeDateEffet&, ADateEffet), (uint32_t, ANoCours), \
    (uint32_t, ANoGroupeRemplace), (uint32_t&, ANoGroupeRemplacant),                       \
    (const std::string&, ANouveauNom), (bool, AGroupeCreeDansZAV))                         \
  M(TypeRefusMultiple, AjouterProfsPrincipaux, (const TypeDateEffet&, ADateEffet),         \
    (const std::vector<uint32_t>&, ANosCours))                                             \
  M(TypeRefus, SetDomaineRelationCoursRessource, (const TypeDateEffet&, ADateEffet),       \
    (uint32_t, ARelation), (const TypeDomaineHebdomadaire&, ADomaine),                     \
    (TypeGenreRessource, AGenreRessourcesRemplacantes),                                    \
    (const std::vector<uint32_t>&, ANumerosRessourcesRemplacantes),                        \
    (TypeOptionsModifRessource, AOptions))                                                 \
  M(void, ModifierMatiereProfDansCours, (uint32_t, ACours), (uint32_t, AProf), (uint32_t, AMatiere))
CALVANE_INTERFACE_INVOCABLE(IServiceRessourceCoursDirect, ::calvane::IInterface,
                            "{C8F359AE-B6D9-4C17-90A2-D5CD00978D2F}",
                            CALVANE_METHODES_IServiceRessourceCoursDirect);

// Its parameters that carry row numbers, in the order of the method list; a resource's
// number travels in the table of its kind.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRessourceCoursDirect();

// Registers the interface's description; called at start-up.
void EnregistrerServiceRessourceCoursDirect();

}  // namespace calvane
