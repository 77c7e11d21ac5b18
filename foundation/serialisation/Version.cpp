#include "foundation/serialisation/Version.h"

#include <algorithm>

#include "foundation/serialisation/Formateur.h"

namespace calvane {

namespace {
// With the error mode off, the most numbers that a short stream may still give
// (as zeros).
constexpr int32_t KNombreMaxNumerosIllisibles = 255;
}  // namespace

TypeVersion::TypeVersion(const TypeVersion& version, int32_t nombre) {
  Numeros.assign(static_cast<size_t>(std::max(nombre, 0)), 0);
  std::copy_n(version.Numeros.begin(), std::min(Numeros.size(), version.Numeros.size()),
              Numeros.begin());
}

std::string TypeVersion::EnChaine(std::string_view separateur, int32_t debut) const {
  std::string texte;
  for (size_t i = static_cast<size_t>(std::max(debut, 0)); i < Numeros.size(); ++i) {
    if (!texte.empty()) texte += separateur;
    texte += std::to_string(Numeros[i]);
  }
  return texte;
}

int TypeVersion::ComparerNumeros(const std::vector<uint8_t>& gauche,
                                 const std::vector<uint8_t>& droite) {
  const size_t commun = std::min(gauche.size(), droite.size());
  for (size_t i = 0; i < commun; ++i)
    if (gauche[i] != droite[i]) return gauche[i] < droite[i] ? -1 : 1;
  if (gauche.size() == droite.size()) return 0;
  return gauche.size() < droite.size() ? -1 : 1;
}

void TypeVersion::Serialiser(IFormatter& formateur) const {
  formateur.EcrireLongInt(static_cast<int32_t>(Numeros.size()));
  for (uint8_t n : Numeros) formateur.EcrireByte(n);
}

void TypeVersion::Deserialiser(IFormatter& formateur) {
  int32_t nombre = 0;
  if (formateur.LireLongInt(nombre) < 0) nombre = 0;
  // The count comes from the stream. More numbers than bytes left cannot read:
  // an error in the raising mode; with the error mode off the numbers that do
  // not read stay 0, as long as the count is one a version can have.
  if (nombre < 0 || nombre > formateur.GetFlux()->Restant()) {
    if (formateur.GetLeverExceptions()) throw EReadError("Erreur de lecture du flux");
    if (nombre < 0 || nombre > KNombreMaxNumerosIllisibles) nombre = 0;
  }
  Numeros.assign(static_cast<size_t>(nombre), 0);
  for (uint8_t& n : Numeros) formateur.LireByte(n);
}

TypeVersion VersionDepuisHote(const uint32_t (&champs)[4]) {
  return TypeVersion{static_cast<uint8_t>(champs[0]), static_cast<uint8_t>(champs[1]),
                     static_cast<uint8_t>(champs[2]), static_cast<uint8_t>(champs[3])};
}

}  // namespace calvane
