#pragma once

// The professions of the guardians; a deleted profession first leaves its situation links, the
// guardians and their national-database rows. The slot numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/responsables/TableMrv_Profession.h"

namespace calvane {

#define CALVANE_METHODES_IServiceProfession(M)                                                    \
  M(void, CreerSurModele, (TypeProfession&, AProfession), (TSortie<uint32_t>, ANumeroCree))       \
  M(void, Creer, (const std::string&, ALibelleLong), (const std::string&, ACodeSconet),           \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, ModifierLibelleLong, (uint32_t, ANumeroProfession), (const std::string&, ALibelleLong)) \
  M(void, ModifierLibelleCourt, (uint32_t, ANumeroProfession),                                    \
    (const std::string&, ALibelleCourt))                                                          \
  M(void, ModifierCodeSconet, (uint32_t, ANumeroProfession), (const std::string&, ACodeSconet))   \
  M(void, Supprimer, (uint32_t, ANumeroProfession))
CALVANE_INTERFACE_INVOCABLE(IServiceProfession, ::calvane::IInterface,
                            "{C7A58B40-7976-409C-AF40-15B2C16EF874}",
                            CALVANE_METHODES_IServiceProfession);

}  // namespace calvane
