/*
 * Decides whether a request may reach the console's SOAP service. Verifier rebuilds the expected
 * Authorization value from the users base on each authenticated request and compares it with the
 * header received, so a changed login or password counts from the next request. When no value can
 * be built, ClientLocal decides instead.
 */
#include "http/soap/TraitementRequeteSoapAdmin.h"

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/Chaine.h"
#include "http/commun/AdresseIP.h"
#include "platform/erreurs/Exception.h"
#include "platform/texte/Encodages.h"
#include "shared/internet/Type_UrlDecomposee.h"
#include "transport/ordres/OrdresBaseUtilisateurs.h"

namespace calvane {

namespace {

constexpr int KEnteteAuthorization = 24;

}  // namespace

std::string AutorisationSuperUtilisateurAttendue() {
  TRef<IBaseUtilisateursReseau> base =
      TSingletonDictionnaireExtensions::Extension<IBaseUtilisateursReseau>();
  if (!base || !base->BaseChargee()) return {};
  try {
    TypeUtilisateurReseau utilisateur;
    // An unreadable super user gives the same empty result as a missing base, and Verifier treats
    // both alike.
    if (!base->LireUtilisateur(base->NumeroSuperUtilisateur(), utilisateur)) return {};
    TypeLoginChiffre login;
    login.DepuisChaine(utilisateur.LoginUtilisateur);
    TypeMotDePasseChiffre motDePasse;
    motDePasse.DepuisChaine(utilisateur.MotDePasse);
    // The administrator types the login in the form it compares in, as before.
    const std::string clair = login.EnClairNormalise() + ":" + motDePasse.EnClair();
    return "Basic " + EncoderBase64(EncoderTexte(clair, TypeEncodage::Windows1252));
  } catch (const Exception&) {
    return {};
  }
}

bool ClientLocal(IConnexionHttp& AConnexion) {
  const std::string adresse = AConnexion.GetAdresseIP();
  // An IPv6 client is compared as text with the one loopback form, while an IPv4 address is
  // parsed, so whatever IsLoopback recognises is accepted.
  if (AConnexion.EstIPv6()) return adresse == "::1";
  if (const auto ip = AnalyserAdresseIPStricte(adresse); ip && ip->IsLoopback()) return true;
  // A client that reaches the server through the machine's own network address has the same
  // address at both ends. The empty test keeps two unknown addresses from counting as equal.
  return !adresse.empty() && adresse == AConnexion.GetAdresseIPLocale();
}

TTraitementRequeteSoapAdmin::TTraitementRequeteSoapAdmin(TInvocateurSoap& AInvocateurSoap)
    : TTraitementRequeteSoap(AInvocateurSoap) {}

bool TTraitementRequeteSoapAdmin::Verifier(IConnexionHttp& AConnexion) {
  if (!TTraitementRequeteSoap::Verifier(AConnexion)) return false;
  if (!AuthentificationRequise) return true;
  const std::string attendue = AutorisationSuperUtilisateurAttendue();
  if (attendue.empty()) {
    if (ClientLocal(AConnexion)) return true;
    AConnexion.RepondreInterdit();
    return false;
  }
  const std::string autorisation(SansBlancs(AConnexion.GetEntete(KEnteteAuthorization)));
  // A missing header gets the Basic challenge, which lets a browser ask for the login; a wrong
  // value is refused outright below.
  if (autorisation.empty()) {
    AConnexion.RepondreNonAutorise("Basic realm=\"RuDezIdure\"");
    return false;
  }
  if (autorisation == attendue) return true;
  AConnexion.RepondreInterdit();
  return false;
}

}  // namespace calvane
