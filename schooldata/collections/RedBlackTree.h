/*
 * Keeps distinct values ordered by operator< and balanced by node colours. Add looks the value up,
 * detaches the tree if other holders share it, links a red leaf and then climbs, recolouring and
 * rotating until no red node has a red parent. Each tree owns its nodes and frees them when its
 * last holder lets go. HauteurNoire checks the result without changing it.
 */
#pragma once

// An ordered set of values in a red-black tree. A value: copies share one tree
// until one of them adds a value, which then works on its own copy. A holder
// holds no tree until its first Add.

#include <cstdint>
#include <memory>

namespace calvane {

template <class T>
class TRedBlackTree {
 public:
  void Add(const T& AValeur);
  bool Contains(const T& AValeur) const;
  // The holder gets an empty set; a shared tree stays with its other holders.
  void Clear() { FArbre = std::make_shared<TArbre>(); }

  // Also true after Clear, which installs an empty tree.
  bool TientUnArbre() const { return FArbre != nullptr; }
  int32_t Nombre() const { return FArbre ? FArbre->FNombre : 0; }
  // Black nodes on every path from the root to a leaf; -1 when the colours or
  // the order are broken (for checks).
  int32_t HauteurNoire() const;

 private:
  // Nodes are built by brace lists, so the order of these fields matters.
  struct TNoeud {
    T FValeur;
    bool FRouge = true;
    TNoeud* FGauche = nullptr;
    TNoeud* FDroite = nullptr;
    TNoeud* FParent = nullptr;
  };
  struct TArbre {
    TNoeud* FRacine = nullptr;
    int32_t FNombre = 0;
    TArbre() = default;
    TArbre(const TArbre& AAutre)
        : FRacine(Copier(AAutre.FRacine, nullptr)), FNombre(AAutre.FNombre) {}
    // A memberwise assignment would leave two trees freeing the same nodes.
    TArbre& operator=(const TArbre&) = delete;
    ~TArbre() { Liberer(FRacine); }
  };

  static TNoeud* Copier(const TNoeud* ANoeud, TNoeud* AParent);
  static void Liberer(TNoeud* ANoeud);
  static void RotationGauche(TArbre& AArbre, TNoeud* ANoeud);
  static void RotationDroite(TArbre& AArbre, TNoeud* ANoeud);
  static int32_t Verifier(const TNoeud* ANoeud, const T* AMin, const T* AMax);

