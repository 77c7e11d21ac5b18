#pragma once

#include <string>

namespace calvane {

// A CAS 2.0 validation answer: that user signed on, or, for an empty one, the refusal of an
// invalid ticket.
inline std::string ReponseValidationCas2(const std::string& AUtilisateur) {
  const std::string resultat =
      AUtilisateur.empty()
          ? "<cas:authenticationFailure code=\"INVALID_TICKET\">Ticket ST-1 inconnu"
            "</cas:authenticationFailure>"
          : "<cas:authenticationSuccess><cas:user>" + AUtilisateur +
                "</cas:user></cas:authenticationSuccess>";
  return "<cas:serviceResponse xmlns:cas=\"http://www.yale.edu/tp/cas\">" + resultat +
         "</cas:serviceResponse>";
}

}  // namespace calvane
