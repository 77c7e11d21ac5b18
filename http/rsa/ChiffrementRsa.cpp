/*
 * Builds and opens PKCS#1 v1.5 blocks around a modular power. Enciphering pads the message to k
 * bytes and raises it to the public exponent; deciphering raises the block to the private one,
 * then looks for the padding's end. CadrerBlocRsa brings shorter input up to the k bytes that
 * deciphering insists on.
 */
#include "http/rsa/ChiffrementRsa.h"

#include <algorithm>
#include <cstring>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "http/rsa/EntierRsa.h"
#include "platform/aleatoire/OctetsAleatoires.h"

namespace calvane {

namespace {

// With the two leading bytes and the closing zero this makes the 11 bytes that ChiffrerRsa keeps
// free: 2 + 8 + 1.
constexpr size_t KRembourrageMinimal = 8;

// Big-endian k bytes → words, power, → big-endian k bytes.
std::vector<uint8_t> Puissance(const std::vector<uint8_t>& ABloc, const uint32_t* AExposant,
                               const uint32_t* AModule, size_t ANbMots, TExposantCrypto AGenre) {
  // ABloc must hold at least 4 × ANbMots bytes, as the copy takes that many without a check.
  std::vector<uint32_t> nombre(ANbMots), resultat(ANbMots);
  std::memcpy(nombre.data(), ABloc.data(), 4 * ANbMots);
  // Reversing the whole buffer puts the least significant byte first: 00 00 00 00 00 00 01 02
  // becomes 02 01 00 …, so word 0 reads 0x0102.
  InverserOctets(nombre.data(), ANbMots);
  PuissanceModulaire(nombre.data(), AExposant, AModule, ANbMots, resultat.data(), AGenre);
  InverserOctets(resultat.data(), ANbMots);
  std::vector<uint8_t> octets(4 * ANbMots);
  std::memcpy(octets.data(), resultat.data(), octets.size());
  return octets;
}

}  // namespace

std::vector<uint8_t> ChiffrerRsa(const std::vector<uint8_t>& AMessage, const uint32_t* AExposant,
                                 size_t ANbMots, const uint32_t* AModule) {
  const size_t k = 4 * ANbMots;
  const size_t l = AMessage.size();
  // The test on l > k comes first because k - l is unsigned and would wrap.
  if (l > k || k - l < 11) throw Exception("Donnée à chiffrer trop grande");
  std::vector<uint8_t> bloc(k);
  RemplirOctetsAleatoires(bloc.data(), k - l);
  bloc[0] = 0x00;
  bloc[1] = 0x02;
  // Deciphering stops at the first zero after the type byte, so a random zero here would cut the
  // padding short. With k = 128 and l = 20, the padding fills 2 to 106, the separator is at 107
  // and the message starts at 108.
  for (size_t i = 2; i + 1 < k - l; ++i)
    if (bloc[i] == 0) bloc[i] = 0xFF;
  bloc[k - l - 1] = 0x00;
  std::copy(AMessage.begin(), AMessage.end(), bloc.begin() + static_cast<ptrdiff_t>(k - l));
  return Puissance(bloc, AExposant, AModule, ANbMots, TExposantCrypto::Public);
}

bool EssayerDechiffrerRsa(const std::vector<uint8_t>& ABloc, const uint32_t* AExposant,
                          const uint32_t* AModule, std::vector<uint8_t>& AMessage, size_t ANbMots) {
  // Cleared first, so a refused block leaves an empty message. A zero modulus still raises instead
  // of returning false.
  AMessage.clear();
  if (ABloc.size() != 4 * ANbMots || ANbMots == 0) return false;
  std::vector<uint8_t> clair =
      Puissance(ABloc, AExposant, AModule, ANbMots, TExposantCrypto::Secret);
  if (clair[0] != 0x00 || clair[1] != 0x02) return false;
  auto zero = std::find(clair.begin() + 2, clair.end(), uint8_t{0});
  if (zero == clair.end()) return false;
  // The padding must hold at least eight random bytes.
  if (static_cast<size_t>(zero - clair.begin()) < 2 + KRembourrageMinimal) return false;
  AMessage.assign(zero + 1, clair.end());
  return true;
}

std::vector<uint8_t> DechiffrerRsa(const std::vector<uint8_t>& ABloc, const uint32_t* AExposant,
                                   const uint32_t* AModule, size_t ANbMots) {
  std::vector<uint8_t> message;
  if (!EssayerDechiffrerRsa(ABloc, AExposant, AModule, message, ANbMots))
    throw Exception("Erreur de déchiffrement.");
  return message;
}

// Zeros on the left leave a big-endian number unchanged: with k = 128, 126 bytes get two zeros in
// front.
std::vector<uint8_t> CadrerBlocRsa(const std::vector<uint8_t>& AOctets, size_t ANbMots) {
  const size_t k = 4 * ANbMots;
  if (AOctets.size() > k) throw Exception("Donnée à déchiffrer trop grande.");
  std::vector<uint8_t> bloc(k - AOctets.size(), 0);
  bloc.insert(bloc.end(), AOctets.begin(), AOctets.end());
  return bloc;
}

}  // namespace calvane
