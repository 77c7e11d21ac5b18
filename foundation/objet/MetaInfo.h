#pragma once

#include <string>

#include "foundation/objet/ObjetInterfacableExtensible.h"

namespace calvane {

struct IMetaInfoClasse;

// Identity of a data type or class that crosses a connection: a name (and, for
// data types, a GUID); facets such as instantiators are attached as extensions.
struct IMetaInfo : virtual IInterfaceExtensible {
  static constexpr TGUID IID = TGUID::Depuis("{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}");
  virtual std::string GetNom() = 0;
};

struct IMetaInfoClasse : virtual IMetaInfo {
  static constexpr TGUID IID = TGUID::Depuis("{1032C9E9-1AF3-4EB9-BB34-476839E930CA}");
  virtual const TClasse* GetClasse() = 0;
  virtual TRef<IMetaInfoClasse> GetMetaInfoParent() = 0;
};

struct IAvecMetaInfoClasse : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{754F21B9-99BF-4CA4-99E3-26A933E11CAA}");
  virtual TRef<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

struct ICacheGuid : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}");
  virtual TGUID GetGuid() = 0;
  virtual void SetGuid(const TGUID& AGuid) = 0;
  virtual bool GetGuidConnu() = 0;
  virtual void SetGuidConnu(bool AConnu) = 0;
};

}  // namespace calvane
