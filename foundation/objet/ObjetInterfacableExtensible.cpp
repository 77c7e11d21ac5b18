#include "foundation/objet/ObjetInterfacableExtensible.h"

namespace calvane {

TObjetInterfacableExtensible::~TObjetInterfacableExtensible() {
  if (!FExtensions) return;
  // One reference taken and dropped on each extension: its count goes through
  // this object, which is no longer counted, so a counted extension goes now.
  for (auto& [guid, extension] : *FExtensions) {
    extension.identite->_AddRef();
    extension.identite->_Release();
  }
  FExtensions.reset();
}

bool TObjetInterfacableExtensible::AjouterExtension(const TGUID& guid, IAvecConteneur* extension) {
  if (!FExtensions) FExtensions = std::make_unique<std::unordered_map<TGUID, TExtension>>();
  if (!extension || FExtensions->contains(guid)) return false;
  void* demandee = nullptr;
  if (extension->QueryInterface(guid, &demandee) != S_OK_ || !demandee) return false;
  // QueryInterface counted the reference on the extension itself; hand it back
  // before the count moves to this object.
  IInterface* identite = static_cast<IInterface*>(extension);
  identite->_Release();
  if (!extension->SetConteneur(static_cast<IInterfaceExtensible*>(this), true)) return false;
  FExtensions->emplace(guid, TExtension{identite, demandee});
  return true;
}

bool TObjetInterfacableExtensible::TrouverInterface(const TGUID& iid, void** obj) {
  if (iid == IInterfaceExtensible::IID) {
    *obj = static_cast<IInterfaceExtensible*>(this);
    _AddRef();
    return true;
  }
  if (TObjetInterfacable::TrouverInterface(iid, obj)) return true;
  if (!FExtensions) return false;
  auto it = FExtensions->find(iid);
  if (it == FExtensions->end()) return false;
  it->second.identite->_AddRef();
  *obj = it->second.interfaceDemandee;
  return true;
}

}  // namespace calvane
