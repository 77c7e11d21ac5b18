/*
 * Holds a set of numbers as one bit each in a vector of 64-bit words, with a running count kept
 * equal to the bits set. Single changes test the bit first and go through Poser and Effacer, while
 * bulk additions outside a transaction set whole words and count what was new. While a transaction
 * is open, each effective change is also journalled, and AnnulerTransaction replays the entries
 * backwards. Validating or cancelling needs a matching DebutTransaction before it.
 */
#include "foundation/xi/BitsNumeros.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace calvane {

namespace {

constexpr uint32_t kBitsParMot = 64;

size_t MotDe(uint32_t ANumero) {
  return ANumero / kBitsParMot;
}
uint64_t BitDe(uint32_t ANumero) {
  return uint64_t{1} << (ANumero % kBitsParMot);
}

// Sets the bits of [ADebut, AFin) in AMots; answers how many were not set yet.
int32_t PoserPlage(uint64_t* AMots, uint64_t ADebut, uint64_t AFin) {
  // For [60, 130) the masks cover bits 60 to 63 of word 0, all of word 1, then bits 0 and 1 of
  // word 2. The caller must have sized AMots to reach AFin - 1.
  int32_t ajoutes = 0;
  while (ADebut < AFin) {
    const uint64_t mot = ADebut / kBitsParMot;
    const uint64_t bas = ADebut % kBitsParMot;
    const uint64_t haut = std::min<uint64_t>(AFin - mot * kBitsParMot, kBitsParMot);
    // A full word is chosen apart because shifting a 64-bit value by 64 is undefined.
    const uint64_t masque = (haut == kBitsParMot ? ~uint64_t{0} : (uint64_t{1} << haut) - 1) &
                            ~((uint64_t{1} << bas) - 1);
    // Counted before the word is changed, so numbers already present don't inflate the count.
    ajoutes += std::popcount(masque & ~AMots[mot]);
    AMots[mot] |= masque;
    ADebut = (mot + 1) * kBitsParMot;
  }
  return ajoutes;
}

}  // namespace

bool TBitsNumeros::Contient(uint32_t ANumero) const {
  const size_t mot = MotDe(ANumero);
  return mot < FMots.size() && (FMots[mot] & BitDe(ANumero)) != 0;
}

// The number must be absent: the count goes up whatever the bit was. Neither this nor Effacer
// journals, which lets AnnulerTransaction use both.
void TBitsNumeros::Poser(uint32_t ANumero) {
  const size_t mot = MotDe(ANumero);
  if (mot >= FMots.size()) FMots.resize(mot + 1, 0);
  FMots[mot] |= BitDe(ANumero);
  ++FNombre;
}

// The number must be present, which also guarantees that its word exists.
void TBitsNumeros::Effacer(uint32_t ANumero) {
  FMots[MotDe(ANumero)] &= ~BitDe(ANumero);
  --FNombre;
}

bool TBitsNumeros::Ajouter(uint32_t ANumero) {
  if (Contient(ANumero)) return false;
  Poser(ANumero);
  Noter(TypeOp::opAjout, ANumero);
  return true;
}

bool NumerosConsecutifs(const std::vector<uint32_t>& ANumeros) {
  if (ANumeros.empty()) return true;
  const uint32_t* numeros = ANumeros.data();
  const size_t nombre = ANumeros.size();
  const uint32_t premier = numeros[0];
  // Compared in 32 bits, which a run that stays below 2^32 makes exact.
  bool suite = uint64_t{premier} + nombre - 1 <= UINT32_MAX;
  // The subtraction wraps, so {4294967295, 0} would pass here; the bound above already made it
  // false.
  for (size_t i = 0; i < nombre; ++i) suite &= numeros[i] - static_cast<uint32_t>(i) == premier;
  return suite;
}

void TBitsNumeros::AjouterSuite(uint32_t APremier, size_t ANombre) {
  if (ANombre == 0) return;
  // In 64 bits, since a run ending at the largest number has its end at 2^32.
  const uint64_t fin = uint64_t{APremier} + ANombre;
  if (NiveauTransaction() > 0) {
    // Each number journalled, to be undone.
    for (uint64_t numero = APremier; numero < fin; ++numero) Ajouter(static_cast<uint32_t>(numero));
    return;
  }
  const size_t mots = MotDe(static_cast<uint32_t>(fin - 1)) + 1;
  if (mots > FMots.size()) FMots.resize(mots, 0);
  FNombre += PoserPlage(FMots.data(), APremier, fin);
}

