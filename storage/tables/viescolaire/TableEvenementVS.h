#pragma once

// The table of the school-life event a pupil's document is attached to, by the
// kind the link stores: a file, an internship or its follow-up, a punishment,
// a sanction, an exemption, a guidance row, an absence, a lateness or a memo.

#include <cstdint>

namespace calvane {

class TRuzBaseMrv;
class TXiClientServeur_;

// Null for a kind out of range and when the base has no such table.
TXiClientServeur_* TableEvenementVS(const TRuzBaseMrv& ABase, uint8_t AGenre);

}  // namespace calvane
