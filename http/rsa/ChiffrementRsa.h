#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace calvane {

// RSA with the padding of PKCS#1 v1.5, block type 2. Blocks are k = 4 × ANbMots bytes,
// big-endian; exponents and moduli are ANbMots words, least significant first. Deciphering
// takes the private exponent, raised in constant time (the modulus must be odd).

// Raises "Donnée à chiffrer trop grande" when the message leaves fewer than 11 bytes.
std::vector<uint8_t> ChiffrerRsa(const std::vector<uint8_t>& AMessage, const uint32_t* AExposant,
                                 size_t ANbMots, const uint32_t* AModule);
// False unless the block deciphers to 00 02, at least 8 non-zero padding bytes, 00, message.
bool EssayerDechiffrerRsa(const std::vector<uint8_t>& ABloc, const uint32_t* AExposant,
                          const uint32_t* AModule, std::vector<uint8_t>& AMessage, size_t ANbMots);
// Raises "Erreur de déchiffrement." on failure.
std::vector<uint8_t> DechiffrerRsa(const std::vector<uint8_t>& ABloc, const uint32_t* AExposant,
                                   const uint32_t* AModule, size_t ANbMots);
// The bytes at the right end of a k-byte block; raises "Donnée à déchiffrer trop grande."
// when there are more than k.
std::vector<uint8_t> CadrerBlocRsa(const std::vector<uint8_t>& AOctets, size_t ANbMots);

}  // namespace calvane
