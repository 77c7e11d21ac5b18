#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

// The cipher of logins and passwords. A value is kept as an envelope: a random
// 4-byte key, then the data padded to the next multiple of 16 strictly above its
// length (each padding byte holds the padding length, 1 to 16), enciphered with
// the keystream of that key. The keystream generator is keyed by the value's
// key bytes from the constants of ReglagesChiffrementQuelm.

// Enciphers or deciphers (the same operation) `ATaille` bytes with the keystream
// of the key bytes. An odd size raises ERangeError.
void ChiffrerBuffer(const void* AEntree, void* ASortie, size_t ATaille, const uint8_t* ACle,
                    size_t ATailleCle);

std::vector<uint8_t> Chiffrer(const uint8_t* ADonnees, size_t ATaille);
inline std::vector<uint8_t> Chiffrer(const std::vector<uint8_t>& ADonnees) {
  return Chiffrer(ADonnees.data(), ADonnees.size());
}
// The envelope of the text's UTF-8 bytes.
std::vector<uint8_t> ChiffrerChaine(std::string_view ATexte);

// False, with an empty result, when the envelope is malformed or its padding wrong.
bool Dechiffrer(const std::vector<uint8_t>& AEnveloppe, std::vector<uint8_t>& ADonnees);
// The text form: bytes that are not UTF-8 come back as U+FFFD each.
bool DechiffrerChaine(const std::vector<uint8_t>& AEnveloppe, std::string& ATexte);
// The same, raising Exception "Erreur de déchiffrement." on failure.
std::vector<uint8_t> DechiffrerOuErreur(const std::vector<uint8_t>& AEnveloppe);
std::string DechiffrerChaineOuErreur(const std::vector<uint8_t>& AEnveloppe);

// Deciphers both texts and compares them by the locale with the comparison
// flags (1 ignore case, 2 ignore accents): -1, 0 or 1.
int ComparerChiffres(const std::vector<uint8_t>& AChiffre1, const std::vector<uint8_t>& AChiffre2,
                     uint32_t ADrapeaux);

// The text of an older fixed-size value: a 4-byte key, then UTF-16 characters
// enciphered without padding, the text ending at the first character 0.
std::string DechiffrerV1(const uint8_t* AValeur, size_t ATaille);

}  // namespace calvane
