#pragma once

// The stored form of the table "HISTORIQUE", the results of past years. The
// pupil, teacher and class of a row are current rows or archive rows, as
// their kind says; the parent row is kept by its stored ident.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/historiques/TableMrv_Historique.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzHistorique {
  uint32_t Ident = 0;
  uint32_t IdentHistoriquePere = 0;
  bool EstPere = false;
  uint32_t Annee = 0;
  uint32_t IdentEleve = 0;
  TypeGenreEleveHistorique GenreEleveHistorique = EH_Eleve;
  uint32_t IdentMatiere = 0;
  uint32_t IdentMetaMatiere = 0;
  TypeGenreProfesseurHistorique GenreProfesseurHistorique = PH_Professeur;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentEtablissement = 0;
  TypeGenreClasseHistorique GenreClasseHistorique = CH_Classe;
  uint32_t IdentClasse = 0;
  uint32_t IdentNiveau = 0;
  uint32_t Occurrence = 0;
  uint16_t MoyenneEleve = 0;
  uint16_t MoyenneClasse = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzHistorique, (),
                      (Ident, IdentHistoriquePere, EstPere, Annee, IdentEleve, GenreEleveHistorique,
                       IdentMatiere, IdentMetaMatiere, GenreProfesseurHistorique, IdentProfesseur,
                       IdentEtablissement, GenreClasseHistorique, IdentClasse, IdentNiveau,
                       Occurrence, MoyenneEleve, MoyenneClasse))

class TRuzHistorique : public TRuzXiMrvType<TXiHistorique, TypeRuzHistorique> {
  CALVANE_CLASSE(TRuzHistorique, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzHistorique& ARuz, TypeHistorique& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeHistorique& AArticle, TypeRuzHistorique& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;

 private:
  // The table the school base associates with a kind value (null: none).
  template <class E>
  TXiClientServeur_* TableDuGenreHistorique(E AGenre) const;
};

TRuzHistorique RuzDeTable(const TXiHistorique*);

}  // namespace calvane
