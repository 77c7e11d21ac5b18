#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

namespace calvane {

// The screen's table of cursors as the screens' toolkit offers it.
class TEcranCurseurs {
 public:
  virtual ~TEcranCurseurs() = default;
  // The cursor image of that resource name in the resources of the current language; null
  // when they hold none.
  virtual void* ChargerCurseur(std::string_view ANomRessource) = 0;
  // Installs the cursor under its number; null removes the number, so that a window selecting
  // it shows the default cursor.
  virtual void InstallerCurseur(int32_t ANumero, void* ACurseur) = 0;
};

// The screens' own cursors: number and resource name, numbers 1 to 37.
inline constexpr std::array<std::pair<int32_t, std::string_view>, 37> KCurseursEcran = {{
    {1, "CurseurDoubleClic"},
    {2, "CurseurClicDroit"},
    {3, "CurseurFlecheAvecPoigneeVersLeBas"},
    {4, "CurseurFlecheAvecPoigneeVersLeHaut"},
    {5, "CurseurFlecheAvecPoigneeDoubleVerticale"},
    {6, "CurseurFlecheAvecPoigneeVersLaDroite"},
    {7, "CurseurFlecheAvecPoigneeVersLaGauche"},
    {8, "CurseurFlecheAvecPoigneeDoubleHorizontale"},
    {9, "CurDeplacerFichier"},
    {10, "CurRangerFichier"},
    {11, "CurDetruireFichier"},
    {12, "CurseurAbsence"},
    {13, "CurseurRetard"},
    {14, "CurseurEclusion"},
    {15, "CurseurSensInterdit"},
    {16, "CurseurPinceau"},
    {17, "CurseurPinceauBleu"},
    {18, "CurseurPinceauMagenta"},
    {19, "CurseurPinceauViolet"},
    {20, "CurseurPinceauBleuClair"},
    {21, "CurseurPinceauOrange"},
    {22, "CurseurPinceauRouge"},
    {23, "CurseurPinceauVert"},
    {24, "CurseurCliclong"},
    {25, "CurseurMainOuverte"},
    {26, "CurseurCreationCours"},
    {27, "CurseurInfirmerie"},
    {28, "CurseurClic"},
    {29, "CurseurPinceauGris"},
    {30, "CurseurAssistantActive"},
    {31, "CurseurPeriodeCloturee"},
    {32, "CurseurPinceauBlanc"},
    {33, "CurseurCtrl+Clic"},
    {34, "CurseurInclureDans"},
    {35, "CurseurDeplacerIci"},
    {36, "CurseurCalcul2"},
    {37, "CurseurDevoirCloture"},
}};

// Loads and installs every cursor of the table, in the order 2, 1, 3 to 17, 20, 18, 19,
// 21 to 37.
void EnregistrerCurseursEcran(TEcranCurseurs& AEcran);

// The application's initialisation procedure with the cursors' registration at its head:
// the procedure that was there before (when there was one) runs first, then the cursors are
// registered. AEcran must outlive the returned procedure.
std::function<void()> ChainerEnregistrementCurseurs(std::function<void()> APrecedente,
                                                    TEcranCurseurs& AEcran);

}  // namespace calvane
