#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/DocumentXml.h"

namespace calvane {

// Small helpers over the XML DOM: XPath selection, typed reading with defaults, attributes,
// child elements holding a value. Errors of the DOM and of XPath go to the caller.

std::vector<TNoeudXml> XmlSelectionnerNoeuds(const TNoeudXml& ANoeud, std::string_view AXPath);
TNoeudXml XmlSelectionnerNoeud(const TNoeudXml& ANoeud, std::string_view AXPath);
bool XmlNoeudExiste(const TNoeudXml& ANoeud, std::string_view AXPath);
// The value of the selected node; empty when nothing is selected.
std::string XmlTexteDuChemin(const TNoeudXml& ANoeud, std::string_view AXPath);
// The node's first text.
std::string XmlTexteNoeud(const TNoeudXml& ANoeud);
// The first text of the selected node; ADefaut when nothing is selected (an element without
// text gives the empty string).
std::string XmlLireTexte(const TNoeudXml& ANoeud, std::string_view AXPath,
                         std::string_view ADefaut);
// A decimal integer; ADefaut when absent, empty or not a 32-bit number.
int32_t XmlLireEntier(const TNoeudXml& ANoeud, std::string_view AXPath, int32_t ADefaut);
// ADefaut when absent or empty; otherwise true exactly for "true" in any case.
bool XmlLireBooleen(const TNoeudXml& ANoeud, std::string_view AXPath, bool ADefaut);
// No value removes the attribute. On a processing instruction whose data are name="value"
// pairs (xml-stylesheet), the pair is set, added at the end or removed; other node kinds have
// no attributes and are left alone.
void XmlEcrireAttribut(TNoeudXml ANoeud, std::string_view ANom,
                       const std::optional<std::string>& AValeur);
std::string XmlLireAttribut(const TNoeudXml& ANoeud, std::string_view ANom);
// Appends a new element (no layout text) holding the text when it is not empty.
TNoeudXml XmlAjouterElementTexte(TNoeudXml APere, std::string_view ANom, std::string_view ATexte);
TNoeudXml XmlAjouterElementBooleen(TNoeudXml APere, std::string_view ANom, bool AValeur);
TNoeudXml XmlAjouterElementEntier(TNoeudXml APere, std::string_view ANom, int32_t AValeur);

// The text as an XPath string literal, whatever quotes it holds: between double quotes, or
// single quotes, or as a concat() of pieces when it holds both.
std::string XmlLitteralXPath(std::string_view ATexte);

// Edits a DOM tree keeping it laid out for people: one element per line, indented with tabs
// (CR LF + depth tabs before each child, CR LF + the parent's depth in tabs before the closing
// tag), a comment kept with the element it heads.
class TXMLFormateur {
 public:
  TXMLFormateur() = delete;

  // Ancestors between the node and the document: -1 for the document, 0 for its element.
  static int32_t Indentation(const TNoeudXml& ADOMNode);

  // Inserts ANodeSource (moved when already in the tree) before ANodeBefore, at the end when
  // it is null; answers ANodeSource.
  static TNoeudXml AjouterElement(TNoeudXml ANodePere, TNoeudXml ANodeSource,
                                  const TNoeudXml& ANodeBefore);
  // Before the child at APosition among all child nodes, layout texts included; -1 or a
  // position past the last child means at the end.
  static TNoeudXml AjouterElement(TNoeudXml ANodePere, TNoeudXml ANodeSource, int32_t APosition);
  static TNoeudXml AjouterElement(TNoeudXml ANodePere, std::string_view ATag, int32_t APosition);
  static TNoeudXml AjouterElement(TNoeudXml ANodePere, std::string_view ATag,
                                  const TNoeudXml& ANodeBefore);
  static TNoeudXml AjouterElement(TNoeudXml ANodePere, std::string_view ATag,
                                  const TNoeudXml& ANodeBefore, std::string_view AValeur);
  static TNoeudXml AjouterElement(TNoeudXml ANodePere, std::string_view ATag, int32_t APosition,
                                  std::string_view AValeur);

  // A comment with layout; "--" becomes "==", and "*" a row of (89 - 4 x depth) asterisks.
  static TNoeudXml AjouterCommentaire(TNoeudXml ANodePere, std::string_view ACommentaire,
                                      const TNoeudXml& ANodeBefore);
  // A title box of three comments of one length (the middle one only for a non-empty title).
  static void AjouterCommentaireTitre(TNoeudXml ANodePere, std::string_view ACommentaire,
                                      const TNoeudXml& ANodeBefore);
  // Appends, with layout, a copy of each node of the XML fragment AContenu. A fragment that
  // does not parse raises and leaves ANodePere unchanged.
  static void AjouterXML(TNoeudXml ANodePere, std::string_view AContenu);

  // Removes the node with its layout text, and its heading comment when it has one.
  static void SupprimerElement(TNoeudXml ANode);
  // Moves ANode before, or after, its sibling ADest, with its comment.
  static void MonterElement(TNoeudXml ANode, TNoeudXml ADest);
  static void DescendreElement(TNoeudXml ANode, TNoeudXml ADest);

  // Sorts the child elements by the attribute's value, ignoring case; true when one moved.
  static bool TrierNoeudsFils(TNoeudXml ANodePere, std::string_view AAttribut);
};

}  // namespace calvane
