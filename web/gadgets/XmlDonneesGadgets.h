#pragma once

#include <string>

#include "platform/xml/DocumentXml.h"

namespace calvane {

// The fixed parts of a gadget manifest.
class TXmlDonneesGadgets {
 public:
  TXmlDonneesGadgets() = delete;

  // "author" with the attribute "name", then "info" ("url", "text") and "logo" ("src").
  static TNoeudXml CreerManifeste_Auteur(const TNoeudXml& AParent, const std::string& ANom,
                                         const std::string& AAdresseInfo,
                                         const std::string& ATexteInfo, const std::string& ALogo);
  // "icons" holding one "icon" ("src").
  static TNoeudXml CreerManifeste_Icon(const TNoeudXml& AParent, const std::string& ASource);
  // "hosts" holding the sidebar host: its start page, full permissions, the least platform.
  static TNoeudXml CreerManifeste_Host(const TNoeudXml& AParent, const std::string& ASource);

  // A new child element, with a text when one is given.
  static TNoeudXml AjouterElementGadget(const TNoeudXml& AParent, const std::string& ANom,
                                        const std::string* ATexte = nullptr);
};

}  // namespace calvane
