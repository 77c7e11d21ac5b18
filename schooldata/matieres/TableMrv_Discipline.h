#pragma once

// Disciplines of the school, which teachers and subjects point to.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/matieres/TableMrv_DisciplineGEP.h"
#include "schooldata/tables/ReferencesArticle.h"

namespace calvane {

class TXiDisciplineGEP;
class TBaseXi;

struct TypeDiscipline {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t NumeroDisciplineGEP = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeDiscipline, (), (Ident, Nom, NumeroDisciplineGEP, Libelle))
TReferences<TReference<&TypeDiscipline::NumeroDisciplineGEP, TXiDisciplineGEP, false>>
ReferencesArticle(const TypeDiscipline*);

class TXiDiscipline : public TXiMrv<TypeDiscipline> {
  CALVANE_CLASSE(TXiDiscipline, TXiMrv<TypeDiscipline>)

 public:
  static std::unique_ptr<TXiDiscipline> CreerDansBase(TBaseXi& ABase);
  // Keeps the national disciplines for its whole life.
  explicit TXiDiscipline(TXiDisciplineGEP& ADisciplinesGEP);

  void DeclarerReferencements() override;

  std::vector<uint32_t> DisciplinesDeDisciplineGEP(uint32_t ANumeroDisciplineGEP);
  // Mode 0 the name, 1 the label, 2 name then label, 3 label then name, 4 the
  // label or else the name; the second part, after the separator, only when
  // it is not empty. Any other mode and a missing row give the empty text.
  std::string LibelleSelonMode(uint32_t ANumero, uint8_t AMode,
                               const std::string& ASeparateur) const;

 private:
  TXiDisciplineGEP& FDisciplinesGEP;
  TIndex* FIndexNom;
  TIndex* FIndexDisciplineGEP;
  TIndex* FIndexLibelle;
  TIndex* FIndexLibelleNom;
};

}  // namespace calvane
