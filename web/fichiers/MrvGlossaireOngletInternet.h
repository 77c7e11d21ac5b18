#pragma once

#include <cstdint>
#include <string>

namespace calvane {

// The number of tab kinds of the web spaces (the ordinals of TypeGenreOngletInternet).
inline constexpr uint32_t KNombreGenresOngletInternet = 98;

// The label of a tab in a space (the tab number taken modulo 128); empty for a tab without one.
std::string GetLibelleOnglet(uint32_t AGenreOnglet, uint32_t AGenreEspace);
// The label of a tab's printout; empty for the tabs that print under their own label.
std::string GetLibelleImpressionOnglet(uint32_t AGenreOnglet);

// Declares the labels' resource texts. Called once at start-up.
void EnregistrerMrvGlossaireOngletInternet();

}  // namespace calvane
