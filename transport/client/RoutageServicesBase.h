#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "foundation/invocation/ProxyServiceInvocable.h"

namespace calvane {

// The interfaces of a school base that always run on the data server, in routing order.
extern const std::array<TGUID, 8> KInterfacesServicesToujoursServeur;
// The interfaces of a school base that always run in this process, in routing order.
extern const std::array<TGUID, 21> KInterfacesServicesToujoursLocales;

// Copies the proxy of each interface from one list to the other, replacing what is there; an
// interface that the source does not hold raises "Service non recensé ...".
void CopierProxiesServices(const TListeProxiesServicesInvocables& ASource,
                           TListeProxiesServicesInvocables& ACible, std::span<const TGUID> AGuids);

// The fixed routing between the client list and the local list of a base once both exist.
// Kind 1: the data-server interfaces go from the client list into the local list, then the
// local interfaces from the local list into the client list. Kinds 2 to 4: the data-server
// interfaces leave the local list. Other kinds: nothing. The course facades are the caller's.
void RouterServicesBase(int32_t AGenreBase, TListeProxiesServicesInvocables& AListeCliente,
                        TListeProxiesServicesInvocables& AListeLocale);

}  // namespace calvane
