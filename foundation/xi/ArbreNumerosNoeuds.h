#pragma once

// The nodes of TArbreNumeros and its search with a predicate known to the
// compiler, for the few sources that search a tree in their inner loops (the
// indexes): the predicate is inlined instead of called through a pointer.

#include <cstddef>
#include <cstdint>
#include <new>

#include "foundation/xi/ArbreNumeros.h"

namespace calvane {

namespace arbre_numeros {

inline constexpr int32_t kFeuille = 120;  // elements per leaf
// A tree held in one leaf starts it this small and doubles it as it grows: most
// indexes of a base keep a few elements, and a full leaf for each is most of their heap.
inline constexpr int32_t kFeuilleInitiale = 4;
inline constexpr int32_t kInterne = 48;  // children per inner node

}  // namespace arbre_numeros

struct TArbreNumeros::Noeud {
  int32_t Nombre = 0;
  bool EstFeuille;
  explicit Noeud(bool AEstFeuille) : EstFeuille(AEstFeuille) {}
};

namespace arbre_numeros {

using Noeud = TArbreNumeros::Noeud;

// Its elements and keys follow it in the same block (Allouer, Detruire): only
// the root leaf may hold fewer than kFeuille, so splits and merges never see a small one.
struct alignas(uint64_t) Feuille : Noeud {
  int16_t Capacite;  // in the node's padding

  // The elements, then the keys, each array of the leaf's capacity: a root leaf of a few
  // elements (most indexes of a loaded base) ends after its last key, instead of keeping the
  // room of a full leaf's elements before its keys. The keys' place is worked out from the
  // capacity, read with the count on the leaf's first line.
  static constexpr size_t DecalageCles(int32_t ACapacite) {
    return sizeof(Noeud) +
           (sizeof(uint32_t) * static_cast<size_t>(ACapacite) + alignof(uint64_t) - 1) /
               alignof(uint64_t) * alignof(uint64_t);
  }
  uint32_t* Valeurs() { return reinterpret_cast<uint32_t*>(this + 1); }
  const uint32_t* Valeurs() const { return reinterpret_cast<const uint32_t*>(this + 1); }
  uint64_t* Cles() {
    return reinterpret_cast<uint64_t*>(reinterpret_cast<char*>(this) + DecalageCles(Capacite));
  }
  const uint64_t* Cles() const {
    return reinterpret_cast<const uint64_t*>(reinterpret_cast<const char*>(this) +
                                             DecalageCles(Capacite));
  }

  static Feuille* Allouer(int32_t ACapacite);
  static void Detruire(Feuille* AFeuille);

