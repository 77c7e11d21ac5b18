#pragma once

// The service of the mentions class councils give, which the default mentions are made through
// when the base lists it. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceMention(M)                                              \
  M(void, CreerSurModele, (TypeMention&, AMention), (TSortie<uint32_t>, ANumeroCree))    \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))       \
  M(void, ModifierLibelle, (uint32_t, ANumeroMention), (const std::string&, ALibelle))   \
  M(void, Supprimer, (uint32_t, ANumeroMention))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauMentions), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceMention, ::calvane::IInterface,
                            "{D8C06B3A-4F51-4669-8614-89CFD8649A1D}",
                            CALVANE_METHODES_IServiceMention);

// Registers the interface's description; called at start-up.
void EnregistrerServiceMention();

}  // namespace calvane
