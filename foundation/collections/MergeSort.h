/*
 * Sorts a range in place by cutting it from left to right into sorted runs, which a working state
 * stacks and merges. SortRange checks the bounds first and finishes a range of under 32 elements
 * with a binary insertion alone, without building that state. Stacked runs touch one another and
 * only neighbours are merged, which is what keeps equal elements in their order. The state, with
 * its buffer and galloping threshold, lives for one call.
 */
#pragma once

// Stable sort of arrays (TimSort: natural runs, a minimum run length, binary
// insertion for short runs, a stack of pending runs, merges with galloping).
// Sorted or reverse-sorted input costs one pass. Meant for the row pointers of
// the table indexes; elements are copied as raw values.

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>

namespace calvane {

class TMergeSortOutils {
 public:
  // Minimum run length for ALongueur ≥ 32 elements: halve while ≥ 32, plus 1
  // when a 1-bit was shifted out.
  static int32_t MinRunLength(int32_t ALongueur);
  // Elements of merge storage for a need of ABesoin: the 256 kept in the
  // working state, else the next power of two strictly above the need.
  static size_t TailleTamponFusion(int32_t ABesoin);
  [[noreturn]] static void LeverErreur(const char* AMessage);

  // Serves twice: ranges below it are sorted without merging, and MinRunLength halves until it is
  // under this value.
  static constexpr int32_t KMinMerge = 32;
  // Both the starting value of the adaptive threshold FMinGalop and the fixed streak length that
  // keeps a merge galloping.
  static constexpr int32_t KMinGallop = 7;
  static constexpr int32_t KTailleTamponInterne = 256;
};

template <class T>
class TMergeSort : public TMergeSortOutils {
  // Elements are moved with memmove, and the merge buffers are arrays of T built without
  // arguments, hence the two conditions.
  static_assert(std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>,
                "the merge sort moves elements as raw values");

 public:
  // AComparaison(X, Y): negative when X sorts before Y, 0 when equal, positive
  // otherwise. Equal elements keep their order.
  template <class Comparaison>
  static void Sort(std::span<T> ATableau, Comparaison&& AComparaison) {
    SortRange(ATableau, AComparaison, 0, static_cast<int32_t>(ATableau.size()));
  }

  // Sorts the elements from ALo up to but excluding AHi.
  template <class Comparaison>
  static void SortRange(std::span<T> ATableau, Comparaison&& AComparaison, int32_t ALo,
                        int32_t AHi);

 private:
  template <class Comparaison>
  class TEtat;
};

template <class T>
template <class Comparaison>
class TMergeSort<T>::TEtat {
 public:
  // Keeps a pointer and a reference only, so the array and the comparison must outlive the state.
  TEtat(T* ATableau, Comparaison& AComparaison) : FTableau(ATableau), FComparaison(AComparaison) {}

  // Returns the length of the run that starts at ALo, reversing it in place when it is descending.
  // Needs ALo < AHi.
  static int32_t CompterRunEtRendreCroissant(T* ATableau, int32_t ALo, int32_t AHi,
                                             Comparaison& AComparaison) {
    int32_t runHi = ALo + 1;
    if (runHi == AHi) return 1;
    // A descending run must be strictly descending, since reversing equal elements would swap
    // their order. 3, 2, 2 gives a run of two, turned into 2, 3; the second 2 is left for later.
    if (AComparaison(ATableau[runHi++], ATableau[ALo]) < 0) {
      while (runHi < AHi && AComparaison(ATableau[runHi], ATableau[runHi - 1]) < 0) ++runHi;
      for (int32_t bas = ALo, haut = runHi - 1; bas < haut; ++bas, --haut) {
        const T t = ATableau[bas];
        ATableau[bas] = ATableau[haut];
        ATableau[haut] = t;
      }
    } else {
      while (runHi < AHi && AComparaison(ATableau[runHi], ATableau[runHi - 1]) >= 0) ++runHi;
    }
    return runHi - ALo;
  }

