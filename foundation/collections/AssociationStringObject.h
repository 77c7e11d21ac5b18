#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/texte/Utf16.h"

namespace calvane {

// A map from text keys (ordinal order of their UTF-16 code units, so case
// matters) to values, kept sorted by key, optionally with a second index by
// value (identity, then key) and optionally releasing the values it drops.
// Setting a key to the absent value removes it. Freed slots are reused, the
// last freed first.
template <class V>
class TAssociationStringObject_BASE {
 public:
  TAssociationStringObject_BASE(bool AProprietaireValeurs, bool AAvecIndexValeurs)
      : FProprietaire(AProprietaireValeurs), FAvecIndexValeurs(AAvecIndexValeurs) {}
  virtual ~TAssociationStringObject_BASE() = default;
  TAssociationStringObject_BASE(const TAssociationStringObject_BASE&) = delete;
  TAssociationStringObject_BASE& operator=(const TAssociationStringObject_BASE&) = delete;

  V GetValeur(const std::string& ACle) const {
    int32_t position = 0;
    return ChercherCle(ACle, position) ? FEntrees[FIndexCles[position]].second : ValeurAbsente();
  }

  void SetValeur(const std::string& ACle, V AValeur) {
    int32_t position = 0;
    const bool present = ChercherCle(ACle, position);
    if (AValeur == ValeurAbsente()) {
      if (present) Retirer(position);
      return;
    }
    if (!present) {
      int32_t slot;
      if (!FLibres.empty()) {
        slot = FLibres.back();
        FLibres.pop_back();
      } else {
        if (FSlotsUtilises == static_cast<int32_t>(FEntrees.size()))
          FEntrees.resize(FEntrees.size() + 20);
        slot = FSlotsUtilises++;
      }
      FEntrees[slot] = {ACle, AValeur};
      FIndexCles.insert(FIndexCles.begin() + position, slot);
      if (FAvecIndexValeurs)
        FIndexValeurs.insert(FIndexValeurs.begin() + PositionValeur(AValeur, ACle), slot);
      return;
    }
    const int32_t slot = FIndexCles[position];
    if (FEntrees[slot].second == AValeur) return;
    if (FAvecIndexValeurs) {
      FIndexValeurs.erase(FIndexValeurs.begin() + PositionValeur(FEntrees[slot].second, ACle));
      FEntrees[slot].second = AValeur;
      FIndexValeurs.insert(FIndexValeurs.begin() + PositionValeur(AValeur, ACle), slot);
    } else {
      FEntrees[slot].second = AValeur;
    }
  }

  int32_t NombreCles() const { return static_cast<int32_t>(FIndexCles.size()); }

  bool PremiereCle(std::string& ACle) {
    FCurseurCle = -1;
    return CleSuivante(ACle);
  }
  bool CleSuivante(std::string& ACle) {
    V valeur;
    return CoupleSuivant(ACle, valeur);
  }
  bool PremierCouple(std::string& ACle, V& AValeur) {
    FCurseurCle = -1;
    return CoupleSuivant(ACle, AValeur);
  }
  bool CoupleSuivant(std::string& ACle, V& AValeur) {
    if (FCurseurCle + 1 >= NombreCles()) {
      FCurseurCle = -1;
      return false;
    }
    const auto& entree = FEntrees[FIndexCles[++FCurseurCle]];
    ACle = entree.first;
    AValeur = entree.second;
    return true;
  }
  // The distinct values in value order (with the value index only).
  bool PremiereValeur(V& AValeur) {
    FCurseurValeur = -1;
    return ValeurSuivante(AValeur);
  }
  bool ValeurSuivante(V& AValeur) {
    const auto nombre = static_cast<int32_t>(FIndexValeurs.size());
    int32_t i = FCurseurValeur + 1;
    if (FCurseurValeur >= 0)
      while (i < nombre &&
             FEntrees[FIndexValeurs[i]].second == FEntrees[FIndexValeurs[FCurseurValeur]].second)
        ++i;
    if (i >= nombre) {
      FCurseurValeur = -1;
      return false;
    }
    FCurseurValeur = i;
    AValeur = FEntrees[FIndexValeurs[i]].second;
    return true;
  }

