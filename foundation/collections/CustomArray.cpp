#include "foundation/collections/CustomArray.h"

#include <algorithm>

namespace calvane {

void TCustomArray::CopierChamps(const TCustomArray& AAutre) {
  FIncrementTaille = AAutre.FIncrementTaille;
  FLibererElements = AAutre.FLibererElements;
  FTrie = AAutre.FTrie;
  FModeComparaison = AAutre.FModeComparaison;
  FParamComparaison = AAutre.FParamComparaison;
  FToujoursTrie = AAutre.FToujoursTrie;
  FDoublonsAutorises = AAutre.FDoublonsAutorises;
}

bool TCustomArray::TrierPlage(int32_t ADebut, int32_t AFin) {
  bool complet = true;
  // The smaller side recursively, the larger in the loop: the depth stays logarithmic.
  while (ADebut < AFin) {
    Echanger(ADebut, ADebut + (AFin - ADebut) / 2);
    int32_t dernier = ADebut;
    for (int32_t i = ADebut + 1; i <= AFin; ++i) {
      const int32_t c = Comparer(i, ADebut, FParamComparaison.get(), FModeComparaison);
      if (c < -1 || c > 1) return false;
      if (c == 0) FDoublonsAutorises = true;
      if (c < 0) Echanger(++dernier, i);
    }
    Echanger(ADebut, dernier);
    if (dernier - ADebut < AFin - dernier) {
      complet = TrierPlage(ADebut, dernier - 1) && complet;
      ADebut = dernier + 1;
    } else {
      complet = TrierPlage(dernier + 1, AFin) && complet;
      AFin = dernier - 1;
    }
  }
  return complet;
}

void TCustomArray::Trier(int32_t AMode, IInterface* AParam) {
  if (TrieSous(AMode, AParam)) return;
  FModeComparaison = AMode;
  FParamComparaison = AParam;
  FTrie = TrierPlage(0, Nombre() - 1);
}

void TCustomArray::SetToujoursTrie(bool AValeur) {
  if (AValeur == FToujoursTrie) return;
  FToujoursTrie = AValeur;
  if (AValeur)
    Trier(FModeComparaison, FParamComparaison.get());
  else
    FDoublonsAutorises = true;
}

void TCustomArray::SetDoublonsAutorises(bool AValeur) {
  if (AValeur == FDoublonsAutorises) return;
  if (AValeur) {
    FDoublonsAutorises = true;
    return;
  }
  SetToujoursTrie(true);
  FDoublonsAutorises = ContientDoublons(FModeComparaison, FParamComparaison.get());
}

bool TCustomArray::ContientDoublons(int32_t AMode, IInterface* AParam) const {
  const bool trie = TrieSous(AMode, AParam);
  if (!FDoublonsAutorises && trie) return false;
  const int32_t nombre = Nombre();
  for (int32_t i = 0; i < nombre; ++i)
    for (int32_t j = i + 1; j < nombre && (!trie || j == i + 1); ++j)
      if (Comparer(i, j, AParam, AMode) == 0) return true;
  return false;
}

void TCustomArray::Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) {
  TObjetSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireLongInt(Taille());
  AFormateur.EcrireLongInt(FIncrementTaille);
  AFormateur.EcrireBoolean(FLibererElements);
  AFormateur.EcrireBoolean(FTrie);
  AFormateur.EcrireLongInt(FModeComparaison);
  AFormateur.EcrireObjet(FParamComparaison.get(), AFormat);
  AFormateur.EcrireBoolean(FToujoursTrie);
  AFormateur.EcrireBoolean(FDoublonsAutorises);
  AFormateur.EcrireLongInt(Nombre());
  for (int32_t i = 0; i < Nombre(); ++i) SerialiserElement(i, AFormateur, AFormat);
}

void TCustomArray::Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) {
  Vider();
  TObjetSerialisable::Deserialiser(AFormateur, AFormat);
  // Counts from the stream are bounded by what the stream still holds.
  auto borne = [&](int32_t ANombre, int32_t ATailleElement) {
    TStream* flux = AFormateur.GetFlux();
    if (ANombre < 0 || (flux && int64_t{ANombre} * ATailleElement > flux->Restant())) {
      if (AFormateur.GetLeverExceptions()) throw EReadError("Erreur de lecture du flux");
      return 0;
    }
    return ANombre;
  };
  int32_t taille = 0, nombre = 0;
  // The capacity is only a hint: never more slots than the stream has bytes left.
  if (AFormateur.LireLongInt(taille) >= 0 && taille > 0) {
    TStream* flux = AFormateur.GetFlux();
    SetTaille(flux ? static_cast<int32_t>(std::min<int64_t>(taille, flux->Restant())) : taille);
  }
  AFormateur.LireLongInt(FIncrementTaille);
  AFormateur.LireBoolean(FLibererElements);
  AFormateur.LireBoolean(FTrie);
  AFormateur.LireLongInt(FModeComparaison);
  FParamComparaison = LireObjetCompte(AFormateur, AFormat);
  AFormateur.LireBoolean(FToujoursTrie);
  AFormateur.LireBoolean(FDoublonsAutorises);
  if (AFormateur.LireLongInt(nombre) < 0) nombre = 0;
  nombre = borne(nombre, TailleMinimaleElement());
  SetNombre(nombre);
  for (int32_t i = 0; i < nombre; ++i) DeserialiserElement(i, AFormateur, AFormat);
}

void TCustomArray::SerialiserPourTrace(IFormatter& AFormateur) {
  EcrireTraceTexte(AFormateur, "Classe", Classe().Nom);
  EcrireTraceEntier(AFormateur, "NombreElements", Nombre());
  EcrireTraceEntier(AFormateur, "Taille", Taille());
  EcrireTraceEntier(AFormateur, "IncrementTaille", FIncrementTaille);
  EcrireTraceBooleen(AFormateur, "LibererElements", FLibererElements);
  EcrireTraceBooleen(AFormateur, "Trie", FTrie);
  EcrireTraceEntier(AFormateur, "ModeComparaison", FModeComparaison);
  EcrireTraceBooleen(AFormateur, "ToujoursTrie", FToujoursTrie);
  EcrireTraceBooleen(AFormateur, "DoublonsAutorises", FDoublonsAutorises);
  AFormateur.DebutEcritureSection("ParamComparaison");
  AFormateur.EcrireObjet(FParamComparaison.get(), TFSPourTrace::Format());
  AFormateur.FinEcritureSection();
  AFormateur.DebutEcritureSection("Elements");
  for (int32_t i = 0; i < Nombre(); ++i) {
    AFormateur.DebutEcritureSection("Element " + std::to_string(i));
    SerialiserElement(i, AFormateur, TFSPourTrace::Format());
    AFormateur.FinEcritureSection();
  }
  AFormateur.FinEcritureSection();
}

}  // namespace calvane
