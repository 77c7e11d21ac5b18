#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/objet/Interface.h"
#include "foundation/serialisation/Version.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

// A parameter file (".xcfg"): an XML document whose element is ROOT, one child per section
// named by an upper-case key, each with an integer VERSION (1 when absent).
struct IPersistanceParametresApplicatif : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{82CD5F7D-0452-4735-A581-B3FB0563599B}");
  virtual bool Sauver() = 0;
  virtual void Charger() = 0;
  // The document element; null when there is no document.
  virtual TNoeudXml GetRacine() = 0;
  // The section from the file, else from the defaults (ADepuisDefauts true). Owners read a
  // section only when it comes from the file, and save at once when it came from the defaults.
  virtual bool ChercherElement(std::string_view ATag, TNoeudXml& AElement, int32_t& AVersion,
                               bool& ADepuisDefauts) = 0;
  // The section of the file, created when missing (first emptied when ARecreer); its VERSION
  // set to AVersion unless AVersion is 0.
  virtual void ObtenirElement(std::string_view ATag, int32_t AVersion, TNoeudXml& AElement,
                              bool ARecreer) = 0;
  // ROOT's VERSION; a part that is not a number raises EConvertError.
  virtual void GetVersion(TypeVersion& AVersion) = 0;
  // An empty document, saved.
  virtual void Reinitialiser() = 0;
};

}  // namespace calvane
