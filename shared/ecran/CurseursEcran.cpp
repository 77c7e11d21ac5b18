/*
 * Installs the table's cursors on the screen, and can chain that work behind an existing
 * initialisation procedure.
 */
#include "shared/ecran/CurseursEcran.h"

namespace calvane {

void EnregistrerCurseursEcran(TEcranCurseurs& AEcran) {
  static constexpr std::array<int32_t, 37> KOrdre = {
      2,  1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 20, 18,
      19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};
  for (int32_t numero : KOrdre) {
    // Relies on the table being sorted by number without gaps: cursor 20 is read at index 19.
    const std::string_view nom = KCurseursEcran[static_cast<size_t>(numero - 1)].second;
    AEcran.InstallerCurseur(numero, AEcran.ChargerCurseur(nom));
  }
}

std::function<void()> ChainerEnregistrementCurseurs(std::function<void()> APrecedente,
                                                    TEcranCurseurs& AEcran) {
  // The earlier procedure is moved into the closure, while the screen is held by reference.
  return [precedente = std::move(APrecedente), &AEcran] {
    if (precedente) precedente();
    EnregistrerCurseursEcran(AEcran);
  };
}

}  // namespace calvane
