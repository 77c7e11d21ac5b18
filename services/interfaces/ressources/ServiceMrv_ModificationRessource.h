#pragma once

// The week-by-week dates on which each resource's timetable last changed, for two kinds of
// change. Services mark a resource, or every resource of a course, when they change its
// courses; a bracket of buffering gathers every service's marks and writes them once at its
// outermost end. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

using TypeGenresModificationRessource = TEnsemble<TypeGenreModificationRessource>;

#define CALVANE_METHODES_IServiceModificationRessource(M)                                    \
  M(void, CreerSurModele, (TypeModificationRessource&, AModificationRessource),              \
    (TSortie<uint32_t>, ANumeroCree))                                                        \
  M(void, Creer, (TypeGenreRessourceEx, AGenreRessourceEx), (uint32_t, ANumeroRessource),    \
    (TypeGenreModificationRessource, AGenreModification),                                    \
    (const TypeDomaine&, ADomaineTraitement), (TSortie<uint32_t>, ANumeroCree))              \
  M(void, ModifierDatesModification, (uint32_t, ANumeroModificationRessource),               \
    (const TypeDomaine&, ADomaineTraitement))                                                \
  M(TRef<IResultat>, ModifierDatesModificationTableau,                                       \
    (const std::vector<uint32_t>&, ATableauModificationsRessource),                          \
    (const TypeDomaine&, ADomaineTraitement), (TypeOptionOperationTableau, AOption))         \
  M(void, MarquerModifieeALaDateRessourceDuGenre, (TypeGenreRessourceEx, AGenreRessourceEx), \
    (uint32_t, ANumeroRessource), (TypeGenresModificationRessource, AGenresModification),    \
    (const TypeDomaine&, ADomaine))                                                          \
  M(void, MarquerModifieeALaDateRessourcesDeCours, (uint32_t, ANumeroCours),                 \
    (TypeGenresModificationRessource, AGenresModification), (const TypeDomaine&, ADomaine))  \
  M(void, Supprimer, (uint32_t, ANumeroModificationRessource))                               \
  M(TRef<IResultat>, SupprimerTableau,                                                       \
    (const std::vector<uint32_t>&, ATableauModificationsRessource),                          \
    (TypeOptionOperationTableau, AOption))                                                   \
  M(void, BufferiserModifRessource, (TSortie<bool>, ABufferDejaEnCours))                     \
  M(void, LibererBufferModifRessource, (bool, ABufferDejaEnCours))
CALVANE_INTERFACE_INVOCABLE(IServiceModificationRessource, ::calvane::IInterface,
                            "{739A4422-6E7A-4157-A6CB-09D59570DECB}",
                            CALVANE_METHODES_IServiceModificationRessource);

// Registers the interface's description; called at start-up.
void EnregistrerServiceModificationRessource();

}  // namespace calvane
