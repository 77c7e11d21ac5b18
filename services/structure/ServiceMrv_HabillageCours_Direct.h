#pragma once

// Dressing a set of courses with a named group: a group whose components are exactly the
// courses' classes and parts, found by its name or made, joins each course. The slot numbers
// travel on the wire.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

enum TypeCodeRefusNommageGroupeCours : uint8_t {
  crngc_OK,
  crngc_CoursInexistant,
  crngc_CoursPere,
  crngc_CoursPasDeGroupe,
  crngc_CoursDejaGroupe,
  crngc_RessourcesDifferentes,
  crngc_RessourcesNonConstantes,
  crngc_GroupeIncompatible,
  crngc_Exception,
  crngc_Autre
};
BOOST_DESCRIBE_ENUM(TypeCodeRefusNommageGroupeCours, crngc_OK, crngc_CoursInexistant,
                    crngc_CoursPere, crngc_CoursPasDeGroupe, crngc_CoursDejaGroupe,
                    crngc_RessourcesDifferentes, crngc_RessourcesNonConstantes,
                    crngc_GroupeIncompatible, crngc_Exception, crngc_Autre)
// Two bytes; empty for a success.
using TypeRefusNommageGroupeCours = TEnsemble<TypeCodeRefusNommageGroupeCours>;

#define CALVANE_METHODES_IServiceHabillageCoursDirect(M)                                    \
  M(TypeRefusNommageGroupeCours, NommerGroupe, (const std::vector<uint32_t>&, AListeCours), \
    (const std::string&, ANom), (const TypeDomaine&, ADomaine), (bool, APourZAV),           \
    (bool, APourTest), (TSortie<uint32_t>, ANumeroGroupe))
CALVANE_INTERFACE_INVOCABLE(IServiceHabillageCoursDirect, ::calvane::IInterface,
                            "{5E17B477-1FDB-49BB-8606-347D925635AD}",
                            CALVANE_METHODES_IServiceHabillageCoursDirect);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceHabillageCoursDirect();

// Registers the interface's description; called at start-up.
void EnregistrerServiceHabillageCoursDirect();

}  // namespace calvane
