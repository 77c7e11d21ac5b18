#include "foundation/xi/ArbreNumeros.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace calvane {

namespace {
constexpr int32_t kFeuille = 120;  // elements per leaf
constexpr int32_t kInterne = 48;   // children per inner node
constexpr int32_t kRemplissage = kFeuille * 7 / 8;
}  // namespace

struct TArbreNumeros::Noeud {
  int32_t n = 0;
  bool feuille;
  explicit Noeud(bool f) : feuille(f) {}
};

namespace {

using Noeud = TArbreNumeros::Noeud;

struct Feuille : Noeud {
  Feuille() : Noeud(true) {}
  uint32_t v[kFeuille];
  uint64_t k[kFeuille];
};

struct Interne : Noeud {
  Interne() : Noeud(false) {}
  int32_t total = 0;
  Noeud* e[kInterne];
  int32_t c[kInterne];    // elements below each child
  uint32_t p[kInterne];   // first element below each child
  uint64_t pk[kInterne];  // and its key
};

Feuille* F(Noeud* n) {
  return static_cast<Feuille*>(n);
}
Interne* I(Noeud* n) {
  return static_cast<Interne*>(n);
}
const Feuille* F(const Noeud* n) {
  return static_cast<const Feuille*>(n);
}
const Interne* I(const Noeud* n) {
  return static_cast<const Interne*>(n);
}

int32_t Total(const Noeud* n) {
  return n->feuille ? n->n : I(n)->total;
}
uint32_t PremierDe(const Noeud* n) {
  return n->feuille ? F(n)->v[0] : I(n)->p[0];
}
uint64_t CleDuPremier(const Noeud* n) {
  return n->feuille ? F(n)->k[0] : I(n)->pk[0];
}

void Liberer(Noeud* n) {
  if (!n) return;
  if (n->feuille) {
    delete F(n);
    return;
  }
  for (int32_t i = 0; i < n->n; ++i) Liberer(I(n)->e[i]);
  delete I(n);
}

void PoserEnfant(Interne* n, int32_t i, Noeud* enfant) {
  n->e[i] = enfant;
  n->c[i] = Total(enfant);
  n->p[i] = PremierDe(enfant);
  n->pk[i] = CleDuPremier(enfant);
}

void OuvrirCase(Interne* n, int32_t i) {
  int32_t k = n->n - i;
  std::memmove(&n->e[i + 1], &n->e[i], sizeof(Noeud*) * static_cast<size_t>(k));
  std::memmove(&n->c[i + 1], &n->c[i], sizeof(int32_t) * static_cast<size_t>(k));
  std::memmove(&n->p[i + 1], &n->p[i], sizeof(uint32_t) * static_cast<size_t>(k));
  std::memmove(&n->pk[i + 1], &n->pk[i], sizeof(uint64_t) * static_cast<size_t>(k));
  ++n->n;
}

void FermerCase(Interne* n, int32_t i) {
  int32_t k = n->n - i - 1;
  std::memmove(&n->e[i], &n->e[i + 1], sizeof(Noeud*) * static_cast<size_t>(k));
  std::memmove(&n->c[i], &n->c[i + 1], sizeof(int32_t) * static_cast<size_t>(k));
  std::memmove(&n->p[i], &n->p[i + 1], sizeof(uint32_t) * static_cast<size_t>(k));
  std::memmove(&n->pk[i], &n->pk[i + 1], sizeof(uint64_t) * static_cast<size_t>(k));
  --n->n;
}

void RecalculerTotal(Interne* n) {
  int32_t t = 0;
  for (int32_t i = 0; i < n->n; ++i) t += n->c[i];
  n->total = t;
}

// Inserts and answers the new right sibling when the node had to split.
Noeud* Inserer(Noeud* noeud, int32_t pos, uint32_t valeur, uint64_t cle) {
  if (noeud->feuille) {
    Feuille* f = F(noeud);
    if (f->n < kFeuille) {
      auto k = static_cast<size_t>(f->n - pos);
      std::memmove(&f->v[pos + 1], &f->v[pos], sizeof(uint32_t) * k);
      std::memmove(&f->k[pos + 1], &f->k[pos], sizeof(uint64_t) * k);
      f->v[pos] = valeur;
      f->k[pos] = cle;
      ++f->n;
      return nullptr;
    }
    auto* droite = new Feuille;
    int32_t moitie = kFeuille / 2;
    droite->n = kFeuille - moitie;
    std::memcpy(droite->v, &f->v[moitie], sizeof(uint32_t) * static_cast<size_t>(droite->n));
    std::memcpy(droite->k, &f->k[moitie], sizeof(uint64_t) * static_cast<size_t>(droite->n));
    f->n = moitie;
    if (pos <= moitie)
      Inserer(f, pos, valeur, cle);
    else
      Inserer(droite, pos - moitie, valeur, cle);
    return droite;
  }
  Interne* n = I(noeud);
  int32_t i = 0;
  while (i < n->n - 1 && pos > n->c[i]) pos -= n->c[i++];
  Noeud* nouveau = Inserer(n->e[i], pos, valeur, cle);
  n->c[i] = Total(n->e[i]);
  n->p[i] = PremierDe(n->e[i]);
  n->pk[i] = CleDuPremier(n->e[i]);
  ++n->total;
  if (!nouveau) return nullptr;
  if (n->n < kInterne) {
    OuvrirCase(n, i + 1);
    PoserEnfant(n, i + 1, nouveau);
    return nullptr;
  }
  auto* droite = new Interne;
  int32_t moitie = kInterne / 2;
  droite->n = kInterne - moitie;
  std::memcpy(droite->e, &n->e[moitie], sizeof(Noeud*) * static_cast<size_t>(droite->n));
  std::memcpy(droite->c, &n->c[moitie], sizeof(int32_t) * static_cast<size_t>(droite->n));
  std::memcpy(droite->p, &n->p[moitie], sizeof(uint32_t) * static_cast<size_t>(droite->n));
  std::memcpy(droite->pk, &n->pk[moitie], sizeof(uint64_t) * static_cast<size_t>(droite->n));
  n->n = moitie;
  Interne* cible = i + 1 <= moitie ? n : droite;
  int32_t j = i + 1 <= moitie ? i + 1 : i + 1 - moitie;
  OuvrirCase(cible, j);
  PoserEnfant(cible, j, nouveau);
  RecalculerTotal(n);
  RecalculerTotal(droite);
  return droite;
}

// Merges the child at i with a neighbour when it has become sparse.
void Reequilibrer(Interne* n, int32_t i) {
  Noeud* enfant = n->e[i];
  int32_t minimum = enfant->feuille ? kFeuille / 4 : kInterne / 4;
  int32_t capacite = enfant->feuille ? kFeuille : kInterne;
  if (enfant->n >= minimum || n->n < 2) return;
  int32_t g = i + 1 < n->n ? i : i - 1;  // merge children g and g + 1
  Noeud* gauche = n->e[g];
  Noeud* droite = n->e[g + 1];
  if (gauche->n + droite->n > capacite) return;
  if (gauche->feuille) {
    std::memcpy(&F(gauche)->v[gauche->n], F(droite)->v,
                sizeof(uint32_t) * static_cast<size_t>(droite->n));
    std::memcpy(&F(gauche)->k[gauche->n], F(droite)->k,
                sizeof(uint64_t) * static_cast<size_t>(droite->n));
    gauche->n += droite->n;
    delete F(droite);
  } else {
    Interne* ig = I(gauche);
    Interne* id = I(droite);
    std::memcpy(&ig->e[ig->n], id->e, sizeof(Noeud*) * static_cast<size_t>(id->n));
    std::memcpy(&ig->c[ig->n], id->c, sizeof(int32_t) * static_cast<size_t>(id->n));
    std::memcpy(&ig->p[ig->n], id->p, sizeof(uint32_t) * static_cast<size_t>(id->n));
    std::memcpy(&ig->pk[ig->n], id->pk, sizeof(uint64_t) * static_cast<size_t>(id->n));
    ig->n += id->n;
    ig->total += id->total;
    delete id;
  }
  FermerCase(n, g + 1);
  PoserEnfant(n, g, gauche);
}

// Answers the element and its key.
uint32_t Supprimer(Noeud* noeud, int32_t pos, uint64_t& cle) {
  if (noeud->feuille) {
    Feuille* f = F(noeud);
    uint32_t v = f->v[pos];
    cle = f->k[pos];
    auto k = static_cast<size_t>(f->n - pos - 1);
    std::memmove(&f->v[pos], &f->v[pos + 1], sizeof(uint32_t) * k);
    std::memmove(&f->k[pos], &f->k[pos + 1], sizeof(uint64_t) * k);
    --f->n;
    return v;
  }
  Interne* n = I(noeud);
  int32_t i = 0;
  while (pos >= n->c[i]) pos -= n->c[i++];
  uint32_t v = Supprimer(n->e[i], pos, cle);
  --n->total;
  if (Total(n->e[i]) == 0) {
    Liberer(n->e[i]);
    FermerCase(n, i);
    return v;
  }
  n->c[i] = Total(n->e[i]);
  n->p[i] = PremierDe(n->e[i]);
  n->pk[i] = CleDuPremier(n->e[i]);
  Reequilibrer(n, i);
  return v;
}

// Answers the former element; `cle` is exchanged with the former key.
uint32_t Remplacer(Noeud* noeud, int32_t pos, uint32_t valeur, uint64_t& cle) {
  if (noeud->feuille) {
    std::swap(F(noeud)->k[pos], cle);
    return std::exchange(F(noeud)->v[pos], valeur);
  }
  Interne* n = I(noeud);
  int32_t i = 0;
  while (pos >= n->c[i]) pos -= n->c[i++];
  uint32_t v = Remplacer(n->e[i], pos, valeur, cle);
  n->p[i] = PremierDe(n->e[i]);
  n->pk[i] = CleDuPremier(n->e[i]);
  return v;
}

void Copie(const Noeud* noeud, int32_t debut, int32_t nombre, uint32_t*& dest, uint64_t*& cles) {
  if (noeud->feuille) {
    std::memcpy(dest, &F(noeud)->v[debut], sizeof(uint32_t) * static_cast<size_t>(nombre));
    dest += nombre;
    if (cles) {
      std::memcpy(cles, &F(noeud)->k[debut], sizeof(uint64_t) * static_cast<size_t>(nombre));
      cles += nombre;
    }
    return;
  }
  const Interne* n = I(noeud);
  for (int32_t i = 0; i < n->n && nombre > 0; ++i) {
    if (debut >= n->c[i]) {
      debut -= n->c[i];
      continue;
    }
    int32_t k = std::min(nombre, n->c[i] - debut);
    Copie(n->e[i], debut, k, dest, cles);
    nombre -= k;
    debut = 0;
  }
}

}  // namespace

