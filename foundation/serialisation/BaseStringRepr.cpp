/*
 * Looks up the string representation a type declares in its attributes, through the registry's
 * GetInfo; a null description or one without attributes gives null.
 */
#include "foundation/serialisation/BaseStringRepr.h"

#include "foundation/serialisation/InfoType.h"

namespace calvane {

TClassStringReprDecl TInfosGlobalesStringRepr::CalculerInfo(const TInfoType* AInfos,
                                                            int32_t /*taille*/) {
  return AInfos && AInfos->Attributs ? AInfos->Attributs->DeclStringRepr : nullptr;
}

TClassStringReprDecl StringReprDuType(const TInfoType* AInfos, int32_t ATaille) {
  return TInfosGlobalesStringRepr::GetInfo(AInfos, ATaille);
}

}  // namespace calvane
