#pragma once

// The stored form of the table "RELATIONASSOUPLISSEMENTMATIERERESSOURCE":
// the resource is an ident in the table of its kind; the empty relation
// every base holds is made on the empty class and the empty subject.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/calculateur/TableMrv_RelationAssouplissementMatiereRessource.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

class TXiClasse;

struct TypeRuzRelationAssouplissementMatiereRessource {
  uint32_t Ident = 0;
  TypeOrigineCreationRelationAssouplissementMatiereRessource OrigineCreation = OCRAMR_Utilisateur;
  uint8_t Diagnostic = DiagAucun;  // a TypeDiagnostic
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t IdentRessource = 0;
  uint32_t IdentMatiere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationAssouplissementMatiereRessource, (),
                      (Ident, OrigineCreation, Diagnostic, GenreRessource, IdentRessource,
                       IdentMatiere))

class TRuzRelationAssouplissementMatiereRessource
    : public TRuzXiMrvType<TXiRelationAssouplissementMatiereRessource,
                           TypeRuzRelationAssouplissementMatiereRessource> {
  CALVANE_CLASSE(TRuzRelationAssouplissementMatiereRessource, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationAssouplissementMatiereRessource& ARuz,
                      TypeRelationAssouplissementMatiereRessource& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationAssouplissementMatiereRessource& AArticle,
                      TypeRuzRelationAssouplissementMatiereRessource& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// The empty relation, found by its origin; made on the empty class and the
// empty subject when missing and creation is allowed (a failure leaves
// none); the table remembers it. The relaxation services are not in this
// program yet: the row is made in the table directly and recorded.
class TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource
    : public TGestionnaireArticlesInitiaux {
 public:
  TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource(
      TXiRelationAssouplissementMatiereRessource& ATable, TXiClasse* AClasses,
      TXiMatiere* AMatieres)
      : FTable(ATable), FClasses(AClasses), FMatieres(AMatieres) {}

  void InitialiserArticlesReference(bool AInterdireCreation) override;

  // "CreerSurModele n" lines.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiRelationAssouplissementMatiereRessource& FTable;
  TXiClasse* FClasses;
  TXiMatiere* FMatieres;
  std::vector<std::string> FJournal;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiRelationAssouplissementMatiereRessource*,
                               TRuzBaseMrv& ARuzBase, const TypeVersion& APremiereVersion,
                               const std::string& ANom);

// Declares the detail of an unknown kind of resource.
void EnregistrerRuzTableMrv_RelationAssouplissementMatiereRessource();

}  // namespace calvane
