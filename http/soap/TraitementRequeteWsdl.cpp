/*
 * Writes the caller's host into a copy of the preloaded WSDL on each request, so FReponse keeps
 * its placeholders for the next one.
 */
#include "http/soap/TraitementRequeteWsdl.h"

#include "http/soap/GenerateurWsdl.h"
#include "http/soap/InvocateurSoap.h"

namespace calvane {

namespace {

constexpr int KEnteteHost = 28;

}  // namespace

void TTraitementRequeteWsdl::ComposerReponse(IConnexionHttp& AConnexion) {
  std::string hote = AConnexion.GetEntete(KEnteteHost);
  if (hote.empty()) hote = AConnexion.GetAdresseIPLocale() + ":" + AConnexion.GetPortLocal();
  // The host is the client's text: it must not change the document's markup.
  hote = EchapperTexteSoap(hote, true);
  std::string texte = FReponse;
  // The search resumes after the inserted host, so a host that itself contains the placeholder is
  // not expanded again and the loop ends.
  for (size_t position = texte.find(KPlaceholderHoteWsdl); position != std::string::npos;
       position = texte.find(KPlaceholderHoteWsdl, position + hote.size()))
    texte.replace(position, KPlaceholderHoteWsdl.size(), hote);
  AConnexion.SetTexteReponse(texte);
  AConnexion.SetContentType("text/xml");
  AConnexion.SetCharset("utf-8");
}

}  // namespace calvane
