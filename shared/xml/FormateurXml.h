#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "platform/xml/DocumentXml.h"
#include "shared/texte/CustomFormateurTexte.h"

namespace calvane {

// Writes a serialised object as nested XML elements, UTF-8 with a byte order mark and an XML
// declaration before the first token: a section is an element named after it, a value is its
// text; nothing is written between tokens, so that a value read back is exactly the element's
// text. Reading loads the whole stream into a DOM document on the first read from the start of
// the stream, then walks its elements and texts in document order. Used by one thread at a
// time.
class TFormateurXml : public TCustomFormateurTexte {
  CALVANE_CLASSE(TFormateurXml, TCustomFormateurTexte)

 public:
  // The byte order mark and the XML declaration.
  static const std::string KEntete;

  // On a stream that it owns, or that stays the caller's; ATexte is kept as given.
  TFormateurXml(std::unique_ptr<TStream> AFlux, std::string ATexte = {});
  TFormateurXml(TStream& AFlux, std::string ATexte = {});

  // "&", "<" and ">" as entities.
  int32_t EcrireString(std::string_view AValeur) override;
  int32_t EcrireChar(char16_t AValeur) override;
  // The text of the element being read; empty (and nothing consumed) when the next node is an
  // element.
  int32_t LireString(std::string& AValeur) override;
  // "<" + name + ">"; the name stays open until FinEcritureSection.
  int32_t DebutEcritureSection(std::string_view ANom) override;
  // The next node must be the element ANom ("Type de noeud inattendu" otherwise).
  int32_t DebutLectureSection(std::string_view ANom) override;
  // Closes the last open name; none open raises.
  int32_t FinEcritureSection() override;
  int32_t FinLectureSection() override { return 0; }
  // The next node's text when it is a text node (consumed); otherwise empty and 0.
  int32_t LireJeton(std::string& ATexte) override;

  const std::string& Texte() const { return FTexte; }

 private:
  // Loads the document when a read starts at the beginning of the stream.
  void ChargerSiDebut();

  std::string FTexte;
  std::vector<std::string> FNomsOuverts;
  std::vector<TNoeudXml> FNoeuds;
  int32_t FPosition = 0;
};

namespace detail {
// The trace format (TFSPourTrace).
const TCustomFormatSerialisation& FormatTrace();
// Runs AEcrire on a formatter of the kind over a memory text stream and answers the text, or
// the message of the exception that writing raised.
std::string TexteDebugIndente(const std::function<void(IFormatter&)>& AEcrire);
std::string TexteDebugXml(const std::function<void(IFormatter&)>& AEcrire);
}  // namespace detail

// Readable forms of an object for debugging: its trace form (an object that has none writes
// all its fields) as indented text (two blanks a level) or as XML. A failure gives its
// message instead.
std::string ObjetEnTexteDebug(const TRef<IInterface>& AObjet);
std::string ObjetEnXmlDebug(const TRef<IInterface>& AObjet);
// The same for an instance that its caller owns.
template <class T>
std::string ObjetEnTexteDebug(const T* AInstance) {
  return detail::TexteDebugIndente([AInstance](IFormatter& AFormateur) {
    AFormateur.EcrireInstance(AInstance, detail::FormatTrace());
  });
}
template <class T>
std::string ObjetEnXmlDebug(const T* AInstance) {
  return detail::TexteDebugXml([AInstance](IFormatter& AFormateur) {
    AFormateur.EcrireInstance(AInstance, detail::FormatTrace());
  });
}

// Start-up step of the unit: its resource strings.
void EnregistrerFormateurXml();

}  // namespace calvane
