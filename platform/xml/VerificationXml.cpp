/*
 * Parses the whole text with libxml2 and frees the tree at once, since only success matters.
 */
#include "platform/xml/VerificationXml.h"

#include <libxml/parser.h>

#include <limits>

namespace calvane {

bool EstXmlBienForme(std::string_view ATexte) {
  // libxml2 takes the size as an int.
  if (ATexte.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return false;
  xmlDocPtr document =
      xmlReadMemory(ATexte.data(), static_cast<int>(ATexte.size()), nullptr, nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!document) return false;
  xmlFreeDoc(document);
  return true;
}

}  // namespace calvane