TArbreNumeros::TArbreNumeros() : FRacine(new Feuille) {}

TArbreNumeros::~TArbreNumeros() {
  Liberer(FRacine);
  for (TEntree& e : FJournal) Liberer(e.Sauvegarde);
}

namespace {
const Feuille* FeuilleDe(const Noeud* noeud, int32_t& pos) {
  while (!noeud->feuille) {
    const Interne* n = I(noeud);
    int32_t i = 0;
    while (pos >= n->c[i]) pos -= n->c[i++];
    noeud = n->e[i];
  }
  return F(noeud);
}
}  // namespace

uint32_t TArbreNumeros::Get(int32_t pos) const {
  return FeuilleDe(FRacine, pos)->v[pos];
}

uint64_t TArbreNumeros::Cle(int32_t pos) const {
  return FeuilleDe(FRacine, pos)->k[pos];
}

void TArbreNumeros::Insert(int32_t pos, uint32_t valeur, uint64_t cle) {
  Noter(TypeOp::opDel, pos, valeur, cle);
  if (Noeud* droite = Inserer(FRacine, pos, valeur, cle)) {
    auto* racine = new Interne;
    racine->n = 2;
    PoserEnfant(racine, 0, FRacine);
    PoserEnfant(racine, 1, droite);
    RecalculerTotal(racine);
    FRacine = racine;
  }
  ++FCount;
}

