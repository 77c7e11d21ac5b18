// The machine's HTTP settings that the administration program makes in its Windows-settings
// mode, made from a script for development: a URL reservation, and a certificate with its key
// imported into the machine's personal store and bound to an address and port.
//
//   calvane_config_http_essai --reserver https://+:8443/calvane/
//   calvane_config_http_essai --lier 0.0.0.0:8443 paire.pem    # prints "EMPREINTE <SHA-1>"
//
// The settings lie in the program-data folder (CALVANE_DOSSIER_DONNEES_PROGRAMME).

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Hexa.h"
#include "shared/internet/Certificat.h"
#include "shared/systeme/AdminConfigHttp.h"

namespace calvane {
namespace {

// The built-in users may listen on the prefix, as in the reservation that the settings frame
// makes for a prefix a settings request names.
constexpr const char* KSddlEcoute = "D:(A;;GX;;;BU)";

int Reserver(const std::string& APrefixe) {
  TAdminConfigHttp().CreerReservation({APrefixe, KSddlEcoute, {}});
  return 0;
}

int Lier(const std::string& AMasque, const std::string& AFichierPem) {
  std::ifstream flux(AFichierPem);
  if (!flux) throw Exception("Fichier illisible : " + AFichierPem);
  const std::string pem{std::istreambuf_iterator<char>(flux), {}};
  const TRef<ICertificat> certificat =
      OuvrirMagasinCertificats("MY", true)->Ajouter(CertificatDepuisPem(pem));
  TypeLiaisonCertificat liaison;
  liaison.MasqueReseau = AMasque;
  liaison.TypeAdresse = AMasque.starts_with("[") ? 23 : 2;
  certificat->Empreinte(liaison.Sha1Certificat);
  liaison.ObjetCertificat = certificat->Nom(1);
  TAdminConfigHttp().CreerLiaisonCertificat(liaison);
  std::printf("EMPREINTE %s\n", HexaDepuisOctets20(liaison.Sha1Certificat.Valeur).c_str());
  return 0;
}

}  // namespace
}  // namespace calvane

int main(int argc, char** argv) {
  try {
    const std::string commande = argc > 1 ? argv[1] : "";
    if (commande == "--reserver" && argc == 3) return calvane::Reserver(argv[2]);
    if (commande == "--lier" && argc == 4) return calvane::Lier(argv[2], argv[3]);
    std::fprintf(stderr,
                 "usage : calvane_config_http_essai --reserver PREFIXE | --lier MASQUE FICHIER\n");
    return 2;
  } catch (const std::exception& erreur) {
    std::fprintf(stderr, "%s\n", erreur.what());
    return 1;
  }
}