  std::shared_ptr<TArbre> FArbre;
};

// Colours and shape are copied as they are, so the copy needs no rebalancing; AParent ties each
// new node to its copied parent, not to the source tree.
template <class T>
typename TRedBlackTree<T>::TNoeud* TRedBlackTree<T>::Copier(const TNoeud* ANoeud, TNoeud* AParent) {
  if (ANoeud == nullptr) return nullptr;
  auto* copie = new TNoeud{ANoeud->FValeur, ANoeud->FRouge, nullptr, nullptr, AParent};
  copie->FGauche = Copier(ANoeud->FGauche, copie);
  copie->FDroite = Copier(ANoeud->FDroite, copie);
  return copie;
}

template <class T>
void TRedBlackTree<T>::Liberer(TNoeud* ANoeud) {
  // The height of a red-black tree is logarithmic: recursion stays shallow.
  if (ANoeud == nullptr) return;
  Liberer(ANoeud->FGauche);
  Liberer(ANoeud->FDroite);
  delete ANoeud;
}

// Needs a right child, which takes the node's place while the node becomes its left child. The
// ascending order is unchanged; colours are left to the caller.
template <class T>
void TRedBlackTree<T>::RotationGauche(TArbre& AArbre, TNoeud* ANoeud) {
  TNoeud* droite = ANoeud->FDroite;
  ANoeud->FDroite = droite->FGauche;
  if (droite->FGauche) droite->FGauche->FParent = ANoeud;
  droite->FParent = ANoeud->FParent;
  if (!ANoeud->FParent)
    AArbre.FRacine = droite;
  else if (ANoeud == ANoeud->FParent->FGauche)
    ANoeud->FParent->FGauche = droite;
  else
    ANoeud->FParent->FDroite = droite;
  droite->FGauche = ANoeud;
  ANoeud->FParent = droite;
}

// The mirror of RotationGauche: needs a left child, which moves up.
template <class T>
void TRedBlackTree<T>::RotationDroite(TArbre& AArbre, TNoeud* ANoeud) {
  TNoeud* gauche = ANoeud->FGauche;
  ANoeud->FGauche = gauche->FDroite;
  if (gauche->FDroite) gauche->FDroite->FParent = ANoeud;
  gauche->FParent = ANoeud->FParent;
  if (!ANoeud->FParent)
    AArbre.FRacine = gauche;
  else if (ANoeud == ANoeud->FParent->FDroite)
    ANoeud->FParent->FDroite = gauche;
  else
    ANoeud->FParent->FGauche = gauche;
  gauche->FDroite = ANoeud;
  ANoeud->FParent = gauche;
}

template <class T>
bool TRedBlackTree<T>::Contains(const T& AValeur) const {
  for (const TNoeud* noeud = FArbre ? FArbre->FRacine : nullptr; noeud;) {
    if (AValeur < noeud->FValeur)
      noeud = noeud->FGauche;
    else if (noeud->FValeur < AValeur)
      noeud = noeud->FDroite;
    else
      return true;
  }
  return false;
}

template <class T>
void TRedBlackTree<T>::Add(const T& AValeur) {
  // Leaving before the detachment means a value already present costs no copy, and the descent
  // below never meets an equal value.
  if (Contains(AValeur)) return;
  if (!FArbre)
    FArbre = std::make_shared<TArbre>();
  else if (FArbre.use_count() > 1)
    FArbre = std::make_shared<TArbre>(*FArbre);
  // Taken only after the detachment, otherwise it would refer to the tree still shared with other
  // holders.
  TArbre& arbre = *FArbre;
  TNoeud* parent = nullptr;
  for (TNoeud* noeud = arbre.FRacine; noeud;) {
    parent = noeud;
    noeud = AValeur < noeud->FValeur ? noeud->FGauche : noeud->FDroite;
  }
  // A red leaf leaves the black count of every path unchanged; only a red parent can then break
  // the rules.
  auto* nouveau = new TNoeud{AValeur, true, nullptr, nullptr, parent};
  if (!parent)
    arbre.FRacine = nouveau;
  else if (AValeur < parent->FValeur)
    parent->FGauche = nouveau;
  else
    parent->FDroite = nouveau;
  ++arbre.FNombre;

  TNoeud* x = nouveau;
  while (x != arbre.FRacine && x->FParent->FRouge) {
    TNoeud* pere = x->FParent;
    TNoeud* grandPere = pere->FParent;  // a red node is never the root
    const bool aGauche = pere == grandPere->FGauche;
    TNoeud* oncle = aGauche ? grandPere->FDroite : grandPere->FGauche;
    // With a red uncle, recolouring is enough, but the grandparent may now clash with its own
    // parent, so the climb resumes there. Adding 1 to 10, 5, 15 blackens 5 and 15 and reddens 10.
    if (oncle && oncle->FRouge) {
      pere->FRouge = false;
      oncle->FRouge = false;
      grandPere->FRouge = true;
      x = grandPere;
      continue;
    }
    if (aGauche) {
      // An inner child is first turned into an outer one. Adding 10, 5, 7 puts 7 above 5, then the
      // second rotation makes 7 the root over 5 and 10.
      if (x == pere->FDroite) {
        x = pere;
        RotationGauche(arbre, x);
        pere = x->FParent;
      }
      // The node that moves up is black, so the loop ends after this rotation.
      pere->FRouge = false;
      grandPere->FRouge = true;
      RotationDroite(arbre, grandPere);
    } else {
      if (x == pere->FGauche) {
        x = pere;
        RotationDroite(arbre, x);
        pere = x->FParent;
      }
      pere->FRouge = false;
      grandPere->FRouge = true;
      RotationGauche(arbre, grandPere);
    }
  }
  // The first node, or a recolouring that reached the root, leaves it red; blackening it adds one
  // to every path alike.
  arbre.FRacine->FRouge = false;
}

// Answers the black height of the subtree, an empty one counting as 1, or -1 on a broken rule.
// AMin and AMax are exclusive bounds, null when that side is open.
template <class T>
int32_t TRedBlackTree<T>::Verifier(const TNoeud* ANoeud, const T* AMin, const T* AMax) {
  if (ANoeud == nullptr) return 1;
  if ((AMin && !(*AMin < ANoeud->FValeur)) || (AMax && !(ANoeud->FValeur < *AMax))) return -1;
  for (const TNoeud* enfant : {ANoeud->FGauche, ANoeud->FDroite})
    if (enfant && (enfant->FParent != ANoeud || (ANoeud->FRouge && enfant->FRouge))) return -1;
  const int32_t gauche = Verifier(ANoeud->FGauche, AMin, &ANoeud->FValeur);
  const int32_t droite = Verifier(ANoeud->FDroite, &ANoeud->FValeur, AMax);
  // A failure on the right alone is caught by the inequality, since the left height is then
  // positive.
  if (gauche < 0 || gauche != droite) return -1;
  return gauche + (ANoeud->FRouge ? 0 : 1);
}

template <class T>
int32_t TRedBlackTree<T>::HauteurNoire() const {
  // No node gives 0, whereas a lone black root gives 2 because the empty leaf counts too.
  if (!FArbre || !FArbre->FRacine) return 0;
  if (FArbre->FRacine->FRouge) return -1;
  return Verifier(FArbre->FRacine, nullptr, nullptr);
}

extern template class TRedBlackTree<int64_t>;

}  // namespace calvane
