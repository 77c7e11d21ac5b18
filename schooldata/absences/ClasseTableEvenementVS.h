#pragma once

// The table of the school-life event a pupil's document is attached to, by the kind the link
// stores: a file, an internship or its follow-up, a punishment, a sanction, an exemption, a
// guidance row, an absence, a lateness or a memo. The one list of them: the stored base and the
// services find the table through it.

#include <cstdint>

#include "platform/objet/Classe.h"

namespace calvane {

// The class of the table of an event kind; null for a value out of range.
const TClasse* ClasseTableEvenementVS(uint8_t AGenre);
// Its name; empty for a value out of range.
std::string_view NomClasseTableEvenementVS(uint8_t AGenre);

}  // namespace calvane
