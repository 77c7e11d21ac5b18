#pragma once

// The section "PARAMETRESCONNEXIONCLIENT" of the server's parameter file: the
// data client's login mode and discovery port, and the known data servers,
// completed by the lines "Serveur=designation:machine:port" of a
// preconfiguration file. The login mode is kept for the section only: the
// server always identifies in the administrative mode.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "transport/client/QsClient.h"

namespace calvane {

struct TypeCoordonneesServeur {
  bool HorsEtablissement = false;
  int32_t NumeroEtablissement = 0;
  std::string NomMachine;
  std::string NomPort;
  std::string Designation;
  bool operator==(const TypeCoordonneesServeur&) const = default;
};

class TStockageParametresConnexionClient : public TObjetInterfacable {
  CALVANE_CLASSE(TStockageParametresConnexionClient, TObjetInterfacable)

 public:
  static constexpr const char* kSection = "PARAMETRESCONNEXIONCLIENT";
  static constexpr const char* kNomPreconfiguration = "ParamConnex.ini";
  static constexpr const char* kMessageFormat =
      "Mauvais format du fichier de paramètres de connexion : nombre de valeur trouvées = %d";

  // Reads the section into the client (AClient may be null), then applies the
  // preconfiguration file (when not empty); a server added rewrites the section.
  TStockageParametresConnexionClient(TRef<IPersistanceParametresApplicatif> APersistance,
                                     TQsClient* AClient, const std::string& APreconfiguration);

  void Lire();
  void Ecrire();
  // The servers added; a malformed file stops at its faulty line.
  int32_t AppliquerPreconfiguration(const std::string& AFichier);
  const std::vector<TypeCoordonneesServeur>& Serveurs() const { return FServeurs; }
  // False when the table holds the row already.
  bool AjouterServeur(const TypeCoordonneesServeur& AServeur);

 private:
  TRef<IPersistanceParametresApplicatif> FPersistance;
  TQsClient* FClient;
  std::vector<TypeCoordonneesServeur> FServeurs;
  int32_t FModeLogin = 0;
  std::string FPortUdp;
};

}  // namespace calvane
