#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

struct IFormatter;
class TNoeudXml;

// A version number: byte-sized numbers, most significant first (22.0.3 is
// {22, 0, 3}). Compared number by number; a prefix is lower (22.0 < 22.0.0).
struct TypeVersion {
  std::vector<uint8_t> Numeros;

  TypeVersion() = default;
  TypeVersion(std::initializer_list<uint8_t> ANumeros) : Numeros(ANumeros) {}
  explicit TypeVersion(std::vector<uint8_t> ANumeros) : Numeros(std::move(ANumeros)) {}
  // The first `nombre` numbers of `version`, cut or extended with zeros.
  TypeVersion(const TypeVersion& AVersion, int32_t ANombre);
  TypeVersion(const TypeVersion&) = default;
  TypeVersion& operator=(const TypeVersion&) = default;

  // The numbers from position `debut` (from 0), in decimal, joined by the
  // separator; empty when `debut` is beyond the last number.
  std::string EnChaine(std::string_view ASeparateur = ".", int32_t ADebut = 0) const;

  static int ComparerNumeros(const std::vector<uint8_t>& AGauche,
                             const std::vector<uint8_t>& ADroite);
  static int Comparer(const TypeVersion& AGauche, const TypeVersion& ADroite) {
    return ComparerNumeros(AGauche.Numeros, ADroite.Numeros);
  }

  // The count as a 32-bit integer, then one byte per number.
  void Serialiser(IFormatter& AFormateur) const;
  void Deserialiser(IFormatter& AFormateur);

  // Replaces every child element "TypeVersion" of the node by a new one, last
  // among its children, holding one element "Numero" per number whose text is
  // the number in decimal; answers the new element.
  TNoeudXml SerialiserDansXml(const TNoeudXml& ANoeud) const;
  // The texts of "TypeVersion/Numero" under the node, in order; without that
  // child the version is empty. A text that is not a number from 0 to 255
  // raises EConvertError.
  void DeserialiserDepuisXml(const TNoeudXml& ANoeud);

  // The first number, 0 for an empty version.
  uint8_t VersionMajeure() const { return Numeros.empty() ? 0 : Numeros.front(); }

  friend bool operator==(const TypeVersion& AGauche, const TypeVersion& ADroite) {
    return Comparer(AGauche, ADroite) == 0;
  }
  friend bool operator<(const TypeVersion& AGauche, const TypeVersion& ADroite) {
    return Comparer(AGauche, ADroite) < 0;
  }
  friend bool operator>(const TypeVersion& AGauche, const TypeVersion& ADroite) {
    return Comparer(AGauche, ADroite) > 0;
  }
  friend bool operator<=(const TypeVersion& AGauche, const TypeVersion& ADroite) {
    return Comparer(AGauche, ADroite) <= 0;
  }
  friend bool operator>=(const TypeVersion& AGauche, const TypeVersion& ADroite) {
    return Comparer(AGauche, ADroite) >= 0;
  }
};

// The four-number version of a host description: its four 32-bit version cells,
// most significant first, each giving its low byte.
TypeVersion VersionDepuisHote(const uint32_t (&AChamps)[4]);

}  // namespace calvane
