#pragma once

#include <memory>
#include <unordered_map>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IInterfaceExtensible : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E9500582-8844-43F5-AF12-3923B0E5892D}");
  // Attaches an extension under a GUID that it implements; it is aggregated into
  // this object. False when the GUID is taken or the extension has a container.
  virtual bool AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) = 0;
};

// An interfaced object to which other objects are attached at run time, each
// under one interface GUID; object and extensions count and answer as one whole.
// Extensions are never removed; they go with the object.
class TObjetInterfacableExtensible : public TObjetInterfacable,
                                     public virtual IInterfaceExtensible {
  CALVANE_CLASSE(TObjetInterfacableExtensible, TObjetInterfacable)

 public:
  ~TObjetInterfacableExtensible() override;
  bool AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) override;

 protected:
  // The class's own interfaces first, then the extension attached under exactly `iid`.
  bool TrouverInterface(const TGUID& AIid, void** AObj) override;

 private:
  struct TExtension {
    IInterface* identite;  // not counted: the extension counts through this object
    void* interfaceDemandee;
  };
  std::unique_ptr<std::unordered_map<TGUID, TExtension>> FExtensions;
};

}  // namespace calvane
