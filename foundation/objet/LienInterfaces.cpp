/*
 * Finds or makes the links of a group and ends the group with its last link. The map holds plain
 * pointers, so a link takes its own entry out when destroyed. A group has to come from new, since
 * that last link deletes it.
 */
#include "foundation/objet/LienInterfaces.h"

namespace calvane {

TRef<ILienInterfaces> TReferencementMutuelDInterfaces::GetLienInterfaces(const TGUID& AGuid) {
  if (const auto lien = FAssociations.find(AGuid); lien != FAssociations.end())
    return TRef<ILienInterfaces>(lien->second);
  TRef<ILienInterfaces> lien = Creer<TLienInterfaces>(*this, AGuid);
  // The entry is not counted: the reference returned is what keeps the new link alive.
  FAssociations[AGuid] = lien.get();
  return lien;
}

void TReferencementMutuelDInterfaces::SetLienInterfaces(const TGUID& AGuid,
                                                        ILienInterfaces* ALien) {
  if (ALien)
    FAssociations[AGuid] = ALien;
  else
    FAssociations.erase(AGuid);
}

ILienInterfaces* TReferencementMutuelDInterfaces::Chercher(const TGUID& AGuid) const {
  const auto lien = FAssociations.find(AGuid);
  return lien == FAssociations.end() ? nullptr : lien->second;
}

// Only an entry that still points to this link is erased; one that SetLienInterfaces gave to
// another link stays. Chercher is used because GetLienInterfaces would count a link already being
// destroyed.
TLienInterfaces::~TLienInterfaces() {
  // No counted reference to this link may be taken here.
  if (FGroupe->Chercher(FGuid) == static_cast<ILienInterfaces*>(this))
    FGroupe->SetLienInterfaces(FGuid, nullptr);
  if (FGroupe->EstVide()) delete FGroupe;
}

TRef<IInterface> TLienInterfaces::GetInterfaceLiee(const TGUID& AGuid) {
  ILienInterfaces* lien = FGroupe->Chercher(AGuid);
  return lien ? lien->GetInterface() : TRef<IInterface>();
}

void TLienInterfaces::SetInterfaceLiee(const TGUID& AGuid, IInterface* AInterface) {
  FGroupe->GetLienInterfaces(AGuid)->SetInterface(AInterface);
}

}  // namespace calvane