  // Elements ALo..AStart−1 are sorted; each following one goes after the last
  // element it does not sort before.
  static void TriInsertionBinaire(T* ATableau, int32_t ALo, int32_t AHi, int32_t AStart,
                                  Comparaison& AComparaison) {
    // A single element is already sorted, so insertion starts with the next one.
    if (AStart == ALo) ++AStart;
    for (; AStart < AHi; ++AStart) {
      // The copy is needed because the shift below overwrites this slot.
      const T pivot = ATableau[AStart];
      int32_t gauche = ALo;
      int32_t droite = AStart;
      while (gauche < droite) {
        const int32_t milieu = gauche + (droite - gauche) / 2;
        // On a tie the search goes right, so the pivot lands after its equals and the sort stays
        // stable.
        if (AComparaison(pivot, ATableau[milieu]) < 0) {
          droite = milieu;
        } else {
          gauche = milieu + 1;
        }
      }
      // Opens a gap at gauche by moving the larger elements up one slot; the two ranges overlap,
      // which memmove allows.
      std::memmove(ATableau + gauche + 1, ATableau + gauche, sizeof(T) * (AStart - gauche));
      ATableau[gauche] = pivot;
    }
  }

  void EmpilerRun(int32_t ABase, int32_t ALongueur) {
    FBaseRun[FNbRuns] = ABase;
    FLongueurRun[FNbRuns] = ALongueur;
    ++FNbRuns;
  }

  // On exit the top run is shorter than the one below it, and the third from the top is longer
  // than those two together. Lengths 30, 20, 10 fail because 30 <= 20 + 10: the last two merge,
  // and then 30 and 30 merge into 60.
  void RespecterReglesPile() {
    while (FNbRuns > 1) {
      int32_t n = FNbRuns - 2;
      if (n > 0 && FLongueurRun[n - 1] <= FLongueurRun[n] + FLongueurRun[n + 1]) {
        // The middle run joins the shorter of its neighbours, which keeps merges balanced.
        if (FLongueurRun[n - 1] < FLongueurRun[n + 1]) --n;
        FusionnerA(n);
      } else if (FLongueurRun[n] <= FLongueurRun[n + 1]) {
        FusionnerA(n);
      } else {
        break;
      }
    }
  }

  // Called once the last run is stacked: merges whatever the lengths are, until a single run
  // covers the range.
  void FusionnerTout() {
    while (FNbRuns > 1) {
      int32_t n = FNbRuns - 2;
      if (n > 0 && FLongueurRun[n - 1] < FLongueurRun[n + 1]) --n;
      FusionnerA(n);
    }
  }

 private:
  // Merges the runs i and i + 1 of the stack.
  void FusionnerA(int32_t ARun) {
    int32_t base1 = FBaseRun[ARun];
    int32_t len1 = FLongueurRun[ARun];
    const int32_t base2 = FBaseRun[ARun + 1];
    int32_t len2 = FLongueurRun[ARun + 1];
    FLongueurRun[ARun] = len1 + len2;
    // When the merged pair lies under the top run, that run slides down one slot to fill the hole.
    if (ARun == FNbRuns - 3) {
      FBaseRun[ARun + 1] = FBaseRun[ARun + 2];
      FLongueurRun[ARun + 1] = FLongueurRun[ARun + 2];
    }
    --FNbRuns;

    // Skip what is already in place at both ends.
    const int32_t k = GalopDroite(FTableau[base2], FTableau, base1, len1, 0);
    // Leading elements of the first run that do not sort after the second run's first stay put.
    // With 1, 3, 5, 7 and 4, 6, 8, 9, k is 2, and the search below keeps 4, 6: only 5, 7 and 4, 6
    // are merged.
    base1 += k;
    len1 -= k;
    if (len1 == 0) return;
    len2 = GalopGauche(FTableau[base1 + len1 - 1], FTableau, base2, len2, len2 - 1);
    if (len2 == 0) return;
    // Buffering the shorter side limits the storage to half of what is merged. The trimming also
    // guarantees both merges that their first move needs no comparison.
    if (len1 <= len2) {
      FusionBasse(base1, len1, base2, len2);
    } else {
      FusionHaute(base1, len1, base2, len2);
    }
  }

