#include "foundation/objet/AllocateurObjets.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace calvane {

namespace {

// The largest block made for foreseen elements: a larger count takes several. Blocks of that
// size are served from the memory the allocator already holds (what a read let go so far),
// where one block of the whole count would take fresh pages beside it. With blocks of 32 KB, a
// school's second load beside a first one held peaked lower than with 64 KB at most sizes (600
// to 3,900 pupils) and never more than a twentieth of its image higher, where 64 KB blocks
// peaked up to 0.7 times the image higher.
constexpr size_t kOctetsMaxBlocPrevu = 32 * 1024;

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
  if (!FBlocs.empty()) throw std::logic_error("Taille d'élément changée après une allocation");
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
  for (const TBloc& bloc : FBlocs) capacite += bloc.NombreElements;
  const size_t place = capacite - static_cast<size_t>(FNbElemsAlloues);
  FNbElementsPrevus = nombre > place ? nombre - place : 0;
}

void TAllocateurParBloc::NouveauBloc() {
  const bool prevu = FNbElementsPrevus != 0;
  const size_t nombre =
      prevu ? std::min(FNbElementsPrevus, std::max<size_t>(1, kOctetsMaxBlocPrevu / FTailleBloc))
            : static_cast<size_t>(FNbElementsProchaineAlloc);
  if (prevu) FNbElementsPrevus -= nombre;
  // The general allocator aligns a block for any fundamental type, as its elements need.
  FBlocs.reserve(FBlocs.size() + 1);
  auto* memoire = static_cast<std::byte*>(::operator new(nombre* FTailleBloc));
  FBlocs.push_back({memoire, nombre});
  FAddrElementLibre = memoire;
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
  for (size_t i = FBlocs.size(); i-- > 0;)
    ::operator delete(static_cast<void*>(FBlocs[i].PremierElement));
  // The list's memory goes too: most tables' allocators are cleared once their read ends.
  std::vector<TBloc>().swap(FBlocs);
  FNbElemsAlloues = 0;
  FNbElementsProchaineAlloc = FNombrePremierBloc;
  FNbElementsPrevus = 0;
  FNbElemsAvantNouvelleAlloc = 0;
  FAddrRecyclage = nullptr;
  FAddrElementLibre = nullptr;
}

}  // namespace calvane
