#pragma once

// Cities, each in its department (none abroad).

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/tables/ReferencesArticle.h"

namespace calvane {

class TBaseXi;

class TXiDepartement;

struct TypeVille {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t NumeroDepartement = 0;  // 0: abroad
  std::string CodeCommuneInsee;
};
BOOST_DESCRIBE_STRUCT(TypeVille, (), (Ident, Libelle, NumeroDepartement, CodeCommuneInsee))
TReferences<TReference<&TypeVille::NumeroDepartement, TXiDepartement, false>> ReferencesArticle(
    const TypeVille*);

class TXiVille : public TXiMrv<TypeVille> {
  CALVANE_CLASSE(TXiVille, TXiMrv<TypeVille>)

 public:
  static std::unique_ptr<TXiVille> CreerDansBase(TBaseXi& ABase);
  // Keeps the departments for its whole life.
  explicit TXiVille(TXiDepartement& ADepartements);

  void DeclarerReferencements() override;

  uint32_t VilleDeLibelle(const std::string& ALibelle, uint32_t ADepartement);
  std::vector<uint32_t> VillesDeDepartement(uint32_t ADepartement);
  std::string LibelleDeVille(uint32_t AVille) const;
  // "Libellé (code)", the label alone when the department has no code.
  std::string LibelleEtCodeDepartement(uint32_t AVille) const;
  // The one city of that name (case and accents ignored); 0 when none or when
  // two departments hold one; with the flag, only a city without department.
  uint32_t ChercherParLibelle(std::string_view ANom, bool ASansDepartement);

  TIndex* IndexLibelle() const { return FIndexLibelle; }
  TIndex* IndexDepartement() const { return FIndexDepartement; }

 private:
  TXiDepartement& FDepartements;
  TIndex* FIndexLibelle;
  TIndex* FIndexDepartement;
};

}  // namespace calvane
