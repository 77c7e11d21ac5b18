#pragma once

// The stored form of the subject poles ("POLEDISCIPLINAIRE"); every base has
// the empty pole, a new base also the three example poles.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/matieres/TableMrv_PoleDisciplinaire.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzPoleDisciplinaire {
  uint32_t Ident = 0;
  TypeOrigineCreationPoleDisciplinaire OrigineCreation = OCPD_Utilisateur;
  std::string Libelle;
  uint32_t IdentCoordinateur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPoleDisciplinaire, (),
                      (Ident, OrigineCreation, Libelle, IdentCoordinateur))

class TRuzPoleDisciplinaire
    : public TRuzXiMrvGenerique<TXiPoleDisciplinaire, TypeRuzPoleDisciplinaire> {
  CALVANE_CLASSE(TRuzPoleDisciplinaire, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// A pole of an origin: found by its origin, else by its label (a user's pole
// then takes the origin), else created; with creation forbidden nothing is
// created nor changed. The pole services are not in this program yet:
// changes go to the table itself and are recorded.
class TGestionnaireArticlesInitiauxPoleDisciplinaire : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxPoleDisciplinaire(TXiPoleDisciplinaire& ATable)
      : FTable(ATable) {}

  void InitialiserArticlesReference(bool ACreationInterdite) override {
    CreerArticlesPrealables(ACreationInterdite);
  }
  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override {
    CreerArticlesParDefaut(ANombreArticlesAvant);
  }
  // The empty pole, recorded in the table.
  void CreerArticlesPrealables(bool ACreationInterdite);
  // The three example poles, only in a table that had no row.
  void CreerArticlesParDefaut(uint32_t ANombreArticlesAvant);

  // "Creer n" and "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  uint32_t AssurerPole(bool ACreationInterdite, TypeOrigineCreationPoleDisciplinaire AOrigine,
                       const std::string& ALibelle);

  TXiPoleDisciplinaire& FTable;
  std::vector<std::string> FJournal;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiPoleDisciplinaire*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_PoleDisciplinaire();

}  // namespace calvane
