/*
 * Keeps an XML document as zlib-compressed UTF-16LE text in FBuffer and rebuilds it on demand.
 * Reading inflates, converts to UTF-8, drops the declaration and parses; writing does the reverse.
 * An empty buffer and a document without root element stand for each other.
 */
#include "schooldata/notation/TypeXMLCompresse.h"

#include <string>
#include <string_view>

#include "platform/compression/ZlibFlux.h"
#include "platform/erreurs/Exception.h"
#include "platform/texte/Encodages.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

TDocumentXml TypeXMLCompresse::LireDocument() const {
  if (FBuffer.empty()) return TDocumentXml();
  const std::vector<uint8_t> octets =
      DecompresserZlib(FBuffer.data(), FBuffer.size(), kTailleMaxXMLCompresse);
  std::string texte =
      DecoderTexte(std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()),
                   TypeEncodage::UTF16LE);
  // The text is now UTF-8 whatever its declaration says.
  if (texte.starts_with("<?xml")) {
    const size_t fin = texte.find("?>");
    if (fin == std::string::npos) throw Exception("Déclaration XML non terminée");
    texte.erase(0, fin + 2);
  }
  TLimitesLectureXml limites;
  // Applied a second time because decoding can lengthen the text: a euro sign takes 2 bytes in
  // UTF-16 and 3 in UTF-8.
  limites.FTailleMax = kTailleMaxXMLCompresse;
  return TDocumentXml::Charger(texte, limites);
}

void TypeXMLCompresse::EcrireDocument(const TDocumentXml& ADocument) {
  // Cleared first, so a document without root leaves no earlier content behind.
  FBuffer.clear();
  if (!ADocument.ElementDocument()) return;
  const std::string texte = EncoderTexte(ADocument.EnTexte(), TypeEncodage::UTF16LE);
  FBuffer = CompresserZlib(reinterpret_cast<const uint8_t*>(texte.data()), texte.size());
}

std::string TStringReprXMLCompresse::ToStringRepr(const void* AContenu) const {
  try {
    return static_cast<const TypeXMLCompresse*>(AContenu)->LireDocument().EnTexte();
  } catch (const Exception&) {
    // Content that cannot be read shows as empty text, just like missing content.
    return {};
  }
}

}  // namespace calvane
