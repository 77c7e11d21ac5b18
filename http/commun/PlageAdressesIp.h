#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "http/commun/AdresseIP.h"

namespace calvane {

// One inclusive range of IPv4 addresses: "a.b.c.d" or "a.b.c.d-e.f.g.h", each in the strict
// dotted form.
class TPlageAdressesIp {
 public:
  bool Initialiser(std::string_view ATexte);
  bool Contient(const std::optional<TIPAddress>& AAdresse) const;

 private:
  std::optional<TIPAddress> FDebut;
  std::optional<TIPAddress> FFin;
};

// Ranges separated by ";". A piece that cannot be read is left out (and listed by
// PiecesRejetees) without emptying the pieces after it.
class TPlagesAdressesIp {
 public:
  // True when every piece was read.
  bool Initialiser(std::string_view ATexte);
  void Vider();
  void Ajouter(TPlageAdressesIp APlage) { FPlages.push_back(APlage); }
  bool Contient(const std::optional<TIPAddress>& AAdresse) const;
  size_t Count() const { return FPlages.size(); }
  const std::vector<std::string>& PiecesRejetees() const { return FRejetees; }

 private:
  std::vector<TPlageAdressesIp> FPlages;
  std::vector<std::string> FRejetees;
};

}  // namespace calvane