uint32_t TArbreNumeros::Delete(int32_t pos) {
  uint64_t cle;
  return Delete(pos, cle);
}

uint32_t TArbreNumeros::Delete(int32_t pos, uint64_t& cle) {
  uint32_t v = Supprimer(FRacine, pos, cle);
  --FCount;
  while (!FRacine->feuille && FRacine->n == 1) {
    Noeud* seul = I(FRacine)->e[0];
    delete I(FRacine);
    FRacine = seul;
  }
  if (!FRacine->feuille && FRacine->n == 0) {
    delete I(FRacine);
    FRacine = new Feuille;
  }
  Noter(TypeOp::opInsert, pos, v, cle);
  return v;
}

uint32_t TArbreNumeros::Set(int32_t pos, uint32_t valeur, uint64_t cle) {
  uint32_t ancien = Remplacer(FRacine, pos, valeur, cle);
  Noter(TypeOp::opSet, pos, ancien, cle);
  return ancien;
}

void TArbreNumeros::Move(int32_t de, int32_t vers) {
  if (de == vers) return;
  uint64_t cle;
  uint32_t v = Delete(de, cle);
  Insert(vers, v, cle);
}

void TArbreNumeros::Clear() {
  if (Journaliser()) {
    FTransactions.back().Sauvegarde = static_cast<int64_t>(FJournal.size());
    FJournal.push_back({TypeOp::opRestore, 0, 0, 0, FRacine, FCount});
  } else {
    Liberer(FRacine);
  }
  FRacine = new Feuille;
  FCount = 0;
}

