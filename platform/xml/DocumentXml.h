#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/erreurs/Exception.h"

namespace calvane {

// A failure of the XML engine: malformed text, a bound exceeded, a bad XPath expression, a
// tree change the DOM refuses, a file that cannot be read or written.
class EXmlPlateforme : public EErreurPlateforme {
 public:
  using EErreurPlateforme::EErreurPlateforme;
};

enum class TypeNoeudXml : uint8_t {
  Aucun,
  Element,
  Attribut,
  Texte,
  CData,
  Commentaire,
  Instruction,
  Document,
  Autre
};

// Bounds of a text read from outside: its size in bytes and the nesting depth of its elements.
struct TLimitesLectureXml {
  size_t FTailleMax = size_t{32} << 20;
  int FProfondeurMax = 200;
  // Drops blank text between elements (for files whose layout is rewritten on save).
  bool FSansBlancs = false;
};

struct TDonneesDocumentXml;

// A node of a DOM document: a handle that keeps its document alive. A node removed from the
// tree, or created and not yet inserted, stays valid until the document goes away. Blank text
// is kept as it was read, and texts inserted next to each other stay separate nodes, so that
// layout written by people survives an edit.
//
// Main thread: a document and its nodes are used by one thread at a time.
class TNoeudXml {
 public:
  TNoeudXml() = default;

  explicit operator bool() const { return FNoeud != nullptr; }
  friend bool operator==(const TNoeudXml& AGauche, const TNoeudXml& ADroite) {
    return AGauche.FNoeud == ADroite.FNoeud;
  }

  TypeNoeudXml Type() const;
  // The DOM's nodeName: the tag of an element, the name of an attribute, "#text", "#comment",
  // "#cdata-section", "#document".
  std::string Nom() const;
  // The name without its namespace prefix.
  std::string NomLocal() const;
  // The DOM's nodeValue: the text of a text, comment or attribute node, the data of a
  // processing instruction; empty otherwise.
  std::string Valeur() const;
  // Texts, comments and processing instructions only.
  void SetValeur(std::string_view AValeur);
  // The text of the node and of all its descendants.
  std::string Texte() const;

  TNoeudXml Parent() const;
  TNoeudXml PremierFils() const;
  TNoeudXml DernierFils() const;
  TNoeudXml Precedent() const;
  TNoeudXml Suivant() const;
  std::vector<TNoeudXml> Fils() const;
  size_t NombreFils() const;
  TNoeudXml Document() const;

  // Attributes of an element (EXmlPlateforme on another node kind).
  bool AttributPresent(std::string_view ANom) const;
  std::string Attribut(std::string_view ANom) const;
  void SetAttribut(std::string_view ANom, std::string_view AValeur);
  void SupprimerAttribut(std::string_view ANom);

  // New detached nodes in this node's document.
  TNoeudXml CreerElement(std::string_view ANom) const;
  TNoeudXml CreerTexte(std::string_view ATexte) const;
  TNoeudXml CreerCommentaire(std::string_view ATexte) const;
  // A CDATA section; a "]]>" inside it is written split over two sections.
  TNoeudXml CreerCData(std::string_view ATexte) const;
  // A detached deep copy of ASource (of any document) in this node's document.
  TNoeudXml ImporterCopie(const TNoeudXml& ASource) const;

  // Inserts ANouveau among the children of this node before AReference (null: at the end). A
  // node already in a tree is moved. Text nodes are never merged.
  void InsererAvant(const TNoeudXml& ANouveau, const TNoeudXml& AReference);
  void AjouterFils(const TNoeudXml& ANouveau) { InsererAvant(ANouveau, TNoeudXml()); }
  // Detaches the child; it stays usable (and may be inserted again).
  void RetirerFils(const TNoeudXml& AFils);

  // XPath from this node. Errors of the expression raise EXmlPlateforme.
  std::vector<TNoeudXml> SelectionnerNoeuds(std::string_view AXPath) const;
  TNoeudXml SelectionnerNoeud(std::string_view AXPath) const;

 private:
  friend class TDocumentXml;
  TNoeudXml(std::shared_ptr<TDonneesDocumentXml> ADocument, void* ANoeud)
      : FDocument(std::move(ADocument)), FNoeud(ANoeud) {}
  void Verifier() const;

  std::shared_ptr<TDonneesDocumentXml> FDocument;
  void* FNoeud = nullptr;
};

// An XML document. Copies share the same document.
class TDocumentXml {
 public:
  // An empty document (no document element).
  TDocumentXml();

  // Parses a text; the bounds are checked before and while parsing. No external entity or DTD
  // is fetched and entities are not expanded into the tree.
  static TDocumentXml Charger(std::string_view AContenu, const TLimitesLectureXml& ALimites = {});
  static TDocumentXml ChargerFichier(const std::string& ANomFichier,
                                     const TLimitesLectureXml& ALimites = {});

  TNoeudXml Noeud() const;
  TNoeudXml ElementDocument() const;
  // Makes AElement (of this document) the document element.
  void SetElementDocument(const TNoeudXml& AElement);

  // Binds APrefixe to AUri in the XPath selections of every node of this document.
  void DeclarerPrefixeXPath(std::string_view APrefixe, std::string_view AUri);
  // The URIs of the namespaces the document's elements declare, in document order, each once.
  std::vector<std::string> EspacesDeNomsDeclares() const;

  // The document as UTF-8 text with its XML declaration; AIndenter lays elements out one per
  // line where they hold no text of their own. With ALignesCRLF, line breaks between markup
  // are written CR LF and carriage returns of texts are written as such rather than as
  // character references, so that a laid-out file reads well (a reader takes them back as
  // line feeds, as XML wants).
  std::string EnTexte(bool AIndenter = false, bool ALignesCRLF = false) const;
  // Writes a temporary file beside the target, then renames it: a failure leaves the old
  // file whole.
  void Enregistrer(const std::string& ANomFichier, bool AIndenter = false,
                   bool ALignesCRLF = false) const;

 private:
  explicit TDocumentXml(std::shared_ptr<TDonneesDocumentXml> ADonnees)
      : FDonnees(std::move(ADonnees)) {}
  std::shared_ptr<TDonneesDocumentXml> FDonnees;
};

}  // namespace calvane
