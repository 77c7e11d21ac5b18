#pragma once

// The stored forms of the tables "RAPPORTDIMPORT" (reports of data imports,
// each kept as an external file) and "SOURCEIMPORTAUTO" (sources of
// automatic imports). Products other than the school ones store them too.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/fichiers/TableMrv_RapportDImport.h"
#include "schooldata/fichiers/TableMrv_SourceImportAuto.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRapportDImport {
  uint32_t Ident = 0;
  std::string Libelle;
  TDateTime Date = 0;
  uint32_t Createur = 0;
  uint32_t IdentFichierExterne = 0;
  TypeProduitsMessage ProduitsUtilisateurs;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRapportDImport, (),
                      (Ident, Libelle, Date, Createur, IdentFichierExterne, ProduitsUtilisateurs))

class TRuzRapportDImport : public TRuzXiMrvGenerique<TXiRapportDImport, TypeRuzRapportDImport> {
  CALVANE_CLASSE(TRuzRapportDImport, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};
struct TypeRuzSourceImportAuto {
  uint32_t Ident = 0;
  std::string TypeDonnees;
  bool SansErreur = false;
  TDateTime DateDImport = 0;
  std::string CheminFichier;
  std::string NomFichier;
  TDateTime DateModifFichier = 0;
  TypeProduitsMessage ProduitsUtilisateurs;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSourceImportAuto, (),
                      (Ident, TypeDonnees, SansErreur, DateDImport, CheminFichier, NomFichier,
                       DateModifFichier, ProduitsUtilisateurs))

// The outcome of the last import (lines read, cause of failure) is not stored.
class TRuzSourceImportAuto : public TRuzXiMrvType<TXiSourceImportAuto, TypeRuzSourceImportAuto> {
  CALVANE_CLASSE(TRuzSourceImportAuto, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzSourceImportAuto& ARuz, TypeSourceImportAuto& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeSourceImportAuto& AArticle, TypeRuzSourceImportAuto& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzRapportDImport RuzDeTable(const TXiRapportDImport*);

TRuzSourceImportAuto RuzDeTable(const TXiSourceImportAuto*);

}  // namespace calvane
