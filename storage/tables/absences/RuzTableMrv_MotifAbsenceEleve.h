#pragma once

// The stored form of the table "MOTIFABSENCEELEVE": the motives of pupils'
// absences, the reader of bases below 23 (which had no flag for the parents'
// choice), and the manager of the national list of motives.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzMotifAbsenceEleve {
  uint32_t Ident = 0;
  TypeOrigineCreationMotifAbsenceEleve OrigineCreation = OCMAE_Utilisateur;
  std::string Code;
  std::string Libelle;
  TColor Couleur = 0;
  bool Sante = false;
  bool Recevable = false;
  bool HorsEtablissement = false;
  uint32_t IdentLettreType = 0;
  bool Dispense = false;
  uint32_t IdentSMSType = 0;
  bool ADispositionParents = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMotifAbsenceEleve, (),
                      (Ident, OrigineCreation, Code, Libelle, Couleur, Sante, Recevable,
                       HorsEtablissement, IdentLettreType, Dispense, IdentSMSType,
                       ADispositionParents))

struct TypeRuzMotifAbsenceEleveMrvAvant23_0_0 {
  uint32_t Ident = 0;
  TypeOrigineCreationMotifAbsenceEleve OrigineCreation = OCMAE_Utilisateur;
  std::string Code;
  std::string Libelle;
  TColor Couleur = 0;
  bool Sante = false;
  bool Recevable = false;
  bool HorsEtablissement = false;
  uint32_t IdentLettreType = 0;
  bool Dispense = false;
  uint32_t IdentSMSType = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMotifAbsenceEleveMrvAvant23_0_0, (),
                      (Ident, OrigineCreation, Code, Libelle, Couleur, Sante, Recevable,
                       HorsEtablissement, IdentLettreType, Dispense, IdentSMSType))

// Whether parents may choose a motive of this origin, for bases that did not
// store it.
bool MotifAbsenceEleveADispositionParents(uint8_t AOrigine);
// Gives AMotif the built-in label, code and flags of the not-yet-known
// motive; its colour and templates are left as they are.
void FixerMotifAbsenceEleveNonEncoreConnu(TypeMotifAbsenceEleve& AMotif);

class TRuzMotifAbsenceEleve : public TRuzXiMrvType<TXiMotifAbsenceEleve, TypeRuzMotifAbsenceEleve> {
  CALVANE_CLASSE(TRuzMotifAbsenceEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzMotifAbsenceEleve& ARuz, TypeMotifAbsenceEleve& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeMotifAbsenceEleve& AArticle, TypeRuzMotifAbsenceEleve& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzMotifAbsenceEleveMrvAvant23_0_0
    : public TRuzXiMrvTypeAncien<TXiMotifAbsenceEleve, TypeRuzMotifAbsenceEleveMrvAvant23_0_0> {
  CALVANE_CLASSE(TRuzMotifAbsenceEleveMrvAvant23_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzMotifAbsenceEleveMrvAvant23_0_0& ARuz,
                      TypeMotifAbsenceEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// Ensures the motive not yet known on every load and gives a new base the
// national list. The motive services are not in this program yet: the
// changes are applied on the table itself and recorded.
class TGestionnaireArticlesInitiauxMotifAbsenceEleve : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxMotifAbsenceEleve(TXiMotifAbsenceEleve& ATable)
      : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override {
    CreerArticlesParDefaut(ANombreArticlesAvant);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);
  void CreerArticlesParDefaut(uint32_t ANombreArticlesAvant);

  // "Modifier n" and "CreerSurModele n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  void AssurerMotif(TypeOrigineCreationMotifAbsenceEleve AOrigine, bool ACreationInterdite);

  TXiMotifAbsenceEleve& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiMotifAbsenceEleve*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the resource texts of the predefined motives.
void EnregistrerRuzTableMrv_MotifAbsenceEleve();

}  // namespace calvane
