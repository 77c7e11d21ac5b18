/*
 * Answers a SOAP request: parses the envelope, finds the call in its Body, flattens the arguments
 * into a map of texts, runs the handler registered in FOperations under the call's name and wraps
 * its result in a reply envelope. Elements are matched by local name, whatever their prefix.
 */
#include "http/ent/InvocateurSoapSvcW.h"

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/FluxTexte.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

namespace {

constexpr std::string_view KEspaceEnveloppe = "http://schemas.xmlsoap.org/soap/envelope/";

TNoeudXml PremierElement(const TNoeudXml& AParent) {
  for (TNoeudXml fils = AParent.PremierFils(); fils; fils = fils.Suivant())
    if (fils.Type() == TypeNoeudXml::Element) return fils;
  return {};
}

}  // namespace

// The path and the action are ignored; the call element alone picks the operation. Errors leave as
// exceptions for the caller to turn into a reply.
std::string TInvocateurSoapSvcW::Dispatcher(const std::string& /*AChemin*/,
                                            const std::string& /*AAction*/,
                                            const std::string& ARequete) {
  TLimitesLectureXml limites;
  limites.FTailleMax = KTailleMaxRequete;
  // Envelope, Body, call, parameter and member already use five levels.
  limites.FProfondeurMax = 16;
  TDocumentXml document = TDocumentXml::Charger(ARequete, limites);
  TNoeudXml enveloppe = document.ElementDocument();
  TNoeudXml corps;
  if (enveloppe && enveloppe.NomLocal() == "Envelope")
    for (TNoeudXml fils = enveloppe.PremierFils(); fils; fils = fils.Suivant())
      if (fils.Type() == TypeNoeudXml::Element && fils.NomLocal() == "Body") corps = fils;
  // The first element is the call; those after it may be structures reached by "href".
  TNoeudXml appel = corps ? PremierElement(corps) : TNoeudXml();
  if (!appel) throw Exception("Enveloppe SOAP invalide");
  auto operation = FOperations.find(appel.NomLocal());
  if (operation == FOperations.end()) throw Exception("Opération inconnue : " + appel.NomLocal());
  TParametres parametres;
  for (TNoeudXml fils = appel.PremierFils(); fils; fils = fils.Suivant()) {
    if (fils.Type() != TypeNoeudXml::Element) continue;
    // A repeated parameter overwrites the earlier one.
    parametres[fils.NomLocal()] = fils.Texte();
    // A structure's members, in place or in the body element its "href" names.
    TNoeudXml structure = fils;
    // With href="#1" on AMarquageXITI and a Body element of id "1" holding ID_PROJET 7, the map
    // gets "AMarquageXITI.ID_PROJET" = "7".
    if (fils.AttributPresent("href")) {
      const std::string cible = fils.Attribut("href");
      structure = {};
      if (cible.size() > 1 && cible[0] == '#')
        for (TNoeudXml autre = corps.PremierFils(); autre; autre = autre.Suivant())
          if (autre.Type() == TypeNoeudXml::Element && autre.Attribut("id") == cible.substr(1))
            structure = autre;
    }
    // An "href" that names no Body element adds no members.
    if (!structure) continue;
    for (TNoeudXml membre = structure.PremierFils(); membre; membre = membre.Suivant())
      if (membre.Type() == TypeNoeudXml::Element)
        parametres[fils.NomLocal() + "." + membre.NomLocal()] = membre.Texte();
  }
  std::string retour = operation->second(parametres);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"" +
         std::string(KEspaceEnveloppe) + "\"><SOAP-ENV:Body><NS1:" + operation->first +
         "Response xmlns:NS1=\"" + EchapperXml(FEspaceDeNoms, true) + "\"><return>" +
         EchapperXml(retour, false) + "</return></NS1:" + operation->first +
         "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

}  // namespace calvane
