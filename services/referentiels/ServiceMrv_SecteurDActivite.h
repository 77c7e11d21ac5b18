#pragma once

// The activity sectors to which specialities belong; a deleted sector is first taken off its
// specialities. The slot numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/orientation/TableMrv_SecteurDActivite.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSecteurDActivite(M)                               \
  M(void, CreerSurModele, (TypeSecteurDActivite&, ASecteurDActivite),              \
    (TSortie<uint32_t>, ANumeroCree))                                              \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Modifier, (uint32_t, ANumeroSecteurDActivite),                           \
    (TypeSecteurDActivite&, ASecteurDActivite))                                    \
  M(void, Supprimer, (uint32_t, ANumeroSecteurDActivite))
CALVANE_INTERFACE_INVOCABLE(IServiceSecteurDActivite, ::calvane::IInterface,
                            "{AA732514-208E-491F-8848-ADBF23DB116F}",
                            CALVANE_METHODES_IServiceSecteurDActivite);

}  // namespace calvane
