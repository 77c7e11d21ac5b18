#pragma once

// What a booklet display table offers to the booklet's request and to its printing: its lines,
// the text and the editability of a cell, and the folding of its headings.

#include <cstdint>
#include <string>

#include "foundation/objet/Interface.h"

namespace calvane {

class TBaseXiMrv;
class TXiTypeInfosCache;

// Columns of the cells: 0 discipline, 1 period, 2 rank, 3 pupil's average, 4 class average,
// 5 share below 8, 6 share 8 to 12, 7 share 12 and above, 8 competence item, 9 its evaluation,
// 10 appraisal, 11 yearly appraisal. Display lines count from 1.
struct IAffichageLivretScolaire : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{4C849B29-2755-4309-94FF-763EDDDE7444}");

  virtual TBaseXiMrv& BaseXi() = 0;
  virtual void RemplirAvecCache(uint32_t AClasse, uint32_t AEleve, uint32_t AProfesseur,
                                TXiTypeInfosCache& ACache) = 0;
  virtual std::string TexteCellule(int32_t AColonne, int32_t ALigne) = 0;
  // On a heading row, folds or unfolds the rows under it; false on another row.
  virtual bool BasculerDeploiement(uint32_t AArticle) = 0;
  virtual void AfficherTout(bool AValeur) = 0;
  virtual uint32_t ArticleDeLigne(int32_t ALigne) = 0;
  virtual bool EstCelluleEditable(int32_t AColonne, int32_t ALigne) = 0;
  virtual int32_t NombreDeLignes() = 0;
  virtual bool AvecRegroupements() = 0;
  virtual bool EtatDeploiement() = 0;
  virtual bool EstLivretAvecFiliere() = 0;
  // Frees the object unless it is still referenced.
  virtual void Liberer() = 0;

 protected:
  ~IAffichageLivretScolaire() = default;
};

}  // namespace calvane
