/*
 * Declares the interface from one macro list, which the .cpp expands again to implement it. Creer
 * sets the opinion and the comment together, and each is then changed by its own method, so
 * updating one does not require sending the other. The array forms return an IResultat where the
 * single ones return void.
 */
#pragma once

// The service of a pupil's booklet details for a level: the head of school's opinion and a
// comment. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The opinion is passed by number, next to other uint32_t numbers: Creer expects pupil, level,
// opinion, and ModifierAvisChefDEtablissement the row, then the opinion. Swapped arguments
// compile. Comments have no array form, so they are changed one row at a time.
#define CALVANE_METHODES_IServiceInfosLivretScolaireEleve(M)                           \
  M(void, Creer, (uint32_t, ANumeroEleve), (uint32_t, ANumeroNiveau),                  \
    (uint32_t, ANumeroAvisChefDEtablissement), (const std::string&, ACommentaire),     \
    (TSortie<uint32_t>, ANumeroCree))                                                  \
  M(void, ModifierAvisChefDEtablissement, (uint32_t, ANumeroInfosLivretScolaireEleve), \
    (uint32_t, ANumeroAvisChefDEtablissement))                                         \
  M(TRef<IResultat>, ModifierAvisChefDEtablissementTableau,                            \
    (const std::vector<uint32_t>&, ATableauInfosLivretScolaireEleve),                  \
    (uint32_t, ANumeroAvisChefDEtablissement), (TypeOptionOperationTableau, AOption))  \
  M(void, ModifierCommentaire, (uint32_t, ANumeroInfosLivretScolaireEleve),            \
    (const std::string&, ACommentaire))                                                \
  M(void, Supprimer, (uint32_t, ANumeroInfosLivretScolaireEleve))                      \
  M(TRef<IResultat>, SupprimerTableau,                                                 \
    (const std::vector<uint32_t>&, ATableauInfosLivretScolaireEleve),                  \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServiceInfosLivretScolaireEleve, ::calvane::IInterface,
                            "{ACDB973C-2AAE-4D5F-A43B-ACEA2B4EE66D}",
                            CALVANE_METHODES_IServiceInfosLivretScolaireEleve);

// Registers the interface's description; called at start-up.
void EnregistrerServiceInfosLivretScolaireEleve();

}  // namespace calvane
