/*
 * Decides whether a client may reach a handler, then lets the derived class compose the reply.
 * Verifier compares addresses with the allowed ranges, and AdresseClientEffective finds the client
 * behind trusted proxies. Both lists are optional, and a null pointer means something other than
 * an empty list.
 */
#include "http/routeur/TraitementRequeteHttp.h"

#include <vector>

#include "http/commun/CustomJournal.h"

namespace calvane {

namespace {

void Definir(std::unique_ptr<TPlagesAdressesIp>& AListe, const std::string& ATexte) {
  // Verifier lets everyone in while the allowed list is null, so the first call, even with an
  // empty text, turns the check on.
  if (!AListe) AListe = std::make_unique<TPlagesAdressesIp>();
  if (ATexte.empty()) return;
  if (!AListe->Initialiser(ATexte))
    for (const std::string& piece : AListe->PiecesRejetees())
      TCustomJournal::TracerDansJournal("Exceptions",
                                        "Plage d'adresses IP ignorée : \"" + piece + "\"");
}

std::string Rogner(const std::string& ATexte) {
  size_t debut = ATexte.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  size_t fin = ATexte.find_last_not_of(" \t");
  return ATexte.substr(debut, fin - debut + 1);
}

}  // namespace

void TTraitementRequeteHttp::DefinirIpsAutorisees(const std::string& ATexte) {
  Definir(FIpsAutorisees, ATexte);
}

void TTraitementRequeteHttp::DefinirProxysDeConfiance(const std::string& ATexte) {
  Definir(FProxysDeConfiance, ATexte);
}

std::string TTraitementRequeteHttp::AdresseClientEffective(IConnexionHttp& AConnexion) const {
  std::string adresse = AConnexion.GetAdresseIP();
  // X-Forwarded-For is considered only when the direct peer is a trusted proxy; anyone else could
  // write what they like in it.
  if (!FProxysDeConfiance || !FProxysDeConfiance->Contient(AnalyserAdresseIPStricte(adresse)))
    return adresse;
  std::string entete = AConnexion.GetXForwardedFor();
  std::vector<std::string> entrees;
  size_t debut = 0;
  // The bound includes the end, so an empty header or a trailing comma yields an empty entry,
  // skipped below.
  while (debut <= entete.size()) {
    size_t virgule = entete.find(',', debut);
    entrees.push_back(Rogner(
        entete.substr(debut, virgule == std::string::npos ? std::string::npos : virgule - debut)));
    if (virgule == std::string::npos) break;
    debut = virgule + 1;
  }
  // Read from the right, the end nearest to us: with "A, B, P" and only P trusted, P is passed
  // over and B is returned; A is never looked at.
  for (auto entree = entrees.rbegin(); entree != entrees.rend(); ++entree) {
    if (entree->empty()) continue;
    if (!FProxysDeConfiance->Contient(AnalyserAdresseIPStricte(*entree))) return *entree;
    adresse = *entree;
  }
  // Every hop is a trusted proxy: the leftmost one made the request.
  return adresse;
}

bool TTraitementRequeteHttp::Verifier(IConnexionHttp& AConnexion) {
  if (!FIpsAutorisees) return true;
  // The direct peer is tried first, and the forwarded address only once that has failed.
  std::string adresse = AConnexion.GetAdresseIP();
  if (FIpsAutorisees->Contient(AnalyserAdresseIPStricte(adresse))) return true;
  if (AConnexion.EstIPv6() && adresse == "::1" && FIpsAutorisees->Contient(TIPAddress::Loopback()))
    return true;
  if (FProxysDeConfiance && FProxysDeConfiance->Contient(AnalyserAdresseIPStricte(adresse)) &&
      FIpsAutorisees->Contient(AnalyserAdresseIPStricte(AdresseClientEffective(AConnexion))))
    return true;
  // The refusal is already set here, so a caller that gets false must only stop, as
  // VerifierEtComposerReponse does.
  AConnexion.RepondreInterdit();
  return false;
}

std::string TTraitementRequeteHttp::ComposerErreur(const std::string& ATitre,
                                                   const std::string& AMessage, bool) {
  return ATitre + "<BR>" + AMessage;
}

// The base accepts every POST; a derived handler overrides this to turn one down before its body
// is read.
bool TTraitementRequeteHttp::VerifierPost(IConnexionHttp&) {
  return true;
}

void TTraitementRequeteHttp::VerifierEtComposerReponse(IConnexionHttp& AConnexion) {
  if (Verifier(AConnexion)) ComposerReponse(AConnexion);
}

}  // namespace calvane
