#pragma once

// The school's SMS templates: the CP operations plus the creation and changes with typed
// arguments. The slot numbers travel on the wire.

#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/courriers/Type_OptionVisibiliteMessage.h"
#include "services/messages/ServiceCP_SMSType.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSMSType(M)                                                  \
  M(TRef<IResultat>, Creer, (TypeOrigineCreationSMSType, AOrigineCreation),                  \
    (TypeGenreIndividu, AGenreDestinataire), (TypeCategorieMessage, ACategorie),             \
    (const std::string&, ALibelle), (const std::string&, ATexte),                            \
    (TypeProduitsMessage, AProduitsUtilisateurs),                                            \
    (TypeOptionsVisibiliteMessage, AOptionsVisibilite), (TSortie<uint32_t>, ANumeroCree))    \
  M(TRef<IResultat>, Modifier, (uint32_t, ANumeroSMSType),                                   \
    (TypeOrigineCreationSMSType, AOrigineCreation), (TypeGenreIndividu, AGenreDestinataire), \
    (TypeCategorieMessage, ACategorie), (const std::string&, ALibelle),                      \
    (const std::string&, ATexte), (bool, AProposeParDefaut),                                 \
    (TypeOptionsVisibiliteMessage, AOptionsVisibilite))                                      \
  M(TRef<IResultat>, ModifierGenreDestinataire, (uint32_t, ANumeroSMSType),                  \
    (TypeGenreIndividu, AGenreDestinataire))                                                 \
  M(TRef<IResultat>, ModifierCategorie, (uint32_t, ANumeroSMSType),                          \
    (TypeCategorieMessage, ACategorie))
#define CALVANE_METHODES_COMPLETES_IServiceSMSType(M) \
  CALVANE_METHODES_IServiceSMSTypeCP(M) CALVANE_METHODES_IServiceSMSType(M)
CALVANE_INTERFACE_INVOCABLE(IServiceSMSType, IServiceSMSTypeCP,
                            "{C8B6AE89-BA3B-4E4C-A4F0-1BCFB0615126}",
                            CALVANE_METHODES_IServiceSMSType);

}  // namespace calvane
