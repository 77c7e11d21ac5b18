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

// A SAML 1.1 validation answer that signs that user on.
inline std::string ReponseValidationSaml(const std::string& AUtilisateur) {
  return "<?xml version=\"1.0\"?><samlp:Response "
         "xmlns:samlp=\"urn:oasis:names:tc:SAML:1.0:protocol\" "
         "xmlns:saml=\"urn:oasis:names:tc:SAML:1.0:assertion\"><samlp:Status>"
         "<samlp:StatusCode Value=\"samlp:Success\"/></samlp:Status><saml:Assertion>"
         "<saml:AuthenticationStatement><saml:Subject><saml:NameIdentifier>" +
         AUtilisateur +
         "</saml:NameIdentifier></saml:Subject></saml:AuthenticationStatement>"
         "</saml:Assertion></samlp:Response>";
}

}  // namespace calvane
