#pragma once

// Who holds a licence of a digital textbook (a teacher or a pupil), with its
// activation key, state and end of validity.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiIManuel;

enum TypeGenreProprietaireIManuel : uint8_t { PIM_Professeur, PIM_Eleve };
BOOST_DESCRIBE_ENUM(TypeGenreProprietaireIManuel, PIM_Professeur, PIM_Eleve)

struct TypeRelationIManuelProprietaire {
  uint32_t Ident = 0;
  uint32_t NumeroIManuel = 0;
  TypeGenreProprietaireIManuel GenreProprietaire = PIM_Professeur;
  uint32_t NumeroProprietaire = 0;
  std::string CleActivation;
  int32_t Statut = 0;
  TDateTime DateFinValidite = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationIManuelProprietaire, (),
                      (Ident, NumeroIManuel, GenreProprietaire, NumeroProprietaire, CleActivation,
                       Statut, DateFinValidite))
TReferences<TReference<&TypeRelationIManuelProprietaire::NumeroIManuel, TXiIManuel>>
ReferencesArticle(const TypeRelationIManuelProprietaire*);

class TXiRelationIManuelProprietaire : public TXiMrv<TypeRelationIManuelProprietaire> {
  CALVANE_CLASSE(TXiRelationIManuelProprietaire, TXiMrv<TypeRelationIManuelProprietaire>)

 public:
  static std::unique_ptr<TXiRelationIManuelProprietaire> CreerDansBase(TBaseXi& ABase);
  // The state of a licence nobody has activated yet.
  static constexpr int32_t KStatutInitial = 4;
  // The state of a pupil's licence that opens the publisher's textbooks to the pupil and to
  // the family, at login and at each textbook call.
  static constexpr int32_t KStatutOuvert = 5;

  // Keeps the textbooks' table for its whole life.
  explicit TXiRelationIManuelProprietaire(TXiIManuel& AManuels);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeRelationIManuelProprietaire& ALicence) const override;

  uint32_t ChercherRelation(uint32_t ANumeroIManuel, TypeGenreProprietaireIManuel AGenre,
                            uint32_t ANumeroProprietaire);
  // 0 when no licence holds the key.
  uint32_t NumeroDeCleActivation(const std::string& ACleActivation);
  std::vector<uint32_t> NumerosDIManuel(uint32_t ANumeroIManuel);
  std::vector<uint32_t> NumerosDeProprietaire(uint32_t ANumeroProprietaire,
                                              TypeGenreProprietaireIManuel AGenre);
  // Whether one of the owner's licences is in that state.
  bool ProprietaireAvecStatut(uint32_t ANumeroProprietaire, TypeGenreProprietaireIManuel AGenre,
                              int32_t AStatut);
  // Whether the pupil holds a licence in the opening state; false for 0.
  bool EleveAvecLicenceOuverte(uint32_t AEleve);

 private:
  TXiIManuel& FManuels;
  TIndex* FIndexManuelProprietaire;
  TIndex* FIndexCle;
  TIndex* FIndexProprietaire;
};

}  // namespace calvane
