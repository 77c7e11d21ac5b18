#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/xml/DocumentXml.h"

namespace calvane {

// Helpers over the XML DOM for the documents the server reads and writes. Names are compared
// exactly, case included; a null node is accepted everywhere and finds nothing.
class TXmlUtilitaire {
 public:
  // Class operations; TXmlUtilitaireDonnee adds a document.

  // The node's first child element named ANom; null when none.
  static void GetFirst(TNoeudXml& ACourant, const TNoeudXml& ANoeud, std::string_view ANom);
  // The next sibling of ACourant named ANom among ANoeud's children; null at the end.
  static void GetNext(TNoeudXml& ACourant, const TNoeudXml& ANoeud, std::string_view ANom);
  // Without a name, whether the node exists; with one, whether it has such a child.
  static bool Existe(const TNoeudXml& ANoeud, std::string_view ANom = {});

  static TNoeudXml AjouterNoeud(const TNoeudXml& AParent, std::string_view ANom);
  // A new child element holding one text node with the text.
  static TNoeudXml CreerNoeudTexte(const TNoeudXml& AParent, std::string_view ANom,
                                   std::string_view ATexte);

  // Without a name the parent itself, else its child of that name; false (and null) when the
  // parent is null or has no such child.
  static bool GetNoeud(TNoeudXml& ANoeud, const TNoeudXml& AParent, std::string_view ANom = {});
  // The text of GetNoeud, with the entities it still holds decoded.
  static bool GetNoeudTexte(std::string& ATexte, const TNoeudXml& ANoeud,
                            std::string_view ANom = {});
  // The attribute of GetNoeud; false when the node or the attribute is missing.
  static bool GetAttribut(std::string& AValeur, const TNoeudXml& AParent,
                          std::string_view AAttribut, std::string_view ANom = {});
  // The attribute read as a cardinal (leniently); 0 when absent.
  static uint32_t GetCardinalAttribut(const TNoeudXml& AParent, std::string_view AAttribut,
                                      std::string_view ANom = {});
  // Sets the attribute on GetNoeud; false when the node is missing.
  static bool AjouterAttribut(const TNoeudXml& AParent, std::string_view ANom,
                              std::string_view AValeur, std::string_view AAttribut);
  // With a name, removes the child of that name; without, removes the node from its parent.
  static void DetruireNoeud(const TNoeudXml& ANoeud, std::string_view ANom = {});

  // Cuts the text to the maximum in UTF-16 units: 0 means no limit, -1 the default maximum.
  // Answers true.
  static bool EstTailleCorrecte(std::string& ATexte, int32_t AMax, int32_t AMaxParDefaut);

 protected:
  TXmlUtilitaire() = default;
};

}  // namespace calvane
