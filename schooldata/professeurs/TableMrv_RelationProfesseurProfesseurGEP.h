#pragma once

// Each teacher's row in the national database's mirror, with the
// national identifier of the person.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiProfesseur;
class TXiProfesseurGEP;

struct TypeRelationProfesseurProfesseurGEP {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroProfesseurGEP = 0;
  std::string NumeroIndividuGEP;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfesseurProfesseurGEP, (),
                      (Ident, NumeroProfesseur, NumeroProfesseurGEP, NumeroIndividuGEP))
TReferences<
    TReference<&TypeRelationProfesseurProfesseurGEP::NumeroProfesseur, TXiProfesseur>,
    TReference<&TypeRelationProfesseurProfesseurGEP::NumeroProfesseurGEP, TXiProfesseurGEP, false>>
ReferencesArticle(const TypeRelationProfesseurProfesseurGEP*);

class TXiRelationProfesseurProfesseurGEP : public TXiMrv<TypeRelationProfesseurProfesseurGEP> {
  CALVANE_CLASSE(TXiRelationProfesseurProfesseurGEP, TXiMrv<TypeRelationProfesseurProfesseurGEP>)

 public:
  static std::unique_ptr<TXiRelationProfesseurProfesseurGEP> CreerDansBase(TBaseXi& ABase);
  TXiRelationProfesseurProfesseurGEP(TXiProfesseur& AProfesseurs,
                                     TXiProfesseurGEP& AProfesseurGEPs);

  void DeclarerReferencements() override;

  uint32_t ChercherRelation(uint32_t ANumeroProfesseur, uint32_t ANumeroProfesseurGEP);
  std::vector<uint32_t> NumerosDeProfesseur(uint32_t ANumeroProfesseur);
  std::vector<uint32_t> NumerosDeProfesseurGEP(uint32_t ANumeroProfesseurGEP);
  // The teacher's imported teachers, 0 for a row without one, in ascending number.
  std::vector<uint32_t> ProfesseursGEPDeProfesseur(uint32_t ANumeroProfesseur);
  // The first of those of the establishment; 0 when none. A missing imported
  // teacher raises EExceptionArticleInexistant.
  uint32_t ProfesseurGEPDEtablissement(uint32_t ANumeroProfesseur,
                                       uint32_t ANumeroEtablissementBase);

 private:
  TXiProfesseur& FProfesseurs;
  TXiProfesseurGEP& FProfesseurGEPs;
  TIndex* FIndexProfesseurGEP;
  TIndex* FIndexProfesseur;
};

}  // namespace calvane
