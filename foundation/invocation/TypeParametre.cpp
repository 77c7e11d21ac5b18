#include "foundation/invocation/TypeParametre.h"

namespace calvane::detail {

void DisposerChamps(TTypeParametre& ARecord, std::span<const TChampDecritParametre> AChamps,
                    bool APacked) {
  int32_t position = 0;
  ARecord.Champs.reserve(ARecord.Champs.size() + AChamps.size());
  for (const TChampDecritParametre& champ : AChamps) {
    const TTypeParametre& type = *champ.Type;
    const int32_t alignement = APacked ? 1 : (type.Alignement > 8 ? 8 : type.Alignement);
    position = (position + alignement - 1) / alignement * alignement;
    ARecord.Champs.push_back({std::string(champ.Nom), &type, position, champ.Adresse});
    position += type.Taille;
    if (alignement > ARecord.Alignement) ARecord.Alignement = alignement;
    ARecord.ChampsGeres = ARecord.ChampsGeres || type.ChampsGeres;
  }
  ARecord.Taille = (position + ARecord.Alignement - 1) / ARecord.Alignement * ARecord.Alignement;
}

}  // namespace calvane::detail