  // Leftmost position in the sorted ABase..ABase+ALen−1 where AClef may go.
  int32_t GalopGauche(const T& AClef, const T* ATab, int32_t ABase, int32_t ALen, int32_t AIndice) {
    // Probes at distances 1, 3, 7, 15... from the hint AIndice until the key is bracketed, then
    // bisects the bracket. The hint affects only the speed. 64-bit offsets keep the doubling from
    // overflowing.
    int64_t dernier = 0;
    int64_t ofs = 1;
    if (FComparaison(AClef, ATab[ABase + AIndice]) > 0) {
      const int64_t maxOfs = ALen - AIndice;
      while (ofs < maxOfs && FComparaison(AClef, ATab[ABase + AIndice + ofs]) > 0) {
        dernier = ofs;
        ofs = (ofs << 1) + 1;
      }
      if (ofs > maxOfs) ofs = maxOfs;
      dernier += AIndice;
      ofs += AIndice;
    } else {
      const int64_t maxOfs = AIndice + 1;
      while (ofs < maxOfs && FComparaison(AClef, ATab[ABase + AIndice - ofs]) <= 0) {
        dernier = ofs;
        ofs = (ofs << 1) + 1;
      }
      if (ofs > maxOfs) ofs = maxOfs;
      // Distances were counted leftwards, so the bounds trade places when turned into positions
      // relative to ABase.
      const int64_t t = dernier;
      dernier = AIndice - ofs;
      ofs = AIndice - t;
    }
    // The element at dernier is now known to sort before the key. For key 10 in 0, 2, 4... 18 from
    // hint 0, the probes stop at 7 with dernier at 3; bisecting 4 to 7 gives 5.
    ++dernier;
    while (dernier < ofs) {
      const int64_t m = dernier + ((ofs - dernier) >> 1);
      if (FComparaison(AClef, ATab[ABase + m]) > 0) {
        dernier = m + 1;
      } else {
        ofs = m;
      }
    }
    return static_cast<int32_t>(ofs);
  }

  // Rightmost position where AClef may go (after the elements equal to it).
  int32_t GalopDroite(const T& AClef, const T* ATab, int32_t ABase, int32_t ALen, int32_t AIndice) {
    // Same search as GalopGauche, but ties move right: for key 4 in 2, 4, 4, 6 this gives 3 where
    // GalopGauche gives 1. Using the right one for each run is what keeps merges stable.
    int64_t dernier = 0;
    int64_t ofs = 1;
    if (FComparaison(AClef, ATab[ABase + AIndice]) < 0) {
      const int64_t maxOfs = AIndice + 1;
      while (ofs < maxOfs && FComparaison(AClef, ATab[ABase + AIndice - ofs]) < 0) {
        dernier = ofs;
        ofs = (ofs << 1) + 1;
      }
      if (ofs > maxOfs) ofs = maxOfs;
      const int64_t t = dernier;
      dernier = AIndice - ofs;
      ofs = AIndice - t;
    } else {
      const int64_t maxOfs = ALen - AIndice;
      while (ofs < maxOfs && FComparaison(AClef, ATab[ABase + AIndice + ofs]) >= 0) {
        dernier = ofs;
        ofs = (ofs << 1) + 1;
      }
      if (ofs > maxOfs) ofs = maxOfs;
      dernier += AIndice;
      ofs += AIndice;
    }
    // From here the answer lies between dernier and ofs, both included; elements equal to the key
    // push the lower bound up.
    ++dernier;
    while (dernier < ofs) {
      const int64_t m = dernier + ((ofs - dernier) >> 1);
      if (FComparaison(AClef, ATab[ABase + m]) < 0) {
        ofs = m;
      } else {
        dernier = m + 1;
      }
    }
    return static_cast<int32_t>(ofs);
  }

