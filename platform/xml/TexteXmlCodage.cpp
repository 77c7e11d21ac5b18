#include "platform/xml/TexteXmlCodage.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace calvane {

std::string TexteXmlCodage(const TDocumentXml& ADocument, const std::string& ACodage,
                           bool AIndenter) {
  // The document is written once as UTF-8 and read back by the engine, which then writes it in
  // the encoding asked for.
  const std::string utf8 = ADocument.EnTexte(false);
  xmlDocPtr copie = xmlReadMemory(utf8.data(), static_cast<int>(utf8.size()), nullptr, "UTF-8",
                                  XML_PARSE_NONET | (AIndenter ? XML_PARSE_NOBLANKS : 0));
  if (!copie) throw EXmlPlateforme("écriture XML impossible en " + ACodage);
  xmlChar* memoire = nullptr;
  int taille = 0;
  xmlDocDumpFormatMemoryEnc(copie, &memoire, &taille, ACodage.c_str(), AIndenter ? 1 : 0);
  xmlFreeDoc(copie);
  if (!memoire) throw EXmlPlateforme("écriture XML impossible en " + ACodage);
  std::string texte(reinterpret_cast<const char*>(memoire), static_cast<size_t>(taille));
  xmlFree(memoire);
  return texte;
}

}  // namespace calvane
