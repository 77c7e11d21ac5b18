/*
 * Keeps the state of one web session: its user, its keys, its exclusive-mode state and at most one
 * content waiting behind a one-time link. CreerUrlUnique stores a stream and builds the address
 * that names it, ExtraireFluxUrlUnique hands the stream over against the identifier, and
 * NettoyerSession drops it by age. Apart from these, DossierDebugRequete decides from a request's
 * name whether its debug files may be written.
 */
#include "sessions/dialogue/ParametresHttpSession.h"

#include <cctype>

#include "foundation/objet/Guid.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "http/chaines/EchappementUrl.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"

namespace calvane {

TParametresHttpSession::TParametresHttpSession(uint32_t ANumeroSession,
                                               TypeEtatModeExclusifHttp AEtatModeExclusifHttp,
                                               std::string AChallenge, std::string ACleAES,
                                               TRef<ICryptageXml> ACryptageXml,
                                               std::unique_ptr<TPolling> APolling,
                                               const THorlogeSessions& AHorloge)
    : FNumeroSession(ANumeroSession),
      FCryptageXml(std::move(ACryptageXml)),
      FPolling(std::move(APolling)),
      FChallenge(std::move(AChallenge)),
      FCleAES(std::move(ACleAES)),
      FEtatModeExclusif(AEtatModeExclusifHttp),
      FHorloge(AHorloge) {}

// Clears what concerns the user and leaves the session number, the keys, the challenge, the
// polling and the exclusive-mode state, so that the same session can take a new identification.
void TParametresHttpSession::Reinitialiser() {
  FIdentifie = false;
  FAuthentifie = false;
  FLoginCAS.clear();
  FNumeroUtilisateur = 0;
  FIdentUtilisateur = 0;
  FTransfertAnnonce = false;
}

void TParametresHttpSession::SetEtatModeExclusif(TypeEtatModeExclusifHttp AEtat) {
  using E = TypeEtatModeExclusifHttp;
  // Only crossing emeh_Normal notifies: going from emeh_ModeExclusif to
  // emeh_BaseARechargerApresModeExclusif queues nothing, and going from there to emeh_Normal
  // queues the end. The comparison needs the old state, so the field is assigned after it.
  if (FPolling) {
    if (FEtatModeExclusif == E::emeh_Normal && AEtat != E::emeh_Normal)
      FPolling->SetModeExclusif(true);
    else if (FEtatModeExclusif != E::emeh_Normal && AEtat == E::emeh_Normal)
      FPolling->SetModeExclusif(false);
  }
  FEtatModeExclusif = AEtat;
}

bool TParametresHttpSession::CreerUrlUnique(std::unique_ptr<TStream> AFlux,
                                            const std::string& ANomFichier,
                                            const std::string& AContentType,
                                            const std::string& ACharset, std::string& AUrl) {
  // The session has a single slot: a content still waiting is replaced just below even when it is
  // recent, and its address no longer matches.
  NettoyerSession();
  FJetonUrlUnique = std::make_unique<TJetonUrlUniqueStream>();
  FJetonUrlUnique->TickDepart = FHorloge.TicksMillisecondes();
  std::string guid = TGUID::Nouveau().Texte();
  // The braces are removed so that the identifier stands bare in the query; ExtraireFluxUrlUnique
  // compares against this bare form.
  if (guid.starts_with("{") && guid.ends_with("}")) guid = guid.substr(1, guid.size() - 2);
  FJetonUrlUnique->GUID = guid;
  FJetonUrlUnique->Stream = std::move(AFlux);
  FJetonUrlUnique->ContentType = AContentType;
  FJetonUrlUnique->Charset = ACharset;
  // The file name is one path segment, escaped: a name holding "?", "#", "/", "%" or a space
  // must not change the address nor break it.
  AUrl = "UrlUnique/" + EchapperUrl(ANomFichier, URL_ESCAPE_SEGMENT_ONLY | URL_ESCAPE_PERCENT) +
         "?S=" + std::to_string(FNumeroSession) + "&ID=" + FJetonUrlUnique->GUID;
  return true;
}

bool TParametresHttpSession::ExtraireFluxUrlUnique(const std::string& AIdentifiant,
                                                   std::unique_ptr<TStream>& AFlux,
                                                   std::string& AContentType,
                                                   std::string& ACharset) {
  if (!FJetonUrlUnique) return false;
  const std::string& guid = FJetonUrlUnique->GUID;
  if (guid.size() != AIdentifiant.size()) return false;
  // The comparison ignores case. A mismatch returns with the content still in place, so a wrong
  // identifier does not use up the link.
  for (size_t i = 0; i < guid.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(guid[i])) !=
        std::toupper(static_cast<unsigned char>(AIdentifiant[i])))
      return false;
  // The stream changes owner and the slot is emptied, so a second request with the same identifier
  // gets false.
  AFlux = std::move(FJetonUrlUnique->Stream);
  AContentType = FJetonUrlUnique->ContentType;
  ACharset = FJetonUrlUnique->Charset;
  FJetonUrlUnique.reset();
  return true;
}

void TParametresHttpSession::NettoyerSession() {
  // The limit itself counts as expired: a content stored at tick 1000 is kept at 120999 and
  // dropped at 121000.
  if (FJetonUrlUnique &&
      FHorloge.TicksMillisecondes() - FJetonUrlUnique->TickDepart >= KDureeUrlUniqueMs)
    FJetonUrlUnique.reset();
}

std::string TParametresHttpSession::DossierDebugRequete(const std::string& ANomRequete) const {
  if (!OptionsLibrairies().debug || FDossierDebug.empty()) return {};
  // The recovery's last step carries the new password.
  if (ANomRequete == "Identification" || ANomRequete == "Authentification" ||
      ANomRequete == "ConnexionNathan" || ANomRequete == "RecupererInfosConnexion")
    return {};
  std::string nom = ANomRequete;
  // The four names above must match exactly, while these two fragments are sought in any case and
  // position: "SaisieMotDePasse" becomes "saisiemotdepasse", holds "motdepasse" and gets no
  // folder.
  for (char& c : nom) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (nom.find("motdepasse") != std::string::npos || nom.find("mdp") != std::string::npos)
    return {};
  return FDossierDebug;
}

}  // namespace calvane
