/*
 * Formats a batch's creation time to the second and tells repeats apart with a counter.
 */
#include "services/mail/HorodatageLotsCourriers.h"

namespace calvane {

std::string THorodatageLotsCourriers::Suivant(const std::tm& AMaintenant) {
  char horodatage[32];
  std::strftime(horodatage, sizeof horodatage, "%Y%m%d%H%M%S", &AMaintenant);
  // Three batches in one second give "20240305140709", "20240305140709-1-" and
  // "20240305140709-2-".
  if (FDernier == horodatage)
    return std::string(horodatage) + "-" + std::to_string(++FCompteur) + "-";
  FDernier = horodatage;
  FCompteur = 0;
  return horodatage;
}

}  // namespace calvane
