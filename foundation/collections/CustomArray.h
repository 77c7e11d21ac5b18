#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/ObjetSerialisable.h"
#include "foundation/parametres/Parametre.h"
#include "foundation/serialisation/SerialisationGenerique.h"

namespace calvane {

// A growable array of one element type that can keep itself sorted under a
// comparison mode, refuse duplicates, search by binary or linear search, and be
// written as a serialisable object. Comparisons come from the element type's
// value methods; a result other than -1, 0 or 1 means "not comparable" and
// stops searches and sorting instead of raising. Index-taking operations
// ignore indexes out of range. Created owned.
class TCustomArray : public TObjetSerialisable, public virtual IFSPourTrace {
  CALVANE_OBJET_SERIALISABLE(TCustomArray, TObjetSerialisable)
  CALVANE_INTERFACES(TObjetSerialisable, IFSPourTrace)

 public:
  virtual int32_t Nombre() const = 0;
  virtual int32_t Taille() const = 0;
  // Enlarges (or shrinks) the storage to ATaille when the count is below ATaille.
  virtual void SetTaille(int32_t ATaille) = 0;
  virtual void ViderElement(int32_t AIndice) = 0;
  virtual int32_t Comparer(int32_t AIndice1, int32_t AIndice2, IInterface* AParam,
                           int32_t AMode) const = 0;
  virtual void SupprimerIndice(int32_t AIndice) = 0;
  virtual bool EstNul(int32_t AIndice) const = 0;
  virtual void Echanger(int32_t AIndice1, int32_t AIndice2) = 0;
  // Moves element AOrigine to index ADestination unless the array keeps itself sorted.
  virtual void Deplacer(int32_t AOrigine, int32_t ADestination) = 0;
  virtual void Vider() = 0;

  // Sorts under the mode and parameter unless already sorted under them. The
  // array is marked sorted only when every range could be ordered.
  void Trier(int32_t AMode, IInterface* AParam);
  void SetToujoursTrie(bool AValeur);
  // Duplicates can be forbidden only when none remain.
  void SetDoublonsAutorises(bool AValeur);
  bool ContientDoublons(int32_t AMode, IInterface* AParam) const;

  int32_t IncrementTaille() const { return FIncrementTaille; }
  bool LibererElements() const { return FLibererElements; }
  void SetLibererElements(bool AValeur) { FLibererElements = AValeur; }
  bool Trie() const { return FTrie; }
  int32_t ModeComparaison() const { return FModeComparaison; }
  bool ToujoursTrie() const { return FToujoursTrie; }
  bool DoublonsAutorises() const { return FDoublonsAutorises; }

  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void SerialiserPourTrace(IFormatter& AFormateur) override;

 protected:
  TCustomArray(int32_t ATaille, int32_t AIncrement) : FIncrementTaille(AIncrement) {
    (void)ATaille;
  }

  bool TrieSous(int32_t AMode, IInterface* AParam) const {
    return FTrie && FModeComparaison == AMode && FParamComparaison.get() == AParam;
  }
  void CopierChamps(const TCustomArray& AAutre);
  virtual void SetNombre(int32_t ANombre) = 0;
  virtual void SerialiserElement(int32_t AIndice, IFormatter& AFormateur,
                                 const TCustomFormatSerialisation& AFormat) = 0;
  virtual void DeserialiserElement(int32_t AIndice, IFormatter& AFormateur,
                                   const TCustomFormatSerialisation& AFormat) = 0;
  // Fewest bytes that one element takes in a stream.
  virtual int32_t TailleMinimaleElement() const = 0;

  int32_t FIncrementTaille;
  bool FLibererElements = false;
  bool FTrie = true;
  int32_t FModeComparaison = 0;
  TRef<IInterface> FParamComparaison;
  bool FToujoursTrie = false;
  bool FDoublonsAutorises = true;

 private:
  // False when a range was abandoned on elements that do not compare.
  bool TrierPlage(int32_t ADebut, int32_t AFin);
};

// The array of the values handled by the value methods M, whose typed
// parameter interface is IP.
template <class M, class IP>
class TTableauValeurs : public TCustomArray {
 public:
  using TypeValeur = typename M::TypeValeur;

