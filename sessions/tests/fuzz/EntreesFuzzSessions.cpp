#include "sessions/tests/fuzz/EntreesFuzzSessions.h"

#include <algorithm>
#include <string>

#include "http/tests/EchangeEssai.h"
#include "sessions/cas/ClientCas.h"
#include "sessions/cryptage/Base64.h"
#include "sessions/cryptage/CryptageHttp.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/dialogue/CleRsaEspaces.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/liveedu/GestionSSOLiveEdu.h"
#include "sessions/nathan/ServiceDemandeSSOIManuelNathan.h"
#include "sessions/reponses/LecteurParametresHttp.h"
#include "sessions/reponses/UtilitaireHttpPage.h"
#include "sessions/saisie/UtilitaireHttpDialogueServeur.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/securite/ControleSecurite.h"
#include "sessions/securite/LignesNommeesSaisie.h"
#include "sessions/securite/MembresSaisie.h"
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

// The page parameter of a space's address: the first byte says whether it travels
// enciphered under the page key, the rest is the text.
void ParametrePage(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  static essai::TBaseEspacesEssai base;
  static TXmlDonnee xmlDonnee(*base.Base);
  const TUtilitaireHttpPage page(xmlDonnee, (AOctets[0] & 1) != 0, "ClePageFuzz01234");
  std::string texte;
  Essayer([&] {
    if (page.PageVersJSON(std::string(Vue(AOctets.subspan(1))), TypeHttpPage{}, texte) &&
        !TJSONUtilitaire::Parse(texte))
      __builtin_trap();
  });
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
// mode, the rest is the JSON of the parameters the browser sent (under "donnees").
void Connexion(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  static essai::TBaseEspacesEssai base;
  static TRef<essai::TRegistreScolaireEssai> registre =
      Creer<essai::TRegistreScolaireEssai>(*base.Base, THorlogeSessions::Systeme());
  static TRef<TEchangeConnexionHttp> connexion = EchangeEssai({});
  std::optional<boost::json::object> parametres = TJSONUtilitaire::Parse(Vue(AOctets.subspan(1)));
  if (!parametres) return;
  const boost::json::object donnees{{"donnees", std::move(*parametres)}};
  const auto genre =
      (AOctets[0] & 2) ? TypeGenreEspace::Espace_Parent : TypeGenreEspace::Espace_Eleve;
  auto session = Creer<TParametresHttpSessionMrv>(
      1, genre, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "ChallengeEssai16",
      "CleAESEssai12345", Creer<TCryptageXml>(1, false), nullptr);
  session->FModeJetonDirect = (AOctets[0] & 4) != 0;
  boost::json::object reponse, nonSec;
  boost::json::value fichiers;
  TParametresConsultationHttp consultation{*session, *connexion, reponse, nonSec,
                                           fichiers, donnees,    ""};
  Essayer([&] {
    if (AOctets[0] & 1) {
      registre->Identification(consultation, "");
      registre->Authentification(consultation);
      if (consultation.ReponseAppel().contains("Cle")) __builtin_trap();
    } else {
      registre->Identification(consultation, "");
    }
  });
}

// The deciphered data of a call of a parent: its signature, waiting data and parameters XML
// go through the reading of the call and the signature control.
void AppelRequete(std::span<const uint8_t> AOctets) {
  std::optional<boost::json::object> racine = TJSONUtilitaire::Parse(Vue(AOctets));
  if (!racine) return;
  TRef<TParametresHttpSessionMrv> session = Creer<TParametresHttpSessionMrv>(
      7, TypeGenreEspace::Espace_Parent, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "", "",
      Creer<TCryptageXml>(7, true), nullptr);
  session->FNumeroUtilisateur = 3;
  session->SetAuthentifie(true);
  Essayer([&] {
    boost::json::object reponse;
    TParametresHttpConsultation appel(*session, "Appel", *racine, nullptr, reponse, nullptr,
                                      nullptr);
    appel.LireMembreEtOnglet();
    TControleSecuriteSignatureXml controle;
    controle.Controler(appel);
  });
}

// A web-entry dialogue whose data server takes everything.
class TDialogueFuzzSessions : public TUtilitaireHttpDialogueServeur {
 public:
  TDialogueFuzzSessions() : TUtilitaireHttpDialogueServeur(nullptr, nullptr) {}

 protected:
  void EnvoyerSaisie(uint32_t, uint32_t, TypeDictionnaireFlux*, const std::string&, bool) override {
  }
};

// The data server's answer to a waiting entry, then the report taken by the repeat.
void ReponseSaisie(std::span<const uint8_t> AOctets) {
  TDialogueFuzzSessions dialogue;
  TRef<TParametresHttpSessionMrv> session = Creer<TParametresHttpSessionMrv>(
      7, TypeGenreEspace::Espace_Professeur, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "", "",
      TRef<ICryptageXml>(), nullptr);
  boost::json::object reponseAppel;
  TParametresHttpRequeteCP appel(*session, "Saisie", boost::json::object(), nullptr, reponseAppel,
                                 nullptr, nullptr);
  uint32_t identifiant = 0;
  if (!dialogue.SaisieTrelvix(appel, true, 0, "1", "c", false, identifiant)) __builtin_trap();
  bool detruire = false;
  Essayer([&] {
    dialogue.ReceptionReponseSaisieTrelvix(identifiant, 7, detruire, std::string(Vue(AOctets)),
                                           session.get());
    bool fin = false;
    std::string parametres;
    std::optional<boost::json::object> reponse;
    if (!dialogue.DemandeClientReponseServeur(identifiant, 7, fin, parametres, reponse) || !reponse)
      __builtin_trap();
    dialogue.GetJSONReponseSaisie(*reponse);
  });
}

// A call's parameters as a client sends them: the JSON root with "donnees" and the "xml" text.
// Whatever the form, the reader sees every child a handler finds, and a removal leaves none.
void LecteurParametres(std::span<const uint8_t> AOctets) {
  std::optional<boost::json::object> racine = TJSONUtilitaire::Parse(Vue(AOctets));
  if (!racine) return;
  static TRef<TParametresHttpSessionMrv> session = Creer<TParametresHttpSessionMrv>(
      7, TypeGenreEspace::Espace_Professeur, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "",
      "", Creer<TCryptageXml>(1, true), nullptr);
  Essayer([&] {
    TDocumentXml document;
    if (const boost::json::value* xml = racine->if_contains("xml"); xml && xml->is_string()) {
      TLimitesLectureXml limites;
      limites.FTailleMax = TParametresHttpRequeteCP::KTailleMaxXmlParametres;
      limites.FProfondeurMax = TParametresHttpRequeteCP::KProfondeurMaxXmlParametres;
      document = TDocumentXml::Charger(std::string_view(xml->get_string()), limites);
    }
    const boost::json::value* donnees = racine->if_contains("donnees");
    const TLecteurParametresHttp lecteur(document.ElementDocument(),
                                         donnees ? donnees->if_object() : nullptr);
    for (const char* nom : {"Eleve", "Classe", "Ressource"}) {
      const std::vector<TElementParametreHttp> elements = lecteur.Elements(nom);
      const TNoeudXml lu = TLecteurParametresHttp::Fils(document.ElementDocument(), nom);
      if (lu && std::none_of(elements.begin(), elements.end(),
                             [&](const TElementParametreHttp& AElement) {
                               return AElement.FNoeud == lu;
                             }))
        __builtin_trap();
      for (const TElementParametreHttp& element : elements) {
        uint32_t numero = 0;
        LireRessourceNommee(*session, element, GenreMembreHttp_Eleve, numero);
      }
    }
    lecteur.RetirerElementsXml("Eleve");
    for (const TElementParametreHttp& element : lecteur.Elements("Eleve"))
      if (element.FNoeud) __builtin_trap();
  });
  // The same call read as a write whose named rows the content check compares with the user,
  // and as a roll call that may enter latenesses.
  Essayer([&] {
    boost::json::object reponse;
    TParametresHttpConsultation saisie(*session, "SaisieNotes", *racine, nullptr, reponse,
                                       nullptr, nullptr);
    LignesNommeesSaisie(saisie);
    SaisieAvecMembre(saisie, {"Retard", "DureeRetard"});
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

// An answer of the publisher's sign-on endpoint.
void ReponsesNathan(std::span<const uint8_t> AOctets) {
  std::string url, erreur;
  Essayer([&] {
    TServiceDemandeSSOIManuelNathan::LireReponseSSONathan(std::string(Vue(AOctets)), url, erreur);
  });
}

constexpr TEntreeFuzz KEntrees[] = {
    {"sessions_connexion", &Connexion},
    {"sessions_appel_requete", &AppelRequete},
    {"sessions_lecteur_parametres", &LecteurParametres},
    {"sessions_reponse_saisie", &ReponseSaisie},
    {"sessions_charges_web", &ChargesWeb},
    {"sessions_identifiants", &Identifiants},
    {"sessions_reponses_cas", &ReponsesCas},
    {"sessions_reponses_liveedu", &ReponsesLiveEdu},
    {"sessions_reponses_nathan", &ReponsesNathan},
    {"sessions_parametre_page", &ParametrePage},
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
