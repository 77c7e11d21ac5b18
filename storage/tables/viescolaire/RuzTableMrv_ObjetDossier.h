#pragma once

// The stored form of the table "OBJETDOSSIER": the subjects of school-life
// files. Bases below 24 stored no web flag; bases below 22 had no
// absenteeism category. The manager keeps the three fixed subjects and gives
// an empty table the examples.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzObjetDossierAvant24_0_0 {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  uint32_t GenreCategorieDossier = 0;
  std::string Libelle;
  bool DossierObligatoire = false;
  TColor Couleur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzObjetDossierAvant24_0_0, (),
                      (Ident, OrigineCreation, GenreCategorieDossier, Libelle, DossierObligatoire,
                       Couleur))

using TypeRuzObjetDossierCVLAvant22_0_0 = TypeRuzObjetDossierAvant24_0_0;

struct TypeRuzObjetDossier : TypeRuzObjetDossierAvant24_0_0 {
  bool PublicationWeb = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzObjetDossier, (TypeRuzObjetDossierAvant24_0_0), (PublicationWeb))

class TRuzObjetDossier : public TRuzXiMrvType<TXiObjetDossier, TypeRuzObjetDossier> {
  CALVANE_CLASSE(TRuzObjetDossier, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzObjetDossier& ARuz, TypeObjetDossier& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeObjetDossier& AArticle, TypeRuzObjetDossier& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzObjetDossierAvant24_0_0
    : public TRuzXiMrvTypeAncien<TXiObjetDossier, TypeRuzObjetDossierAvant24_0_0> {
  CALVANE_CLASSE(TRuzObjetDossierAvant24_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzObjetDossierAvant24_0_0& ARuz, TypeObjetDossier& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// Also renumbers the categories, which had no absenteeism yet.
class TRuzObjetDossierCVLAvant22_0_0
    : public TRuzXiMrvTypeAncien<TXiObjetDossier, TypeRuzObjetDossierCVLAvant22_0_0> {
  CALVANE_CLASSE(TRuzObjetDossierCVLAvant22_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzObjetDossierCVLAvant22_0_0& ARuz, TypeObjetDossier& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// The category a subject of a base below 22 stored, in today's numbering.
TypeGenreCategorieDossier CategorieObjetDossierAvant22(uint32_t ACategorie);

// The file-subject services are not in this program yet: changes are applied
// on the table itself and recorded; their failures are ignored.
class TGestionnaireArticlesInitiauxObjetDossier : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxObjetDossier(TXiObjetDossier& ATable) : FTable(ATable) {}
  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override {
    CreerArticlesParDefaut(ANombreArticlesAvant);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);
  void CreerArticlesParDefaut(uint32_t ANombreArticlesAvant);
  // "Creer n" and "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  uint32_t AssurerObjet(size_t ARang, bool ACreationInterdite);

  TXiObjetDossier& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiObjetDossier*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the resource texts of the fixed and example subjects.
void EnregistrerRuzTableMrv_ObjetDossier();

}  // namespace calvane
