#pragma once

// The school's record of the SMS sent: the CP operations plus the creation with typed
// arguments and the clean-up when a person is deleted. The slot numbers travel on the wire.

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "services/interfaces/courriers/ServiceSMSEnvoyeCP.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSMSEnvoye(M)                                                  \
  M(TRef<IResultat>, Creer, (const std::string&, APNSMID), (TDateTime, ADateEnvoi),            \
    (TypeGenreIndividu, AGenreCible), (const std::string&, ANomCible),                         \
    (const std::string&, ANomClasseCible), (uint32_t, ANumeroCible),                           \
    (TypeGenreIndividu, AGenreDestinataire), (const std::string&, ANomDestinataire),           \
    (const std::string&, ATelDestinataire), (uint32_t, ANumeroDestinataire),                   \
    (const std::string&, ALibelleSMSType), (uint32_t, ANumeroSMSType),                         \
    (const std::string&, ATexte), (TypeProduitQuelmSorbalint, AProduitEnvoyeur),               \
    (TSortie<uint32_t>, ANumeroCree))                                                          \
  M(void, GererSuppressionCibleOuDestinataire, (TypeGenreIndividu, AGenreCibleOuDestinataire), \
    (uint32_t, ANumeroCibleOuDestinataire))
#define CALVANE_METHODES_COMPLETES_IServiceSMSEnvoye(M) \
  CALVANE_METHODES_IServiceSMSEnvoyeCP(M) CALVANE_METHODES_IServiceSMSEnvoye(M)
CALVANE_INTERFACE_INVOCABLE(IServiceSMSEnvoye, IServiceSMSEnvoyeCP,
                            "{197CB9A3-E529-49C8-8555-729A99710354}",
                            CALVANE_METHODES_IServiceSMSEnvoye);

}  // namespace calvane
