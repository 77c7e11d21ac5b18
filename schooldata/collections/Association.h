#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/collections/Mapping.h"

namespace calvane {

// The order of the keys and values of an association: that of the mappings,
// objects by identity.
template <class T>
struct TOrdreAssociation {
  static int32_t Comparer(const T& AGauche, const T& ADroite) {
    return TOrdreMapping<T>::Comparer(AGauche, ADroite);
  }
};
template <class T>
struct TOrdreAssociation<T*> {
  static int32_t Comparer(T* AGauche, T* ADroite) {
    return std::less<T*>()(AGauche, ADroite) ? -1 : (std::less<T*>()(ADroite, AGauche) ? 1 : 0);
  }
};

// Keys mapped to values, one or several values per key, kept sorted by key
// then value; the default value means "absent". With the reverse index the
// pairs are also kept by value then key, for the walk over distinct values.
// A value is released (LibererValeur) once no pair holds it any more.
template <class K, class V>
class TAssociation_BASE {
 public:
  using TPaire = std::pair<K, V>;

  TAssociation_BASE(V ADefaut, bool AMultiple, bool ALookupInverse)
      : FDefaut(std::move(ADefaut)), FMultiple(AMultiple), FLookupInverse(ALookupInverse) {}
  virtual ~TAssociation_BASE() = default;
  TAssociation_BASE(const TAssociation_BASE&) = delete;
  TAssociation_BASE& operator=(const TAssociation_BASE&) = delete;

  // The first value of the key, the default when none.
  V GetValeur(const K& ACle) const {
    auto i = Debut(ACle);
    return i != FPaires.end() && EgalCle(i->first, ACle) ? i->second : FDefaut;
  }
  // The default removes the key's pairs; otherwise the key's value becomes this one.
  void SetValeur(const K& ACle, const V& AValeur) {
    if (EstDefaut(AValeur)) {
      Supprimer(ACle);
      return;
    }
    std::vector<V> anciens = Retirer(ACle);
    Inserer(ACle, AValeur);
    for (const V& ancien : anciens)
      if (!Egal(ancien, AValeur)) Liberer(ancien);
  }
  // Adds (associate) or removes the pair; the default removes every pair of the key.
  void SetAssocies(const K& ACle, const V& AValeur, bool AAssocier) {
    if (EstDefaut(AValeur)) {
      Supprimer(ACle);
      return;
    }
    if (!FMultiple) {
      if (AAssocier)
        SetValeur(ACle, AValeur);
      else if (ContientCle(ACle) && Egal(GetValeur(ACle), AValeur))
        Supprimer(ACle);
      return;
    }
    const bool present = Contient(ACle, AValeur);
    if (AAssocier && !present) Inserer(ACle, AValeur);
    if (!AAssocier && present) {
      Effacer(FPaires, PositionPaire(FPaires, ACle, AValeur, false));
      if (FLookupInverse) Effacer(FParValeur, PositionPaire(FParValeur, ACle, AValeur, true));
      Liberer(AValeur);
    }
  }
  bool ContientCle(const K& ACle) const {
    auto i = Debut(ACle);
    return i != FPaires.end() && EgalCle(i->first, ACle);
  }
  // Removes every pair of the key; answers how many.
  int32_t Supprimer(const K& ACle) {
    std::vector<V> valeurs = Retirer(ACle);
    for (const V& valeur : valeurs) Liberer(valeur);
    return static_cast<int32_t>(valeurs.size());
  }
  int32_t NombreCles() const { return static_cast<int32_t>(Cles().size()); }

  // The walks: distinct keys, pairs in key order, distinct values in value
  // order, the values of one key.
  std::vector<K> Cles() const {
    std::vector<K> cles;
    for (const TPaire& p : FPaires)
      if (cles.empty() || !EgalCle(cles.back(), p.first)) cles.push_back(p.first);
    return cles;
  }
  const std::vector<TPaire>& Paires() const { return FPaires; }
  std::vector<V> ValeursDistinctes() const {
    std::vector<TPaire> parValeur = FLookupInverse ? FParValeur : TrierParValeur(FPaires);
    std::vector<V> valeurs;
    for (const TPaire& p : parValeur)
      if (valeurs.empty() || !Egal(valeurs.back(), p.second)) valeurs.push_back(p.second);
    return valeurs;
  }
  std::vector<V> ValeursDe(const K& ACle) const {
    std::vector<V> valeurs;
    for (auto i = Debut(ACle); i != FPaires.end() && EgalCle(i->first, ACle); ++i)
      valeurs.push_back(i->second);
    return valeurs;
  }
  bool LookupInverse() const { return FLookupInverse; }

