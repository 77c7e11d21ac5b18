#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/objet/Interface.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

// The sections of the application's parameter file, as the HTTP components keep their
// settings in them; the application supplies it over its parameter file.
struct IStockageSectionsParametres : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6C0E4D1B-7A35-4F52-9B8E-2D41C7A90F13}");
  // The section ATag of the file, else of the default document (ADepuisDefauts set); false
  // when neither has it.
  virtual bool ChercherSection(std::string_view ATag, TNoeudXml& AElement, int32_t& AVersion,
                               bool& ADepuisDefauts) = 0;
  // The section of the file, created when missing (emptied first when ARecreer), its
  // version set.
  virtual TNoeudXml ObtenirSection(std::string_view ATag, int32_t AVersion, bool ARecreer) = 0;
  virtual void Sauver() = 0;

 protected:
  ~IStockageSectionsParametres() = default;
};

}  // namespace calvane