 private:
  explicit Feuille(int32_t ACapacite) : Noeud(true), Capacite(static_cast<int16_t>(ACapacite)) {}
};
static_assert(sizeof(Feuille) == sizeof(uint64_t));

inline Feuille* Feuille::Allouer(int32_t ACapacite) {
  void* bloc =
      ::operator new(DecalageCles(ACapacite) + sizeof(uint64_t) * static_cast<size_t>(ACapacite));
  return new (bloc) Feuille(ACapacite);
}

inline void Feuille::Detruire(Feuille* AFeuille) {
  AFeuille->~Feuille();
  ::operator delete(AFeuille);
}

struct Interne : Noeud {
  Interne() : Noeud(false) {}
  int32_t Somme = 0;  // elements below the node
  Noeud* Enfants[kInterne];
  int32_t Comptes[kInterne] = {};   // elements below each child (any value past Nombre)
  uint32_t Premiers[kInterne];      // first element below each child
  uint64_t ClesPremiers[kInterne];  // and its key
};

inline Feuille* CommeFeuille(Noeud* ANoeud) {
  return static_cast<Feuille*>(ANoeud);
}
inline Interne* CommeInterne(Noeud* ANoeud) {
  return static_cast<Interne*>(ANoeud);
}
inline const Feuille* CommeFeuille(const Noeud* ANoeud) {
  return static_cast<const Feuille*>(ANoeud);
}
inline const Interne* CommeInterne(const Noeud* ANoeud) {
  return static_cast<const Interne*>(ANoeud);
}

// A predicate cheap enough to be asked of a few elements more than a binary
// search would (it reads the keys only) says so: the search then halves the
// range down to kFenetreLineaire elements and counts the last ones, whose
// answers do not wait on each other, instead of probing them one by one.
template <class TAvant>
concept CAvantBonMarche = TAvant::kComptageLineaire;
inline constexpr int32_t kFenetreLineaire = 16;

// A run's predicate for CopierPlageEnLigne that already holds for the elements before the run
// says so: it is then asked alone for the run's end, where one that holds for the run only is
// asked after the predicate of the elements before it (twice a comparison of records when both
// compare them).
template <class TDans>
concept CJusquaFin = TDans::kJusquaFin;
template <class TJusqua>
struct TJusquaFin {
  static constexpr bool kJusquaFin = true;
  TJusqua Predicat;
  bool operator()(uint32_t AValeur, uint64_t ACle) const { return Predicat(AValeur, ACle); }
};
template <class TJusqua>
TJusquaFin<TJusqua> JusquaFin(TJusqua APredicat) {
  return {APredicat};
}
// The run's end is searched with the tagged predicate itself when it is one, so that a cheap one
// keeps its count over the last elements.
template <class TCombine, class TDans>
const auto& JusquaDe(const TCombine& ACombine, const TDans& ADans) {
  if constexpr (CJusquaFin<TDans>)
    return ADans;
  else
    return ACombine;
}

// How many of the first ANombre elements satisfy the predicate, which holds
// for a prefix of them. Written without a branch on the predicate's answer,
// so that a simple predicate compiles to conditional moves: the searches of
// the indexes otherwise lose most of their time to mispredicted branches.
template <class TAvant>
int32_t NombreAvant(const TAvant& AAvant, const uint32_t* AValeurs, const uint64_t* ACles,
                    int32_t ANombre) {
  if (ANombre <= 0) return 0;
  // The keys' lines are asked for at once: the probes that follow then wait
  // for one memory latency instead of one each.
  for (int32_t i = 0; i < ANombre; i += 8) __builtin_prefetch(ACles + i);
  int32_t base = 0, reste = ANombre;
  // The answer lies in [base, base + reste].
  if constexpr (CAvantBonMarche<TAvant>) {
    while (reste > kFenetreLineaire) {
      const int32_t moitie = reste / 2;
      const int32_t milieu = base + moitie;
      base = AAvant(AValeurs[milieu], ACles[milieu]) ? milieu : base;
      reste -= moitie;
    }
    int32_t compte = 0;
    for (int32_t i = base; i < base + reste; ++i) compte += AAvant(AValeurs[i], ACles[i]) ? 1 : 0;
    return base + compte;
  } else {
    while (reste > 1) {
      const int32_t moitie = reste / 2;
      const int32_t milieu = base + moitie;
      base = AAvant(AValeurs[milieu], ACles[milieu]) ? milieu : base;
      reste -= moitie;
    }
    return base + (AAvant(AValeurs[base], ACles[base]) ? 1 : 0);
  }
}

}  // namespace arbre_numeros

template <class TAvant>
bool TArbreNumeros::ChercherPremierSansEnLigne(const TAvant& AAvant, uint32_t& AValeur,
                                               uint64_t& ACle, int32_t* APosition) const {
  using namespace arbre_numeros;
  const Noeud* noeud = FRacine;
  int32_t base = 0;
  // The first element after the subtree being descended, when there is one.
  bool suivant = false;
  uint32_t valeurSuivante = 0;
  uint64_t cleSuivante = 0;
  while (!noeud->EstFeuille) {
    const Interne* interne = CommeInterne(noeud);
    // The child to take (and its count, when the position is asked) is read
    // once the keys are searched: its lines are asked for with theirs.
    for (int32_t i = 0; i < interne->Nombre; i += 8) __builtin_prefetch(interne->Enfants + i);
    if (APosition)
      for (int32_t i = 0; i < interne->Nombre; i += 16) __builtin_prefetch(interne->Comptes + i);
    // The last child whose first element still satisfies the predicate.
    if (!AAvant(interne->Premiers[0], interne->ClesPremiers[0])) {
      // Everything below is at or after the answer: it is the subtree's first element.
      if (APosition) *APosition = base;
      AValeur = interne->Premiers[0];
      ACle = interne->ClesPremiers[0];
      return true;
    }
    const int32_t bas =
        NombreAvant(AAvant, interne->Premiers + 1, interne->ClesPremiers + 1, interne->Nombre - 1);
    if (bas + 1 < interne->Nombre) {
      suivant = true;
      valeurSuivante = interne->Premiers[bas + 1];
      cleSuivante = interne->ClesPremiers[bas + 1];
    }
    if (APosition) {
      // Over every slot, those from `bas` on masked: no branch on `bas`, whose
      // mispredictions would stall the descent.
      int32_t avant = 0;
      for (int32_t i = 0; i < kInterne; ++i) avant += i < bas ? interne->Comptes[i] : 0;
      base += avant;
    }
    noeud = interne->Enfants[bas];
  }
  const Feuille* feuille = CommeFeuille(noeud);
  for (int32_t i = 0; i < feuille->Nombre; i += 16) __builtin_prefetch(feuille->Valeurs() + i);
  const int32_t bas = NombreAvant(AAvant, feuille->Valeurs(), feuille->Cles(), feuille->Nombre);
  if (APosition) *APosition = base + bas;
  if (bas < feuille->Nombre) {
    AValeur = feuille->Valeurs()[bas];
    ACle = feuille->Cles()[bas];
    return true;
  }
  AValeur = valeurSuivante;
  ACle = cleSuivante;
  return suivant;
}

template <class TAvant, class TDans>
int32_t TArbreNumeros::CopierPlageEnLigne(const TAvant& AAvant, const TDans& ADans,
                                          std::vector<uint32_t>& ADestination) const {
  using namespace arbre_numeros;
  // Holds for the elements before the run and in it, and fails after it.
  const auto combine = [&AAvant, &ADans](uint32_t AValeur, uint64_t ACle) {
    return AAvant(AValeur, ACle) || ADans(AValeur, ACle);
  };
  const auto& jusquA = JusquaDe(combine, ADans);
  uint32_t valeur = 0;
  uint64_t cle = 0;
  int32_t debut = 0;
  const size_t dejaLa = ADestination.size();
  // The run of a key mostly ends in the leaf where it starts: it is read there, without a
  // second descent to find its end.
  const Noeud* noeud = FRacine;
  int32_t base = 0;
  while (!noeud->EstFeuille) {
    const Interne* interne = CommeInterne(noeud);
    if (!AAvant(interne->Premiers[0], interne->ClesPremiers[0])) break;
    const int32_t bas =
        NombreAvant(AAvant, interne->Premiers + 1, interne->ClesPremiers + 1, interne->Nombre - 1);
    for (int32_t i = 0; i < bas; ++i) base += interne->Comptes[i];
    noeud = interne->Enfants[bas];
  }
  if (noeud->EstFeuille) {
    const Feuille* feuille = CommeFeuille(noeud);
    const uint32_t* valeurs = feuille->Valeurs();
    const uint64_t* cles = feuille->Cles();
    const int32_t i = NombreAvant(AAvant, valeurs, cles, feuille->Nombre);
    debut = base + i;
    // The run's end in the leaf is searched as its start is, and the run copied at once: an
    // element-by-element walk asked the predicate and grew the vector once per element.
    const int32_t finFeuille = i + NombreAvant(jusquA, valeurs + i, cles + i, feuille->Nombre - i);
    ADestination.insert(ADestination.end(), valeurs + i, valeurs + finFeuille);
    if (finFeuille < feuille->Nombre) return debut;
  } else if (!ChercherPremierSansEnLigne(AAvant, valeur, cle, &debut)) {
    return debut;
  }
  // The run goes on past the leaf: its end is searched, the rest copied.
  const int32_t suite = debut + static_cast<int32_t>(ADestination.size() - dejaLa);
  int32_t fin = suite;
  ChercherPremierSansEnLigne(jusquA, valeur, cle, &fin);
  if (fin > suite) {
    const size_t deja = ADestination.size();
    ADestination.resize(deja + static_cast<size_t>(fin - suite));
    Copier(suite, fin - suite, ADestination.data() + deja);
  }
  return debut;
}

}  // namespace calvane
