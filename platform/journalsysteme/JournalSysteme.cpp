/*
 * Sends program events and messages to syslog, choosing facility and priority from the kind of
 * event; messages also go to the standard error.
 */
#include "platform/journalsysteme/JournalSysteme.h"

#include <syslog.h>

#include <cstdio>

namespace calvane {

void EcrireJournalSysteme(const std::string& ASource, TypeEvenementJournalSysteme AGenre,
                          int32_t AIdentifiant, const std::string& AMessage) {
  using G = TypeEvenementJournalSysteme;
  // Kept for Erreur and for any value outside the enumeration.
  int priorite = LOG_USER | LOG_ERR;
  switch (AGenre) {
    case G::Avertissement:
      priorite = LOG_USER | LOG_WARNING;
      break;
    case G::Information:
      priorite = LOG_USER | LOG_INFO;
      break;
    case G::SuccesSecurite:
      priorite = LOG_AUTHPRIV | LOG_NOTICE;
      break;
    case G::EchecSecurite:
      priorite = LOG_AUTHPRIV | LOG_WARNING;
      break;
    case G::Erreur:
      break;
  }
  // The source goes into the message, so that no identity stays open between calls.
  syslog(priorite, "%s[%d]: %s", ASource.c_str(), static_cast<int>(AIdentifiant), AMessage.c_str());
}

void SignalerMessageSysteme(const std::string& ATitre, const std::string& ATexte) {
  const std::string ligne = ATitre + " : " + ATexte;
  std::fprintf(stderr, "%s\n", ligne.c_str());
  std::fflush(stderr);
  // The text is passed as an argument, not as the format, so a percent sign in it is written as it
  // stands.
  syslog(LOG_USER | LOG_INFO, "%s", ligne.c_str());
}

}  // namespace calvane
