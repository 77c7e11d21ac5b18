/*
 * Delivers a content that a session holds ready: "S" finds the session, "ID" must match its
 * identifier, and only then is the content taken out. An unknown session and a wrong identifier
 * get the same answer.
 */
#include "http/espaces/TraitementRequeteUrlUnique.h"

namespace calvane {

namespace {
// Changes ASCII letters only: 'a' (97) becomes 'A' (65).
std::string Majuscules(std::string ATexte) {
  for (char& c : ATexte)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return ATexte;
}
}  // namespace

void TTraitementRequeteUrlUnique::ComposerReponse(IConnexionHttp& AConnexion) {
  TRef<ISessionHttpEspace> session =
      FAnalyseRequeteXML->ObtenirSession(ParametreNumerique(AConnexion, "S"));
  if (!session) {
    AConnexion.RepondreNonTrouve();
    return;
  }
  std::string identifiant = session->GetIdentifiantContenuUnique();
  // The empty test matters: without it, a session offering nothing would match an empty "ID".
  if (identifiant.empty() || Majuscules(identifiant) != Majuscules(AConnexion.GetParametre("ID"))) {
    AConnexion.RepondreNonTrouve();
    return;
  }
  TypeContenuUnique contenu = session->RetirerContenuUnique();
  AConnexion.SetFluxReponse(std::move(contenu.Flux));
  AConnexion.SetContentType(contenu.TypeContenu);
  AConnexion.SetCharset(contenu.Charset);
  AConnexion.SetCacheControl("");
  AConnexion.SetPragma("");
}

}  // namespace calvane
