#pragma once

// The outcomes of an infirmary visit: back to class, hospital, home, and the
// school's own.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationIssueInterventionInfirmerie : uint8_t {
  OCIII_Utilisateur,
  OCIII_Pre_RetourEnClasse,
  OCIII_Pre_Hospitalisation,
  OCIII_Pre_RetourDomicile
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationIssueInterventionInfirmerie, OCIII_Utilisateur,
                    OCIII_Pre_RetourEnClasse, OCIII_Pre_Hospitalisation, OCIII_Pre_RetourDomicile)

struct TypeIssueInterventionInfirmerie {
  uint32_t Ident = 0;
  TypeOrigineCreationIssueInterventionInfirmerie OrigineCreation = OCIII_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeIssueInterventionInfirmerie, (), (Ident, OrigineCreation, Libelle))

class TXiIssueInterventionInfirmerie : public TXiMrv<TypeIssueInterventionInfirmerie> {
  CALVANE_CLASSE(TXiIssueInterventionInfirmerie, TXiMrv<TypeIssueInterventionInfirmerie>)

 public:
  TXiIssueInterventionInfirmerie();

  // The predefined outcome of that origin; 0 for a user origin or when none.
  uint32_t IssueDOrigine(TypeOrigineCreationIssueInterventionInfirmerie AOrigine);

  // Only the school's own outcomes may be changed or deleted.
  bool ArticleModifiable(uint32_t ANumero) override { return !EstPredefinie(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstPredefinie(ANumero); }

 private:
  int32_t PredicatOrigine(const TypeIssueInterventionInfirmerie& AIssue) const;
  bool EstPredefinie(uint32_t ANumero) const {
    return ArticleExiste(ANumero) && Donnees(ANumero).OrigineCreation != OCIII_Utilisateur;
  }

  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
};

// The labels of the predefined outcomes, in the order of their origins from
// OCIII_Pre_RetourEnClasse.
std::string LibelleIssueInterventionInfirmerie(
    TypeOrigineCreationIssueInterventionInfirmerie AOrigine);

// Declares the resource texts of the predefined outcomes.
void EnregistrerChainesIssueInterventionInfirmerie();

}  // namespace calvane
