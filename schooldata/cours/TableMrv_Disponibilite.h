#pragma once

// Availability rows of teachers, classes, rooms and courses: wishes, soft or
// hard unavailabilities and two levels of priority, each over a range of
// places of the week and a set of weeks.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeGenreArticleDispo : uint8_t { GA_Professeur, GA_Classe, GA_Salle, GA_Cours };
BOOST_DESCRIBE_ENUM(TypeGenreArticleDispo, GA_Professeur, GA_Classe, GA_Salle, GA_Cours)

enum TypeGenreDisponibilite : uint8_t {
  GD_Voeu,
  GD_IndisponibiliteSouple,
  GD_IndisponibiliteDure,
  GD_Priorite1,
  GD_Priorite2
};
BOOST_DESCRIBE_ENUM(TypeGenreDisponibilite, GD_Voeu, GD_IndisponibiliteSouple,
                    GD_IndisponibiliteDure, GD_Priorite1, GD_Priorite2)

struct TypeDisponibilite {
  uint32_t Ident = 0;
  TypeGenreArticleDispo GenreArticle = GA_Professeur;
  uint32_t NumeroArticle = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;  // included
  TypeGenreDisponibilite GenreDisponibilite = GD_Voeu;
  TypeDomaine DomaineDisponibilite;
};
BOOST_DESCRIBE_STRUCT(TypeDisponibilite, (),
                      (Ident, GenreArticle, NumeroArticle, PlaceDebut, PlaceFin, GenreDisponibilite,
                       DomaineDisponibilite))

class TXiDisponibilite : public TXiMrv<TypeDisponibilite> {
  CALVANE_CLASSE(TXiDisponibilite, TXiMrv<TypeDisponibilite>)

 public:
  TXiDisponibilite();

  std::vector<uint32_t> DisponibilitesDArticle(TypeGenreArticleDispo AGenre, uint32_t AArticle);
  std::vector<uint32_t> DisponibilitesDeGenreArticle(TypeGenreArticleDispo AGenre);
  // Rows of the article whose weeks meet ADomaine, in index order.
  std::vector<uint32_t> DisponibilitesSurDomaine(uint32_t AArticle, TypeGenreArticleDispo AGenre,
                                                 const TypeDomaine& ADomaine);
  std::vector<uint32_t> DisponibilitesDeGenreSurDomaine(uint32_t AArticle,
                                                        TypeGenreArticleDispo AGenre,
                                                        const TypeDomaine& ADomaine,
                                                        TypeGenreDisponibilite AGenreDispo);
  bool DisponibiliteCouvrePlace(uint32_t ADisponibilite, uint32_t APlace) const;
  bool EstIndisponibleDur(uint32_t AArticle, TypeGenreArticleDispo AGenre,
                          const TypeDomaine& ADomaine, uint32_t APlace);

  TIndex* IndexArticle() const { return FIndexArticle; }

 private:
  TIndex* FIndexArticle;
};

}  // namespace calvane
