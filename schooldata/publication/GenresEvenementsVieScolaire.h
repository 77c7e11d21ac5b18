#pragma once

#include <cstdint>

namespace calvane {

// The kinds ("G") of the school-life event elements of the replies, as the row kinds of the
// web protocol number them; every event element is named "Absence".
enum TypeHttpRessourceEvenementVS : uint8_t {
  HttpRessource_Absence = 13,
  HttpRessource_Retard = 14,
  HttpRessource_Exclusion = 15,
  HttpRessource_Infirmerie = 21,
  HttpRessource_AbsenceRepas = 22,
  HttpRessource_Dispense = 40,
  HttpRessource_Punition = 41,
  HttpRessource_Sanction = 42,
  HttpRessource_Communication = 43,
  HttpRessource_AbsenceInternat = 44,
  HttpRessource_ObservationIndividuEleve = 46,
  HttpRessource_ConvocationVS = 47,
};

}  // namespace calvane
