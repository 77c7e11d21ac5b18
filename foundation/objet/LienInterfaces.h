#pragma once

#include <unordered_map>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// One link of a group of links: it keeps one interface, not counted, and
// reaches the interfaces of the group's other links by their GUID.
struct ILienInterfaces : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{AD4279C9-5EB6-4632-A027-22506A81D04F}");
  virtual TRef<IInterface> GetInterface() = 0;
  virtual void SetInterface(IInterface* AInterface) = 0;
  // The interface of the group's link of AGuid; null when there is none.
  virtual TRef<IInterface> GetInterfaceLiee(const TGUID& AGuid) = 0;
  // Sets it, making that link when absent.
  virtual void SetInterfaceLiee(const TGUID& AGuid, IInterface* AInterface) = 0;
};

// A group of links, one per GUID, held uncounted. The group belongs to its
// links: the last one that goes frees it. Main thread.
class TReferencementMutuelDInterfaces {
 public:
  TReferencementMutuelDInterfaces() = default;
  TReferencementMutuelDInterfaces(const TReferencementMutuelDInterfaces&) = delete;
  TReferencementMutuelDInterfaces& operator=(const TReferencementMutuelDInterfaces&) = delete;

  // A new group, owned by the links that are asked of it from now on.
  static TReferencementMutuelDInterfaces* Nouveau() { return new TReferencementMutuelDInterfaces; }

  // The link of AGuid, made and entered when absent.
  TRef<ILienInterfaces> GetLienInterfaces(const TGUID& AGuid);
  // Enters ALien under AGuid; null takes the GUID out.
  void SetLienInterfaces(const TGUID& AGuid, ILienInterfaces* ALien);
  // The link of AGuid, not counted; null when absent.
  ILienInterfaces* Chercher(const TGUID& AGuid) const;
  bool EstVide() const { return FAssociations.empty(); }

 private:
  std::unordered_map<TGUID, ILienInterfaces*> FAssociations;
};

class TLienInterfaces : public TObjetInterfacable, public virtual ILienInterfaces {
  CALVANE_CLASSE(TLienInterfaces, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ILienInterfaces)

 public:
  TLienInterfaces(TReferencementMutuelDInterfaces& AGroupe, const TGUID& AGuid)
      : FGroupe(&AGroupe), FGuid(AGuid) {}
  // Leaves its group, and frees the group when it was the last link.
  ~TLienInterfaces() override;

  TRef<IInterface> GetInterface() override { return TRef<IInterface>(FInterface); }
  void SetInterface(IInterface* AInterface) override { FInterface = AInterface; }
  TRef<IInterface> GetInterfaceLiee(const TGUID& AGuid) override;
  void SetInterfaceLiee(const TGUID& AGuid, IInterface* AInterface) override;

 private:
  TReferencementMutuelDInterfaces* FGroupe;
  TGUID FGuid;
  IInterface* FInterface = nullptr;  // not counted
};

}  // namespace calvane
