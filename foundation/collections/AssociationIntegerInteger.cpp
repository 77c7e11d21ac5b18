#include "foundation/collections/AssociationIntegerInteger.h"

#include <algorithm>

#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

constexpr size_t kCroissance = 20;

void Reserver(auto& AVecteur) {
  if (AVecteur.size() == AVecteur.capacity()) AVecteur.reserve(AVecteur.size() + kCroissance);
}

}  // namespace

TAssociationIntegerInteger::TAssociationIntegerInteger(int32_t ADefaut, bool AAvecOrdreValeurs)
    : FDefaut(ADefaut), FAvecOrdreValeurs(AAvecOrdreValeurs) {}

std::size_t TAssociationIntegerInteger::BorneCle(int32_t ACle) const {
  return static_cast<size_t>(std::lower_bound(FOrdreCles.begin(), FOrdreCles.end(), ACle,
                                              [&](int32_t AEntree, int32_t ACherchee) {
                                                return FEntrees[static_cast<size_t>(AEntree)].Cle <
                                                       ACherchee;
                                              }) -
                             FOrdreCles.begin());
}

std::size_t TAssociationIntegerInteger::BorneValeur(int32_t AValeur, int32_t ACle) const {
  return static_cast<size_t>(
      std::lower_bound(FOrdreValeurs.begin(), FOrdreValeurs.end(), TEntree{ACle, AValeur},
                       [&](int32_t AEntree, const TEntree& ACherchee) {
                         const TEntree& entree = FEntrees[static_cast<size_t>(AEntree)];
                         if (entree.Valeur != ACherchee.Valeur)
                           return entree.Valeur < ACherchee.Valeur;
                         return entree.Cle < ACherchee.Cle;
                       }) -
      FOrdreValeurs.begin());
}

void TAssociationIntegerInteger::RetirerDeOrdreValeurs(int32_t AEntree) {
  if (!FAvecOrdreValeurs) return;
  const TEntree& entree = FEntrees[static_cast<size_t>(AEntree)];
  FOrdreValeurs.erase(FOrdreValeurs.begin() +
                      static_cast<std::ptrdiff_t>(BorneValeur(entree.Valeur, entree.Cle)));
}

void TAssociationIntegerInteger::InsererDansOrdreValeurs(int32_t AEntree) {
  if (!FAvecOrdreValeurs) return;
  const TEntree& entree = FEntrees[static_cast<size_t>(AEntree)];
  Reserver(FOrdreValeurs);
  FOrdreValeurs.insert(
      FOrdreValeurs.begin() + static_cast<std::ptrdiff_t>(BorneValeur(entree.Valeur, entree.Cle)),
      AEntree);
}

void TAssociationIntegerInteger::SetValeur(int32_t ACle, int32_t AValeur) {
  const size_t position = BorneCle(ACle);
  const bool existe = position < FOrdreCles.size() &&
                      FEntrees[static_cast<size_t>(FOrdreCles[position])].Cle == ACle;
  if (AValeur == FDefaut) {
    if (!existe) return;
    const int32_t entree = FOrdreCles[position];
    RetirerDeOrdreValeurs(entree);
    FOrdreCles.erase(FOrdreCles.begin() + static_cast<std::ptrdiff_t>(position));
    FEntrees[static_cast<size_t>(entree)].Valeur = FDefaut;
    FLibres.push_back(entree);
    return;
  }
  if (existe) {
    const int32_t entree = FOrdreCles[position];
    if (FEntrees[static_cast<size_t>(entree)].Valeur == AValeur) return;
    RetirerDeOrdreValeurs(entree);
    FEntrees[static_cast<size_t>(entree)].Valeur = AValeur;
    InsererDansOrdreValeurs(entree);
    return;
  }
  int32_t entree = 0;
  if (!FLibres.empty()) {
    entree = FLibres.back();
    FLibres.pop_back();
    FEntrees[static_cast<size_t>(entree)] = {ACle, AValeur};
  } else {
    Reserver(FEntrees);
    entree = static_cast<int32_t>(FEntrees.size());
    FEntrees.push_back({ACle, AValeur});
  }
  Reserver(FOrdreCles);
  FOrdreCles.insert(FOrdreCles.begin() + static_cast<std::ptrdiff_t>(position), entree);
  InsererDansOrdreValeurs(entree);
}

int32_t TAssociationIntegerInteger::Valeur(int32_t ACle) const {
  const size_t position = BorneCle(ACle);
  if (position < FOrdreCles.size()) {
    const TEntree& entree = FEntrees[static_cast<size_t>(FOrdreCles[position])];
    if (entree.Cle == ACle) return entree.Valeur;
  }
  return FDefaut;
}

void TAssociationIntegerInteger::VerifierOrdreValeurs() const {
  if (!FAvecOrdreValeurs) throw Exception("Association sans ordre des valeurs");
}

bool TAssociationIntegerInteger::CleDeValeur(int32_t AValeur, int32_t& ACle) const {
  VerifierOrdreValeurs();
  // The lowest key is below every key: the bound is the first entry holding the value.
  const size_t position = BorneValeur(AValeur, INT32_MIN);
  if (position >= FOrdreValeurs.size()) return false;
  const TEntree& entree = FEntrees[static_cast<size_t>(FOrdreValeurs[position])];
  if (entree.Valeur != AValeur) return false;
  ACle = entree.Cle;
  return true;
}

bool TAssociationIntegerInteger::Premier(int32_t& ACle, int32_t& AValeur) {
  VerifierOrdreValeurs();
  FCurseur = -1;
  return Suivant(ACle, AValeur);
}

bool TAssociationIntegerInteger::Suivant(int32_t& ACle, int32_t& AValeur) {
  VerifierOrdreValeurs();
  ++FCurseur;
  if (static_cast<size_t>(FCurseur) >= FOrdreValeurs.size()) {
    FCurseur = -1;
    return false;
  }
  const TEntree& entree =
      FEntrees[static_cast<size_t>(FOrdreValeurs[static_cast<size_t>(FCurseur)])];
  ACle = entree.Cle;
  AValeur = entree.Valeur;
  return true;
}

std::vector<int32_t> TAssociationIntegerInteger::Cles() const {
  std::vector<int32_t> cles;
  cles.reserve(FOrdreCles.size());
  for (const int32_t entree : FOrdreCles) cles.push_back(FEntrees[static_cast<size_t>(entree)].Cle);
  return cles;
}

void TAssociationIntegerInteger::Vider() {
  FEntrees.clear();
  FLibres.clear();
  FOrdreCles.clear();
  FOrdreValeurs.clear();
  FCurseur = -1;
}

}  // namespace calvane
