#pragma once

// The table an author of school-life rows (a sanction's requester, a memo's or
// an observation's author, a convocation's person, a visa's signatory) lives
// in, by the kind the row stores: an inspector, a member of staff, a teacher,
// or one of their histories.

#include <cstdint>

namespace calvane {

class TRuzBaseMrv;
class TXiClientServeur_;

// Null for a kind with no table of its own (the administration, out of range)
// and when the base has no such table.
TXiClientServeur_* TableIndividuAuteur(const TRuzBaseMrv& ABase, uint8_t AGenre);

}  // namespace calvane
