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

}  // namespace

bool TBitsNumeros::Contient(uint32_t ANumero) const {
  const size_t mot = MotDe(ANumero);
  return mot < FMots.size() && (FMots[mot] & BitDe(ANumero)) != 0;
}

void TBitsNumeros::Poser(uint32_t ANumero) {
  const size_t mot = MotDe(ANumero);
  if (mot >= FMots.size()) FMots.resize(mot + 1, 0);
  FMots[mot] |= BitDe(ANumero);
  ++FNombre;
}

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

void TBitsNumeros::AjouterPlusieurs(const std::vector<uint32_t>& ANumeros) {
  if (ANumeros.empty()) return;
  const size_t mots = MotDe(*std::max_element(ANumeros.begin(), ANumeros.end())) + 1;
  if (mots > FMots.size()) FMots.resize(mots, 0);
  if (NiveauTransaction() == 0) {
    // Nothing to journal (a read's rows): each bit set and counted without a branch, the
    // words and the count held locally so that no store waits on another.
    uint64_t* mots = FMots.data();
    int32_t ajoutes = 0;
    for (const uint32_t numero : ANumeros) {
      const uint64_t avant = mots[MotDe(numero)];
      const uint64_t apres = avant | BitDe(numero);
      mots[MotDe(numero)] = apres;
      ajoutes += static_cast<int32_t>(apres != avant);
    }
    FNombre += ajoutes;
    return;
  }
  for (const uint32_t numero : ANumeros) {
    uint64_t& mot = FMots[MotDe(numero)];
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
    std::vector<uint64_t>().swap(FMots);
  } else {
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
  FJournal->Debuts.pop_back();
  // The enclosing transaction may still undo what this one did.
  if (!FJournal->Debuts.empty()) return;
  FJournal->Entrees.clear();
  FJournal->Vidages.clear();
}

void TBitsNumeros::AnnulerTransaction() {
  const size_t debut = FJournal->Debuts.back();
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
