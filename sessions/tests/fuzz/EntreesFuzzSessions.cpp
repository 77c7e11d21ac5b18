#include "sessions/tests/fuzz/EntreesFuzzSessions.h"

#include <string>

#include "http/tests/EchangeEssai.h"
#include "sessions/cryptage/Base64.h"
#include "sessions/cryptage/CryptageHttp.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/dialogue/CleRsaEspaces.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/tests/authentification/EspacesScolairesEssai.h"

namespace calvane::fuzz {

namespace {

// A payload as a call carries it: the first byte chooses the key, the compression and a
// small inflation limit, the rest is the text.
void ChargesWeb(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  const std::string_view texte = Vue(AOctets.subspan(1));
  const std::string cle = (AOctets[0] & 1) ? "ABCDEFGHIJKLMNOP" : "";
  const bool compression = (AOctets[0] & 2) != 0;
  Essayer([&] {
    std::string clair = TCryptageHttp::DecrypterDonnees(
        texte, cle, "", (AOctets[0] & 4) != 0, TypeModeEncodageHttp::AES, compression, 4096);
    if (clair.size() > 4096) __builtin_trap();
  });
}

// A row identifier of a request, for a table and for every table.
void Identifiants(std::span<const uint8_t> AOctets) {
  static TRef<TCryptageXml> parTable = Creer<TCryptageXml>(1, true);
  static TRef<TCryptageXml> commun = Creer<TCryptageXml>(1, false);
  const std::string_view texte = Vue(AOctets);
  Essayer([&] { parTable->DechiffrerNumero(texte, "Eleves"); });
  Essayer([&] { commun->DechiffrerNumero(texte, ""); });
}

// The "Uuid" of a first call: base64 then the RSA block.
void Uuid(std::span<const uint8_t> AOctets) {
  static const TCleRsaEspaces cle = TCleRsaEspaces::Generer();
  std::string octets;
  if (DecoderBase64(Vue(AOctets), octets) && octets.size() > AOctets.size()) __builtin_trap();
  Essayer([&] {
    if (cle.DechiffrerBase64(std::string(Vue(AOctets))).size() > 117) __builtin_trap();
  });
}

// The data of a login call: the first byte chooses the request, the space and the token
// mode, the rest is the JSON the browser sent.
void Connexion(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  static essai::TBaseEspacesEssai base;
  static TRef<essai::TRegistreScolaireEssai> registre =
      Creer<essai::TRegistreScolaireEssai>(*base.Base, THorlogeSessions::Systeme());
  static TRef<TEchangeConnexionHttp> connexion = EchangeEssai({});
  std::optional<boost::json::object> donnees = TJSONUtilitaire::Parse(Vue(AOctets.subspan(1)));
  if (!donnees) return;
  const auto genre =
      (AOctets[0] & 2) ? TypeGenreEspace::Espace_Parent : TypeGenreEspace::Espace_Eleve;
  auto session = Creer<TParametresHttpSessionMrv>(
      1, genre, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "ChallengeEssai16",
      "CleAESEssai12345", Creer<TCryptageXml>(1, false), nullptr);
  session->FModeJetonDirect = (AOctets[0] & 4) != 0;
  boost::json::object reponse, nonSec;
  boost::json::value fichiers;
  TParametresConsultationHttp consultation{*session, *connexion, reponse, nonSec,
                                           fichiers, *donnees,   ""};
  Essayer([&] {
    if (AOctets[0] & 1) {
      registre->Identification(consultation, "");
      registre->Authentification(consultation);
      if (reponse.contains("Cle")) __builtin_trap();
    } else {
      registre->Identification(consultation, "");
    }
  });
}

constexpr TEntreeFuzz KEntrees[] = {
    {"sessions_connexion", &Connexion},
    {"sessions_charges_web", &ChargesWeb},
    {"sessions_identifiants", &Identifiants},
    {"sessions_uuid", &Uuid},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzSessions() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzSessions(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
