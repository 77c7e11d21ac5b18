/*
 * Declares the teacher row and its table, linked to an establishment, a function and a grade.
 * Functions and grades are reached through references to their tables, and the establishment
 * through FLiens, which also supplies the default for new rows. Lookups return row numbers rather
 * than the rows themselves.
 */
#pragma once

// Teachers as the national staff database lists them, each in one of the
// base's establishments.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/temps/Duree.h"
#include "schooldata/gep/TableMrv_FonctionProf.h"
#include "schooldata/gep/TableMrv_Grade.h"
#include "schooldata/tables/LiensTablesExterieures.h"

namespace calvane {

class TBaseXi;

// RP_Epp is 0 and is the value given to new rows; RP_Local has to be set explicitly.
enum TypeRessourceProfesseur : uint8_t { RP_Epp, RP_Local };
BOOST_DESCRIBE_ENUM(TypeRessourceProfesseur, RP_Epp, RP_Local)

struct TypeProfesseurGEP {
  uint32_t Ident = 0;
  // Text, unlike the uint32_t numbers that point to rows, and meaningful for lookup only together
  // with NumeroEtablissementBase.
  std::string NumeroIndividu;
  std::string Nom;
  std::string Prenom;
  std::string Abreviation;
  uint32_t Sexe = 0;
  bool Traite = false;
  uint32_t NumeroEtablissementBase = 0;
  TypeRessourceProfesseur TypeRessourceProf = RP_Epp;
  // Plain text kept beside NumeroFonctionProf, which is the declared reference. The struct does
  // not tie the two, so changing one leaves the other as it was.
  std::string Fonction;
  TDateTime DateNaissance = 0;
  std::string NomJeuneFille;
  // Has no initialiser here, so its starting value is the one TypeDuree gives itself.
  TypeDuree Apport;
  uint32_t NumeroGrade = 0;
  uint32_t NumeroFonctionProf = 0;
};
// A member left out of this list stays invisible to Boost.Describe, even though the struct
// compiles.
BOOST_DESCRIBE_STRUCT(TypeProfesseurGEP, (),
                      (Ident, NumeroIndividu, Nom, Prenom, Abreviation, Sexe, Traite,
                       NumeroEtablissementBase, TypeRessourceProf, Fonction, DateNaissance,
                       NomJeuneFille, Apport, NumeroGrade, NumeroFonctionProf))

class TXiProfesseurGEP : public TXiMrv<TypeProfesseurGEP> {
  CALVANE_CLASSE(TXiProfesseurGEP, TXiMrv<TypeProfesseurGEP>)

 public:
  static std::unique_ptr<TXiProfesseurGEP> CreerDansBase(TBaseXi& ABase);
  TXiProfesseurGEP(TLiensTablesExterieures ALiens, TXiFonctionProf& AFonctions, TXiGrade& AGrades);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeProfesseurGEP& AArticle) const override;

  // The establishment must be given along with the individual number, because the index is keyed
  // on the pair.
  uint32_t ProfesseurGEPDeNumeroIndividu(uint32_t ANumeroEtablissementBase,
                                         const std::string& ANumeroIndividu);
  std::vector<uint32_t> ProfesseursGEPDeEtablissement(uint32_t ANumeroEtablissementBase);

 private:
  TLiensTablesExterieures FLiens;
  // These tables are referenced, not owned, and have to live longer than the teacher table.
  TXiFonctionProf& FFonctions;
  TXiGrade& FGrades;
  TIndex* FIndexNom;
  TIndex* FIndexIndividu;
  TIndex* FIndexFonction;
  TIndex* FIndexGrade;
};

}  // namespace calvane
