#include "application/modele/ApplicationCommuneQuelm.h"

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/xml/DocumentXml.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"

namespace calvane {

namespace {

constexpr const char* KEspaceDeNoms = "urn:calvane:verification-xml";

}  // namespace

void TApplicationCommuneQuelm::CreerObjets() {
  TApplicationDBQuelm::CreerObjets();
  VerifierVersionWindows();
  VerifierMSXML();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  TSingletonDictionnaireExtensions::Ajouter<IGestionnaireInterlocuteurs>(
      Creer<TGestionnaireInterlocuteurs>());
}

void TApplicationCommuneQuelm::LibererObjets() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  TApplicationDBQuelm::LibererObjets();
}

void TApplicationCommuneQuelm::VerifierVersionWindows() {}

void TApplicationCommuneQuelm::VerifierMSXML() {
  try {
    TDocumentXml document;
    TNoeudXml racine = document.Noeud().CreerElement("racine");
    document.SetElementDocument(racine);
    TNoeudXml element = racine.CreerElement("truc:element");
    element.SetAttribut("xmlns:truc", KEspaceDeNoms);
    element.AjouterFils(racine.CreerTexte("valeur"));
    racine.AjouterFils(element);
    const TDocumentXml relu = TDocumentXml::Charger(document.EnTexte());
    const TNoeudXml racineRelue = relu.ElementDocument();
    const std::string parEspace =
        std::string("//*[local-name()=\"element\" and namespace-uri()=\"") + KEspaceDeNoms +
        "\"]/text()";
    for (const std::string& chemin :
         {parEspace, std::string("//*[name()=\"truc:element\"]/text()")}) {
      const TNoeudXml texte = racineRelue.SelectionnerNoeud(chemin);
      if (!texte || texte.Valeur() != "valeur") throw Exception("Erreur IDOMNodeSelect");
    }
  } catch (const std::exception&) {
    throw Exception(
        "La bibliothèque XML du système est introuvable ou trop ancienne.\r\n"
        "Installez les mises à jour du système.");
  }
}

}  // namespace calvane