void TArbreNumeros::Assigner(const std::vector<uint32_t>& valeurs,
                             const std::vector<uint64_t>& cles) {
  Clear();
  if (valeurs.empty()) return;
  // Built bottom-up: leaves filled to 7/8, then each level of inner nodes.
  delete F(FRacine);
  std::vector<Noeud*> niveau;
  for (size_t i = 0; i < valeurs.size(); i += kRemplissage) {
    auto* f = new Feuille;
    f->n = static_cast<int32_t>(std::min<size_t>(kRemplissage, valeurs.size() - i));
    std::memcpy(f->v, &valeurs[i], sizeof(uint32_t) * static_cast<size_t>(f->n));
    if (cles.empty())
      std::fill_n(f->k, f->n, 0);
    else
      std::memcpy(f->k, &cles[i], sizeof(uint64_t) * static_cast<size_t>(f->n));
    niveau.push_back(f);
  }
  while (niveau.size() > 1) {
    std::vector<Noeud*> parents;
    constexpr size_t kParParent = kInterne * 7 / 8;
    for (size_t i = 0; i < niveau.size(); i += kParParent) {
      auto* n = new Interne;
      size_t fin = std::min(niveau.size(), i + kParParent);
      for (size_t j = i; j < fin; ++j) PoserEnfant(n, n->n++, niveau[j]);
      RecalculerTotal(n);
      parents.push_back(n);
    }
    niveau = std::move(parents);
  }
  FRacine = niveau[0];
  FCount = static_cast<int32_t>(valeurs.size());
}

std::vector<uint32_t> TArbreNumeros::Valeurs() const {
  std::vector<uint32_t> v(static_cast<size_t>(FCount));
  Copier(0, FCount, v.data());
  return v;
}

void TArbreNumeros::Copier(int32_t debut, int32_t nombre, uint32_t* destination,
                           uint64_t* cles) const {
  if (nombre > 0) Copie(FRacine, debut, nombre, destination, cles);
}

