#pragma once

// The stored form of the table "MOTIFRETARD": the reasons of lateness, the
// reader of bases below 23 (which had no flag for the parents' choice), and
// the manager of the national list of reasons.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzMotifRetard {
  uint32_t Ident = 0;
  TypeOrigineCreationMotifRetard OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Utilisateur;
  std::string Code;
  std::string Libelle;
  TColor Couleur = 0;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  bool Dispense = false;
  bool ADispositionParents = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMotifRetard, (),
                      (Ident, OrigineCreation, Code, Libelle, Couleur, IdentLettreType,
                       IdentSMSType, Dispense, ADispositionParents))

struct TypeRuzMotifRetardMrvAvant23_0_0 {
  uint32_t Ident = 0;
  TypeOrigineCreationMotifRetard OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Utilisateur;
  std::string Code;
  std::string Libelle;
  TColor Couleur = 0;
  uint32_t IdentLettreType = 0;
  uint32_t IdentSMSType = 0;
  bool Dispense = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMotifRetardMrvAvant23_0_0, (),
                      (Ident, OrigineCreation, Code, Libelle, Couleur, IdentLettreType,
                       IdentSMSType, Dispense))

// Whether parents may choose a reason of this origin, for bases that did not
// store it.
bool MotifRetardADispositionParents(uint8_t AOrigine);
// Gives AMotif the built-in label, code and flags of the not-yet-known
// reason; its colour and templates are left as they are.
void FixerMotifRetardNonEncoreConnu(TypeMotifRetard& AMotif);

class TRuzMotifRetard : public TRuzXiMrvType<TXiMotifRetard, TypeRuzMotifRetard> {
  CALVANE_CLASSE(TRuzMotifRetard, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzMotifRetard& ARuz, TypeMotifRetard& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeMotifRetard& AArticle, TypeRuzMotifRetard& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzMotifRetardMrvAvant23_0_0
    : public TRuzXiMrvTypeAncien<TXiMotifRetard, TypeRuzMotifRetardMrvAvant23_0_0> {
  CALVANE_CLASSE(TRuzMotifRetardMrvAvant23_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzMotifRetardMrvAvant23_0_0& ARuz, TypeMotifRetard& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// Ensures the reason not yet known on every load and gives a new base the
// national list; changes are applied on the table itself and recorded.
class TGestionnaireArticlesInitiauxMotifRetard : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxMotifRetard(TXiMotifRetard& ATable) : FTable(ATable) {}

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
  void AssurerMotif(uint8_t AOrigine, bool ACreationInterdite);

  TXiMotifRetard& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiMotifRetard*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the resource texts of the predefined reasons.
void EnregistrerRuzTableMrv_MotifRetard();

}  // namespace calvane
