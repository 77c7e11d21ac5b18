#include "foundation/serialisation/BaseStringRepr.h"

#include "foundation/serialisation/InfoType.h"

namespace calvane {

TClassStringReprDecl TInfosGlobalesStringRepr::CalculerInfo(const TInfoType* infos,
                                                            int32_t /*taille*/) {
  return infos && infos->Attributs ? infos->Attributs->DeclStringRepr : nullptr;
}

TClassStringReprDecl StringReprDuType(const TInfoType* infos, int32_t taille) {
  return TInfosGlobalesStringRepr::GetInfo(infos, taille);
}

}  // namespace calvane
