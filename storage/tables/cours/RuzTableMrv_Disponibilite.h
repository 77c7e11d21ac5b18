#pragma once

// The stored form of the table "DISPONIBILITE": availabilities of teachers,
// classes, rooms and courses, whose owner is found through its kind.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzDisponibilite {
  uint32_t Ident = 0;
  TypeGenreArticleDispo GenreArticle = GA_Professeur;
  uint32_t IdentArticle = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  TypeGenreDisponibilite GenreDisponibilite = GD_Voeu;
  TypeDomaine DomaineDisponibilite;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDisponibilite, (),
                      (Ident, GenreArticle, IdentArticle, PlaceDebut, PlaceFin, GenreDisponibilite,
                       DomaineDisponibilite))

class TRuzDisponibilite : public TRuzXiMrvType<TXiDisponibilite, TypeRuzDisponibilite> {
  CALVANE_CLASSE(TRuzDisponibilite, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzDisponibilite& ARuz, TypeDisponibilite& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeDisponibilite& AArticle, TypeRuzDisponibilite& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;

 private:
  // The owner's table of a kind; null above the last kind.
  TXiClientServeur_* TableDArticle(TypeGenreArticleDispo AGenre) const;
  void SignalerArticleInexistant(bool ALecture, TRef<IErreur>& AErreur) const;
};

void EnregistrerRuzTableMrv_Disponibilite();

TRuzDisponibilite RuzDeTable(const TXiDisponibilite*);

}  // namespace calvane
