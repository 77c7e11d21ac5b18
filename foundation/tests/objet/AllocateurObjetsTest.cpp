#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/objet/AllocateurObjets.h"

namespace calvane {
namespace {

TEST(AllocateurParBloc, BlocksGrowByHalfPlusOneAndRestartAfterClear) {
  TAllocateurParBloc allocateur(24, 10);
  // The size of the block that the n-th allocation opens, read from the count
  // announced for the block after it.
  std::vector<int32_t> blocs;
  int32_t annonce = allocateur.NbElementsProchaineAlloc();
  for (int i = 0; i < 89; ++i) {
    allocateur.Allouer();
    if (allocateur.NbElementsProchaineAlloc() != annonce) {
      blocs.push_back(annonce);
      annonce = allocateur.NbElementsProchaineAlloc();
    }
  }
  EXPECT_EQ(blocs, (std::vector<int32_t>{10, 16, 25, 38}));
  EXPECT_EQ(allocateur.NbElemsAlloues(), 89);

  allocateur.Clear();
  EXPECT_EQ(allocateur.NbElemsAlloues(), 0);
  EXPECT_EQ(allocateur.NbElementsProchaineAlloc(), 10);
  allocateur.Allouer();
  EXPECT_EQ(allocateur.NbElementsProchaineAlloc(), 16);
}

// Whether the next allocation opens a block: the growth's announce moves only then.
bool OuvreUnBloc(TAllocateurParBloc& AAllocateur) {
  const int32_t annonce = AAllocateur.NbElementsProchaineAlloc();
  AAllocateur.Allouer();
  return AAllocateur.NbElementsProchaineAlloc() != annonce;
}

TEST(AllocateurParBloc, ForeseenElementsTakeOneBlockOfTheirSizeAndLeaveTheGrowthAsItWas) {
  TAllocateurParBloc allocateur(24, 10);
  allocateur.Prevoir(3);
  // The three share a block of three, in a row; the growth still announces its first size.
  auto* premier = static_cast<std::byte*>(allocateur.Allouer());
  EXPECT_EQ(allocateur.Allouer(), premier + allocateur.TailleElement());
  EXPECT_EQ(allocateur.Allouer(), premier + 2 * allocateur.TailleElement());
  EXPECT_EQ(allocateur.NbElementsProchaineAlloc(), 10);
  // The fourth opens the growth's block of ten, the next of sixteen after it.
  EXPECT_TRUE(OuvreUnBloc(allocateur));
  EXPECT_EQ(allocateur.NbElementsProchaineAlloc(), 16);
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(OuvreUnBloc(allocateur));
  EXPECT_TRUE(OuvreUnBloc(allocateur));
}

TEST(AllocateurParBloc, ManyForeseenElementsTakeBlocksOf32KBAtMostFilledToTheLast) {
  // 10,000 elements of 16 bytes: five blocks of 2,048 at most, end to end within each.
  TAllocateurParBloc allocateur(16, 10);
  allocateur.Prevoir(10000);
  int32_t ruptures = 0;
  auto* precedent = static_cast<std::byte*>(allocateur.Allouer());
  for (int32_t i = 1; i < 10000; ++i) {
    auto* element = static_cast<std::byte*>(allocateur.Allouer());
    if (element != precedent + allocateur.TailleElement()) {
      ++ruptures;
      EXPECT_EQ(i % 2048, 0) << i;
    }
    precedent = element;
  }
  EXPECT_EQ(ruptures, 4);
  EXPECT_EQ(allocateur.NbElementsProchaineAlloc(), 10);
  // Nothing foreseen is left over: the next element opens the growth's first block.
  EXPECT_TRUE(OuvreUnBloc(allocateur));
}

TEST(AllocateurParBloc, ForeseenElementsFirstFillTheRoomLeftAndTheElementsGivenBack) {
  struct TCas {
    int32_t Alloues, Rendus, Prevus;
    bool PlaceRestante;  // room left once the foreseen elements are handed out
  };
  // Ten elements a first block: room for 6 after 4 handed out, 8 once 2 of them come back.
  for (const TCas& cas : {TCas{4, 0, 3, true}, TCas{4, 0, 6, false}, TCas{4, 2, 8, false},
                          TCas{4, 2, 9, false}, TCas{10, 0, 5, false}, TCas{0, 0, 1, false}}) {
    SCOPED_TRACE(testing::Message() << cas.Alloues << " " << cas.Rendus << " " << cas.Prevus);
    TAllocateurParBloc allocateur(16, 10);
    std::vector<void*> elements;
    for (int32_t i = 0; i < cas.Alloues; ++i) elements.push_back(allocateur.Allouer());
    for (int32_t i = 0; i < cas.Rendus; ++i) allocateur.Liberer(elements[static_cast<size_t>(i)]);
    const int32_t annonce = allocateur.NbElementsProchaineAlloc();
    allocateur.Prevoir(cas.Prevus);
    for (int32_t i = 0; i < cas.Prevus; ++i) EXPECT_FALSE(OuvreUnBloc(allocateur));
    EXPECT_EQ(allocateur.NbElementsProchaineAlloc(), annonce);
    EXPECT_EQ(!OuvreUnBloc(allocateur), cas.PlaceRestante);
  }
}

TEST(AllocateurParBloc, GivenBackElementIsHandedOutNext) {
  TAllocateurParBloc allocateur(8, 4);
  void* a = allocateur.Allouer();
  void* b = allocateur.Allouer();
  void* c = allocateur.Allouer();
  allocateur.Liberer(b);
  EXPECT_EQ(allocateur.NbElemsAlloues(), 2);
  EXPECT_EQ(allocateur.Allouer(), b);
  allocateur.Liberer(a);
  allocateur.Liberer(c);
  EXPECT_EQ(allocateur.Allouer(), c);  // last given back, first handed out
  EXPECT_EQ(allocateur.Allouer(), a);
}

TEST(AllocateurParBloc, ElementsDoNotOverlap) {
  TAllocateurParBloc allocateur(3, 2);
  std::set<uintptr_t> adresses;
  for (int i = 0; i < 50; ++i) {
    auto* p = static_cast<unsigned char*>(allocateur.Allouer());
    for (size_t o = 0; o < allocateur.TailleElement(); ++o) p[o] = static_cast<unsigned char>(i);
    adresses.insert(reinterpret_cast<uintptr_t>(p));
  }
  ASSERT_EQ(adresses.size(), 50u);
  uintptr_t precedente = 0;
  for (uintptr_t a : adresses) {
    if (precedente) {
      EXPECT_GE(a - precedente, allocateur.TailleElement());
    }
    EXPECT_EQ(a % alignof(std::max_align_t), 0u);
    precedente = a;
  }
}

// An element takes its size rounded to the alignment it asks for, at least a pointer's (a
// recycled element holds one) and at most that of any fundamental type; consecutive elements lie
// that far apart, each at that alignment.
TEST(AllocateurParBloc, ElementsTakeTheirSizeRoundedToTheirOwnAlignment) {
  struct TCas {
    size_t Taille, Alignement, TailleElement, AlignementEffectif;
  };
  for (const TCas& cas :
       {TCas{40, 8, 40, 8}, TCas{120, 8, 120, 8}, TCas{44, 8, 48, 8}, TCas{40, 16, 48, 16},
        TCas{12, 4, 16, 8}, TCas{3, 1, 8, 8}, TCas{40, 64, 48, alignof(std::max_align_t)}}) {
    SCOPED_TRACE(testing::Message() << cas.Taille << " at " << cas.Alignement);
    TAllocateurParBloc allocateur(cas.Taille, 4, cas.Alignement);
    EXPECT_EQ(allocateur.TailleElement(), cas.TailleElement);
    auto* premier = static_cast<std::byte*>(allocateur.Allouer());
    for (size_t i = 1; i < 4; ++i) {
      auto* element = static_cast<std::byte*>(allocateur.Allouer());
      EXPECT_EQ(element, premier + i * cas.TailleElement);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(element) % cas.AlignementEffectif, 0u);
    }
    // The owner word goes after the element, at a pointer's alignment.
    TAllocateurParBloc avecProprietaire(cas.Taille, 4, cas.Alignement);
    avecProprietaire.AjouterMotProprietaire();
    EXPECT_EQ(avecProprietaire.OffsetProprietaire(), cas.TailleElement);
    void* e = avecProprietaire.Allouer();
    EXPECT_EQ(TAllocateurParBloc::Proprietaire(e, avecProprietaire.OffsetProprietaire()),
              &avecProprietaire);
  }
  // Without an alignment, an element is aligned for any fundamental type, as before.
  EXPECT_EQ(TAllocateurParBloc(40, 4).TailleElement(), 48u);
}

TEST(AllocateurParBloc, OwnerWordIsSetWhileInUse) {
  TAllocateurParBloc allocateur(16, 4);
  const size_t precedente = allocateur.TailleElement();
  allocateur.AjouterMotProprietaire();
  EXPECT_EQ(allocateur.OffsetProprietaire(), precedente);
  void* e = allocateur.Allouer();
  EXPECT_EQ(TAllocateurParBloc::Proprietaire(e, allocateur.OffsetProprietaire()), &allocateur);
  allocateur.Liberer(e);
  EXPECT_EQ(TAllocateurParBloc::Proprietaire(e, allocateur.OffsetProprietaire()), nullptr);
}

struct TTrace {
  std::vector<std::string>* Journal;
  std::string Nom;
  TTrace(std::vector<std::string>* AJournal, std::string ANom)
      : Journal(AJournal), Nom(std::move(ANom)) {}
  ~TTrace() { Journal->push_back(Nom); }
};

TEST(AllocateurRawObjects, DestroyAllRunsEachLiveDestructorOnce) {
  std::vector<std::string> journal;
  TAllocateurRawObjects<TTrace> allocateur(true, 2);
  TTrace* a = allocateur.AllouerObjet(&journal, "a");
  allocateur.AllouerObjet(&journal, "b");
  TTrace* c = allocateur.AllouerObjet(&journal, "c");
  allocateur.AllouerObjet(&journal, "d");
  allocateur.DetruireObjet(a);
  EXPECT_EQ(journal, std::vector<std::string>{"a"});
  EXPECT_EQ(allocateur.AllouerObjet(&journal, "e"), reinterpret_cast<TTrace*>(a));
  allocateur.DetruireObjet(c);

  journal.clear();
  allocateur.DetruireTousLesObjets();
  std::multiset<std::string> detruits(journal.begin(), journal.end());
  EXPECT_EQ(detruits, (std::multiset<std::string>{"b", "d", "e"}));
  EXPECT_EQ(allocateur.Allocateur().NbElemsAlloues(), 0);

  journal.clear();
  allocateur.Clear();
  EXPECT_TRUE(journal.empty());
}

TEST(AllocateurRawObjects, ClearDestroysLiveObjectsThenFreesBlocks) {
  std::vector<std::string> journal;
  {
    TAllocateurRawObjects<TTrace> allocateur(false, 3);
    for (int i = 0; i < 7; ++i) allocateur.AllouerObjet(&journal, std::to_string(i));
  }
  EXPECT_EQ(journal.size(), 7u);
}

TEST(AllocateurRawObjects, PlainValuesNeedNoOwnerWord) {
  TAllocateurRawObjects<int> allocateur(false, 4);
  EXPECT_EQ(allocateur.Allocateur().OffsetProprietaire(), 0u);
  int* v = allocateur.AllouerObjet(7);
  EXPECT_EQ(*v, 7);
  allocateur.DetruireObjet(v);
  EXPECT_EQ(allocateur.Allocateur().NbElemsAlloues(), 0);
}

}  // namespace
}  // namespace calvane
