#include "application/droits/ConvertisseurDroitProfDeZAV.h"

#include <initializer_list>
#include <utility>

namespace calvane {

namespace {

using G = TypeGenreAutorisation;
using TPlages = std::initializer_list<std::pair<int, int>>;

std::bitset<256> Ensemble(TPlages APlages) {
  std::bitset<256> ensemble;
  for (const auto& [debut, fin] : APlages)
    for (int n = debut; n <= fin; ++n) ensemble.set(static_cast<size_t>(n));
  return ensemble;
}

// The rights that later versions add, always granted.
const std::bitset<256>& Reserves1() {
  static const std::bitset<256> ensemble = Ensemble({{162, 255}});
  return ensemble;
}
const std::bitset<256>& Reserves2() {
  static const std::bitset<256> ensemble = Ensemble({{204, 255}});
  return ensemble;
}

struct TAutorises {
  std::bitset<256> Droits1;
  std::bitset<256> Droits2;
};

const TAutorises& Autorises(G AGenre) {
  static const TAutorises admin{Ensemble({{1, 106}, {110, 142}, {152, 161}}),
                                Ensemble({{1, 118},
                                          {120, 128},
                                          {131, 131},
                                          {133, 133},
                                          {136, 140},
                                          {142, 159},
                                          {162, 172},
                                          {176, 203}})};
  static const TAutorises consultation{Ensemble({{1, 2},
                                                 {6, 28},
                                                 {47, 52},
                                                 {59, 61},
                                                 {68, 71},
                                                 {78, 81},
                                                 {97, 97},
                                                 {116, 119},
                                                 {124, 124},
                                                 {128, 129},
                                                 {134, 135},
                                                 {139, 139},
                                                 {152, 152},
                                                 {154, 159},
                                                 {161, 161}}),
                                       Ensemble({{1, 7},
                                                 {31, 31},
                                                 {46, 48},
                                                 {62, 67},
                                                 {80, 80},
                                                 {89, 116},
                                                 {132, 133},
                                                 {135, 136},
                                                 {138, 139},
                                                 {142, 144},
                                                 {146, 146},
                                                 {157, 159},
                                                 {162, 164},
                                                 {166, 166},
                                                 {177, 178},
                                                 {181, 184},
                                                 {190, 201}})};
  static const TAutorises autre{
      Ensemble({{1, 2}, {6, 52}, {59, 71}, {78, 98}, {100, 106}, {110, 139}, {152, 161}}),
      Ensemble({{1, 67},
                {69, 118},
                {120, 127},
                {131, 131},
                {133, 134},
                {136, 140},
                {142, 144},
                {146, 159},
                {162, 170},
                {176, 203}})};
  switch (AGenre) {
    case G::GA_Admin:
      return admin;
    case G::GA_Consult:
      return consultation;
    default:
      return autre;
  }
}

bool VersionEgale(const TypeVersion& AVersion, std::initializer_list<uint8_t> ANumeros) {
  return AVersion == TypeVersion(ANumeros);
}

// Rights of the second set that depend on others, cleared without them.
void EtapeB(TypeDroitsProfZAV& ADroits) {
  if (!ADroits.Droits2.test(162)) {
    ADroits.Droits2.reset(80);
    ADroits.Droits2.reset(81);
  }
}

// Rights that the newer layout splits or regroups.
void EtapeC(TypeDroitsProfZAV& ADroits) {
  const bool cours = ADroits.Droits1.test(61);
  for (const size_t n : {156u, 157u, 159u}) ADroits.Droits1.set(n, cours);
  ADroits.Droits1.set(155);
  for (const size_t n : {60u, 61u, 129u, 135u, 152u, 153u, 161u}) ADroits.Droits1.reset(n);
  for (const size_t n : {181u, 190u, 191u, 192u, 193u}) ADroits.Droits2.set(n);
  if (!ADroits.Droits2.test(180)) ADroits.Limites[2] = 0;
}

}  // namespace

TypeDroitsProfZAV TypeDroitsProfZAV::Lire(const std::vector<uint8_t>& AOctets) {
  TypeDroitsProfZAV droits;
  const auto octet = [&AOctets](size_t ARang) -> uint8_t {
    return ARang < AOctets.size() ? AOctets[ARang] : 0;
  };
  for (size_t n = 0; n < 256; ++n) {
    droits.Droits1.set(n, (octet(n / 8) >> (n % 8)) & 1);
    droits.Droits2.set(n, (octet(32 + n / 8) >> (n % 8)) & 1);
  }
  for (size_t i = 0; i < 4; ++i) {
    const size_t debut = 64 + 4 * i;
    droits.Limites[i] =
        static_cast<int32_t>(octet(debut) | octet(debut + 1) << 8 | octet(debut + 2) << 16 |
                             static_cast<uint32_t>(octet(debut + 3)) << 24);
  }
  if (AOctets.size() == kTailleAncienne) {
    droits.Limites[2] = droits.Limites[0];
    droits.Limites[3] = droits.Limites[1];
  }
  return droits;
}

std::vector<uint8_t> TypeDroitsProfZAV::Ecrire() const {
  std::vector<uint8_t> octets(kTaille, 0);
  for (size_t n = 0; n < 256; ++n) {
    if (Droits1.test(n)) octets[n / 8] |= static_cast<uint8_t>(1u << (n % 8));
    if (Droits2.test(n)) octets[32 + n / 8] |= static_cast<uint8_t>(1u << (n % 8));
  }
  for (size_t i = 0; i < 4; ++i)
    for (size_t k = 0; k < 4; ++k)
      octets[64 + 4 * i + k] = static_cast<uint8_t>(static_cast<uint32_t>(Limites[i]) >> (8 * k));
  return octets;
}

TypeDroitsProfZAV TConvertisseurDroitProfDeZAV::Defauts(TypeGenreAutorisation AGenre) {
  TypeDroitsProfZAV droits;
  switch (AGenre) {
    case G::GA_Admin:
      droits.Droits1 = Ensemble({{1, 106}, {110, 142}, {152, 255}});
      droits.Droits2 = Ensemble({{1, 118},
                                 {120, 128},
                                 {131, 131},
                                 {133, 133},
                                 {136, 140},
                                 {142, 159},
                                 {162, 172},
                                 {176, 255}});
      droits.Limites = {52, 52, 0, 0};
      break;
    case G::GA_Consult:
      droits.Droits1 = Ensemble({{1, 2},
                                 {6, 28},
                                 {47, 52},
                                 {59, 61},
                                 {68, 71},
                                 {78, 81},
                                 {97, 97},
                                 {116, 119},
                                 {124, 124},
                                 {128, 129},
                                 {134, 135},
                                 {139, 139},
                                 {152, 152},
                                 {154, 159},
                                 {161, 255}});
      droits.Droits2 = Ensemble({{1, 7},
                                 {31, 31},
                                 {46, 48},
                                 {62, 67},
                                 {80, 80},
                                 {89, 93},
                                 {95, 116},
                                 {133, 133},
                                 {136, 136},
                                 {139, 139},
                                 {142, 144},
                                 {146, 146},
                                 {157, 159},
                                 {162, 164},
                                 {166, 166},
                                 {177, 178},
                                 {182, 184},
                                 {194, 201},
                                 {204, 255}});
      droits.Limites = {0, 1, 0, 0};
      break;
    default:
      droits.Droits1 = Ensemble({{1, 2},
                                 {6, 52},
                                 {59, 71},
                                 {78, 98},
                                 {102, 106},
                                 {110, 110},
                                 {112, 113},
                                 {115, 139},
                                 {152, 255}});
      droits.Droits2 = Ensemble({{1, 67},
                                 {80, 116},
                                 {125, 126},
                                 {131, 131},
                                 {133, 133},
                                 {136, 139},
                                 {142, 144},
                                 {146, 159},
                                 {162, 170},
                                 {176, 255}});
      droits.Limites = {52, 52, 0, 0};
      break;
  }
  droits.Limites[2] = droits.Limites[0];
  droits.Limites[3] = droits.Limites[1];
  return droits;
}

void TConvertisseurDroitProfDeZAV::Restreindre(TypeDroitsProfZAV& ADroits,
                                               TypeGenreAutorisation AGenre) {
  const TAutorises& autorises = Autorises(AGenre);
  ADroits.Droits1 = (ADroits.Droits1 & autorises.Droits1) | Reserves1();
  ADroits.Droits2 = (ADroits.Droits2 & autorises.Droits2) | Reserves2();
}

TypeDroitsProfZAV TConvertisseurDroitProfDeZAV::LireRestreint(const std::vector<uint8_t>& AOctets,
                                                              TypeGenreAutorisation AGenre) {
  TypeDroitsProfZAV droits = TypeDroitsProfZAV::Lire(AOctets);
  Restreindre(droits, AGenre);
  return droits;
}

std::vector<uint8_t> TConvertisseurDroitProfDeZAV::EcrireRestreint(TypeDroitsProfZAV ADroits,
                                                                   TypeGenreAutorisation AGenre) {
  Restreindre(ADroits, AGenre);
  return ADroits.Ecrire();
}

void TConvertisseurDroitProfDeZAV::DroitsParDefautProfil(int32_t, std::vector<uint8_t>& ADroits) {
  ADroits = DroitsRestreintsParDefaut(TypeGenreAutorisation{});
}

void TConvertisseurDroitProfDeZAV::ConvertirDroits(const TypeVersion& AVersion,
                                                   const std::vector<uint8_t>& AAnciens,
                                                   std::vector<uint8_t>& ADroits) {
  ADroits = Convertir(AVersion, AAnciens);
}

std::vector<uint8_t> TConvertisseurDroitProfDeZAV::DroitsRestreintsParDefaut(
    TypeGenreAutorisation) {
  TypeDroitsProfZAV droits;
  droits.Droits1 = Ensemble({{1, 2},     {6, 6},     {8, 9},     {11, 12},   {14, 15},   {17, 17},
                             {20, 20},   {24, 25},   {27, 28},   {47, 52},   {59, 59},   {68, 71},
                             {78, 81},   {97, 97},   {116, 116}, {118, 118}, {124, 124}, {128, 128},
                             {134, 135}, {139, 139}, {154, 159}, {162, 255}});
  droits.Droits2 = Ensemble({{1, 7},     {31, 31},   {65, 67},   {80, 80},   {89, 89},   {91, 91},
                             {93, 93},   {97, 97},   {99, 99},   {110, 110}, {116, 116}, {133, 134},
                             {136, 137}, {139, 139}, {142, 144}, {146, 146}, {162, 164}, {166, 166},
                             {177, 178}, {181, 184}, {190, 193}, {204, 255}});
  droits.Limites = {0, 1, 0, 1};
  return EcrireRestreint(droits, G::GA_Modif);
}

std::vector<uint8_t> TConvertisseurDroitProfDeZAV::Convertir(const TypeVersion& AVersion,
                                                             const std::vector<uint8_t>& ADroits) {
  const bool depuis2200 = VersionEgale(AVersion, {22, 0, 0});
  const bool depuis2201 = depuis2200 || VersionEgale(AVersion, {22, 0, 1});
  const bool depuis2400 = depuis2201 || VersionEgale(AVersion, {24, 0, 0});
  if (!depuis2400) return ADroits;
  std::vector<uint8_t> octets = ADroits;
  if (depuis2200) octets = EcrireRestreint(LireRestreint(octets, G::GA_Modif), G::GA_Modif);
  if (depuis2201) {
    TypeDroitsProfZAV droits = LireRestreint(octets, G::GA_Modif);
    EtapeB(droits);
    octets = EcrireRestreint(droits, G::GA_Modif);
  }
  TypeDroitsProfZAV droits = LireRestreint(octets, G::GA_Modif);
  EtapeC(droits);
  return EcrireRestreint(droits, G::GA_Modif);
}

}  // namespace calvane