  // Each distinct value is released once.
  void Vider() {
    std::vector<V> valeurs = ValeursDistinctes();
    FPaires.clear();
    FParValeur.clear();
    for (const V& valeur : valeurs) LibererValeur(valeur);
  }

 protected:
  // Nothing in the base; the owning object-valued members free the object.
  virtual void LibererValeur(const V&) {}

 private:
  static bool EgalCle(const K& AGauche, const K& ADroite) {
    return TOrdreAssociation<K>::Comparer(AGauche, ADroite) == 0;
  }
  static bool Egal(const V& AGauche, const V& ADroite) {
    return TOrdreAssociation<V>::Comparer(AGauche, ADroite) == 0;
  }
  bool EstDefaut(const V& AValeur) const { return Egal(AValeur, FDefaut); }
  // Pairs by key then value, or by value then key.
  static int32_t ComparerPaires(const TPaire& AGauche, const TPaire& ADroite, bool AParValeur) {
    const int32_t cles = TOrdreAssociation<K>::Comparer(AGauche.first, ADroite.first);
    const int32_t valeurs = TOrdreAssociation<V>::Comparer(AGauche.second, ADroite.second);
    if (AParValeur) return valeurs != 0 ? valeurs : cles;
    return cles != 0 ? cles : valeurs;
  }
  static std::vector<TPaire> TrierParValeur(std::vector<TPaire> APaires) {
    std::sort(APaires.begin(), APaires.end(), [](const TPaire& AGauche, const TPaire& ADroite) {
      return ComparerPaires(AGauche, ADroite, true) < 0;
    });
    return APaires;
  }
  typename std::vector<TPaire>::const_iterator Debut(const K& ACle) const {
    return std::lower_bound(FPaires.begin(), FPaires.end(), ACle, [](const TPaire& p, const K& c) {
      return TOrdreAssociation<K>::Comparer(p.first, c) < 0;
    });
  }
  static size_t PositionPaire(const std::vector<TPaire>& APaires, const K& ACle, const V& AValeur,
                              bool AParValeur) {
    const TPaire cherchee{ACle, AValeur};
    return static_cast<size_t>(
        std::lower_bound(APaires.begin(), APaires.end(), cherchee,
                         [AParValeur](const TPaire& AGauche, const TPaire& ADroite) {
                           return ComparerPaires(AGauche, ADroite, AParValeur) < 0;
                         }) -
        APaires.begin());
  }
  bool Contient(const K& ACle, const V& AValeur) const {
    const size_t i = PositionPaire(FPaires, ACle, AValeur, false);
    return i < FPaires.size() && ComparerPaires(FPaires[i], {ACle, AValeur}, false) == 0;
  }
  static void Effacer(std::vector<TPaire>& APaires, size_t APosition) {
    APaires.erase(APaires.begin() + static_cast<std::ptrdiff_t>(APosition));
  }
  void Inserer(const K& ACle, const V& AValeur) {
    FPaires.insert(
        FPaires.begin() + static_cast<std::ptrdiff_t>(PositionPaire(FPaires, ACle, AValeur, false)),
        {ACle, AValeur});
    if (FLookupInverse)
      FParValeur.insert(FParValeur.begin() + static_cast<std::ptrdiff_t>(
                                                 PositionPaire(FParValeur, ACle, AValeur, true)),
                        {ACle, AValeur});
  }
  // Takes the key's pairs out of both indexes; answers their values.
  std::vector<V> Retirer(const K& ACle) {
    std::vector<V> valeurs = ValeursDe(ACle);
    for (const V& valeur : valeurs) {
      Effacer(FPaires, PositionPaire(FPaires, ACle, valeur, false));
      if (FLookupInverse) Effacer(FParValeur, PositionPaire(FParValeur, ACle, valeur, true));
    }
    return valeurs;
  }
  // Releases a value that no pair holds any more.
  void Liberer(const V& AValeur) {
    for (const TPaire& p : FPaires)
      if (Egal(p.second, AValeur)) return;
    LibererValeur(AValeur);
  }

  std::vector<TPaire> FPaires;
  std::vector<TPaire> FParValeur;
  V FDefaut;
  bool FMultiple;
  bool FLookupInverse;
};

}  // namespace calvane
