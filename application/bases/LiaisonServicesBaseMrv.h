#pragma once

#include <cstdint>

#include "foundation/invocation/ProxyServiceInvocable.h"

namespace calvane {

// Binds the client list of a school base (the data server's services) and its local list, in
// this order: the course and substitute facades are created in the client list with the
// interlocutor's number, so that they always run in this process; the interfaces that always
// run on the data server are copied from the client list into the local list; those that
// always run here are copied from the local list into the client list; the external-file
// service is created in the client list. An interface that its source list does not hold yet
// (its service class not registered) is journalled once and left as it is.
void LierServicesBaseMrv(TListeProxiesServicesInvocables& AListeCliente,
                         TListeProxiesServicesInvocables& AListeLocale,
                         int32_t ANumeroInterlocuteur, IInterface* ARuzBase, IInterface* ABase);

// Creates the external-file service of the base in AListe, served there through a local proxy
// (its class registered by EnregistrerFabriqueServiceFichierExterne).
void CreerServiceFichierExterneMrv(TListeProxiesServicesInvocables& AListe, IInterface* ARuzBase,
                                   IInterface* ABase);

}  // namespace calvane