  T* Tampon(int32_t ABesoin) {
    if (ABesoin > FCapaciteTampon) {
      // A need of 300 allocates 512 elements, while one of up to 256 stays in the internal buffer.
      const size_t taille = TailleTamponFusion(ABesoin);
      // The old block is freed first, and its contents are lost; each merge fills the buffer anew
      // after this call.
      FTas.reset();
      FTas.reset(new T[taille]);
      FTampon = FTas.get();
      FCapaciteTampon = static_cast<int32_t>(taille > INT32_MAX ? INT32_MAX : taille);
    }
    return FTampon;
  }

  // memmove rather than memcpy, since merges also shift blocks within the array onto overlapping
  // places.
  static void Copier(T* ADest, const T* ASource, int32_t ANombre) {
    std::memmove(ADest, ASource, sizeof(T) * ANombre);
  }

  // Merge from the low end; the first run (the shorter) goes to the buffer.
  void FusionBasse(int32_t ABase1, int32_t ALen1, int32_t ABase2, int32_t ALen2) {
    T* tmp = Tampon(ALen1);
    Copier(tmp, FTableau + ABase1, ALen1);
    int32_t curseur1 = 0;
    int32_t curseur2 = ABase2;
    int32_t dest = ABase1;
    // Between two steps the buffer's remaining elements fit the gap exactly
    // (dest + len1 = curseur2): an exception from the comparison puts them back.
    try {
      // After the trimming in FusionnerA, the second run's first element sorts before everything
      // left in the first run.
      FTableau[dest++] = FTableau[curseur2++];
      if (--ALen2 == 0) {
        Copier(FTableau + dest, tmp + curseur1, ALen1);
        return;
      }
      // The first run's last element sorts after all that remains of the second, so it goes to the
      // end without comparisons.
      if (ALen1 == 1) {
        Copier(FTableau + dest, FTableau + curseur2, ALen2);
        FTableau[dest + ALen2] = tmp[curseur1];
        return;
      }
      int32_t minGalop = FMinGalop;
      while (true) {
        int32_t nb1 = 0;
        int32_t nb2 = 0;
        bool fin = false;
        do {
          // Strictly less: on a tie the first run's element is taken, as stability requires.
          if (FComparaison(FTableau[curseur2], tmp[curseur1]) < 0) {
            FTableau[dest++] = FTableau[curseur2++];
            ++nb2;
            nb1 = 0;
            if (--ALen2 == 0) fin = true;
          } else {
            FTableau[dest++] = tmp[curseur1++];
            ++nb1;
            nb2 = 0;
            // Stops at one element, not zero, because the last one is known to belong at the end.
            if (--ALen1 == 1) fin = true;
          }
        } while (!fin && (nb1 | nb2) < minGalop);
        if (fin) break;
        do {
          // Galloping: finds how many elements one run can give in a row and copies them as a
          // block, then does the same for the other run.
          nb1 = GalopDroite(FTableau[curseur2], tmp, curseur1, ALen1, 0);
          if (nb1 != 0) {
            Copier(FTableau + dest, tmp + curseur1, nb1);
            dest += nb1;
            curseur1 += nb1;
            ALen1 -= nb1;
            if (ALen1 <= 1) {
              fin = true;
              break;
            }
          }
          FTableau[dest++] = FTableau[curseur2++];
          if (--ALen2 == 0) {
            fin = true;
            break;
          }
          nb2 = GalopGauche(tmp[curseur1], FTableau, curseur2, ALen2, 0);
          if (nb2 != 0) {
            Copier(FTableau + dest, FTableau + curseur2, nb2);
            dest += nb2;
            curseur2 += nb2;
            ALen2 -= nb2;
            if (ALen2 == 0) {
              fin = true;
              break;
            }
          }
          FTableau[dest++] = tmp[curseur1++];
          if (--ALen1 == 1) {
            fin = true;
            break;
          }
          // Each productive round makes galloping easier to enter again; leaving it costs 2 below,
          // so data without long streaks returns to single steps.
          --minGalop;
        } while (nb1 >= KMinGallop || nb2 >= KMinGallop);
        if (fin) break;
        if (minGalop < 0) minGalop = 0;
        minGalop += 2;
      }
      FMinGalop = minGalop < 1 ? 1 : minGalop;
    } catch (...) {
      Copier(FTableau + dest, tmp + curseur1, ALen1);
      throw;
    }
    if (ALen1 == 1) {
      Copier(FTableau + dest, FTableau + curseur2, ALen2);
      FTableau[dest + ALen2] = tmp[curseur1];
    } else if (ALen1 == 0) {
      // The first run's last element should outlast the second run, so an empty buffer here means
      // the comparison contradicted itself.
      LeverErreur("Comparison method violates its general contract!");
    } else {
      Copier(FTableau + dest, tmp + curseur1, ALen1);
    }
  }