int32_t TArbreNumeros::PremiereSans(TPredicat avant, const void* contexte) const {
  const Noeud* noeud = FRacine;
  int32_t base = 0;
  while (!noeud->feuille) {
    const Interne* n = I(noeud);
    int32_t debuts[kInterne];
    int32_t d = base;
    for (int32_t i = 0; i < n->n; ++i) {
      debuts[i] = d;
      d += n->c[i];
    }
    // The last child whose first element still satisfies the predicate.
    int32_t bas = 0, haut = n->n - 1;
    if (!avant(contexte, debuts[0], n->p[0], n->pk[0])) return base;
    while (bas < haut) {
      int32_t milieu = (bas + haut + 1) / 2;
      if (avant(contexte, debuts[milieu], n->p[milieu], n->pk[milieu]))
        bas = milieu;
      else
        haut = milieu - 1;
    }
    base = debuts[bas];
    noeud = n->e[bas];
  }
  const Feuille* f = F(noeud);
  int32_t bas = 0, haut = f->n;
  while (bas < haut) {
    int32_t milieu = (bas + haut) / 2;
    if (avant(contexte, base + milieu, f->v[milieu], f->k[milieu]))
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return base + bas;
}

int32_t TArbreNumeros::Trouver(uint32_t valeur, bool& present) const {
  int32_t pos = PremiereSans([](const void* ctx, int32_t, uint32_t v,
                                uint64_t) { return v < *static_cast<const uint32_t*>(ctx); },
                             &valeur);
  present = pos < FCount && Get(pos) == valeur;
  return pos;
}

bool TArbreNumeros::Contient(uint32_t valeur) const {
  bool present;
  Trouver(valeur, present);
  return present;
}

bool TArbreNumeros::Ajouter(uint32_t valeur) {
  if (FCount == 0 || Dernier() < valeur) {
    Insert(FCount, valeur);
    return true;
  }
  bool present;
  int32_t pos = Trouver(valeur, present);
  if (present) return false;
  Insert(pos, valeur);
  return true;
}

bool TArbreNumeros::Retirer(uint32_t valeur) {
  bool present;
  int32_t pos = Trouver(valeur, present);
  if (present) Delete(pos);
  return present;
}

void TArbreNumeros::InitTrans() {
  FTransactions.push_back({FJournal.size(), -1});
}

void TArbreNumeros::Commit() {
  if (FTransactions.size() == 1) {
    for (TEntree& e : FJournal) Liberer(e.Sauvegarde);
    FJournal.clear();
    FTransactions.clear();
    return;
  }
  TTransaction interne = FTransactions.back();
  FTransactions.pop_back();
  if (interne.Sauvegarde >= 0) {
    TTransaction& englobante = FTransactions.back();
    if (englobante.Sauvegarde < 0) {
      englobante.Sauvegarde = interne.Sauvegarde;
    } else {
      TEntree& e = FJournal[static_cast<size_t>(interne.Sauvegarde)];
      Liberer(e.Sauvegarde);
      e.Sauvegarde = nullptr;
      e.Compte = -1;
    }
  }
}

void TArbreNumeros::Rejouer(const TEntree& e) {
  switch (e.Op) {
    case TypeOp::opInsert:
      Insert(e.Position, e.Valeur, e.Cle);
      break;
    case TypeOp::opDel:
      Delete(e.Position);
      break;
    case TypeOp::opSet:
      Set(e.Position, e.Valeur, e.Cle);
      break;
    case TypeOp::opRestore:
      Liberer(FRacine);
      FRacine = e.Sauvegarde;
      FCount = e.Compte;
      break;
  }
}

void TArbreNumeros::Rollback() {
  TTransaction t = FTransactions.back();
  FRejeu = true;
  if (t.Sauvegarde >= 0) {
    // The full backup brings back everything done after it.
    for (size_t i = FJournal.size(); i-- > static_cast<size_t>(t.Sauvegarde) + 1;)
      Liberer(FJournal[i].Sauvegarde);
    FJournal.resize(static_cast<size_t>(t.Sauvegarde) + 1);
  }
  while (FJournal.size() > t.PrevOp) {
    TEntree e = FJournal.back();
    FJournal.pop_back();
    Rejouer(e);
  }
  FTransactions.pop_back();
  FRejeu = false;
}

}  // namespace calvane
