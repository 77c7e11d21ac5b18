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
  std::vector<uint32_t> RelationsDeClasse(uint32_t AClasse) {
    return RelationsDeRessource(TypeGenreRessource::Classe, AClasse);
  }
  std::vector<uint32_t> RelationsDeMatiere(uint32_t AMatiere);
  // The row of that key, 0 when none.
  uint32_t TrouverRelation(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre,
                           uint32_t ARessource, uint32_t AMatiere);
  bool RelationExiste(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre, uint32_t ARessource,
                      uint32_t AMatiere) {
    return TrouverRelation(ADiagnostic, AGenre, ARessource, AMatiere) != 0;
  }
  // The first row of that origin among those made with the base (only the empty
  // relation is); 0 for a user's origin.
  uint32_t RelationVide(TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine);

  uint32_t RelationVide() const { return FRelationVide; }
  void SetRelationVide(uint32_t ANumero) { FRelationVide = ANumero; }

 private:
  int32_t IndexationOrigine(const TypeRelationAssouplissementMatiereRessource& ARelation) const;

  TXiMatiere& FMatieres;
  TIndex* FIndexCle;
  TIndex* FIndexVide;
  TIndex* FIndexRessource;
  TIndex* FIndexMatiere;
  uint32_t FRelationVide = 0;
};

}  // namespace calvane
