#pragma once

// The countries; a deleted country is first cleared from every address, pupil, teacher and
// national-database guardian that names it. The slot numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/contacts/TableMrv_Pays.h"

namespace calvane {

#define CALVANE_METHODES_IServicePays(M)                                                    \
  M(void, Creer, (const std::string&, ANom), (const std::string&, ANationalite),            \
    (const std::string&, ACode), (TSortie<uint32_t>, ANumeroCree))                          \
  M(void, ModifierNom, (uint32_t, ANumeroPays), (const std::string&, ANom))                 \
  M(void, ModifierNationalite, (uint32_t, ANumeroPays), (const std::string&, ANationalite)) \
  M(void, ModifierCode, (uint32_t, ANumeroPays), (const std::string&, ACode))               \
  M(void, Supprimer, (uint32_t, ANumeroPays))
CALVANE_INTERFACE_INVOCABLE(IServicePays, ::calvane::IInterface,
                            "{BFF072CB-2955-48A7-AFD6-1235532C2133}",
                            CALVANE_METHODES_IServicePays);

}  // namespace calvane
