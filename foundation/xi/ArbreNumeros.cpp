/*
 * Keeps a sequence of 32-bit elements, each with a 64-bit key, in a balanced tree addressed by
 * position. Leaves hold the pairs; an inner node holds for each child its count, first element and
 * first key, so that a descent can choose a child without opening it. The recursive helpers
 * refresh these copies on their way back up. Changes are noted as their inverse, and
 * AnnulerTransaction replays those from the last to the first. Trouver, Ajouter and Retirer need
 * elements in ascending order, which the positional methods do not check.
 */
#include "foundation/xi/ArbreNumeros.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "foundation/xi/ArbreNumerosNoeuds.h"

namespace calvane {

namespace {

using namespace arbre_numeros;

// Multiplied before dividing, so rounding happens once. Assigner fills leaves to this level to
// leave room for later insertions: a kFeuille of 64 would give 56.
constexpr int32_t kRemplissage = kFeuille * 7 / 8;

// Elements beneath the node. Nombre cannot serve for an inner node, where it counts children;
// Somme holds the elements.
int32_t Total(const Noeud* ANoeud) {
  return ANoeud->EstFeuille ? ANoeud->Nombre : CommeInterne(ANoeud)->Somme;
}
// The node must not be empty: slot 0 of an emptied leaf would give a stale element. SupprimerDans
// therefore tests for an empty child before it calls this.
uint32_t PremierDe(const Noeud* ANoeud) {
  return ANoeud->EstFeuille ? CommeFeuille(ANoeud)->Valeurs()[0]
                            : CommeInterne(ANoeud)->Premiers[0];
}
uint64_t CleDuPremier(const Noeud* ANoeud) {
  return ANoeud->EstFeuille ? CommeFeuille(ANoeud)->Cles()[0]
                            : CommeInterne(ANoeud)->ClesPremiers[0];
}

// The root of every empty tree, never written: an empty tree (most indexes of a fresh base)
// holds no leaf of its own until its first insertion.
Feuille* FeuilleVide() {
  // Room for one element that reads 0, as a full leaf's would; no room to write. At capacity
  // 0 its key lies on its element: both read 0.
  static Feuille* const vide = [] {
    // Built once, on the first call, then shared by all trees and never freed.
    Feuille* f = Feuille::Allouer(1);
    f->Capacite = 0;
    f->Valeurs()[0] = 0;
    f->Cles()[0] = 0;
    return f;
  }();
  return vide;
}

void Liberer(Noeud* ANoeud) {
  // Null is accepted, as for a journal entry whose saved tree was already released. The shared
  // empty leaf is skipped because other trees may have it as their root.
  if (!ANoeud || ANoeud == FeuilleVide()) return;
  if (ANoeud->EstFeuille) {
    Feuille::Detruire(CommeFeuille(ANoeud));
    return;
  }
  for (int32_t i = 0; i < ANoeud->Nombre; ++i) Liberer(CommeInterne(ANoeud)->Enfants[i]);
  delete CommeInterne(ANoeud);
}

// Copies the child's count, first element and key into the parent, so the child must be non-empty
// and its own total up to date. The parent's Somme is left to the caller.
void PoserEnfant(Interne* ANoeud, int32_t AIndice, Noeud* AEnfant) {
  ANoeud->Enfants[AIndice] = AEnfant;
  ANoeud->Comptes[AIndice] = Total(AEnfant);
  ANoeud->Premiers[AIndice] = PremierDe(AEnfant);
  ANoeud->ClesPremiers[AIndice] = CleDuPremier(AEnfant);
}

// Shifts the four parallel arrays together; the node must have fewer than kInterne children. The
// opened slot still shows its former contents until PoserEnfant fills it.
void OuvrirCase(Interne* ANoeud, int32_t AIndice) {
  int32_t k = ANoeud->Nombre - AIndice;
  std::memmove(&ANoeud->Enfants[AIndice + 1], &ANoeud->Enfants[AIndice],
               sizeof(Noeud*) * static_cast<size_t>(k));
  std::memmove(&ANoeud->Comptes[AIndice + 1], &ANoeud->Comptes[AIndice],
               sizeof(int32_t) * static_cast<size_t>(k));
  std::memmove(&ANoeud->Premiers[AIndice + 1], &ANoeud->Premiers[AIndice],
               sizeof(uint32_t) * static_cast<size_t>(k));
  std::memmove(&ANoeud->ClesPremiers[AIndice + 1], &ANoeud->ClesPremiers[AIndice],
               sizeof(uint64_t) * static_cast<size_t>(k));
  ++ANoeud->Nombre;
}

// Forgets the slot without freeing the child, which the caller has already released. Somme is not
// touched.
void FermerCase(Interne* ANoeud, int32_t AIndice) {
  int32_t k = ANoeud->Nombre - AIndice - 1;
  std::memmove(&ANoeud->Enfants[AIndice], &ANoeud->Enfants[AIndice + 1],
               sizeof(Noeud*) * static_cast<size_t>(k));
  std::memmove(&ANoeud->Comptes[AIndice], &ANoeud->Comptes[AIndice + 1],
               sizeof(int32_t) * static_cast<size_t>(k));
  std::memmove(&ANoeud->Premiers[AIndice], &ANoeud->Premiers[AIndice + 1],
               sizeof(uint32_t) * static_cast<size_t>(k));
  std::memmove(&ANoeud->ClesPremiers[AIndice], &ANoeud->ClesPremiers[AIndice + 1],
               sizeof(uint64_t) * static_cast<size_t>(k));
  --ANoeud->Nombre;
}

void RecalculerTotal(Interne* ANoeud) {
  int32_t t = 0;
  for (int32_t i = 0; i < ANoeud->Nombre; ++i) t += ANoeud->Comptes[i];
  ANoeud->Somme = t;
}

// Inserts and answers the new right sibling when the node had to split.
// ADernier: the node is the last of its level, where a sequence that grows at
// its end (identifiers, creation order) adds; a full node that takes an
// element at its very end then stays full and its new sibling starts with that
// element alone, so that such a sequence fills its nodes instead of leaving
// each one half empty.
Noeud* InsererDans(Noeud* ANoeud, int32_t APos, uint32_t AValeur, uint64_t ACle, bool ADernier) {
  if (ANoeud->EstFeuille) {
    Feuille* f = CommeFeuille(ANoeud);
    if (f->Nombre < f->Capacite) {
      // At the leaf's end (a read's identifiers, one a row) there is nothing to move.
      if (const auto k = static_cast<size_t>(f->Nombre - APos); k > 0) {
        std::memmove(&f->Valeurs()[APos + 1], &f->Valeurs()[APos], sizeof(uint32_t) * k);
        std::memmove(&f->Cles()[APos + 1], &f->Cles()[APos], sizeof(uint64_t) * k);
      }
      f->Valeurs()[APos] = AValeur;
      f->Cles()[APos] = ACle;
      ++f->Nombre;
      return nullptr;
    }
    // A split takes a full leaf to hold exactly kFeuille elements. Smaller leaves exist only as
    // the root, and Inserer enlarges that one before coming here.
    auto* droite = Feuille::Allouer(kFeuille);
    if (ADernier && APos == kFeuille) {
      InsererDans(droite, 0, AValeur, ACle, true);
      return droite;
    }
    // The upper half moves to the new leaf, then the element goes to the side that holds its
    // position. With a kFeuille of 8, position 4 is added at the end of the left leaf and position
    // 5 becomes position 1 of the right one. Both now have room, so the inner calls cannot split
    // again.
    int32_t moitie = kFeuille / 2;
    droite->Nombre = kFeuille - moitie;
    std::memcpy(droite->Valeurs(), &f->Valeurs()[moitie],
                sizeof(uint32_t) * static_cast<size_t>(droite->Nombre));
    std::memcpy(droite->Cles(), &f->Cles()[moitie],
                sizeof(uint64_t) * static_cast<size_t>(droite->Nombre));
    f->Nombre = moitie;
    if (APos <= moitie)
      InsererDans(f, APos, AValeur, ACle, false);
    else
      InsererDans(droite, APos - moitie, AValeur, ACle, false);
    return droite;
  }
  Interne* n = CommeInterne(ANoeud);
  // On a boundary the walk stays in the left child: with counts {5, 3}, position 5 is the end of
  // child 0, not the start of child 1.
  int32_t i = 0;
  if (APos == n->Somme) {
    // At the node's end the walk below ends at the last child (no child is empty): taken
    // at once, where a sequence grown at its end adds every element.
    i = n->Nombre - 1;
    // Takes off the elements before the last child. With counts {5, 3}, position 8 becomes 8 - (8
    // - 3) = 3, the end of that child.
    APos -= n->Somme - n->Comptes[i];
  } else {
    while (i < n->Nombre - 1 && APos > n->Comptes[i]) APos -= n->Comptes[i++];
  }
  // The flag survives only along the last child at each level, so a leaf that receives it is the
  // last of the whole tree.
  Noeud* nouveau = InsererDans(n->Enfants[i], APos, AValeur, ACle, ADernier && i == n->Nombre - 1);
  // Read again from the child rather than incremented: it may have split and lost half its
  // elements, or have a new first element.
  n->Comptes[i] = Total(n->Enfants[i]);
  n->Premiers[i] = PremierDe(n->Enfants[i]);
  n->ClesPremiers[i] = CleDuPremier(n->Enfants[i]);
  // Right whether or not the child split, since the new sibling goes under this node too; the
  // plain case below therefore needs no recount.
  ++n->Somme;
  if (!nouveau) return nullptr;
  if (n->Nombre < kInterne) {
    OuvrirCase(n, i + 1);
    PoserEnfant(n, i + 1, nouveau);
    return nullptr;
  }
  auto* droite = new Interne;
  // A full last node that would take one more child at its end stays full, as for leaves. The new
  // sibling starts with a single child, so inner nodes may be nearly empty.
  if (ADernier && i + 1 == kInterne) {
    droite->Nombre = 1;
    PoserEnfant(droite, 0, nouveau);
    RecalculerTotal(n);
    RecalculerTotal(droite);
    return droite;
  }
  int32_t moitie = kInterne / 2;
  droite->Nombre = kInterne - moitie;
  std::memcpy(droite->Enfants, &n->Enfants[moitie],
              sizeof(Noeud*) * static_cast<size_t>(droite->Nombre));
  std::memcpy(droite->Comptes, &n->Comptes[moitie],
              sizeof(int32_t) * static_cast<size_t>(droite->Nombre));
  std::memcpy(droite->Premiers, &n->Premiers[moitie],
              sizeof(uint32_t) * static_cast<size_t>(droite->Nombre));
  std::memcpy(droite->ClesPremiers, &n->ClesPremiers[moitie],
              sizeof(uint64_t) * static_cast<size_t>(droite->Nombre));
  n->Nombre = moitie;
  // The new child belongs just after child i, in whichever half holds that slot. With a kInterne
  // of 8, slot 4 is the end of the left half and slot 5 becomes slot 1 of the right.
  Interne* cible = i + 1 <= moitie ? n : droite;
  int32_t j = i + 1 <= moitie ? i + 1 : i + 1 - moitie;
  OuvrirCase(cible, j);
  PoserEnfant(cible, j, nouveau);
  // Children have changed sides, so both sums are counted anew; the parent reads them through
  // Total.
  RecalculerTotal(n);
  RecalculerTotal(droite);
  return droite;
}

// Merges the child at i with a neighbour when it has become sparse.
void Reequilibrer(Interne* ANoeud, int32_t AIndice) {
  // Called after a removal. Nothing is borrowed from a neighbour: if the two nodes do not fit into
  // one, the sparse child stays as it is, so no minimum fill can be relied on.
  Noeud* enfant = ANoeud->Enfants[AIndice];
  int32_t minimum = enfant->EstFeuille ? kFeuille / 4 : kInterne / 4;
  int32_t capacite = enfant->EstFeuille ? kFeuille : kInterne;
  if (enfant->Nombre >= minimum || ANoeud->Nombre < 2) return;
  // The right neighbour is preferred; the last child has none and is merged into its left one.
  int32_t g = AIndice + 1 < ANoeud->Nombre ? AIndice : AIndice - 1;  // merge children g and g + 1
  Noeud* gauche = ANoeud->Enfants[g];
  Noeud* droite = ANoeud->Enfants[g + 1];
  if (gauche->Nombre + droite->Nombre > capacite) return;
  if (gauche->EstFeuille) {
    std::memcpy(&CommeFeuille(gauche)->Valeurs()[gauche->Nombre], CommeFeuille(droite)->Valeurs(),
                sizeof(uint32_t) * static_cast<size_t>(droite->Nombre));
    std::memcpy(&CommeFeuille(gauche)->Cles()[gauche->Nombre], CommeFeuille(droite)->Cles(),
                sizeof(uint64_t) * static_cast<size_t>(droite->Nombre));
    gauche->Nombre += droite->Nombre;
    Feuille::Detruire(CommeFeuille(droite));
  } else {
    Interne* ig = CommeInterne(gauche);
    Interne* id = CommeInterne(droite);
    std::memcpy(&ig->Enfants[ig->Nombre], id->Enfants,
                sizeof(Noeud*) * static_cast<size_t>(id->Nombre));
    std::memcpy(&ig->Comptes[ig->Nombre], id->Comptes,
                sizeof(int32_t) * static_cast<size_t>(id->Nombre));
    std::memcpy(&ig->Premiers[ig->Nombre], id->Premiers,
                sizeof(uint32_t) * static_cast<size_t>(id->Nombre));
    std::memcpy(&ig->ClesPremiers[ig->Nombre], id->ClesPremiers,
                sizeof(uint64_t) * static_cast<size_t>(id->Nombre));
    ig->Nombre += id->Nombre;
    ig->Somme += id->Somme;
    // The grandchildren now belong to the left node, so only the shell is deleted; Liberer would
    // free them as well.
    delete id;
  }
  // The parent's Somme stays right, because the elements have only moved from one of its children
  // to another.
  FermerCase(ANoeud, g + 1);
  PoserEnfant(ANoeud, g, gauche);
}

// Answers the element and its key.
uint32_t SupprimerDans(Noeud* ANoeud, int32_t APos, uint64_t& ACle) {
  if (ANoeud->EstFeuille) {
    Feuille* f = CommeFeuille(ANoeud);
    uint32_t v = f->Valeurs()[APos];
    ACle = f->Cles()[APos];
    auto k = static_cast<size_t>(f->Nombre - APos - 1);
    std::memmove(&f->Valeurs()[APos], &f->Valeurs()[APos + 1], sizeof(uint32_t) * k);
    std::memmove(&f->Cles()[APos], &f->Cles()[APos + 1], sizeof(uint64_t) * k);
    --f->Nombre;
    return v;
  }
  Interne* n = CommeInterne(ANoeud);
  // APos must be below the node's total, for the walk has no other stop. On a boundary it goes
  // right, unlike insertion: with counts {5, 3}, position 5 is the first element of child 1.
  int32_t i = 0;
  while (APos >= n->Comptes[i]) APos -= n->Comptes[i++];
  uint32_t v = SupprimerDans(n->Enfants[i], APos, ACle);
  --n->Somme;
  // An emptied child is removed at once. The insertion walk relies on there being none, and its
  // first element could not be read.
  if (Total(n->Enfants[i]) == 0) {
    Liberer(n->Enfants[i]);
    FermerCase(n, i);
    return v;
  }
  n->Comptes[i] = Total(n->Enfants[i]);
  n->Premiers[i] = PremierDe(n->Enfants[i]);
  n->ClesPremiers[i] = CleDuPremier(n->Enfants[i]);
  Reequilibrer(n, i);
  return v;
}

// Answers the former element; `cle` is exchanged with the former key.
uint32_t RemplacerDans(Noeud* ANoeud, int32_t APos, uint32_t AValeur, uint64_t& ACle) {
  if (ANoeud->EstFeuille) {
    // The swap hands the former key back through ACle, which Remplacer needs for the journal.
    std::swap(CommeFeuille(ANoeud)->Cles()[APos], ACle);
    return std::exchange(CommeFeuille(ANoeud)->Valeurs()[APos], AValeur);
  }
  Interne* n = CommeInterne(ANoeud);
  int32_t i = 0;
  while (APos >= n->Comptes[i]) APos -= n->Comptes[i++];
  uint32_t v = RemplacerDans(n->Enfants[i], APos, AValeur, ACle);
  // The count cannot change here, but the replaced element may be the child's first.
  n->Premiers[i] = PremierDe(n->Enfants[i]);
  n->ClesPremiers[i] = CleDuPremier(n->Enfants[i]);
  return v;
}

// Both destination pointers are passed by reference and advance as leaves are copied, so
// successive leaves land end to end. A null ACles means that keys are not wanted.
void Copie(const Noeud* ANoeud, int32_t ADebut, int32_t ANombre, uint32_t*& ADest,
           uint64_t*& ACles) {
  if (ANoeud->EstFeuille) {
    std::memcpy(ADest, &CommeFeuille(ANoeud)->Valeurs()[ADebut],
                sizeof(uint32_t) * static_cast<size_t>(ANombre));
    ADest += ANombre;
    if (ACles) {
      std::memcpy(ACles, &CommeFeuille(ANoeud)->Cles()[ADebut],
                  sizeof(uint64_t) * static_cast<size_t>(ANombre));
      ACles += ANombre;
    }
    return;
  }
  const Interne* n = CommeInterne(ANoeud);
  for (int32_t i = 0; i < n->Nombre && ANombre > 0; ++i) {
    // With counts {5, 3, 4}, copying 4 elements from position 6 skips child 0, takes 2 from
    // position 1 of child 1, then 2 from the start of child 2.
    if (ADebut >= n->Comptes[i]) {
      ADebut -= n->Comptes[i];
      continue;
    }
    int32_t k = std::min(ANombre, n->Comptes[i] - ADebut);
    Copie(n->Enfants[i], ADebut, k, ADest, ACles);
    ANombre -= k;
    ADebut = 0;
  }
}

// The root leaf with room for twice its elements (kFeuilleInitiale for the empty tree's).
Feuille* Agrandie(Feuille* AFeuille) {
  // The shared empty leaf has capacity 0, which doubling would leave at 0, hence its own starting
  // size.
  const int32_t capacite =
      AFeuille->Capacite == 0 ? kFeuilleInitiale : std::min(kFeuille, AFeuille->Capacite * 2);
  Feuille* agrandie = Feuille::Allouer(capacite);
  agrandie->Nombre = AFeuille->Nombre;
  std::memcpy(agrandie->Valeurs(), AFeuille->Valeurs(),
              sizeof(uint32_t) * static_cast<size_t>(AFeuille->Nombre));
  std::memcpy(agrandie->Cles(), AFeuille->Cles(),
              sizeof(uint64_t) * static_cast<size_t>(AFeuille->Nombre));
  // The old leaf is consumed; Liberer leaves it alone when it is the shared empty one. The caller
  // must install the returned leaf as the root.
  Liberer(AFeuille);
  return agrandie;
}

}  // namespace

TArbreNumeros::TArbreNumeros() : FRacine(FeuilleVide()) {}

TArbreNumeros::~TArbreNumeros() {
  Liberer(FRacine);
  // Trees set aside by Vider in a transaction still open belong to the journal, and nothing else
  // would free them.
  if (FJournal)
    for (TEntree& e : FJournal->Entrees) Liberer(e.Sauvegarde);
}

namespace {
// Turns APos from a position in the tree into one in the returned leaf. It must be below the
// element count, as the walk does not check.
const Feuille* FeuilleDe(const Noeud* ANoeud, int32_t& APos) {
  while (!ANoeud->EstFeuille) {
    const Interne* n = CommeInterne(ANoeud);
    int32_t i = 0;
    while (APos >= n->Comptes[i]) APos -= n->Comptes[i++];
    ANoeud = n->Enfants[i];
  }
  return CommeFeuille(ANoeud);
}
}  // namespace

uint32_t TArbreNumeros::Lire(int32_t APos) const {
  // Relies on the C++17 rule that the left side of a subscript is evaluated first: APos must
  // already be the position in the leaf when it serves as index.
  return FeuilleDe(FRacine, APos)->Valeurs()[APos];
}

uint64_t TArbreNumeros::Cle(int32_t APos) const {
  return FeuilleDe(FRacine, APos)->Cles()[APos];
}

void TArbreNumeros::LireAvecCle(int32_t APos, uint32_t& AValeur, uint64_t& ACle) const {
  const Feuille* feuille = FeuilleDe(FRacine, APos);
  AValeur = feuille->Valeurs()[APos];
  ACle = feuille->Cles()[APos];
}

// The tree must not be empty, since the index would be -1. Following the last children avoids any
// walk over the counts.
void TArbreNumeros::DernierAvecCle(uint32_t& AValeur, uint64_t& ACle) const {
  const Noeud* noeud = FRacine;
  while (!noeud->EstFeuille) noeud = CommeInterne(noeud)->Enfants[noeud->Nombre - 1];
  const Feuille* feuille = CommeFeuille(noeud);
  AValeur = feuille->Valeurs()[feuille->Nombre - 1];
  ACle = feuille->Cles()[feuille->Nombre - 1];
}

void TArbreNumeros::Inserer(int32_t APos, uint32_t AValeur, uint64_t ACle) {
  // The inverse is noted: undoing an insertion is a removal at the same position.
  Noter(TypeOp::opSuppression, APos, AValeur, ACle);
  if (FRacine->EstFeuille) {
    Feuille* f = CommeFeuille(FRacine);
    // A small root leaf grows by reallocation; only at kFeuille does it split.
    if (f->Nombre == f->Capacite && f->Capacite < kFeuille) FRacine = Agrandie(f);
  }
  // The root has no parent to receive its new sibling, so a new root takes both and the tree gains
  // a level. The root is alone on its level, hence ADernier true.
  if (Noeud* droite = InsererDans(FRacine, APos, AValeur, ACle, true)) {
    auto* racine = new Interne;
    racine->Nombre = 2;
    PoserEnfant(racine, 0, FRacine);
    PoserEnfant(racine, 1, droite);
    RecalculerTotal(racine);
    FRacine = racine;
  }
  ++FNombre;
}

uint32_t TArbreNumeros::Supprimer(int32_t APos) {
  uint64_t cle;
  return Supprimer(APos, cle);
}

uint32_t TArbreNumeros::Supprimer(int32_t APos, uint64_t& ACle) {
  uint32_t v = SupprimerDans(FRacine, APos, ACle);
  --FNombre;
  // A root with one child is a useless level. It is a loop because the child may itself have a
  // single child, as splits at the end of a sequence produce. Only the shell is deleted.
  while (!FRacine->EstFeuille && FRacine->Nombre == 1) {
    Noeud* seul = CommeInterne(FRacine)->Enfants[0];
    delete CommeInterne(FRacine);
    FRacine = seul;
  }
  if (!FRacine->EstFeuille && FRacine->Nombre == 0) {
    delete CommeInterne(FRacine);
    FRacine = FeuilleVide();
  }
  // Noted after the removal, which is what supplies the element and key needed to put it back.
  Noter(TypeOp::opInsertion, APos, v, ACle);
  return v;
}

uint32_t TArbreNumeros::Remplacer(int32_t APos, uint32_t AValeur, uint64_t ACle) {
  uint32_t ancien = RemplacerDans(FRacine, APos, AValeur, ACle);
  // RemplacerDans has exchanged ACle, so the entry carries the former element with its former key.
  Noter(TypeOp::opRemplacement, APos, ancien, ACle);
  return ancien;
}

void TArbreNumeros::Deplacer(int32_t ADe, int32_t AVers) {
  if (ADe == AVers) return;
  uint64_t cle;
  uint32_t v = Supprimer(ADe, cle);
  // AVers is counted after the removal, so the element ends exactly there: moving 0 to 2 in [a b c
  // d] gives [b c a d]. The journal receives two entries.
  Inserer(AVers, v, cle);
}

void TArbreNumeros::Vider() {
  if (Journaliser()) {
    // The size before the push is the index the entry will have; AnnulerTransaction uses it to
    // find the backup.
    FJournal->Transactions.back().Sauvegarde = static_cast<int64_t>(FJournal->Entrees.size());
    // The whole tree passes to the journal with its count instead of being freed, so undoing needs
    // no entry per element.
    FJournal->Entrees.push_back({TypeOp::opRestauration, 0, 0, 0, FRacine, FNombre});
  } else {
    Liberer(FRacine);
  }
  FRacine = FeuilleVide();
  FNombre = 0;
}

void TArbreNumeros::Assigner(const std::vector<uint32_t>& AValeurs,
                             const std::vector<uint64_t>& ACles) {
  Construire(AValeurs, ACles, kRemplissage, kInterne * 7 / 8);
}

void TArbreNumeros::AssignerPleins(const std::vector<uint32_t>& AValeurs,
                                   const std::vector<uint64_t>& ACles) {
  Construire(AValeurs, ACles, kFeuille, kInterne);
}

void TArbreNumeros::Construire(const std::vector<uint32_t>& AValeurs,
                               const std::vector<uint64_t>& ACles, int32_t AParFeuille,
                               int32_t AParInterne) {
  // The former content goes through Vider, so a rollback can bring it back. The elements built
  // below are not noted one by one.
  Vider();
  if (AValeurs.empty()) return;
  // Built bottom-up: leaves filled to AParFeuille, then each level of inner nodes.
  const auto parFeuille = static_cast<size_t>(AParFeuille);
  std::vector<Noeud*> niveau;
  // A tree that fits in one leaf gets one of its size, as if grown to it.
  int32_t capacite = kFeuilleInitiale;
  while (capacite < kFeuille && static_cast<size_t>(capacite) < AValeurs.size())
    capacite = std::min(kFeuille, capacite * 2);
  if (static_cast<size_t>(capacite) < AValeurs.size()) capacite = kFeuille;
  for (size_t i = 0; i < AValeurs.size(); i += parFeuille) {
    auto* f = Feuille::Allouer(capacite);
    f->Nombre = static_cast<int32_t>(std::min<size_t>(parFeuille, AValeurs.size() - i));
    std::memcpy(f->Valeurs(), &AValeurs[i], sizeof(uint32_t) * static_cast<size_t>(f->Nombre));
    // Without keys every key is 0; otherwise ACles must be as long as AValeurs.
    if (ACles.empty())
      std::fill_n(f->Cles(), f->Nombre, 0);
    else
      std::memcpy(f->Cles(), &ACles[i], sizeof(uint64_t) * static_cast<size_t>(f->Nombre));
    niveau.push_back(f);
  }
  // Nodes are grouped level by level until one remains. The last group of a level may hold a
  // single node.
  while (niveau.size() > 1) {
    std::vector<Noeud*> parents;
    const auto parParent = static_cast<size_t>(AParInterne);
    for (size_t i = 0; i < niveau.size(); i += parParent) {
      auto* n = new Interne;
      size_t fin = std::min(niveau.size(), i + parParent);
      for (size_t j = i; j < fin; ++j) PoserEnfant(n, n->Nombre++, niveau[j]);
      // Needed before the next level is built, where PoserEnfant reads this sum as the child's
      // count.
      RecalculerTotal(n);
      parents.push_back(n);
    }
    niveau = std::move(parents);
  }
  FRacine = niveau[0];
  FNombre = static_cast<int32_t>(AValeurs.size());
}

std::vector<uint32_t> TArbreNumeros::Valeurs() const {
  std::vector<uint32_t> v(static_cast<size_t>(FNombre));
  Copier(0, FNombre, v.data());
  return v;
}

void TArbreNumeros::Copier(int32_t ADebut, int32_t ANombre, uint32_t* ADestination,
                           uint64_t* ACles) const {
  if (ANombre > 0) Copie(FRacine, ADebut, ANombre, ADestination, ACles);
}

// Answers the first position whose element fails the predicate, or the element count when none
// fails. The predicate must hold on a leading run and fail from there on, as the search halves the
// range.
int32_t TArbreNumeros::PremiereSans(TPredicat AAvant, const void* AContexte) const {
  const Noeud* noeud = FRacine;
  int32_t base = 0;
  while (!noeud->EstFeuille) {
    const Interne* n = CommeInterne(noeud);
    int32_t debuts[kInterne];
    int32_t d = base;
    for (int32_t i = 0; i < n->Nombre; ++i) {
      // Position in the tree of each child's first element, for the predicate: with base 10 and
      // counts {5, 3, 4} these are 10, 15 and 18.
      debuts[i] = d;
      d += n->Comptes[i];
    }
    // The last child whose first element still satisfies the predicate.
    int32_t bas = 0, haut = n->Nombre - 1;
    // When the very first element fails, the answer is the start. Below the root this has been
    // established already, as the chosen child's first element satisfied the predicate.
    if (!AAvant(AContexte, debuts[0], n->Premiers[0], n->ClesPremiers[0])) return base;
    while (bas < haut) {
      // Rounded up because bas may be set to milieu: with bas 0 and haut 1, rounding down would
      // give 0 for ever.
      int32_t milieu = (bas + haut + 1) / 2;
      if (AAvant(AContexte, debuts[milieu], n->Premiers[milieu], n->ClesPremiers[milieu]))
        bas = milieu;
      else
        haut = milieu - 1;
    }
    base = debuts[bas];
    noeud = n->Enfants[bas];
  }
  const Feuille* f = CommeFeuille(noeud);
  // Here haut is excluded. If the whole leaf satisfies the predicate, the answer is the position
  // just past it, where the next leaf starts.
  int32_t bas = 0, haut = f->Nombre;
  while (bas < haut) {
    int32_t milieu = (bas + haut) / 2;
    if (AAvant(AContexte, base + milieu, f->Valeurs()[milieu], f->Cles()[milieu]))
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return base + bas;
}

bool TArbreNumeros::ChercherPremierSans(TPredicatCle AAvant, const void* AContexte,
                                        uint32_t& AValeur, uint64_t& ACle,
                                        int32_t* APosition) const {
  return ChercherPremierSansEnLigne(
      [&](uint32_t AElement, uint64_t ACleElement) {
        return AAvant(AContexte, AElement, ACleElement);
      },
      AValeur, ACle, APosition);
}

// Also answers where an absent element would go: in {3, 7, 9}, 7 gives 1 and present, 8 gives 2
// and absent.
int32_t TArbreNumeros::Trouver(uint32_t AValeur, bool& APresent) const {
  int32_t pos =
      PremiereSans([](const void* AContexte, int32_t, uint32_t AElement,
                      uint64_t) { return AElement < *static_cast<const uint32_t*>(AContexte); },
                   &AValeur);
  // Past the last element there is nothing to read, so the position is tested first.
  APresent = pos < FNombre && Lire(pos) == AValeur;
  return pos;
}

bool TArbreNumeros::Contient(uint32_t AValeur) const {
  bool present;
  Trouver(AValeur, present);
  return present;
}

bool TArbreNumeros::Ajouter(uint32_t AValeur) {
  // An element above the last one is appended without a search, the usual case for growing
  // identifiers.
  if (FNombre == 0 || Dernier() < AValeur) {
    Inserer(FNombre, AValeur);
    return true;
  }
  bool present;
  int32_t pos = Trouver(AValeur, present);
  if (present) return false;
  Inserer(pos, AValeur);
  return true;
}

bool TArbreNumeros::Retirer(uint32_t AValeur) {
  bool present;
  int32_t pos = Trouver(AValeur, present);
  if (present) Supprimer(pos);
  return present;
}

void TArbreNumeros::DebutTransaction() {
  if (!FJournal) FJournal = std::make_unique<TJournal>();
  // Records where this level's entries begin; -1 means that it has no full backup yet.
  FJournal->Transactions.push_back({FJournal->Entrees.size(), -1});
}

void TArbreNumeros::ValiderTransaction() {
  // The outermost level is final: its entries serve only to undo, so they are dropped with the
  // trees they own. A transaction must be open.
  if (FJournal->Transactions.size() == 1) {
    for (TEntree& e : FJournal->Entrees) Liberer(e.Sauvegarde);
    FJournal->Entrees.clear();
    FJournal->Transactions.clear();
    return;
  }
  // An inner level's entries stay in the journal, since the enclosing level may still be cancelled
  // and must undo them too.
  TTransaction interne = FJournal->Transactions.back();
  FJournal->Transactions.pop_back();
  if (interne.Sauvegarde >= 0) {
    TTransaction& englobante = FJournal->Transactions.back();
    if (englobante.Sauvegarde < 0) {
      englobante.Sauvegarde = interne.Sauvegarde;
    } else {
      // The enclosing level has an older backup, which alone will be restored. With backups at
      // entries 3 and 7, the tree of entry 7 is freed, but the entry stays so that later indexes
      // keep their meaning.
      TEntree& e = FJournal->Entrees[static_cast<size_t>(interne.Sauvegarde)];
      Liberer(e.Sauvegarde);
      e.Sauvegarde = nullptr;
      e.Compte = -1;
    }
  }
}

void TArbreNumeros::Rejouer(const TEntree& AEntree) {
  switch (AEntree.Op) {
    case TypeOp::opInsertion:
      Inserer(AEntree.Position, AEntree.Valeur, AEntree.Cle);
      break;
    case TypeOp::opSuppression:
      Supprimer(AEntree.Position);
      break;
    case TypeOp::opRemplacement:
      Remplacer(AEntree.Position, AEntree.Valeur, AEntree.Cle);
      break;
    case TypeOp::opRestauration:
      // Frees what was built since the tree was emptied, then takes the saved tree back from the
      // journal.
      Liberer(FRacine);
      FRacine = AEntree.Sauvegarde;
      FNombre = AEntree.Compte;
      break;
  }
}

void TArbreNumeros::AnnulerTransaction() {
  TTransaction t = FJournal->Transactions.back();
  // Raised during the whole replay, because Rejouer goes through the same methods that note
  // changes.
  FRejeu = true;
  if (t.Sauvegarde >= 0) {
    // The full backup brings back everything done after it.
    for (size_t i = FJournal->Entrees.size(); i-- > static_cast<size_t>(t.Sauvegarde) + 1;)
      Liberer(FJournal->Entrees[i].Sauvegarde);
    // The backup becomes the last entry, so it is replayed first. With a start of 2, a backup at 4
    // and 9 entries, 5 to 8 are dropped, then 4, 3 and 2 are undone in that order.
    FJournal->Entrees.resize(static_cast<size_t>(t.Sauvegarde) + 1);
  }
  while (FJournal->Entrees.size() > t.DebutJournal) {
    // Copied before the pop, which destroys the entry; the copy then carries any saved tree to
    // Rejouer.
    TEntree e = FJournal->Entrees.back();
    FJournal->Entrees.pop_back();
    Rejouer(e);
  }
  FJournal->Transactions.pop_back();
  FRejeu = false;
}

}  // namespace calvane
