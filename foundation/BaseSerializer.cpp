#include "foundation/BaseSerializer.h"

#include "foundation/InfoType.h"

namespace calvane {

TSerialiseur_ TInfosGlobalesSerialiseurs::CalculerInfo(const TInfoType* infos, int32_t /*taille*/) {
  if (!infos) return nullptr;
  if (infos->DeclSerialiseur) return infos->DeclSerialiseur();
  return nullptr;
}

TSerialiseur_ SerialiseurDuType(const TInfoType* infos, int32_t taille) {
  return TInfosGlobalesSerialiseurs::GetInfo(infos, taille);
}

}  // namespace calvane
