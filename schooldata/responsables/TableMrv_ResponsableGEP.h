/*
 * Declares the mirrored guardian row and its table. Unlike the school's guardian, the row holds
 * its address, phones and email as text, and it points by number to civility, town, country,
 * profession and situation. The searches return row numbers, possibly several for one value.
 */
#pragma once

// The guardians as the national pupil database delivers them, kept as a
// mirror beside the school's own guardians. Rows carry no identifier and are
// addressed by number only.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiCivilite;
class TXiPays;
class TXiProfession;
class TXiSituation;
class TXiVille;

struct TypeResponsableGEP {
  std::string Nom;
  std::string Prenoms;
  std::string Adresse1;
  std::string Adresse2;
  std::string Adresse3;
  std::string Adresse4;
  std::string CodePostal;
  // Town name as text, beside NumeroVille, which points to the table of towns.
  std::string Ville;
  std::string Departement;
  uint32_t NumeroVille = 0;
  uint32_t NumeroPays = 0;
  std::string Email;
  std::string Telephone;
  std::string TelephonePortable;
  std::string AutreTelephone;
  uint32_t NumeroCivilite = 0;
  bool AvecSMS = false;
  uint32_t NumeroSituation = 0;
  uint32_t NumeroProfession = 0;
  bool AdressePrivee = false;
  // 0 in a bare structure; InitialiserNouvelArticle puts 0xFFFFFFFF, which means that no
  // identifier is assigned.
  uint32_t IdPrv = 0;
  uint32_t IdentSconet = 0;
};
BOOST_DESCRIBE_STRUCT(TypeResponsableGEP, (),
                      (Nom, Prenoms, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville,
                       Departement, NumeroVille, NumeroPays, Email, Telephone, TelephonePortable,
                       AutreTelephone, NumeroCivilite, AvecSMS, NumeroSituation, NumeroProfession,
                       AdressePrivee, IdPrv, IdentSconet))

class TXiResponsableGEP : public TXiMrv<TypeResponsableGEP> {
  CALVANE_CLASSE(TXiResponsableGEP, TXiMrv<TypeResponsableGEP>)

 public:
  static std::unique_ptr<TXiResponsableGEP> CreerDansBase(TBaseXi& ABase);
  TXiResponsableGEP(TXiCivilite& ACivilites, TXiVille& AVilles, TXiSituation& ASituations,
                    TXiProfession& AProfessions, TXiPays& APays);
  void DeclarerReferencements() override;
  // The row has no Ident field, so there is nothing to index as an identifier.
  int32_t GenreIndexIdent() override { return 0; }
  void InitialiserNouvelArticle(TypeResponsableGEP& AArticle) const override;

  std::vector<uint32_t> NumerosDeCivilite(uint32_t ACivilite);
  std::vector<uint32_t> NumerosDePays(uint32_t APays);
  std::vector<uint32_t> NumerosDeProfession(uint32_t AProfession);
  std::vector<uint32_t> NumerosDeSituation(uint32_t ASituation);
  std::vector<uint32_t> NumerosDeVille(uint32_t AVille);

 private:
  TXiCivilite& FCivilites;
  TXiVille& FVilles;
  TXiSituation& FSituations;
  TXiProfession& FProfessions;
  TXiPays& FPays;
  // Assigned in the constructor body; before that they hold no value.
  TIndex* FIndexCivilite;
  TIndex* FIndexPays;
  TIndex* FIndexProfession;
  TIndex* FIndexSituation;
  TIndex* FIndexVille;
};

}  // namespace calvane
