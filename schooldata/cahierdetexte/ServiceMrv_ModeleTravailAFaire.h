/*
 * Declares the remote interface for managing homework models, generated from one macro list that
 * the source file uses again for its table. A model is created from a whole record or from a
 * teacher, a text and a kind of homework. Afterwards the interface offers a change of the text and
 * deletion, singly or by table.
 */
#pragma once

// A teacher's reusable homework texts; the built-in ones may be neither changed nor deleted.
// The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_ModeleTravailAFaire.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Order fixes the slots, as no entry has a number. No operation takes a new teacher or kind for an
// existing model, so changing either means creating another model.
#define CALVANE_METHODES_IServiceModeleTravailAFaire(M)                                            \
  M(void, CreerSurModele, (TypeModeleTravailAFaire&, AModeleTravailAFaire),                        \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (uint32_t, ANumeroProfesseur), (const std::string&, ALibelle),                    \
    (TypeGenreTravailAFaire, AGenreTAF), (TSortie<uint32_t>, ANumeroCree))                         \
  M(void, ModifierLibelle, (uint32_t, ANumeroModeleTravailAFaire), (const std::string&, ALibelle)) \
  M(void, Supprimer, (uint32_t, ANumeroModeleTravailAFaire))                                       \
  M(TRef<IResultat>, SupprimerTableau,                                                             \
    (const std::vector<uint32_t>&, ATableauModelesTravailAFaire),                                  \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceModeleTravailAFaire, ::calvane::IInterface,
                            "{3D1502E3-AD23-46D3-8CBC-2BA0727E7626}",
                            CALVANE_METHODES_IServiceModeleTravailAFaire);

// To be called before the interface is looked up in the registry.
void EnregistrerServiceModeleTravailAFaire();

}  // namespace calvane
