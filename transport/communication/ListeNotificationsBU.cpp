#include "transport/communication/ListeNotificationsBU.h"

#include <algorithm>

namespace calvane {

TListeNotificationsBU& TListeNotificationsBU::De(TypeGenreTableBU ATable) {
  static TListeNotificationsBU listes[5];
  return listes[static_cast<size_t>(ATable) % 5];
}

void TListeNotificationsBU::Ajouter(TypeNotificationBU ARoutine, void* AObjet) {
  FEntrees.emplace_back(ARoutine, AObjet);
}

void TListeNotificationsBU::Retirer(TypeNotificationBU ARoutine, void* AObjet) {
  const auto it = std::find(FEntrees.begin(), FEntrees.end(), std::make_pair(ARoutine, AObjet));
  if (it != FEntrees.end()) FEntrees.erase(it);
}

void TListeNotificationsBU::Notifier(TypeGenreModifBU AGenre, uint32_t AIdent,
                                     TypeGenreTableBU ATable) const {
  const auto copie = FEntrees;
  for (const auto& [routine, objet] : copie) routine(objet, AGenre, AIdent, ATable);
}

}  // namespace calvane
