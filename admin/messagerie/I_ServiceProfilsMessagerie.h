#pragma once

#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "shared/internet/ClientSmtp.h"

namespace calvane {

// A named set of SMTP server settings that a server's users may take over.
struct TypeProfilMessagerie {
  std::string Identifiant;
  std::string Nom;
  TypeParametresSmtp Parametres;
};
using TArrayProfilMessagerie = std::vector<TypeProfilMessagerie>;

// The mail profiles a server keeps ("Service_ProfilsMessagerie"). Our web server offers no
// such service, so the program's profile command stays hidden against it.
struct IServiceProfilsMessagerie : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6B0F3C2E-8D47-4A51-9E2B-1C7D5A93F604}");
  static constexpr const char* KNomService = "Service_ProfilsMessagerie";
  virtual TArrayProfilMessagerie RecupererListe() = 0;
  virtual void AjouterProfil(const TypeProfilMessagerie& AProfil) = 0;
  virtual void ModifierProfil(const std::string& AIdentifiant,
                              const TypeProfilMessagerie& AProfil) = 0;
  virtual void SupprimerProfil(const std::string& AIdentifiant) = 0;
};

}  // namespace calvane
