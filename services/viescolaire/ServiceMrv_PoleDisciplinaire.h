/*
 * Declares the remote interface that maintains subject poles, from one macro list shared with the
 * implementing unit. A pole is created from a model or a bare label, and its coordinator is set
 * afterwards by number, for one pole or for an array.
 */
#pragma once

// The subject poles, groups of subjects with a coordinating teacher. The slot numbers travel on
// the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/matieres/TableMrv_PoleDisciplinaire.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Append new methods, as position identifies an entry. In ModifierCoordinateur the pole comes
// first and the teacher second; both are uint32_t, so reversed arguments still compile. Only the
// array form returns a result object and takes an option.
#define CALVANE_METHODES_IServicePoleDisciplinaire(M)                                            \
  M(void, CreerSurModele, (TypePoleDisciplinaire&, APoleDisciplinaire),                          \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))               \
  M(void, ModifierLibelle, (uint32_t, ANumeroPoleDisciplinaire), (const std::string&, ALibelle)) \
  M(void, ModifierCoordinateur, (uint32_t, ANumeroPoleDisciplinaire),                            \
    (uint32_t, ANumeroCoordinateur))                                                             \
  M(TRef<IResultat>, ModifierCoordinateurTableau,                                                \
    (const std::vector<uint32_t>&, ATableauPoleDisciplinaires), (uint32_t, ANumeroCoordinateur), \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, Supprimer, (uint32_t, ANumeroPoleDisciplinaire))
CALVANE_INTERFACE_INVOCABLE(IServicePoleDisciplinaire, ::calvane::IInterface,
                            "{8DE94C4B-2944-43C4-954E-F186EDB74A1D}",
                            CALVANE_METHODES_IServicePoleDisciplinaire);

// Registers the interface's description; called at start-up.
void EnregistrerServicePoleDisciplinaire();

}  // namespace calvane
