#pragma once

// The reports of data imports, each kept as an external file.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/TypeProduitsMessage.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiFichierExterne;

struct TypeRapportDImport {
  uint32_t Ident = 0;
  std::string Libelle;
  TDateTime Date = 0;
  // The number of the user who ran the import, not a row reference.
  uint32_t Createur = 0;
  uint32_t NumeroFichierExterne = 0;
  TypeProduitsMessage ProduitsUtilisateurs;
};
BOOST_DESCRIBE_STRUCT(TypeRapportDImport, (),
                      (Ident, Libelle, Date, Createur, NumeroFichierExterne, ProduitsUtilisateurs))
TReferences<TReference<&TypeRapportDImport::NumeroFichierExterne, TXiFichierExterne>>
ReferencesArticle(const TypeRapportDImport*);

class TXiRapportDImport : public TXiMrv<TypeRapportDImport> {
  CALVANE_CLASSE(TXiRapportDImport, TXiMrv<TypeRapportDImport>)

 public:
  static std::unique_ptr<TXiRapportDImport> CreerDansBase(TBaseXi& ABase);
  explicit TXiRapportDImport(TXiFichierExterne& AFichiers);

  void DeclarerReferencements() override;

  // The name of a report's document.
  static std::string NomFichierRapport(const std::string& ALibelle) { return ALibelle + ".xml"; }

 private:
  TXiFichierExterne& FFichiers;
};

}  // namespace calvane
