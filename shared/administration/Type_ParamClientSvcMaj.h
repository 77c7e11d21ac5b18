#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "foundation/collections/Ensemble.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

enum TypeOptionSvcMaj : uint8_t { osmMajAutomatique, osmMajHeureFixe, osmDerniereVersion };
using TypeOptionsSvcMaj = TEnsemble<TypeOptionSvcMaj, osmMajAutomatique, osmDerniereVersion>;

// The program's update settings.
struct TypeParamClientSvcMaj {
  TypeOptionsSvcMaj OptionsMaj;
  // Minutes after midnight of the silent update.
  int32_t HeureMaj = 0;
  // A newer version may be installed when the program starts.
  bool MajDemarrage = false;
};
BOOST_DESCRIBE_STRUCT(TypeParamClientSvcMaj, (), (OptionsMaj, HeureMaj, MajDemarrage))

// Writes the element TypeParamClientSvcMajV1 under ANoeudPere (created when missing, its
// attributes replaced otherwise).
void SerialiserDansXml(const TypeParamClientSvcMaj& AParametres, TNoeudXml ANoeudPere);
// False, leaving AParametres alone, when ANoeudPere has no TypeParamClientSvcMajV1; an attribute
// missing or not converting raises EConvertError.
bool DeserialiserDepuisXml(const TNoeudXml& ANoeudPere, TypeParamClientSvcMaj& AParametres);

}  // namespace calvane
