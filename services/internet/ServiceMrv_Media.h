#pragma once

// The means of communication (telephone, letter, fax, e-mail, interview, SMS and the school's
// own) of communications and school-life follow-ups. The slot numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/viescolaire/TableMrv_Media.h"

namespace calvane {

#define CALVANE_METHODES_IServiceMedia(M)                                                     \
  M(void, Creer, (const std::string&, ACode), (const std::string&, ALibelle), (bool, AEnvoi), \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, ModifierLibelle, (uint32_t, ANumeroMedia), (const std::string&, ALibelle))          \
  M(void, ModifierCode, (uint32_t, ANumeroMedia), (const std::string&, ACode))                \
  M(void, Supprimer, (uint32_t, ANumeroMedia))
CALVANE_INTERFACE_INVOCABLE(IServiceMedia, ::calvane::IInterface,
                            "{712E6046-F998-4D8E-B44C-B38D1FE54AAF}",
                            CALVANE_METHODES_IServiceMedia);

}  // namespace calvane