void TBitsNumeros::AjouterPlusieurs(const std::vector<uint32_t>& ANumeros) {
  if (ANumeros.empty()) return;
  // A read's rows, numbered one after another: one run, set a word at a time, where the runs
  // below walk the numbers after their largest was looked for.
  if (NiveauTransaction() == 0 && NumerosConsecutifs(ANumeros)) {
    AjouterSuite(ANumeros.front(), ANumeros.size());
    return;
  }
  const size_t mots = MotDe(*std::max_element(ANumeros.begin(), ANumeros.end())) + 1;
  if (mots > FMots.size()) FMots.resize(mots, 0);
  if (NiveauTransaction() == 0) {
    // Nothing to journal (a read's rows, numbered one after another): each run of consecutive
    // numbers is set a word at a time, what it adds counted from the bits it finds set.
    uint64_t* mots = FMots.data();
    int32_t ajoutes = 0;
    const size_t nombre = ANumeros.size();
    for (size_t debut = 0; debut < nombre;) {
      const uint64_t premier = ANumeros[debut];
      // {5, 6, 7, 7, 8} gives the runs [5, 8) and [7, 9), which add 3 and then 1, the second 7
      // being found set.
      size_t fin = debut + 1;
      while (fin < nombre && ANumeros[fin] == premier + (fin - debut)) ++fin;
      ajoutes += PoserPlage(mots, premier, premier + (fin - debut));
      debut = fin;
    }
    FNombre += ajoutes;
    return;
  }
  for (const uint32_t numero : ANumeros) {
    uint64_t& mot = FMots[MotDe(numero)];
    // A number already there gets no entry, otherwise undoing would remove it although it was
    // present before.
    if ((mot & BitDe(numero)) != 0) continue;
    mot |= BitDe(numero);
    ++FNombre;
    Noter(TypeOp::opAjout, numero);
  }
}

bool TBitsNumeros::Retirer(uint32_t ANumero) {
  if (!Contient(ANumero)) return false;
  Effacer(ANumero);
  Noter(TypeOp::opRetrait, ANumero);
  return true;
}

// Scans up from word 0, so the cost grows with the smallest number held. A result of 0 is also
// given when 0 itself is in the set.
uint32_t TBitsNumeros::Premier() const {
  if (FNombre == 0) return 0;
  for (size_t mot = 0; mot < FMots.size(); ++mot)
    if (FMots[mot] != 0)
      return static_cast<uint32_t>(mot * kBitsParMot) +
             static_cast<uint32_t>(std::countr_zero(FMots[mot]));
  return 0;
}

void TBitsNumeros::Vider() {
  if (NiveauTransaction() == 0) {
    // Swapping with an empty vector releases the capacity, which clear() would keep.
    std::vector<uint64_t>().swap(FMots);
  } else {
    // The index is noted before the push, when the size is the place the saved bits will take.
    Noter(TypeOp::opVidage, static_cast<uint32_t>(FJournal->Vidages.size()));
    FJournal->Vidages.push_back({std::exchange(FMots, {}), FNombre});
  }
  FNombre = 0;
}

std::vector<uint32_t> TBitsNumeros::Valeurs() const {
  std::vector<uint32_t> valeurs;
  valeurs.reserve(static_cast<size_t>(FNombre));
  for (size_t mot = 0; mot < FMots.size(); ++mot)
    for (uint64_t bits = FMots[mot]; bits != 0; bits &= bits - 1)
      valeurs.push_back(static_cast<uint32_t>(mot * kBitsParMot) +
                        static_cast<uint32_t>(std::countr_zero(bits)));
  return valeurs;
}

void TBitsNumeros::DebutTransaction() {
  if (!FJournal) FJournal = std::make_unique<TJournal>();
  FJournal->Debuts.push_back(FJournal->Entrees.size());
}

void TBitsNumeros::ValiderTransaction() {
  // An inner transaction's entries stay in the journal and now belong to the enclosing one.
  FJournal->Debuts.pop_back();
  // The enclosing transaction may still undo what this one did.
  if (!FJournal->Debuts.empty()) return;
  FJournal->Entrees.clear();
  FJournal->Vidages.clear();
}

void TBitsNumeros::AnnulerTransaction() {
  const size_t debut = FJournal->Debuts.back();
  // Latest first, so each step finds the set as its change left it, as Poser and Effacer require.
  while (FJournal->Entrees.size() > debut) {
    const TEntree entree = FJournal->Entrees.back();
    FJournal->Entrees.pop_back();
    switch (entree.Op) {
      case TypeOp::opAjout:
        Effacer(entree.Numero);
        break;
      case TypeOp::opRetrait:
        Poser(entree.Numero);
        break;
      case TypeOp::opVidage: {
        TVidage& vidage = FJournal->Vidages[entree.Numero];
        // Additions made since the emptying are already undone, and later saved sets already
        // popped, so this one is the last and pop_back removes it.
        FMots = std::move(vidage.Mots);
        FNombre = vidage.Nombre;
        FJournal->Vidages.pop_back();
        break;
      }
    }
  }
  FJournal->Debuts.pop_back();
}

}  // namespace calvane
