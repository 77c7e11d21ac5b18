#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "printing/moteur/InfosCours.h"

namespace calvane {

// The course contents that did not fit their cells, by grid: numbered from 1 in each grid,
// equal contents sharing one number.
class TRenvoisCoursImp {
 public:
  // The content's number in the grid; ATitreGrille heads the grid's footnotes.
  int32_t Ajouter(int32_t ANumeroGrille, const TypeInfosCoursImp& AInfos,
                  const std::string& ATitreGrille = {});
  const std::vector<TInfosCours>* RenvoisDeGrille(int32_t ANumeroGrille) const;
  std::string TitreGrille(int32_t ANumeroGrille) const;
  // The grid's first footnote not printed yet, from 1: above 1 its footnotes continue from an
  // earlier block.
  int32_t ProchainAImprimer(int32_t ANumeroGrille) const;
  void SetProchainAImprimer(int32_t ANumeroGrille, int32_t ANumero);
  // "(" and as many 8s as the largest number of any grid has digits, then ") ": it sizes the
  // number column of footnote blocks.
  std::string GetStringMaxNumerosCours() const;
  void SupprimerGrille(int32_t ANumeroGrille) { FParGrille.erase(ANumeroGrille); }
  void Vider() { FParGrille.clear(); }
  // The first grid with footnotes, 0 when none.
  int32_t GetNumeroGrilleATraiter() const;

 private:
  struct TRenvoisGrille {
    std::vector<TInfosCours> FRenvois;
    std::string FTitre;
    int32_t FProchainAImprimer = 1;
  };
  std::map<int32_t, TRenvoisGrille> FParGrille;
};

}  // namespace calvane
