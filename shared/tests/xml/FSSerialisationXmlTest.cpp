/*
 * Checks that writing an object to an XML element stores its class name in capitals under
 * "metainfo", then calls the object's own XML method on that same element. Two small classes serve
 * as input, one with the XML interface and one without it.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/ObjetSerialisable.h"
#include "shared/xml/FSSerialisationXml.h"

namespace calvane {
namespace {

class TObjetXmlEssai : public TObjetSerialisable, public virtual IFSSerialisableXml {
  CALVANE_OBJET_SERIALISABLE(TObjetXmlEssai, TObjetSerialisable)
  CALVANE_INTERFACES(TObjetSerialisable, IFSSerialisableXml)

 public:
  void SerialiserDansXml(TNoeudXml AElement) override { AElement.SetAttribut("valeur", "7"); }
  void DeserialiserDepuisXml(const TNoeudXml&) override {}
};

// Serialisable but without IFSSerialisableXml, so only the interface request can fail.
class TSansXmlEssai : public TObjetSerialisable {
  CALVANE_OBJET_SERIALISABLE(TSansXmlEssai, TObjetSerialisable)
};

TEST(FSSerialisationXmlTest, WritesTheClassNameThenTheObjectsFields) {
  TDocumentXml document = TDocumentXml::Charger("<EVENT/>");
  TFSSerialisationXml::SerialiserDansXml(document.ElementDocument(),
                                         Interroger<IInterface>(Creer<TObjetXmlEssai>()));
  EXPECT_EQ(document.ElementDocument().Attribut("metainfo"), "TOBJETXMLESSAI");
  EXPECT_EQ(document.ElementDocument().Attribut("valeur"), "7");
}

TEST(FSSerialisationXmlTest, NothingForNullAndACastErrorWithoutTheXmlInterface) {
  TDocumentXml document = TDocumentXml::Charger("<EVENT/>");
  // The null case has to run first: the throwing call below leaves "metainfo" set on this same
  // element.
  TFSSerialisationXml::SerialiserDansXml(document.ElementDocument(), nullptr);
  EXPECT_FALSE(document.ElementDocument().AttributPresent("metainfo"));
  EXPECT_THROW(TFSSerialisationXml::SerialiserDansXml(
                   document.ElementDocument(), Interroger<IInterface>(Creer<TSansXmlEssai>())),
               EIntfCastError);
  // The name is written before the interface is requested, so a failed call still leaves the
  // attribute behind.
  EXPECT_EQ(document.ElementDocument().Attribut("metainfo"), "TSANSXMLESSAI");
}

}  // namespace
}  // namespace calvane
