#pragma once

// The stored form of the table "MODELEORIENTATION": the layouts of the class
// orientation statistics. Bases below 23 hold fifteen columns; their layouts
// are rebuilt on eighteen after each row is made. The five predefined layouts
// are ensured on every load where creation is allowed.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/basestockee/RuzXi.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/orientation/TableMrv_ModeleOrientation.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// The stored record is the row as it stands.
using TypeRuzModeleOrientation = TypeModeleOrientation;

// The grid of bases below 23: the first fifteen columns.
inline constexpr size_t kNombreColonnesStatOrientationMrvAvant23_0_0 = 15;
using TypeTableauRangColonnesOrientationMrvAvant23_0_0 =
    std::array<uint32_t, kNombreColonnesStatOrientationMrvAvant23_0_0>;
using TypeTableauVisibliteColonnesOrientationMrvAvant23_0_0 =
    std::array<bool, kNombreColonnesStatOrientationMrvAvant23_0_0>;
using TypeTableauLargeurColonnesOrientationMrvAvant23_0_0 =
    std::array<TypeLargeursColonneOrientation, kNombreColonnesStatOrientationMrvAvant23_0_0>;

struct TypeRuzModeleOrientationMrvAvant23_0_0 {
  uint32_t Ident = 0;
  TypeOrigineCreationModeleOrientation OrigineCreation = OCMO_Utilisateur;
  std::string Libelle;
  TypeTableauRangColonnesOrientationMrvAvant23_0_0 TabRangCol{};
  TypeTableauVisibliteColonnesOrientationMrvAvant23_0_0 TabVisibleCol{};
  TypeTableauLargeurColonnesOrientationMrvAvant23_0_0 TabLargeurCol{};
};
BOOST_DESCRIBE_STRUCT(TypeRuzModeleOrientationMrvAvant23_0_0, (),
                      (Ident, OrigineCreation, Libelle, TabRangCol, TabVisibleCol, TabLargeurCol))

class TRuzModeleOrientation
    : public TRuzXiMrvGenerique<TXiModeleOrientation, TypeRuzModeleOrientation> {
  CALVANE_CLASSE(TRuzModeleOrientation, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Puts the fifteen old columns of a row just made back on it, and places the
// two columns of the head teacher's answer after them, hidden.
class TActionConvertirTableauxColonnes : public TActionPostLectureArticle {
 public:
  explicit TActionConvertirTableauxColonnes(TXiModeleOrientation* AModeles) : FModeles(AModeles) {}
  void SetInfos(const TypeTableauRangColonnesOrientationMrvAvant23_0_0& ATabRangCol,
                const TypeTableauVisibliteColonnesOrientationMrvAvant23_0_0& ATabVisibleCol,
                const TypeTableauLargeurColonnesOrientationMrvAvant23_0_0& ATabLargeurCol);

 protected:
  void Executer(uint32_t ANumeroArticle, TRef<IErreur>& AErreur) override;

 private:
  TXiModeleOrientation* FModeles;
  TypeTableauRangColonnesOrientationMrvAvant23_0_0 FTabRangCol{};
  TypeTableauVisibliteColonnesOrientationMrvAvant23_0_0 FTabVisibleCol{};
  TypeTableauLargeurColonnesOrientationMrvAvant23_0_0 FTabLargeurCol{};
};

class TRuzModeleOrientationMrvAvant23_0_0
    : public TRuzXiMrvTypeAncien<TXiModeleOrientation, TypeRuzModeleOrientationMrvAvant23_0_0> {
  CALVANE_CLASSE(TRuzModeleOrientationMrvAvant23_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

  // Set by the instantiator; the action is owned by this stored table.
  TActionConvertirTableauxColonnes* ActionColonnes = nullptr;

 protected:
  void RuzVersArticle(const TypeRuzModeleOrientationMrvAvant23_0_0& ARuz,
                      TypeModeleOrientation& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The five predefined layouts. The services of this table are not in this
// program yet: the changes are made on the table itself and recorded.
class TGestionnaireArticlesInitiauxModeleOrientation : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxModeleOrientation(TXiModeleOrientation& ATable)
      : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);
  // "Creer n" and "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  void ModifierModele(uint32_t ANumero, const TypeModeleOrientation& AModele);
  void CreerModele(const TypeModeleOrientation& AModele);

  TXiModeleOrientation& FTable;
  std::vector<std::string> FJournal;
};

// The table is read by the base's version, given the manager of its default rows, converted after
// reading.
TRuzXi* InstancierTableStockee(const TXiModeleOrientation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_ModeleOrientation();

}  // namespace calvane
