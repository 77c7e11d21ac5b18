#pragma once

// Relaxations of the timetable constraints: a diagnostic that is not raised
// for a resource in a subject. The empty relation stays.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiMatiere;

enum TypeOrigineCreationRelationAssouplissementMatiereRessource : uint8_t {
  OCRAMR_Utilisateur,
  OCRAMR_Vide
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationRelationAssouplissementMatiereRessource, OCRAMR_Utilisateur,
                    OCRAMR_Vide)

struct TypeRelationAssouplissementMatiereRessource {
  uint32_t Ident = 0;
  TypeOrigineCreationRelationAssouplissementMatiereRessource OrigineCreation = OCRAMR_Utilisateur;
  uint8_t Diagnostic = DiagAucun;  // a TypeDiagnostic
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroMatiere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationAssouplissementMatiereRessource, (),
                      (Ident, OrigineCreation, Diagnostic, GenreRessource, NumeroRessource,
                       NumeroMatiere))

class TXiRelationAssouplissementMatiereRessource
    : public TXiMrv<TypeRelationAssouplissementMatiereRessource> {
  CALVANE_CLASSE(TXiRelationAssouplissementMatiereRessource,
                 TXiMrv<TypeRelationAssouplissementMatiereRessource>)

 public:
  static std::unique_ptr<TXiRelationAssouplissementMatiereRessource> CreerDansBase(TBaseXi& ABase);
  // Keeps the subjects for its whole life.
  explicit TXiRelationAssouplissementMatiereRessource(TXiMatiere& AMatieres);

  void DeclarerReferencements() override;
  // A relaxation is deleted and made again, never changed.
  bool ArticleModifiable(uint32_t /*ANumero*/) override { return false; }
  bool ArticleSupprimable(uint32_t ANumero) override { return ANumero != FRelationVide; }
  void Vider() override;

  std::vector<uint32_t> RelationsDeRessource(TypeGenreRessource AGenre, uint32_t ARessource);
  // 0 when none.
  uint32_t RelationDOrigine(TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine);

  uint32_t RelationVide() const { return FRelationVide; }
  void SetRelationVide(uint32_t ANumero) { FRelationVide = ANumero; }

 private:
  TXiMatiere& FMatieres;
  TIndex* FIndexRessource;
  TIndex* FIndexMatiere;
  uint32_t FRelationVide = 0;
};

}  // namespace calvane
