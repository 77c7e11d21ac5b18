/*
 * Declares the remote face of the acquisition level scale as a single method list, which is
 * expanded once here to declare the interface and once more in the matching source file to
 * implement it. Calls on one level take its number first and return nothing, while the bulk
 * deletion takes a list of numbers and hands back a result object. The registration function makes
 * the finished description known to the registry.
 */
#pragma once

// The service of the acquisition levels, the scale of every competence result. The slot numbers
// travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// An entry carries no explicit slot number, so its place in the list is what can set one:
// inserting, removing or reordering entries would shift the later slots for the other side of the
// wire. Creer takes just a label and a rank; abbreviation, colour, use and the modifiable flag go
// through CreerSurModele or the calls that change them.
#define CALVANE_METHODES_IServiceNiveauDAcquisition(M)                                            \
  M(void, CreerSurModele, (TypeNiveauDAcquisition&, ANiveauDAcquisition),                         \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, Creer, (const std::string&, ALibelle), (int32_t, AOrdre),                               \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, Modifier, (uint32_t, ANumeroNiveauDAcquisition),                                        \
    (TypeNiveauDAcquisition&, ANiveauDAcquisition))                                               \
  M(void, ModifierLibelle, (uint32_t, ANumeroNiveauDAcquisition), (const std::string&, ALibelle)) \
  M(void, ModifierAbreviation, (uint32_t, ANumeroNiveauDAcquisition),                             \
    (const std::string&, AAbreviation))                                                           \
  M(void, ModifierOrdre, (uint32_t, ANumeroNiveauDAcquisition), (int32_t, AOrdre))                \
  M(void, ModifierCouleur, (uint32_t, ANumeroNiveauDAcquisition), (TColor, ACouleur))             \
  M(void, ModifierActifPour, (uint32_t, ANumeroNiveauDAcquisition),                               \
    (TypeChoixValidationCompetence, AActifPour))                                                  \
  M(void, ModifierModifiable, (uint32_t, ANumeroNiveauDAcquisition), (bool, AModifiable))         \
  M(void, Supprimer, (uint32_t, ANumeroNiveauDAcquisition))                                       \
  M(TRef<IResultat>, SupprimerTableau,                                                            \
    (const std::vector<uint32_t>&, ATableauNiveauxDAcquisition),                                  \
    (TypeOptionOperationTableau, AOption))

// The list named here must be the one given to the implementing macro, or declaration and
// implementation would no longer match.
CALVANE_INTERFACE_INVOCABLE(IServiceNiveauDAcquisition, ::calvane::IInterface,
                            "{3020DE2F-EA34-4740-9ED1-398B18C0327D}",
                            CALVANE_METHODES_IServiceNiveauDAcquisition);

// Registers the interface's description.
void EnregistrerServiceNiveauDAcquisition();

}  // namespace calvane
