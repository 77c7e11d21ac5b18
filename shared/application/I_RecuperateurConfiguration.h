#pragma once

#include "foundation/objet/ObjetInterfacable.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

// Keeps models of the saved parameter files and gives the sections a file lacks.
struct IRecuperateurConfiguration : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6F0C2B8E-3D41-4A7B-9E52-1C8D7A4F0B36}");
  // After each save of a parameter file.
  virtual void ApresSauvegarde(const TDocumentXml& ADocument) = 0;
  // The document of default sections; false when there is none.
  virtual bool GetDocumentDefauts(TDocumentXml& ADocument) = 0;
};

}  // namespace calvane
