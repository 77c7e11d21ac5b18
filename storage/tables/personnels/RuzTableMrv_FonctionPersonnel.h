#pragma once

// The stored form of the table "FONCTIONPERSONNEL", the functions of the
// non-teaching staff: from 21 the row as it stands, before it the reader of
// bases whose kinds of function were numbered otherwise; and the predefined
// functions.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// The kinds of function as bases below 21 numbered them.
enum TypeGenreFonctionPersonnelAvant21 : uint8_t {
  FPAvant21_Aucune,
  FPAvant21_Direction,
  FPAvant21_VieScolaire,
  FPAvant21_Encadrement,
  FPAvant21_Autre,
  FPAvant21_Administratif
};
BOOST_DESCRIBE_ENUM(TypeGenreFonctionPersonnelAvant21, FPAvant21_Aucune, FPAvant21_Direction,
                    FPAvant21_VieScolaire, FPAvant21_Encadrement, FPAvant21_Autre,
                    FPAvant21_Administratif)

struct TypeRuzFonctionPersonnelMrvAvant2100 {
  uint32_t Ident = 0;
  TypeOrigineCreationFonctionPersonnel OrigineCreation =
      TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur;
  std::string Nom;
  TypeGenreFonctionPersonnelAvant21 GenreFonction = FPAvant21_Aucune;
};
BOOST_DESCRIBE_STRUCT(TypeRuzFonctionPersonnelMrvAvant2100, (),
                      (Ident, OrigineCreation, Nom, GenreFonction))

// The current kind of a kind stored by a base below 21 (FP_Aucune for a value
// out of range).
TypeGenreFonctionPersonnel GenreFonctionPersonnelDepuisAvant21(uint8_t AGenre);

class TRuzFonctionPersonnelMrvAvant2100
    : public TRuzXiMrvTypeAncien<TXiFonctionPersonnel, TypeRuzFonctionPersonnelMrvAvant2100> {
  CALVANE_CLASSE(TRuzFonctionPersonnelMrvAvant2100, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzFonctionPersonnelMrvAvant2100& ARuz,
                      TypeFonctionPersonnel& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// Finds or creates the five predefined staff functions and protects them. A
// missing row is asked of the base's staff-function service when the base
// lists one, otherwise created on the table itself; each creation is recorded.
class TGestionnaireArticlesInitiauxFonctionPersonnel : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxFonctionPersonnel(TXiFonctionPersonnel& ATable,
                                                          const TBaseXi* ABase = nullptr)
      : FTable(ATable), FBase(ABase) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

  // "CreerSurModele n" lines, in order.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiFonctionPersonnel& FTable;
  const TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

// The table is read by the base's version, given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiFonctionPersonnel*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the names of the predefined staff functions in the string table.
void EnregistrerRuzTableMrv_FonctionPersonnel();

}  // namespace calvane
