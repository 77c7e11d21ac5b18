#pragma once

// Families: free groupings of classes, pupils, subjects, teachers, groups,
// rooms or courses that the school defines itself.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/collections/Ensemble.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeGenreFamille : uint8_t {
  FAM_Aucun,
  FAM_Classe,
  FAM_Eleve,
  FAM_Matiere,
  FAM_Professeur,
  FAM_Groupe,
  FAM_Salle,
  FAM_Cours
};
BOOST_DESCRIBE_ENUM(TypeGenreFamille, FAM_Aucun, FAM_Classe, FAM_Eleve, FAM_Matiere, FAM_Professeur,
                    FAM_Groupe, FAM_Salle, FAM_Cours)
using TypeGenresFamille = TEnsemble<TypeGenreFamille>;

struct TypeFamille {
  uint32_t Ident = 0;
  std::string Nom;
  TypeGenresFamille GenresFamille;
};
BOOST_DESCRIBE_STRUCT(TypeFamille, (), (Ident, Nom, GenresFamille))

class TXiFamille : public TXiMrv<TypeFamille> {
  CALVANE_CLASSE(TXiFamille, TXiMrv<TypeFamille>)

 public:
  TXiFamille();

  // 0 when none.
  uint32_t FamilleDeNom(const std::string& ANom);

 private:
  TIndex* FIndexNom;
};

}  // namespace calvane
