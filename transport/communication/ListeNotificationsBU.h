#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "transport/communication/TypesCommunication.h"

namespace calvane {

// The routine of a users-base notifier list: kind of change, identifier, table.
using TypeNotificationBU = void (*)(void* AObjet, TypeGenreModifBU AGenre, uint32_t AIdent,
                                    TypeGenreTableBU ATable);

// One list per kind of users-base row change; handlers run in registration order.
class TListeNotificationsBU {
 public:
  static TListeNotificationsBU& De(TypeGenreTableBU ATable);
  void Ajouter(TypeNotificationBU ARoutine, void* AObjet);
  // Takes out the first entry with the routine and object; nothing when absent.
  void Retirer(TypeNotificationBU ARoutine, void* AObjet);
  void Notifier(TypeGenreModifBU AGenre, uint32_t AIdent, TypeGenreTableBU ATable) const;

 private:
  std::vector<std::pair<TypeNotificationBU, void*>> FEntrees;
};

}  // namespace calvane
