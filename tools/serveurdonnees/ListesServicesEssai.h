#pragma once

// The stand-in data server's own list of services and the list of its published base, as a
// client reaches them through the proxy exchange: its own list gives the published-base
// service, which names the base's list; the base's list hands out the web-entry service and,
// as the base's event, the notifier of the entries' answers.
// Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "foundation/invocation/ProxyServiceInvocable.h"

namespace calvane {

// The reply block of an invocation that the two lists serve (the proxy exchange and the
// published-base service); nothing for any other call, which the caller answers itself.
// AEchangeVide (read at the first call, kept for the stand-in's life): the proxy exchange
// answers no service proxy, a nil annex-data manager and no event proxy, as a peer that hands
// nothing to the client's type may.
std::optional<std::vector<uint8_t>> RepondreListesServicesEssai(
    const std::vector<uint8_t>& ARequete, bool AEchangeVide = false);

// The write genre ("Saisie" of "InfosSaisie") of a web-entry call's request block; nothing for
// any other call.
std::optional<int64_t> GenreSaisieEssai(const std::vector<uint8_t>& ARequete);

// The entry's JSON of a web-entry call's request block; nothing for any other call.
std::optional<std::string> JSONSaisieEssai(const std::vector<uint8_t>& ARequete);

// For a request block of the web-entry call, the parameters of the data server's answer to it
// (the notifier's entry answer carrying AJSON, the entry's session, identifier and connection);
// nothing for any other call.
std::optional<std::vector<uint8_t>> ParametresReponseSaisieEssai(
    const std::vector<uint8_t>& ARequete, const std::string& AJSON);

// The reply block of a call that raised on the stand-in: AException is "CLASSE:message", where
// CLASSE names EExceptionCryptageDechiffrement (a class that both sides declare at start-up) or
// anything else for a plain exception, which no one declared.
std::vector<uint8_t> ReponseExceptionEssai(const std::string& AException);

}  // namespace calvane
