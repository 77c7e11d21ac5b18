#pragma once

#include "foundation/objet/MetaInfo.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

// An object that writes its own fields into an XML element and reads them back.
struct IFSSerialisableXml : virtual IAvecMetaInfoClasse {
  static constexpr TGUID IID = TGUID::Depuis("{23BB7126-8B8B-4CB9-BE79-090D70ECFAD3}");
  virtual void SerialiserDansXml(TNoeudXml AElement) = 0;
  virtual void DeserialiserDepuisXml(const TNoeudXml& AElement) = 0;
};

class TFSSerialisationXml {
 public:
  TFSSerialisationXml() = delete;

  // Writes the object's class name in the attribute "metainfo" of ANoeudPere, then lets the
  // object add its fields to the same element. Nothing for a null object; an object lacking
  // one of the two interfaces raises the interface-cast error (the attribute may be written).
  static void SerialiserDansXml(TNoeudXml ANoeudPere, const TRef<IInterface>& AObjet);
};

}  // namespace calvane
