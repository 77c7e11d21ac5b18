/*
 * Declares the row that ties one teacher to one class, both by row number, and the table that
 * stores and searches such rows. The two links are stated twice, as types through
 * ReferencesArticle and at run time through DeclarerReferencements, so a change to one has to be
 * made in the other.
 */
#pragma once

// Per class, the teachers placed outside its restricted teaching team.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiClasse;
class TXiProfesseur;

struct TypeHorsEquipePedagogiqueRestreinte {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroClasse = 0;
  // The teacher is there as a substitute.
  bool EstRemplacant = false;
};
// The index and reference declarations of the table name these fields by string, so a renamed
// member has to be changed there too.
BOOST_DESCRIBE_STRUCT(TypeHorsEquipePedagogiqueRestreinte, (),
                      (Ident, NumeroProfesseur, NumeroClasse, EstRemplacant))
TReferences<TReference<&TypeHorsEquipePedagogiqueRestreinte::NumeroProfesseur, TXiProfesseur>,
            TReference<&TypeHorsEquipePedagogiqueRestreinte::NumeroClasse, TXiClasse>>
ReferencesArticle(const TypeHorsEquipePedagogiqueRestreinte*);

class TXiHorsEquipePedagogiqueRestreinte : public TXiMrv<TypeHorsEquipePedagogiqueRestreinte> {
  CALVANE_CLASSE(TXiHorsEquipePedagogiqueRestreinte, TXiMrv<TypeHorsEquipePedagogiqueRestreinte>)

 public:
  static std::unique_ptr<TXiHorsEquipePedagogiqueRestreinte> CreerDansBase(TBaseXi& ABase);
  TXiHorsEquipePedagogiqueRestreinte(TXiClasse& AClasses, TXiProfesseur& AProfesseurs);

  void DeclarerReferencements() override;

  std::vector<uint32_t> HorsEquipeDeClasse(uint32_t ANumeroClasse);
  std::vector<uint32_t> HorsEquipeDeProfesseur(uint32_t ANumeroProfesseur);
  // In index order.
  std::vector<uint32_t> ProfesseursHorsEquipeDeClasse(uint32_t ANumeroClasse);

 private:
  TXiClasse& FClasses;
  TXiProfesseur& FProfesseurs;
  // Both pointers are set in the constructor from CreerIndex, and the lookups use them without a
  // null test.
  TIndex* FIndexProfesseurClasse;
  TIndex* FIndexClasse;
};

}  // namespace calvane
