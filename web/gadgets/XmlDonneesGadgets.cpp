/*
 * Builds the author, icons and hosts sections of a gadget manifest as XML nodes. Each builder
 * hangs its section under the given parent through AjouterElementGadget, fills in the attributes
 * and returns the section's top node, so that a caller can go on adding to it. No state is kept
 * between calls.
 */
#include "web/gadgets/XmlDonneesGadgets.h"

namespace calvane {

TNoeudXml TXmlDonneesGadgets::AjouterElementGadget(const TNoeudXml& AParent,
                                                   const std::string& ANom,
                                                   const std::string* ATexte) {
  TNoeudXml element = AParent.CreerElement(ANom);
  if (ATexte) element.AjouterFils(AParent.CreerTexte(*ATexte));
  // AParent is const, so the child goes in through a copy. This relies on a copied TNoeudXml
  // standing for the same node, as do the builders, which set attributes on nodes already
  // attached.
  TNoeudXml parent = AParent;
  parent.AjouterFils(element);
  return element;
}

TNoeudXml TXmlDonneesGadgets::CreerManifeste_Auteur(const TNoeudXml& AParent,
                                                    const std::string& ANom,
                                                    const std::string& AAdresseInfo,
                                                    const std::string& ATexteInfo,
                                                    const std::string& ALogo) {
  TNoeudXml auteur = AjouterElementGadget(AParent, "author");
  auteur.SetAttribut("name", ANom);
  TNoeudXml info = AjouterElementGadget(auteur, "info");
  info.SetAttribut("url", AAdresseInfo);
  info.SetAttribut("text", ATexteInfo);
  AjouterElementGadget(auteur, "logo").SetAttribut("src", ALogo);
  return auteur;
}

TNoeudXml TXmlDonneesGadgets::CreerManifeste_Icon(const TNoeudXml& AParent,
                                                  const std::string& ASource) {
  TNoeudXml icones = AjouterElementGadget(AParent, "icons");
  AjouterElementGadget(icones, "icon").SetAttribut("src", ASource);
  return icones;
}

TNoeudXml TXmlDonneesGadgets::CreerManifeste_Host(const TNoeudXml& AParent,
                                                  const std::string& ASource) {
  TNoeudXml hotes = AjouterElementGadget(AParent, "hosts");
  TNoeudXml hote = AjouterElementGadget(hotes, "host");
  hote.SetAttribut("name", "sidebar");
  TNoeudXml base = AjouterElementGadget(hote, "base");
  base.SetAttribut("type", "HTML");
  base.SetAttribut("apiVersion", "1.0.0");
  base.SetAttribut("src", ASource);
  // The text is passed by pointer, which a literal can't provide, so it needs a named string that
  // lives through the call.
  const std::string permissions = "Full";
  AjouterElementGadget(hote, "permissions", &permissions);
  AjouterElementGadget(hote, "platform").SetAttribut("minPlatformVersion", "0.3");
  return hotes;
}

}  // namespace calvane
