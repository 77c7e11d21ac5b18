#pragma once

// Contact-details rows held in memory only, for the contact-details memory
// service; several rows may carry one Ident.

#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/contacts/TableMrv_Coordonnees.h"

namespace calvane {

class TXiCoordonneesMemoire : public TXiMrv<TypeCoordonnees> {
  CALVANE_CLASSE(TXiCoordonneesMemoire, TXiMrv<TypeCoordonnees>)

 public:
  static std::unique_ptr<TXiCoordonneesMemoire> CreerDansBase(TBaseXi& ABase);
  TXiCoordonneesMemoire(TXiDepartement& ADepartements, TXiPays& APays, TXiVille& AVilles);

  void DeclarerReferencements() override;
  int32_t GenreIndexIdent() override { return 2; }

  std::vector<uint32_t> CoordonneesDePays(uint32_t APays);
  std::vector<uint32_t> CoordonneesDeVille(uint32_t AVille);

 private:
  TXiDepartement& FDepartements;
  TXiPays& FPays;
  TXiVille& FVilles;
  TIndex* FIndexDepartement;
  TIndex* FIndexPays;
  TIndex* FIndexVille;
};

}  // namespace calvane
