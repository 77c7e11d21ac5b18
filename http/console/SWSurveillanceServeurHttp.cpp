/*
 * Answers a monitoring request with an XML document in text form. The IInfosSurveillanceServeur
 * component fills the root node, then the document becomes the operation's text result. Without
 * that component the caller still gets a document, with an empty ROOT.
 */
#include "http/console/SWSurveillanceServeurHttp.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/console/I_ComposantsServeurConsole.h"
#include "http/soap/InvocateurSoap.h"
#include "foundation/formatage/XmlUtilitaire.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

TInterfaceSoap InterfaceSWSurveillanceServeurHttp() {
  TInterfaceSoap interface;
  interface.Nom = "ISWSurveillanceServeurHttp";
  interface.Guid = TGUID::Depuis("{55AE04A7-9D7E-E9B0-B8E5-8BCA8577B3B7}");
  interface.NomPort = "-PortSurveillanceServeurHttp";
  interface.Operations = {
      {"GetInformations",
       {},
       std::string(KSoapChaine),
       [](TAppelSoap& AAppel) {
         TDocumentXml document = TDocumentXml::Charger("<ROOT/>");
         const TNoeudXml racine = document.ElementDocument();
         if (TRef<IInfosSurveillanceServeur> surveillance =
                 TSingletonDictionnaireExtensions::Extension<IInfosSurveillanceServeur>()) {
           try {
             surveillance->Remplir(racine);
           } catch (const Exception& erreur) {
             // The failure is reported inside the document, beside whatever Remplir had already
             // added, so the call itself still returns a result. Exceptions of other types leave
             // the operation.
             TXmlUtilitaire::CreerNoeudTexte(racine, "EXCEPTION", erreur.Message());
           }
         }
         AAppel.Resultat = TValeurSoap::Chaine(document.EnTexte());
       }},
  };
  return interface;
}

void EnregistrerSWSurveillanceServeurHttp(TInvocateurSoap& AInvocateur) {
  AInvocateur.Enregistrer(InterfaceSWSurveillanceServeurHttp());
}

}  // namespace calvane
