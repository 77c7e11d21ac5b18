/*
 * Builds the run-time descriptions that reading and writing by type rely on: names of kinds, sizes
 * of ordinals, short C++ type names, and the tables of enumeration values and record fields. The
 * functions keep no state between calls. Field lists are checked as they are built, and a wrong
 * description raises std::logic_error instead of yielding a table.
 */
#include "foundation/serialisation/InfoType.h"

#include <algorithm>
#include <array>
#include <boost/core/demangle.hpp>
#include <stdexcept>
#include <vector>

#include "foundation/serialisation/InfoTypeRecord.h"

namespace calvane {

std::string_view NomGenre(TypeGenre AGenre) {
  // Indexed by the numeric value of TypeGenre, so the order must match the enumeration: index 18
  // gives "tkUString". A value outside the table gives "tkUnknown".
  static constexpr std::array<std::string_view, 22> noms{
      "tkUnknown", "tkInteger",  "tkChar",    "tkEnumeration", "tkFloat",   "tkString",
      "tkSet",     "tkClass",    "tkMethod",  "tkWChar",       "tkLString", "tkWString",
      "tkVariant", "tkArray",    "tkRecord",  "tkInterface",   "tkInt64",   "tkDynArray",
      "tkUString", "tkClassRef", "tkPointer", "tkProcedure"};
  const auto i = static_cast<size_t>(AGenre);
  return i < noms.size() ? noms[i] : noms[0];
}

int32_t TailleOrdinal(TypeOrdinal AOrdinal) {
  switch (AOrdinal) {
    case TypeOrdinal::otSByte:
    case TypeOrdinal::otUByte:
      return 1;
    case TypeOrdinal::otSWord:
    case TypeOrdinal::otUWord:
      return 2;
    case TypeOrdinal::otSLong:
    case TypeOrdinal::otULong:
      return 4;
  }
  // Reached only by a value that is none of the enumerators above.
  return 4;
}

namespace detail {

std::string NomCourtType(const std::type_info& AType) {
  std::string texte = boost::core::demangle(AType.name());
  // Keep the type's own name, without its namespaces (those inside template
  // arguments stay).
  size_t profondeur = 0, debut = 0;
  // Only a "::" outside angle brackets moves the start. In "calvane::TListe<std::string>" the
  // first one, at 7, sets debut to 9; the one inside the brackets is skipped, leaving
  // "TListe<std::string>".
  for (size_t i = 0; i + 1 < texte.size(); ++i) {
    if (texte[i] == '<') ++profondeur;
    if (texte[i] == '>' && profondeur > 0) --profondeur;
    if (profondeur == 0 && texte[i] == ':' && texte[i + 1] == ':') debut = ++i + 1;
  }
  return texte.substr(debut);
}

std::string NomDeModele(std::string_view AModele, const std::type_info& AType) {
  return std::string(AModele) + "<" + NomCourtType(AType) + ">";
}

TValeursEnumeration ValeursEnumeration(std::span<const TValeurDecrite> AValeurs) {
  TValeursEnumeration valeurs{INT64_MAX, INT64_MIN, {}};
  for (const TValeurDecrite& valeur : AValeurs) {
    valeurs.Min = valeur.Valeur < valeurs.Min ? valeur.Valeur : valeurs.Min;
    valeurs.Max = valeur.Valeur > valeurs.Max ? valeur.Valeur : valeurs.Max;
  }
  // One slot for each integer from Min to Max, not for each described value. Values 2, 3 and 5
  // give four slots, and the one for 4 keeps an empty name. Widely spaced values therefore make a
  // large table.
  valeurs.Noms.resize(static_cast<size_t>(valeurs.Max - valeurs.Min + 1));
  for (const TValeurDecrite& valeur : AValeurs)
    valeurs.Noms[static_cast<size_t>(valeur.Valeur - valeurs.Min)] = valeur.Nom;
  return valeurs;
}

std::vector<TChampType> ChampsDansLOrdre(std::string_view ANomRecord,
                                         std::span<const TChampDecrit> AChamps,
                                         bool ADispositionPropre) {
  std::vector<TChampType> champs;
  champs.reserve(AChamps.size());
  for (const TChampDecrit& champ : AChamps) {
    // Offsets may repeat but not go back: 0, 8, 4 raises at the third field. A record with its own
    // layout skips this test and gets the overlap test below.
    if (!ADispositionPropre && !champs.empty() && champ.Offset < champs.back().Offset)
      throw std::logic_error("Champs de " + std::string(ANomRecord) +
                             " décrits hors de l'ordre de déclaration");
    champs.push_back({champ.Nom, static_cast<int32_t>(champ.Offset), champ.Taille, champ.Type});
  }
  if (ADispositionPropre) {
    // In memory order, each field must end where the next one may begin: a field named twice
    // or a base's field named again would otherwise be read over another.
    std::vector<const TChampType*> parOffset;
    // Sorting pointers leaves champs in the order described, which is the order returned. They
    // stay valid because champs no longer grows. A field at 0 of size 8 followed by one at 4
    // raises, since 8 > 4; one at 8 would pass.
    parOffset.reserve(champs.size());
    for (const TChampType& champ : champs) parOffset.push_back(&champ);
    std::sort(parOffset.begin(), parOffset.end(),
              [](const TChampType* AGauche, const TChampType* ADroite) {
                return AGauche->Offset < ADroite->Offset;
              });
    for (size_t i = 1; i < parOffset.size(); ++i)
      if (parOffset[i - 1]->Offset + parOffset[i - 1]->Taille > parOffset[i]->Offset)
        throw std::logic_error("Champs de " + std::string(ANomRecord) +
                               " qui se chevauchent : " + std::string(parOffset[i - 1]->Nom) +
                               " et " + std::string(parOffset[i]->Nom));
  }
  return champs;
}

}  // namespace detail
}  // namespace calvane
