/*
 * Declares two stored layouts of one teacher table and the overload that chooses between them for
 * a given base. Each layout is a plain structure whose fields are listed for Boost.Describe, and a
 * table class converts it to the common row type. The current class converts in both directions,
 * the older one overrides reading only.
 */
#pragma once

// The stored form of the table "PROFESSEURGEP", the teachers imported from
// the national staff database, and the reader of bases below 24 whose rows
// also held an import discipline.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

// Holds the establishment by ident, not by row number; the conversions translate it.
struct TypeRuzProfesseurGEP {
  uint32_t Ident = 0;
  std::string NumeroIndividu;
  std::string Nom;
  std::string Prenom;
  std::string Abreviation;
  uint32_t Sexe = 0;
  bool Traite = false;
  uint32_t IdentEtablissement = 0;
  TypeRessourceProfesseur TypeRessourceProf = RP_Epp;
  std::string Fonction;
};
// The description must name every field of the structure: one left out is invisible to code that
// walks the described members.
BOOST_DESCRIBE_STRUCT(TypeRuzProfesseurGEP, (),
                      (Ident, NumeroIndividu, Nom, Prenom, Abreviation, Sexe, Traite,
                       IdentEtablissement, TypeRessourceProf, Fonction))

// The discipline of an older row is read and dropped.
struct TypeRuzProfesseurGEPAvant2400 {
  uint32_t Ident = 0;
  std::string NumeroIndividu;
  // The only field that the current form does not have. It stays declared and described so that
  // the older row keeps its full layout.
  uint32_t IdentDiscipline = 0;
  std::string Nom;
  std::string Prenom;
  std::string Abreviation;
  uint32_t Sexe = 0;
  bool Traite = false;
  uint32_t IdentEtablissement = 0;
  TypeRessourceProfesseur TypeRessourceProf = RP_Epp;
  std::string Fonction;
};
// The fields are listed in the order of the structure, with the discipline between NumeroIndividu
// and Nom.
BOOST_DESCRIBE_STRUCT(TypeRuzProfesseurGEPAvant2400, (),
                      (Ident, NumeroIndividu, IdentDiscipline, Nom, Prenom, Abreviation, Sexe,
                       Traite, IdentEtablissement, TypeRessourceProf, Fonction))

class TRuzProfesseurGEP : public TRuzXiMrvType<TXiProfesseurGEP, TypeRuzProfesseurGEP> {
  CALVANE_CLASSE(TRuzProfesseurGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzProfesseurGEP& ARuz, TypeProfesseurGEP& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeProfesseurGEP& AArticle, TypeRuzProfesseurGEP& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Field names shared with the current form must stay the same, since one template reads both by
// name.
class TRuzProfesseurGEPAvant2400
    : public TRuzXiMrvTypeAncien<TXiProfesseurGEP, TypeRuzProfesseurGEPAvant2400> {
  CALVANE_CLASSE(TRuzProfesseurGEPAvant2400, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzProfesseurGEPAvant2400& ARuz, TypeProfesseurGEP& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// Found by overload on the table class, through the unnamed pointer.
TRuzXi* InstancierTableStockee(const TXiProfesseurGEP*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
