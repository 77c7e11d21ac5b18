#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/Guid.h"
#include "foundation/objet/Interface.h"
#include "foundation/texte/Hachage.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {

struct ICertificat;
class TMagasinCles;

// A URL prefix that a server account may listen on, with its security descriptor.
struct TypeReservationUrl {
  std::string PrefixeUrl;
  std::string Sddl;
  TypeUrlDecomposee PrefixeUrlDecompose;
};

// An HTTPS port bound to a certificate.
struct TypeLiaisonCertificat {
  // "address:port" ("[address]:port" for IPv6).
  std::string MasqueReseau;
  // 2 IPv4, 23 IPv6.
  int32_t TypeAdresse = 2;
  TypeEmpreinteSha1 Sha1Certificat;
  TGUID AppId;
  std::string NomMagasin = "MY";
  std::string StrTypeAdresse;
  std::string ObjetCertificat;
};

// The server's URL reservations and certificate bindings, kept in a table of the
// machine's program-data folder ("configuration-http.reg") that only an account
// allowed to write there may change. Reading and writing follow the rules of the
// system's HTTP configuration: one reservation per prefix (with its final "/", in
// either scheme), one binding per address and port.
class TAdminConfigHttp {
 public:
  // AFichier: the table (empty: the machine's). A table that cannot be written
  // sets AccesRefuse instead of failing.
  explicit TAdminConfigHttp(std::string AFichier = {});
  ~TAdminConfigHttp();

  bool AccesRefuse() const { return FAccesRefuse; }

  void CreerReservation(const TypeReservationUrl& AReservation);
  void SupprimerReservation(const TypeReservationUrl& AReservation);
  std::vector<TypeReservationUrl> ListerReservationsUrl();
  static void TrierListeReservationsUrl(std::vector<TypeReservationUrl>& AReservations);
  bool ChercherReservationParPrefixe(TypeReservationUrl& AReservation);
  bool PrefixeUrlDejaReserve(const std::string& APrefixe);

  // Raises when the certificate does not suit a server.
  static void VerifierCertificat(const TRef<ICertificat>& ACertificat);
  void CreerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison);
  void SupprimerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison);
  std::vector<TypeLiaisonCertificat> ListerLiaisonsCertificats();
  bool ChercherLiaisonParMasqueReseauEtTypeAdresse(TypeLiaisonCertificat& ALiaison);
  void VerifierLiaisonsCertificatsAveclePort(uint16_t APortTcp);

  // The descriptor in words; empty when it cannot be read.
  static std::string SddlEnClair(const std::string& ASddl, bool AInclureSddl);
  static std::vector<std::string> DroitsEnClair(
      const std::vector<TypeReservationUrl>& AReservations, bool AInclureSddl);

 private:
  std::unique_ptr<TMagasinCles> FTable;
  bool FAccesRefuse = false;
};

// Orders reservations: HTTPS first; host "+" first and "*" last; then port, path
// and extra part.
class TComparateurReservationsUrl {
 public:
  static int Compare(const TypeReservationUrl& AGauche, const TypeReservationUrl& ADroite);
};

}  // namespace calvane