  int32_t Nombre() const override { return FNombre; }
  int32_t Taille() const override { return static_cast<int32_t>(FElements.size()); }
  void SetTaille(int32_t ATaille) override {
    if (FNombre < ATaille) FElements.resize(static_cast<size_t>(ATaille));
  }
  void ViderElement(int32_t AIndice) override {
    if (Valide(AIndice)) M::Vider(FElements[AIndice], FLibererElements);
  }
  int32_t Comparer(int32_t AIndice1, int32_t AIndice2, IInterface* AParam,
                   int32_t AMode) const override {
    return M::Comparer(FElements[AIndice1], FElements[AIndice2], AMode, AParam);
  }
  void SupprimerIndice(int32_t AIndice) override {
    if (!Valide(AIndice)) return;
    ViderElement(AIndice);
    for (int32_t k = AIndice; k + 1 < FNombre; ++k) FElements[k] = std::move(FElements[k + 1]);
    --FNombre;
    FElements[FNombre] = TypeValeur{};
  }
  bool EstNul(int32_t AIndice) const override {
    return !Valide(AIndice) || M::EstValeurNulle(FElements[AIndice]);
  }
  void Echanger(int32_t AIndice1, int32_t AIndice2) override {
    if (AIndice1 != AIndice2 && Valide(AIndice1) && Valide(AIndice2))
      std::swap(FElements[AIndice1], FElements[AIndice2]);
  }
  void Deplacer(int32_t AOrigine, int32_t ADestination) override {
    if (AOrigine == ADestination || !Valide(AOrigine) || !Valide(ADestination) || FToujoursTrie)
      return;
    TypeValeur valeur = std::move(FElements[AOrigine]);
    if (AOrigine < ADestination)
      for (int32_t k = AOrigine; k < ADestination; ++k) FElements[k] = std::move(FElements[k + 1]);
    else
      for (int32_t k = AOrigine; k > ADestination; --k) FElements[k] = std::move(FElements[k - 1]);
    FElements[ADestination] = std::move(valeur);
  }
  void Vider() override {
    for (int32_t i = 0; i < FNombre; ++i) ViderElement(i);
    FNombre = 0;
  }

  // The empty value when AIndice is out of range.
  TypeValeur GetElement(int32_t AIndice) const {
    return Valide(AIndice) ? FElements[AIndice] : TypeValeur{};
  }
  void SetElement(int32_t AIndice, const TypeValeur& AValeur) {
    if (FToujoursTrie || !Valide(AIndice)) return;
    ViderElement(AIndice);
    FElements[AIndice] = AValeur;
    FTrie = false;
  }
  void Inserer(const TypeValeur& AValeur, int32_t AIndice) {
    if (FToujoursTrie || AIndice < 0 || AIndice > FNombre) return;
    InsererA(AValeur, AIndice);
    FTrie = false;
  }
  // Appended, or at its sorted place when the array keeps itself sorted (the
  // existing element's index when a duplicate is refused).
  int32_t Ajouter(const TypeValeur& AValeur) {
    if (!FToujoursTrie) {
      InsererA(AValeur, FNombre);
      FTrie = false;
      return FNombre - 1;
    }
    int32_t position = 0;
    const bool trouve = Chercher(AValeur, position);
    if (!trouve || FDoublonsAutorises) InsererA(AValeur, position);
    return position;
  }
  // Removes up to ANombre equal elements (-1: all); answers how many went.
  int32_t Supprimer(const TypeValeur& AValeur, int32_t ANombre) {
    int32_t retires = 0;
    int32_t position = 0;
    while ((ANombre < 0 || retires < ANombre) && Chercher(AValeur, position)) {
      SupprimerIndice(position);
      ++retires;
    }
    return retires;
  }
  bool Enlever(const TypeValeur& AValeur) { return Supprimer(AValeur, -1) > 0; }
  // Forward from ADepart (AVersLaFin) or backward from it. Sorted under
  // exactly AMode and AParam: binary, AIndice the first element not below
  // (last not above) the value; otherwise linear, AIndice the element found,
  // else the count (forward) or -1 (backward).
  bool Chercher(const TypeValeur& AValeur, int32_t AMode, bool AVersLaFin, int32_t ADepart,
                int32_t& AIndice, IInterface* AParam) const {
    AIndice = ADepart;
    if (ADepart < 0 || ADepart >= FNombre) return false;
    if (!TrieSous(AMode, AParam)) {
      for (int32_t i = ADepart; AVersLaFin ? i < FNombre : i >= 0; i += AVersLaFin ? 1 : -1) {
        const int32_t c = M::Comparer(AValeur, FElements[i], AMode, AParam);
        if (c < -1 || c > 1) {
          AIndice = i;
          return false;
        }
        if (c == 0) {
          AIndice = i;
          return true;
        }
      }
      AIndice = AVersLaFin ? FNombre : -1;
      return false;
    }
    bool egal = false;
    int32_t bas = AVersLaFin ? ADepart : 0, haut = AVersLaFin ? FNombre : ADepart + 1;
    while (bas < haut) {
      const int32_t milieu = bas + (haut - bas) / 2;
      const int32_t c = M::Comparer(FElements[milieu], AValeur, AMode, AParam);
      if (c < -1 || c > 1) break;
      if (c == 0) egal = true;
      if (AVersLaFin ? c < 0 : c <= 0)
        bas = milieu + 1;
      else
        haut = milieu;
    }
    AIndice = AVersLaFin ? bas : bas - 1;
    return egal;
  }
  // Forward from 0 with the array's own mode and parameter.
  bool Chercher(const TypeValeur& AValeur, int32_t& AIndice) const {
    return Chercher(AValeur, FModeComparaison, true, 0, AIndice, FParamComparaison.get());
  }

