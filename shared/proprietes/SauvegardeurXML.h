#pragma once

#include <cstdint>

#include "platform/xml/DocumentXml.h"
#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {

// Maps a property set onto the child elements of an XML element: one element per entry, in
// name order, named after the value's kind ("Integer", "Proprietes", ...), with the entry's
// name in "nom" and the value in "val" or as the element's text.
class TSauvegardeurXML : public TSauvegardeur {
 public:
  explicit TSauvegardeurXML(TNoeudXml ANode) : FNode(std::move(ANode)) {}

  // Raises EExceptionSauvegardeurXML on an unknown element and EConvertError on a malformed
  // value; what was read before stays in AProps.
  int32_t Lire(TProprietes& AProps) override;
  void Ecrire(const TProprietes& AProps) override;
  void Rewind() override {}

  static int32_t LireXML(TProprietes& AProps, const TNoeudXml& ANode);
  static void EcrireXML(const TProprietes& AProps, const TNoeudXml& ANode);
  static int32_t MettreAJourXML(TProprietes& APropsRef, const TNoeudXml& ANode,
                                TProprietes* APropsInconnue);

 private:
  TNoeudXml FNode;
};

}  // namespace calvane
