#pragma once

// The stored form of the elements filed in progression folders
// ("RELATIONDOSSIERPROGRESSIONELEMENT"), from 20.0.0.0. Bases before 23 did
// not record the teacher of an element: it is the owner of the element's
// progression with the lowest row number, found when the row is read when the
// progression's teachers are already loaded, and again once they are, so
// that the order in which the two tables are read does not matter.

#include <boost/describe.hpp>
#include <cstdint>

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationDossierProgressionElement {
  uint32_t Ident = 0;
  uint32_t IdentDossierProgression = 0;
  TypeGenreElementCDT GenreElementCDT = tGECDT_ContenuDeCours;
  uint32_t IdentElementCDT = 0;
  int32_t Ordre = 0;
  bool EstPublic = false;
  uint32_t IdentProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationDossierProgressionElement, (),
                      (Ident, IdentDossierProgression, GenreElementCDT, IdentElementCDT, Ordre,
                       EstPublic, IdentProfesseur))

class TRuzRelationDossierProgressionElement
    : public TRuzXiMrvType<TXiRelationDossierProgressionElement,
                           TypeRuzRelationDossierProgressionElement> {
  CALVANE_CLASSE(TRuzRelationDossierProgressionElement, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationDossierProgressionElement& ARuz,
                      TypeRelationDossierProgressionElement& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationDossierProgressionElement& AArticle,
                      TypeRuzRelationDossierProgressionElement& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TypeRuzRelationDossierProgressionElementAvant23 {
  uint32_t Ident = 0;
  uint32_t IdentDossierProgression = 0;
  TypeGenreElementCDT GenreElementCDT = tGECDT_ContenuDeCours;
  uint32_t IdentElementCDT = 0;
  int32_t Ordre = 0;
  bool EstPublic = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationDossierProgressionElementAvant23, (),
                      (Ident, IdentDossierProgression, GenreElementCDT, IdentElementCDT, Ordre,
                       EstPublic))

class TRuzRelationDossierProgressionElementAvant23
    : public TRuzXiMrvTypeAncien<TXiRelationDossierProgressionElement,
                                 TypeRuzRelationDossierProgressionElementAvant23> {
  CALVANE_CLASSE(TRuzRelationDossierProgressionElementAvant23, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzRelationDossierProgressionElementAvant23& ARuz,
                      TypeRelationDossierProgressionElement& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// Once the progressions' teachers are read, gives every element that has an
// owner teacher that teacher, directly in the table.
class TConvertisseurRelationDossierProgressionElementAvant23
    : public TObjetInterfacable,
      public virtual IConvertisseurPostTable {
  CALVANE_CLASSE(TConvertisseurRelationDossierProgressionElementAvant23, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostTable)

 public:
  explicit TConvertisseurRelationDossierProgressionElementAvant23(TRuzBaseMrv& ABase)
      : FBase(ABase) {}
  void Executer(const TClasse* AXiClass, TRef<IErreur>& AErreur) override;

 private:
  TRuzBaseMrv& FBase;
};

inline constexpr const char* kNomConvertisseurRelationDossierProgressionElement =
    "C_Cvt_AjouterNomProfesseurCreateurElementAvant23";
TRuzXi* InstancierTableStockee(const TXiRelationDossierProgressionElement*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// The teacher owning the progression of a progression folder with the lowest
// row number; 0 when none (or when a table is missing).
uint32_t ProfesseurProprietaireDeDossier(const TRuzBaseMrv& ABase, uint32_t ANumeroDossier);

// Declares the texts of the table.
void EnregistrerRuzTableMrv_RelationDossierProgressionElement();

}  // namespace calvane
