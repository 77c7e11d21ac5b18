#pragma once

// The private identifier the national base's queries find for a pupil or a guardian, and the
// value that reserves it while the national base has not attributed it: the found one, raised
// above every attributed identifier. Main thread only.

#include <cstdint>

#include "foundation/base/BaseXi.h"

namespace calvane {

enum class TypePersonneIdPrv : uint8_t { Eleve, Responsable };

// What the reservation adds to a found identifier.
inline constexpr uint32_t kIdPrvReserve = 100000;

// The identifier found for row ANumero of the person's table; ADejaAttribue tells whether the
// national base gave it.
uint32_t IdPrvTrouve(TBaseXi& ABase, TypePersonneIdPrv APersonne, uint32_t ANumero,
                     bool& ADejaAttribue);
// The identifier to store to reserve AIdPrvTrouve, or 0 when the stored AIdPrvActuel stays.
uint32_t IdPrvAReserver(uint32_t AIdPrvTrouve, bool ADejaAttribue, uint32_t AIdPrvActuel);

}  // namespace calvane
