#pragma once

// The data server's service of messages left for its users, reached through an interlocutor.

#include <cstdint>
#include <string>

#include "application/messages/ListeMessagesParDestinataire.h"
#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

#define CALVANE_METHODES_IServiceMessagesALire(M)                                              \
  M(TRef<IResultat>, GetMessages, (uint8_t, AGenreUtilisateur), (uint32_t, AIdentUtilisateur), \
    (const std::string&, AContextes),                                                          \
    (TSortie<TRef<IListeMessagesParDestinataire>>, AListeMessages))                            \
  M(void, AjouterMessage, (const std::string&, AContexte), (uint8_t, AGenreUtilisateur),       \
    (uint32_t, AIdentUtilisateur), (TRef<IResultat>, AMessage))
CALVANE_INTERFACE_INVOCABLE(IServiceMessagesALire, ::calvane::IInterface,
                            "{8DA8F28B-94E7-4EF8-B2A5-5D2520CB9059}",
                            CALVANE_METHODES_IServiceMessagesALire);

void EnregistrerServiceMessagesALire();

}  // namespace calvane
