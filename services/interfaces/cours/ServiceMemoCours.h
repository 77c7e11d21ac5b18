#pragma once

// The memos of courses: a short text shown on some weeks of a course. One course keeps at most
// one memo per week and one memo per text. The slot numbers travel on the wire. Declared here
// so that the services changing a course's weeks can keep its memos within them.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/collections/CardinalDomaine.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceMemoCours(M)                                               \
  M(void, Affecter, (uint32_t, ANumeroCours), (const TypeDomaine&, ADomaine),               \
    (const std::string&, ALibelle))                                                         \
  M(void, Enlever, (uint32_t, ANumeroCours), (const TypeDomaine&, ADomaine))                \
  M(TRef<IResultat>, AffecterEnleverTableau,                                                \
    (const TypeCardinalDomaineDynArray&, ACoursEtDomaines), (const std::string&, ALibelle), \
    (TSortie<TypeCardinalDomaineDynArray>, ACoursEtDomainesEnEchec),                        \
    (TypeOptionOperationTableau, AOption))                                                  \
  M(void, CorrigerDomainesPourCours, (uint32_t, ANumeroCours))                              \
  M(void, SupprimerDeCours, (uint32_t, ANumeroCours))                                       \
  M(void, TransfererDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine,             \
    (uint32_t, ANumeroCoursInitial), (const TypeDomaine&, ADomaineInitial),                 \
    (uint32_t, ANumeroCoursFinal), (const TypeDomaine&, ADomaineFinal))                     \
  M(void, CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine,                 \
    (uint32_t, ANumeroCoursInitial), (const TypeDomaine&, ADomaineInitial),                 \
    (uint32_t, ANumeroCoursFinal), (const TypeDomaine&, ADomaineFinal))                     \
  M(void, Remplacer, (uint32_t, ANumeroCoursFinal), (const TypeDomaine&, ADomaineFinal),    \
    (const std::vector<std::string>&, ALibelles), (const std::vector<TypeDomaine>&, ADomaines))
CALVANE_INTERFACE_INVOCABLE(IServiceMemoCours, ::calvane::IInterface,
                            "{653B347D-F840-4D10-8415-8B941B7E4F8A}",
                            CALVANE_METHODES_IServiceMemoCours);

}  // namespace calvane
