#include "foundation/xi/ChargementIndexUnique.h"

#include <algorithm>
#include <functional>

#include "foundation/xi/DescriptionIndex.h"

namespace calvane {

TChargementIndexUnique::TChargementIndexUnique(const TDescriptionIndex& ADescription)
    : FDescription(ADescription) {}

size_t TChargementIndexUnique::Case(std::string_view ACle, uint32_t AHachage) const {
  const size_t masque = FCases.size() - 1;
  for (size_t i = AHachage & masque;; i = (i + 1) & masque) {
    const uint32_t place = FCases[i];
    if (place == 0) return i;
    const TEntree& entree = FEntrees[place - 1];
    if (entree.Hachage == AHachage && CleDe(entree) == ACle) return i;
  }
}

bool TChargementIndexUnique::CleConnue(const void* AEnregistrement) {
  // A candidate refused (here or by another hook) leaves its key behind: the next one takes
  // its place.
  if (FCases.empty()) FCases.assign(64, 0);
  FOctets.resize(FFinEntrees);
  FPrefixeCandidat = FDescription.CleComplete(AEnregistrement, FOctets);
  const std::string_view cle = std::string_view(FOctets).substr(FFinEntrees);
  FHachageCandidat = static_cast<uint32_t>(std::hash<std::string_view>{}(cle));
  return FCases[Case(cle, FHachageCandidat)] != 0;
}

void TChargementIndexUnique::Prendre(uint32_t ANumero) {
  if ((FEntrees.size() + 1) * 2 > FCases.size()) Agrandir();
  FEntrees.push_back({ANumero, FHachageCandidat, FPrefixeCandidat,
                      static_cast<uint32_t>(FFinEntrees),
                      static_cast<uint32_t>(FOctets.size() - FFinEntrees)});
  FFinEntrees = FOctets.size();
  FCases[Case(CleDe(FEntrees.back()), FHachageCandidat)] = static_cast<uint32_t>(FEntrees.size());
}

void TChargementIndexUnique::Agrandir() {
  std::vector<uint32_t> cases(FCases.size() * 2, 0);
  FCases.swap(cases);
  const size_t masque = FCases.size() - 1;
  for (size_t e = 0; e < FEntrees.size(); ++e) {
    size_t i = FEntrees[e].Hachage & masque;
    while (FCases[i] != 0) i = (i + 1) & masque;
    FCases[i] = static_cast<uint32_t>(e + 1);
  }
}

void TChargementIndexUnique::TrierNouvelles(std::vector<uint32_t>& ANumeros,
                                            std::vector<uint64_t>& APrefixes) {
  // Each entry's prefix beside its place: a comparison reads the two it compares where they lie,
  // and their keys only when the prefixes are equal, instead of two entries found through their
  // places in the list of entries.
  struct TTriee {
    uint64_t Prefixe;
    uint32_t Entree;
  };
  std::vector<TTriee> ordre(FEntrees.size() - FTriees);
  for (size_t i = 0; i < ordre.size(); ++i)
    ordre[i] = {FEntrees[FTriees + i].Prefixe, static_cast<uint32_t>(FTriees + i)};
  // No two entries have the same whole key. Rows often come in their key's order.
  const auto avant = [this](const TTriee& AGauche, const TTriee& ADroite) {
    if (AGauche.Prefixe != ADroite.Prefixe) return AGauche.Prefixe < ADroite.Prefixe;
    return CleDe(FEntrees[AGauche.Entree]) < CleDe(FEntrees[ADroite.Entree]);
  };
  if (!std::is_sorted(ordre.begin(), ordre.end(), avant))
    std::sort(ordre.begin(), ordre.end(), avant);
  ANumeros.resize(ordre.size());
  APrefixes.resize(ordre.size());
  for (size_t i = 0; i < ordre.size(); ++i) {
    ANumeros[i] = FEntrees[ordre[i].Entree].Numero;
    APrefixes[i] = ordre[i].Prefixe;
  }
  FTriees = FEntrees.size();
}

}  // namespace calvane
