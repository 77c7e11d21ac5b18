#pragma once

// The rights of the timetabling client held by a users-base group: the
// defaults of each authorisation kind, the restriction to what a kind allows,
// and the bringing of rights written by older versions to the current layout.

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/Version.h"
#include "foundation/utilisateurs/GenreAutorisation.h"
#include "schooldata/profils/ConversionDroitProfDeZAV.h"

namespace calvane {

// 80 bytes: two sets of 256 rights (bit n in byte n div 8), then four limits.
struct TypeDroitsProfZAV {
  static constexpr size_t kTaille = 80;
  static constexpr size_t kTailleAncienne = 72;
  std::bitset<256> Droits1;
  std::bitset<256> Droits2;
  std::array<int32_t, 4> Limites{};

  // 72 bytes give the third and fourth limits the values of the first two; any
  // other length reads as the 80-byte layout (missing bytes as zeros).
  static TypeDroitsProfZAV Lire(const std::vector<uint8_t>& AOctets);
  std::vector<uint8_t> Ecrire() const;
};

class TConvertisseurDroitProfDeZAV : public TObjetInterfacable,
                                     public virtual IConversionDroitProfDeZAV {
  CALVANE_CLASSE(TConvertisseurDroitProfDeZAV, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConversionDroitProfDeZAV)

 public:
  // The profile's origin does not change the defaults: every profile starts from the fixed
  // consultation rights.
  void DroitsParDefautProfil(int32_t AOrigine, std::vector<uint8_t>& ADroits) override;
  void ConvertirDroits(const TypeVersion& AVersion, const std::vector<uint8_t>& AAnciens,
                       std::vector<uint8_t>& ADroits) override;

  // The fixed consultation rights, restricted to kind 1, as 80 bytes.
  std::vector<uint8_t> DroitsRestreintsParDefaut(TypeGenreAutorisation AGenre);
  // Rights of an older version brought to the current layout; other versions unchanged.
  std::vector<uint8_t> Convertir(const TypeVersion& AVersion, const std::vector<uint8_t>& ADroits);

  static TypeDroitsProfZAV Defauts(TypeGenreAutorisation AGenre);
  // Keeps what the kind allows and grants the rights reserved for later versions.
  static void Restreindre(TypeDroitsProfZAV& ADroits, TypeGenreAutorisation AGenre);
  static TypeDroitsProfZAV LireRestreint(const std::vector<uint8_t>& AOctets,
                                         TypeGenreAutorisation AGenre);
  static std::vector<uint8_t> EcrireRestreint(TypeDroitsProfZAV ADroits,
                                              TypeGenreAutorisation AGenre);
};

}  // namespace calvane
