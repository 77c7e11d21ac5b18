#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace calvane {

// Cardinal keys mapped to objects (ordered by identity), one or several
// values per key, kept sorted by key then value; null means absent. When it
// owns its values, a value is freed once no pair holds it any more.
template <class T>
class TAssociationCardinalObjet_BASE {
 public:
  TAssociationCardinalObjet_BASE(bool AMultiple, bool AProprietaire)
      : FMultiple(AMultiple), FProprietaire(AProprietaire) {}
  virtual ~TAssociationCardinalObjet_BASE() { Vider(); }
  TAssociationCardinalObjet_BASE(const TAssociationCardinalObjet_BASE&) = delete;
  TAssociationCardinalObjet_BASE& operator=(const TAssociationCardinalObjet_BASE&) = delete;

  // The first value of the key, null when none.
  T* GetValeur(uint32_t ACle) const {
    auto i = Debut(ACle);
    return i != FPaires.end() && i->first == ACle ? i->second : nullptr;
  }
  // Null removes the key's pairs; otherwise the key's value becomes this one.
  void SetValeur(uint32_t ACle, T* AValeur) {
    if (!AValeur) {
      Supprimer(ACle);
      return;
    }
    std::vector<T*> anciens;
    auto debut = Debut(ACle);
    auto fin = debut;
    while (fin != FPaires.end() && fin->first == ACle) anciens.push_back((fin++)->second);
    FPaires.erase(debut, fin);
    FPaires.insert(Position(ACle, AValeur), {ACle, AValeur});
    for (T* ancien : anciens)
      if (ancien != AValeur) Liberer(ancien);
  }
  // Adds (associate) or removes the pair; null removes every pair of the key.
  void SetAssocies(uint32_t ACle, T* AValeur, bool AAssocier) {
    if (!AValeur) {
      Supprimer(ACle);
      return;
    }
    if (!FMultiple) {
      if (AAssocier)
        SetValeur(ACle, AValeur);
      else if (GetValeur(ACle) == AValeur)
        Supprimer(ACle);
      return;
    }
    auto position = Position(ACle, AValeur);
    const bool present =
        position != FPaires.end() && position->first == ACle && position->second == AValeur;
    if (AAssocier && !present) FPaires.insert(position, {ACle, AValeur});
    if (!AAssocier && present) {
      FPaires.erase(position);
      Liberer(AValeur);
    }
  }
  bool ContientCle(uint32_t ACle) const { return GetValeur(ACle) != nullptr; }
  // Removes every pair of the key; answers how many.
  int32_t Supprimer(uint32_t ACle) {
    auto debut = Debut(ACle);
    auto fin = debut;
    std::vector<T*> valeurs;
    while (fin != FPaires.end() && fin->first == ACle) valeurs.push_back((fin++)->second);
    FPaires.erase(debut, fin);
    for (T* valeur : valeurs) Liberer(valeur);
    return static_cast<int32_t>(valeurs.size());
  }
  std::vector<T*> ValeursDe(uint32_t ACle) const {
    std::vector<T*> valeurs;
    for (auto i = Debut(ACle); i != FPaires.end() && i->first == ACle; ++i)
      valeurs.push_back(i->second);
    return valeurs;
  }
  int32_t NombreCles() const {
    int32_t nombre = 0;
    for (size_t i = 0; i < FPaires.size(); ++i)
      nombre += i == 0 || FPaires[i].first != FPaires[i - 1].first;
    return nombre;
  }
  // Each distinct owned value is freed once.
  void Vider() {
    std::set<T*> valeurs;
    for (const auto& paire : FPaires) valeurs.insert(paire.second);
    FPaires.clear();
    if (FProprietaire)
      for (T* valeur : valeurs) LibererValeur(valeur);
  }

 protected:
  virtual void LibererValeur(T* AValeur) { delete AValeur; }

 private:
  using TPaire = std::pair<uint32_t, T*>;
  typename std::vector<TPaire>::const_iterator Debut(uint32_t ACle) const {
    return std::lower_bound(FPaires.begin(), FPaires.end(), ACle,
                            [](const TPaire& p, uint32_t c) { return p.first < c; });
  }
  typename std::vector<TPaire>::iterator Debut(uint32_t ACle) {
    return std::lower_bound(FPaires.begin(), FPaires.end(), ACle,
                            [](const TPaire& p, uint32_t c) { return p.first < c; });
  }
  typename std::vector<TPaire>::iterator Position(uint32_t ACle, T* AValeur) {
    return std::lower_bound(FPaires.begin(), FPaires.end(), TPaire{ACle, AValeur},
                            [](const TPaire& a, const TPaire& b) {
                              return a.first != b.first ? a.first < b.first
                                                        : std::less<T*>()(a.second, b.second);
                            });
  }
  // Frees an owned value that no pair holds any more.
  void Liberer(T* AValeur) {
    if (!FProprietaire) return;
    for (const auto& paire : FPaires)
      if (paire.second == AValeur) return;
    LibererValeur(AValeur);
  }

  std::vector<TPaire> FPaires;
  bool FMultiple;
  bool FProprietaire;
};

template <class T>
class TAssociationCardinalObjet : public TAssociationCardinalObjet_BASE<T> {
 public:
  explicit TAssociationCardinalObjet(bool AProprietaire)
      : TAssociationCardinalObjet_BASE<T>(false, AProprietaire) {}
};

template <class T>
class TMultiAssociationCardinalObjet : public TAssociationCardinalObjet_BASE<T> {
 public:
  explicit TMultiAssociationCardinalObjet(bool AProprietaire)
      : TAssociationCardinalObjet_BASE<T>(true, AProprietaire) {}
};

}  // namespace calvane
