#include "sessions/tests/fuzz/EntreesFuzzSessions.h"

#include <string>

#include "sessions/cas/ClientCas.h"
#include "sessions/cryptage/Base64.h"
#include "sessions/cryptage/CryptageHttp.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/dialogue/CleRsaEspaces.h"
#include "sessions/liveedu/GestionSSOLiveEdu.h"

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

class TClientCasFuzz : public TClientCas {
 public:
  using TClientCas::TClientCas;

 protected:
  std::string GetCodeEtablissement() override { return "0750001A"; }
};

// An answer of the CAS server: the first byte chooses the validation method and whether the
// identifier is an attribute, the rest is the body; the ticket is validated and read.
void ReponsesCas(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  TypeParamAuthCas parametres;
  parametres.UrlServeurCas = "https://cas.exemple/cas";
  parametres.UrlClientCas = "https://lycee.exemple";
  parametres.NomsAttributs = TypeParamAuthCas::NomsAttributsParDefaut();
  parametres.FiltresCategories[0] = {"National_ENS"};
  parametres.UtiliserAttributLogin = (AOctets[0] & 2) != 0;
  const std::string corps(Vue(AOctets.subspan(1)));
  TClientCasFuzz client(parametres, nullptr, [&](auto&&...) {
    return TypeReponseHttpCas{"200", "OK", corps};
  });
  std::string url = (AOctets[0] & 1) ? "/eleve.html?ticket=ST-1&methode=serviceValidate"
                                     : "/eleve.html?ticket=ST-1";
  std::string ticket;
  bool saml = false;
  Essayer([&] {
    const TDocumentXml document = client.ValiderTicket(url, ticket, saml);
    Essayer([&] { client.GetIdentifiantCas(document, saml); });
    Essayer([&] { client.GetProfils(document); });
    Essayer([&] { client.GetDateNaissance(document); });
    Essayer([&] { client.GetNom(document); });
  });
}

// An answer of the identity provider's credential service.
void ReponsesLiveEdu(std::span<const uint8_t> AOctets) {
  static const TReglagesLiveEdu reglages;
  const TypeReponseLiveEdu reponse{"200", std::string(Vue(AOctets))};
  Essayer([&] { TGestionSSOLiveEduServeurHttp::LireSLT(reglages, reponse); });
}

constexpr TEntreeFuzz KEntrees[] = {
    {"sessions_charges_web", &ChargesWeb},
    {"sessions_identifiants", &Identifiants},
    {"sessions_reponses_cas", &ReponsesCas},
    {"sessions_reponses_liveedu", &ReponsesLiveEdu},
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
