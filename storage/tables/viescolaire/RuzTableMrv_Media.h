#pragma once

// The stored form of the table "MEDIA": the media of follow-up actions, and
// the manager that ensures the twelve predefined ones.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzMedia {
  uint32_t Ident = 0;
  TypeOrigineCreationMedia OrigineCreation = OCM_Utilisateur;
  std::string Code;
  std::string Libelle;
  bool Envoi = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMedia, (), (Ident, OrigineCreation, Code, Libelle, Envoi))

class TRuzMedia : public TRuzXiMrvGenerique<TXiMedia, TypeRuzMedia> {
  CALVANE_CLASSE(TRuzMedia, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// A medium is found by its label and direction only; an existing one is
// never changed. Rows are created on the table itself; failures are ignored.
class TGestionnaireArticlesInitiauxMedia : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxMedia(TXiMedia& ATable) : FTable(ATable) {}
  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);
  // "Creer n" lines, in the order of the creations.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiMedia& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiMedia*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the resource texts of the predefined media.
void EnregistrerRuzTableMrv_Media();

}  // namespace calvane
