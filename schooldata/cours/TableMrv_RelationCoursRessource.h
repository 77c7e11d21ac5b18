#pragma once

// Links of a course with its resources (teachers, groups, classes, class parts,
// rooms), each in some weeks.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

struct TypeRelationCoursRessource {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  uint32_t NumeroRessource = 0;
  TypeGenreRessource GenreRessource = Professeur;
  std::string NomGroupe;
  TypeDomaine DomaineRelation;
  uint32_t NumeroAlternance = 0;
  uint32_t NumeroPonderation = 0;
  uint32_t NumeroMatiere = 0;
  bool RessourceObligatoire = false;
};
BOOST_DESCRIBE_STRUCT(TypeRelationCoursRessource, (),
                      (Ident, NumeroCours, NumeroRessource, GenreRessource, NomGroupe,
                       DomaineRelation, NumeroAlternance, NumeroPonderation, NumeroMatiere,
                       RessourceObligatoire))

// The resources of a course per kind (teachers, groups, classes, parts, rooms).
using TypeRessourcesParGenre = std::array<std::set<uint32_t>, 5>;

class TXiRelationCoursRessource : public TXiMrv<TypeRelationCoursRessource> {
  CALVANE_CLASSE(TXiRelationCoursRessource, TXiMrv<TypeRelationCoursRessource>)

 public:
  TXiRelationCoursRessource() {
    FParCours = CreerIndex(false, {"NumeroCours", "GenreRessource", "NumeroRessource"});
  }

  std::vector<uint32_t> NumerosDeCours(uint32_t ACours) {
    TypeRelationCoursRessource cle;
    cle.NumeroCours = ACours;
    return FParCours->NumerosPourCle(cle, 1);
  }
  std::vector<uint32_t> NumerosDeCoursEtGenre(uint32_t ACours, TypeGenreRessource AGenre) {
    TypeRelationCoursRessource cle;
    cle.NumeroCours = ACours;
    cle.GenreRessource = AGenre;
    return FParCours->NumerosPourCle(cle, 2);
  }
  // The resources whose link meets the weeks.
  TypeRessourcesParGenre RessourcesDeCoursParGenre(uint32_t ACours, const TypeDomaine& ADomaine) {
    TypeRessourcesParGenre ressources;
    for (uint32_t lien : NumerosDeCours(ACours)) {
      const TypeRelationCoursRessource& relation = Donnees(lien);
      if (!relation.DomaineRelation.EstDisjoint(ADomaine))
        ressources[relation.GenreRessource].insert(relation.NumeroRessource);
    }
    return ressources;
  }

 private:
  TIndex* FParCours;
};

}  // namespace calvane