  void GetElementParametre(int32_t AIndice, IP* AParametre) const {
    AParametre->SetValeur(GetElement(AIndice));
  }
  void SetElementParametre(int32_t AIndice, ICustomParametre* AParametre) {
    SetElement(AIndice, Convertir<IP>(AParametre)->GetValeur());
  }
  void InsererParametre(ICustomParametre* AParametre, int32_t AIndice) {
    Inserer(Convertir<IP>(AParametre)->GetValeur(), AIndice);
  }
  bool ChercherParametre(ICustomParametre* AParametre, int32_t AMode, bool AVersLaFin,
                         int32_t ADepart, int32_t& AIndice, IInterface* AParam) const {
    return Chercher(Convertir<IP>(AParametre)->GetValeur(), AMode, AVersLaFin, ADepart, AIndice,
                    AParam);
  }
  int32_t AjouterParametre(ICustomParametre* AParametre) {
    return Ajouter(Convertir<IP>(AParametre)->GetValeur());
  }
  int32_t SupprimerParametre(ICustomParametre* AParametre, int32_t ANombre) {
    return Supprimer(Convertir<IP>(AParametre)->GetValeur(), ANombre);
  }
  TRef<IMetaInfo> DeclarerMetaInfoElements() const {
    TVerrouMetaInfo verrou;
    return M::DeclarerMetaInfo();
  }

  auto begin() const { return FElements.begin(); }
  auto end() const { return FElements.begin() + FNombre; }

 protected:
  TTableauValeurs(int32_t ATaille, int32_t AIncrement) : TCustomArray(ATaille, AIncrement) {
    FElements.resize(static_cast<size_t>(std::max(ATaille, 0)));
  }
  // Nothing when this is AAutre; else a copy of the flags and elements.
  void AssignerDe(const TTableauValeurs& AAutre) {
    if (&AAutre == this) return;
    Vider();
    CopierChamps(AAutre);
    if (Taille() < AAutre.FNombre) FElements.resize(static_cast<size_t>(AAutre.FNombre));
    for (int32_t i = 0; i < AAutre.FNombre; ++i) FElements[i] = AAutre.FElements[i];
    FNombre = AAutre.FNombre;
  }
  void SetNombre(int32_t ANombre) override {
    if (ANombre > Taille()) FElements.resize(static_cast<size_t>(ANombre));
    FNombre = ANombre;
  }
  void SerialiserElement(int32_t AIndice, IFormatter& AFormateur,
                         const TCustomFormatSerialisation& AFormat) override {
    M::Serialiser(FElements[AIndice], AFormateur, AFormat);
  }
  void DeserialiserElement(int32_t AIndice, IFormatter& AFormateur,
                           const TCustomFormatSerialisation& AFormat) override {
    FElements[AIndice] = M::Deserialiser(AFormateur, AFormat);
  }

 private:
  bool Valide(int32_t AIndice) const { return AIndice >= 0 && AIndice < FNombre; }
  void InsererA(const TypeValeur& AValeur, int32_t AIndice) {
    if (FNombre == Taille()) FElements.resize(FElements.size() + std::max(FIncrementTaille, 1));
    for (int32_t k = FNombre; k > AIndice; --k) FElements[k] = std::move(FElements[k - 1]);
    FElements[AIndice] = AValeur;
    ++FNombre;
  }

  std::vector<TypeValeur> FElements;  // length: the capacity
  int32_t FNombre = 0;
};

}  // namespace calvane
