#include "foundation/objet/AllocateurObjets.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace calvane {

namespace {

// The largest block made for foreseen elements: a larger count takes several. Blocks of that
// size are served from the memory the allocator already holds (what a read let go so far),
// where one block of the whole count would take fresh pages beside it.
constexpr size_t kOctetsMaxBlocPrevu = 64 * 1024;

}  // namespace

TAllocateurParBloc::TAllocateurParBloc(size_t ATailleElement, int32_t ANombrePremierBloc,
                                       size_t AAlignement)
    : FAlignement(std::clamp(AAlignement, alignof(void*), alignof(std::max_align_t))),
      FTailleBloc(Arrondir(ATailleElement < sizeof(void*) ? sizeof(void*) : ATailleElement)),
      FNombrePremierBloc(ANombrePremierBloc < 1 ? 1 : ANombrePremierBloc),
      FNbElementsProchaineAlloc(FNombrePremierBloc) {}

TAllocateurParBloc::~TAllocateurParBloc() {
  Clear();
}

size_t TAllocateurParBloc::AjouterTaille(size_t AOctets) {
  if (FDernierBloc) throw std::logic_error("Taille d'élément changée après une allocation");
  const size_t precedente = FTailleBloc;
  FTailleBloc = Arrondir(FTailleBloc + AOctets);
  return precedente;
}

void TAllocateurParBloc::AjouterMotProprietaire() {
  if (FOffsetOwner == 0) FOffsetOwner = AjouterTaille(sizeof(TAllocateurParBloc*));
}

TAllocateurParBloc* TAllocateurParBloc::Proprietaire(const void* AElement,
                                                     size_t AOffsetProprietaire) {
  if (AOffsetProprietaire == 0) return nullptr;
  TAllocateurParBloc* proprietaire;
  std::memcpy(&proprietaire, static_cast<const std::byte*>(AElement) + AOffsetProprietaire,
              sizeof proprietaire);
  return proprietaire;
}

void TAllocateurParBloc::Prevoir(int32_t ANombre) {
  const size_t nombre = ANombre > 0 ? static_cast<size_t>(ANombre) : 0;
  // The room left: the end of the last block and the elements given back, taken first.
  size_t capacite = 0;
  for (const TEnTeteBloc* bloc = FDernierBloc; bloc; bloc = bloc->Precedent)
    capacite += bloc->NombreElements;
  const size_t place = capacite - static_cast<size_t>(FNbElemsAlloues);
  FNbElementsPrevus = nombre > place ? nombre - place : 0;
}

void TAllocateurParBloc::NouveauBloc() {
  const bool prevu = FNbElementsPrevus != 0;
  const size_t nombre =
      prevu ? std::min(FNbElementsPrevus, std::max<size_t>(1, kOctetsMaxBlocPrevu / FTailleBloc))
            : static_cast<size_t>(FNbElementsProchaineAlloc);
  if (prevu) FNbElementsPrevus -= nombre;
  // The header sits at the start of the block, padded so that elements stay aligned.
  auto* memoire =
      static_cast<std::byte*>(::operator new(Arrondir(sizeof(TEnTeteBloc)) + nombre * FTailleBloc));
  auto* bloc =
      ::new (memoire) TEnTeteBloc{memoire + Arrondir(sizeof(TEnTeteBloc)), nombre, FDernierBloc};
  FDernierBloc = bloc;
  FAddrElementLibre = bloc->PremierElement;
  FNbElemsAvantNouvelleAlloc = nombre;
  if (!prevu) FNbElementsProchaineAlloc += FNbElementsProchaineAlloc / 2 + 1;
}

void* TAllocateurParBloc::Allouer() {
  std::byte* element;
  if (FAddrRecyclage) {
    element = reinterpret_cast<std::byte*>(FAddrRecyclage);
    FAddrRecyclage = FAddrRecyclage->Suivant;
  } else {
    if (FNbElemsAvantNouvelleAlloc == 0) NouveauBloc();
    element = FAddrElementLibre;
    FAddrElementLibre += FTailleBloc;
    --FNbElemsAvantNouvelleAlloc;
  }
  ++FNbElemsAlloues;
  if (FOffsetOwner != 0) {
    TAllocateurParBloc* moi = this;
    std::memcpy(element + FOffsetOwner, &moi, sizeof moi);
  }
  return element;
}

void TAllocateurParBloc::Liberer(void* AElement) {
  if (!AElement) return;
  auto* octets = static_cast<std::byte*>(AElement);
  if (FOffsetOwner != 0) std::memset(octets + FOffsetOwner, 0, sizeof(TAllocateurParBloc*));
  auto* recycle = reinterpret_cast<TElementRecycle*>(octets);
  recycle->Suivant = FAddrRecyclage;
  FAddrRecyclage = recycle;
  --FNbElemsAlloues;
}

void TAllocateurParBloc::Clear() {
  while (FDernierBloc) {
    TEnTeteBloc* bloc = FDernierBloc;
    FDernierBloc = bloc->Precedent;
    ::operator delete(static_cast<void*>(bloc));
  }
  FNbElemsAlloues = 0;
  FNbElementsProchaineAlloc = FNombrePremierBloc;
  FNbElementsPrevus = 0;
  FNbElemsAvantNouvelleAlloc = 0;
  FAddrRecyclage = nullptr;
  FAddrElementLibre = nullptr;
}

}  // namespace calvane
