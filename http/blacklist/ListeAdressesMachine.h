#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "http/echanges/I_ConnexionHttp.h"

namespace calvane {

// Tells which address of a connexion a list of addresses is about.
class TExtracteurAdresseDepuisSocket {
 public:
  virtual ~TExtracteurAdresseDepuisSocket() = default;
  virtual std::string Extract(IConnexionHttp& AConnexion) = 0;
};

// The client address.
class TExtracteurAdresseIPV4DepuisSocket : public TExtracteurAdresseDepuisSocket {
 public:
  std::string Extract(IConnexionHttp& AConnexion) override { return AConnexion.GetAdresseIP(); }
};

// The proxy chain of the request.
class TExtracteurAdresseChaineProxyDepuisSocket : public TExtracteurAdresseDepuisSocket {
 public:
  std::string Extract(IConnexionHttp& AConnexion) override { return AConnexion.GetChaineProxy(); }
};

// A sorted set of address texts and the extractor that says which address of a connexion
// is looked up in it.
class TListeAdressesMachine {
 public:
  explicit TListeAdressesMachine(std::unique_ptr<TExtracteurAdresseDepuisSocket> AExtracteur)
      : FExtracteur(std::move(AExtracteur)) {}

  bool Contient(IConnexionHttp& AConnexion) const;
  bool Contient(const std::string& AAdresse) const { return FAdresses.contains(AAdresse); }
  // True when the address was not there and now is.
  bool Ajouter(const std::string& AAdresse) { return FAdresses.insert(AAdresse).second; }
  void Supprimer(const std::string& AAdresse) { FAdresses.erase(AAdresse); }
  // False, without change, when ANouvelle is already there; else replaces AAncienne.
  bool Modifier(const std::string& AAncienne, const std::string& ANouvelle);
  std::vector<std::string> GetListe() const { return {FAdresses.begin(), FAdresses.end()}; }
  void Vider() { FAdresses.clear(); }

 private:
  std::set<std::string> FAdresses;
  std::unique_ptr<TExtracteurAdresseDepuisSocket> FExtracteur;
};

}  // namespace calvane
