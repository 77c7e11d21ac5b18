#pragma once

// The stand-in data server's own list of services and the list of its published base, as a
// client reaches them through the proxy exchange: its own list gives the published-base
// service, which names the base's list; the base's list hands out the web-entry service and,
// as the base's event, the notifier of the entries' answers.
// Main thread only.

#include <boost/json/object.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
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

// A call that a client made on the published list of a service of the kept demonstration
// base, run by that service.
struct TAppelServiceDemo {
  // The reply block of the call: its results, or the exception it raised.
  std::vector<uint8_t> Reponse;
  // False when the reply carries an exception.
  bool Reussi = false;
  // The commands telling the clients the parameter blocks' changes, then the rows, it made
  // (none for a simulation); nothing when a changed row cannot be told.
  std::optional<std::vector<std::vector<uint8_t>>> Commandes;
};

// Runs the request block on the demonstration base's services, through the same invocation
// layer as the lists (the base's annex-data rules included); nothing for a call of another
// list or service, or before the lists were first called.
std::optional<TAppelServiceDemo> AppliquerServiceBaseDemo(const std::vector<uint8_t>& ARequete);

// A web-entry call's request block, read once: the entry's JSON and its parsed root (nothing when
// it does not parse), its write genre ("Saisie" of "InfosSaisie"; nothing when absent), and the
// entry's session, identifier and connection, which its answer names. A forgotten password's new
// one (the recovery's call) is read the same way.
struct TSaisieEssai {
  bool Recuperation = false;
  std::string JSON;
  std::optional<boost::json::object> Racine;
  std::optional<int64_t> Genre;
  uint32_t NumeroSession = 0;
  uint32_t IdSaisie = 0;
  int32_t IdentConnexion = 0;
  // The files the entry carries: their identifiers in name order, and their sizes.
  std::vector<std::pair<std::string, int64_t>> Fichiers;
  // Their bytes, by identifier, as the data server keeps what the entry brings.
  std::map<std::string, std::string> ContenusFichiers;
  // The parameters the call's answer carries back, as the data server's skeleton writes them
  // (the files' dictionary goes back to the caller).
  std::vector<uint8_t> ParametresRetour;
};
// Nothing for any other call.
std::optional<TSaisieEssai> LireSaisieEssai(const std::vector<uint8_t>& ARequete);

// The parameters of the data server's answer to the entry: the notifier's entry answer carrying
// AJSON.
std::vector<uint8_t> ParametresReponseSaisieEssai(const TSaisieEssai& ASaisie,
                                                  const std::string& AJSON);

// The reply block of a call that raised on the stand-in: AException is "CLASSE:message", where
// CLASSE names EExceptionCryptageDechiffrement (a class that both sides declare at start-up) or
// anything else for a plain exception, which no one declared.
std::vector<uint8_t> ReponseExceptionEssai(const std::string& AException);

// The base's list hands out the year move, the year change and the grid conversion of the
// demonstration base; called before the lists are first called.
void ServirOperationsAnneeEssai();

}  // namespace calvane
