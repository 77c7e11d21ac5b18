/*
 * Sends one line to two outputs, through a "%s" format so that a percent sign in the text stays
 * literal.
 */
#include "platform/processus/JournalSysteme.h"

#include <syslog.h>

#include <cstdio>

namespace calvane {

void SignalerMessageSysteme(const std::string& ATitre, const std::string& ATexte) {
  const std::string ligne = ATitre + " : " + ATexte;
  std::fprintf(stderr, "%s\n", ligne.c_str());
  std::fflush(stderr);
  ::syslog(LOG_USER | LOG_INFO, "%s", ligne.c_str());
}

}  // namespace calvane