  // Releases the values when owning (each object once with the value index),
  // then forgets every entry.
  void Vider() {
    if (FProprietaire) {
      if (FAvecIndexValeurs) {
        for (size_t i = 0; i < FIndexValeurs.size(); ++i) {
          V& valeur = FEntrees[FIndexValeurs[i]].second;
          if (i + 1 < FIndexValeurs.size() && FEntrees[FIndexValeurs[i + 1]].second == valeur)
            continue;
          V aLiberer = valeur;
          LibererValeur(aLiberer);
        }
      } else {
        for (int32_t slot = 0; slot < FSlotsUtilises; ++slot)
          if (FEntrees[slot].second != ValeurAbsente()) LibererValeur(FEntrees[slot].second);
      }
    }
    for (auto& entree : FEntrees) entree = {};
    FSlotsUtilises = 0;
    FLibres.clear();
    FIndexCles.clear();
    FIndexValeurs.clear();
    FCurseurCle = FCurseurValeur = -1;
  }

  bool Proprietaire() const { return FProprietaire; }
  bool AvecIndexValeurs() const { return FAvecIndexValeurs; }
  int32_t SlotsUtilises() const { return FSlotsUtilises; }

 protected:
  // Releases one value: nothing here.
  virtual void LibererValeur(V& AValeur) { (void)AValeur; }
  static V ValeurAbsente() { return V{}; }

 private:
  bool ChercherCle(const std::string& ACle, int32_t& APosition) const {
    int32_t bas = 0, haut = NombreCles() - 1;
    while (bas <= haut) {
      const int32_t milieu = bas + (haut - bas) / 2;
      const int32_t c = ComparerUtf16(FEntrees[FIndexCles[milieu]].first, ACle);
      if (c == 0) {
        APosition = milieu;
        return true;
      }
      if (c < 0)
        bas = milieu + 1;
      else
        haut = milieu - 1;
    }
    APosition = bas;
    return false;
  }
  int32_t PositionValeur(const V& AValeur, const std::string& ACle) const {
    int32_t bas = 0, haut = static_cast<int32_t>(FIndexValeurs.size()) - 1;
    while (bas <= haut) {
      const int32_t milieu = bas + (haut - bas) / 2;
      const auto& entree = FEntrees[FIndexValeurs[milieu]];
      int32_t c = std::less<V>()(entree.second, AValeur)
                      ? -1
                      : (std::less<V>()(AValeur, entree.second) ? 1 : 0);
      if (c == 0) c = ComparerUtf16(entree.first, ACle);
      if (c == 0) return milieu;
      if (c < 0)
        bas = milieu + 1;
      else
        haut = milieu - 1;
    }
    return bas;
  }
  void Retirer(int32_t APosition) {
    const int32_t slot = FIndexCles[APosition];
    V ancienne = FEntrees[slot].second;
    bool encoreTenue = false;
    if (FAvecIndexValeurs) {
      const int32_t pos = PositionValeur(ancienne, FEntrees[slot].first);
      FIndexValeurs.erase(FIndexValeurs.begin() + pos);
      encoreTenue = (pos < static_cast<int32_t>(FIndexValeurs.size()) &&
                     FEntrees[FIndexValeurs[pos]].second == ancienne) ||
                    (pos > 0 && FEntrees[FIndexValeurs[pos - 1]].second == ancienne);
    }
    FIndexCles.erase(FIndexCles.begin() + APosition);
    FEntrees[slot] = {};
    FLibres.push_back(slot);
    if (FProprietaire && !encoreTenue) LibererValeur(ancienne);
  }

  std::vector<std::pair<std::string, V>> FEntrees;
  int32_t FSlotsUtilises = 0;
  std::vector<int32_t> FLibres;
  std::vector<int32_t> FIndexCles;
  std::vector<int32_t> FIndexValeurs;
  bool FProprietaire;
  bool FAvecIndexValeurs;
  int32_t FCurseurCle = -1;
  int32_t FCurseurValeur = -1;
};

// Values are objects of class T (null: no entry); an owning association frees
// them. Without the value index, an owning association must not hold one
// object under two keys.
template <class T>
class TAssociationStringObject : public TAssociationStringObject_BASE<T*> {
 public:
  TAssociationStringObject(bool AProprietaireValeurs, bool AAvecIndexValeurs)
      : TAssociationStringObject_BASE<T*>(AProprietaireValeurs, AAvecIndexValeurs) {}
  ~TAssociationStringObject() override { this->Vider(); }

 protected:
  void LibererValeur(T*& AValeur) override {
    delete AValeur;
    AValeur = nullptr;
  }
};

}  // namespace calvane
