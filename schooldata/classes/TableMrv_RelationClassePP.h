/*
 * Declares the row joining a class to one of its main teachers and the table that searches these
 * rows by class, by teacher or by the pair. A class may have several main teachers and a teacher
 * several classes, so the queries from one side answer lists.
 */
#pragma once

// The main teachers of the classes.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/ReferencesArticle.h"

namespace calvane {

class TBaseXi;
class TXiClasse;
class TXiProfesseur;

struct TypeRelationClassePP {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationClassePP, (), (Ident, NumeroClasse, NumeroProfesseur))
TReferences<TReference<&TypeRelationClassePP::NumeroClasse, TXiClasse>,
            TReference<&TypeRelationClassePP::NumeroProfesseur, TXiProfesseur>>
ReferencesArticle(const TypeRelationClassePP*);

class TXiRelationClassePP : public TXiMrv<TypeRelationClassePP> {
  CALVANE_CLASSE(TXiRelationClassePP, TXiMrv<TypeRelationClassePP>)

 public:
  static std::unique_ptr<TXiRelationClassePP> CreerDansBase(TBaseXi& ABase);
  TXiRelationClassePP(TXiClasse& AClasses, TXiProfesseur& AProfesseurs);

  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  // Takes the class first and answers the row number of the pair, where 0 stands for no such row.
  uint32_t RelationDeClasseEtProfesseur(uint32_t AClasse, uint32_t AProfesseur);
  // Teacher first.
  bool EstProfesseurPrincipal(uint32_t AProfesseur, uint32_t AClasse) {
    // The arguments change places here: EstProfesseurPrincipal(7, 3) looks up class 3 with teacher
    // 7.
    return RelationDeClasseEtProfesseur(AClasse, AProfesseur) != 0;
  }
  std::vector<uint32_t> RelationsDeClasse(uint32_t AClasse);
  std::vector<uint32_t> RelationsDeProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> ProfesseursPrincipauxDeClasse(uint32_t AClasse);
  std::vector<uint32_t> ClassesDeProfesseurPrincipal(uint32_t AProfesseur);
  bool EstProfesseurPrincipalDUneClasse(uint32_t AProfesseur);

 private:
  TXiClasse& FClasses;
  TXiProfesseur& FProfesseurs;
  // Both index pointers are set in the constructor body: class then teacher for this one, teacher
  // then class for the next.
  TIndex* FIndexClasse;
  TIndex* FIndexProfesseur;
};

}  // namespace calvane
