#pragma once

// The service of the teachers' functions of the school base, found in the base's list of
// service proxies; the function table's default-row manager makes the predefined functions
// through it. The slot numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/gep/TableMrv_FonctionProf.h"

namespace calvane {

#define CALVANE_METHODES_IServiceFonctionProf(M)                                                \
  M(void, CreerSurModele, (TypeFonctionProf&, AFonctionProf), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Creer, (TypeOrigineCreationFonctionProf, AOrigineCreation),                           \
    (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))                           \
  M(void, ModifierLibelle, (uint32_t, ANumeroFonctionProf), (const std::string&, ALibelle))     \
  M(void, Supprimer, (uint32_t, ANumeroFonctionProf))
CALVANE_INTERFACE_INVOCABLE(IServiceFonctionProf, ::calvane::IInterface,
                            "{03824899-2966-4E65-B15C-9917DF15E18D}",
                            CALVANE_METHODES_IServiceFonctionProf);

// Registers the interface's description; called at start-up.
void EnregistrerServiceFonctionProf();

}  // namespace calvane
