#pragma once

// The stored form of the table "RELATIONCOURSRESSOURCE": the teachers,
// groups, classes, class parts and rooms of each course. The resource is
// named by its kind and its Ident in that kind's table.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationCoursRessource {
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  uint32_t IdentRessource = 0;
  TypeGenreRessource GenreRessource = Professeur;
  std::string NomGroupe;
  TypeDomaine DomaineRelation;
  uint32_t IdentAlternance = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentMatiere = 0;
  bool RessourceObligatoire = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationCoursRessource, (),
                      (Ident, IdentCours, IdentRessource, GenreRessource, NomGroupe,
                       DomaineRelation, IdentAlternance, IdentPonderation, IdentMatiere,
                       RessourceObligatoire))

class TRuzRelationCoursRessource
    : public TRuzXiMrvType<TXiRelationCoursRessource, TypeRuzRelationCoursRessource> {
  CALVANE_CLASSE(TRuzRelationCoursRessource, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationCoursRessource& ARuz,
                      TypeRelationCoursRessource& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationCoursRessource& AArticle,
                      TypeRuzRelationCoursRessource& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;

 private:
  // Null above the last resource kind.
  TXiClientServeur_* TableDeRessource(TypeGenreRessource AGenre) const;
  void SignalerGenreInvalide(bool ALecture, TRef<IErreur>& AErreur) const;
};

// Declares the resource texts of the stored course-resource links.
void EnregistrerRuzTableMrv_RelationCoursRessource();

TRuzRelationCoursRessource RuzDeTable(const TXiRelationCoursRessource*);

}  // namespace calvane
