#pragma once

#include <string>
#include <string_view>

#include "foundation/formatage/XmlUtilitaire.h"

namespace calvane {

// One XML document of the server's data (declaration files, parameters, reply fragments) with
// its root element.
class TXmlUtilitaireDonnee : public TXmlUtilitaire {
 public:
  // From a text (empty: a new empty document); the control characters XML forbids are taken
  // out first. A text that does not parse raises EXmlPlateforme.
  explicit TXmlUtilitaireDonnee(std::string_view ATexte = {});
  // From a file, loaded when it exists.
  TXmlUtilitaireDonnee(const std::string& ANomFichier, bool ADocumentXml);

  TNoeudXml GetRacine() const { return FRacine; }
  // A new document element of that name, made the root.
  TNoeudXml CreerRacine(std::string_view ANom);
  // The document as XML text.
  std::string Str() const;
  // With a root, writes ADossierDonnees + ACheminRelatif + the root's name + ".xml", making the
  // folders; failures are ignored.
  void Sauver(const std::string& ACheminRelatif, const std::string& ADossierDonnees) const;

  TDocumentXml& Document() { return FDocument; }

 private:
  TDocumentXml FDocument;
  TNoeudXml FRacine;
};

}  // namespace calvane