  // Merge from the high end; the second run (the shorter) goes to the buffer.
  void FusionHaute(int32_t ABase1, int32_t ALen1, int32_t ABase2, int32_t ALen2) {
    T* tmp = Tampon(ALen2);
    Copier(tmp, FTableau + ABase2, ALen2);
    int32_t curseur1 = ABase1 + ALen1 - 1;
    int32_t curseur2 = ALen2 - 1;
    int32_t dest = ABase2 + ALen2 - 1;
    // Between two steps the buffer's remaining elements tmp[0..len2) fit the
    // gap that ends at dest: an exception from the comparison puts them back.
    try {
      // Filling goes from right to left: the first run's last element sorts after all of the
      // second run.
      FTableau[dest--] = FTableau[curseur1--];
      if (--ALen1 == 0) {
        Copier(FTableau + dest - (ALen2 - 1), tmp, ALen2);
        return;
      }
      // The second run's first element sorts before all that remains of the first, so that
      // remainder shifts up one slot and the element goes in front.
      if (ALen2 == 1) {
        dest -= ALen1;
        curseur1 -= ALen1;
        Copier(FTableau + dest + 1, FTableau + curseur1 + 1, ALen1);
        FTableau[dest] = tmp[curseur2];
        return;
      }
      int32_t minGalop = FMinGalop;
      while (true) {
        int32_t nb1 = 0;
        int32_t nb2 = 0;
        bool fin = false;
        do {
          // On a tie the second run's element is placed first, because writing starts from the
          // end; it thus stays after its equal.
          if (FComparaison(tmp[curseur2], FTableau[curseur1]) < 0) {
            FTableau[dest--] = FTableau[curseur1--];
            ++nb1;
            nb2 = 0;
            if (--ALen1 == 0) fin = true;
          } else {
            FTableau[dest--] = tmp[curseur2--];
            ++nb2;
            nb1 = 0;
            if (--ALen2 == 1) fin = true;
          }
        } while (!fin && (nb1 | nb2) < minGalop);
        if (fin) break;
        do {
          // The search gives how many elements stay before the key; the rest of the first run, nb1
          // of them, moves as a block.
          nb1 = ALen1 - GalopDroite(tmp[curseur2], FTableau, ABase1, ALen1, ALen1 - 1);
          if (nb1 != 0) {
            dest -= nb1;
            curseur1 -= nb1;
            ALen1 -= nb1;
            Copier(FTableau + dest + 1, FTableau + curseur1 + 1, nb1);
            if (ALen1 == 0) {
              fin = true;
              break;
            }
          }
          FTableau[dest--] = tmp[curseur2--];
          if (--ALen2 == 1) {
            fin = true;
            break;
          }
          // Counts the buffered elements that do not sort before the first run's current one;
          // equals are included so that they end up after it.
          nb2 = ALen2 - GalopGauche(FTableau[curseur1], tmp, 0, ALen2, ALen2 - 1);
          if (nb2 != 0) {
            dest -= nb2;
            curseur2 -= nb2;
            ALen2 -= nb2;
            Copier(FTableau + dest + 1, tmp + curseur2 + 1, nb2);
            if (ALen2 <= 1) {
              fin = true;
              break;
            }
          }
          FTableau[dest--] = FTableau[curseur1--];
          if (--ALen1 == 0) {
            fin = true;
            break;
          }
          --minGalop;
        } while (nb1 >= KMinGallop || nb2 >= KMinGallop);
        if (fin) break;
        if (minGalop < 0) minGalop = 0;
        minGalop += 2;
      }
      FMinGalop = minGalop < 1 ? 1 : minGalop;
    } catch (...) {
      // dest is the last free slot, so the ALen2 buffered elements start at dest - ALen2 + 1.
      Copier(FTableau + dest - ALen2 + 1, tmp, ALen2);
      throw;
    }
    if (ALen2 == 1) {
      dest -= ALen1;
      curseur1 -= ALen1;
      Copier(FTableau + dest + 1, FTableau + curseur1 + 1, ALen1);
      FTableau[dest] = tmp[curseur2];
    } else if (ALen2 == 0) {
      LeverErreur("Comparison method violates its general contract!");
    } else {
      Copier(FTableau + dest - (ALen2 - 1), tmp, ALen2);
    }
  }

