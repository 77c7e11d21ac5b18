#pragma once

// The stored form of the table "OBSERVATION": the kinds of school-life
// observations, and the manager that keeps the two fixed ones under their
// fixed labels and gives an empty table three examples.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzObservation {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t OrigineCreation = 0;
  TypeGenreObservationVS GenreObservation = OVS_Autres;
};
BOOST_DESCRIBE_STRUCT(TypeRuzObservation, (), (Ident, Libelle, OrigineCreation, GenreObservation))

// The origin is stored as four bytes and read from the low one.
class TRuzObservation : public TRuzXiMrvType<TXiObservation, TypeRuzObservation> {
  CALVANE_CLASSE(TRuzObservation, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzObservation& ARuz, TypeObservation& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeObservation& AArticle, TypeRuzObservation& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Works on the table itself; its failures are ignored.
class TGestionnaireArticlesInitiauxObservation : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxObservation(TXiObservation& ATable) : FTable(ATable) {}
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
  uint32_t AssurerObservation(TypeOrigineCreationObservation AOrigine, const std::string& ALibelle,
                              TypeGenreObservationVS AGenre, bool ACreationInterdite);

  TXiObservation& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiObservation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the resource texts of the fixed and example observations.
void EnregistrerRuzTableMrv_Observation();

}  // namespace calvane