  T* FTableau;
  Comparaison& FComparaison;
  // Carried from one merge to the next within a sort, so the threshold adapts to the data; stored
  // as at least 1.
  int32_t FMinGalop = KMinGallop;
  // Enough for any array of up to 2^31 elements.
  int32_t FBaseRun[85];
  int32_t FLongueurRun[85];
  int32_t FNbRuns = 0;
  T FTamponInterne[KTailleTamponInterne];
  // Points to the internal array until a merge needs more than 256 elements, then to the block
  // owned by FTas.
  T* FTampon = FTamponInterne;
  int32_t FCapaciteTampon = KTailleTamponInterne;
  std::unique_ptr<T[]> FTas;
};

template <class T>
template <class Comparaison>
void TMergeSort<T>::SortRange(std::span<T> ATableau, Comparaison&& AComparaison, int32_t ALo,
                              int32_t AHi) {
  const auto longueur = static_cast<int64_t>(ATableau.size());
  if (ALo > AHi) LeverErreur("fromIndex > toIndex");
  if (ALo < 0) LeverErreur("fromIndex < 0");
  if (AHi > longueur) LeverErreur("toIndex > arrayLen");

  using Etat = TEtat<std::remove_reference_t<Comparaison>>;
  T* a = ATableau.data();
  int32_t reste = AHi - ALo;
  if (reste < 2) return;
  // For short ranges, the run already in order is extended by insertion to the whole range.
  if (reste < KMinMerge) {
    const int32_t run = Etat::CompterRunEtRendreCroissant(a, ALo, AHi, AComparaison);
    Etat::TriInsertionBinaire(a, ALo, AHi, ALo + run, AComparaison);
    return;
  }

  Etat etat(a, AComparaison);
  // Between 16 and 32, chosen so that the number of runs is near a power of two: 1000 elements
  // give 32, hence 32 runs on random data.
  const int32_t minRun = MinRunLength(reste);
  do {
    int32_t run = Etat::CompterRunEtRendreCroissant(a, ALo, AHi, AComparaison);
    if (run < minRun) {
      // A short run is stretched to minRun, or to the end of the range when fewer elements remain.
      const int32_t force = reste <= minRun ? reste : minRun;
      Etat::TriInsertionBinaire(a, ALo, ALo + force, ALo + run, AComparaison);
      run = force;
    }
    etat.EmpilerRun(ALo, run);
    // Must follow each push: it keeps run lengths growing down the stack, which keeps the stack
    // shallow.
    etat.RespecterReglesPile();
    ALo += run;
    reste -= run;
  } while (reste != 0);
  etat.FusionnerTout();
}

}  // namespace calvane
