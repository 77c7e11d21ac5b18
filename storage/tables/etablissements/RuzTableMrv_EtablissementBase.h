#pragma once

// The stored form of the table "ETABLISSEMENTBASE", the establishments the
// base itself manages: the current record, the records of bases below 22
// and below 23, and the principal establishment of a new base. The Sconet
// certificate and password stay enciphered as stored.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzEtablissementBase {
  uint32_t Ident = 0;
  uint32_t Rang = 0;
  uint32_t IdentEtablissement = 0;
  bool Sensible = false;
  TDateTime DateFichiersSconet = 0;
  std::string NumeroRNESconet;
  int32_t AnneeScolaireSconet = 0;
  std::vector<uint8_t> CertificatSynchroSconetChiffre;
  TypeMotDePasseChiffre MotDePasseSynchroSconet;
  std::string ReferenceClient;
  uint32_t OrigineConstruction = 0;
  std::string CheminExportationCalvane;
  std::string NumeroHebergement;
  uint32_t IdentEnteteParDefaut = 0;
  TypeExportationSocleEnt ExportationSocleENT;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEtablissementBase, (),
                      (Ident, Rang, IdentEtablissement, Sensible, DateFichiersSconet,
                       NumeroRNESconet, AnneeScolaireSconet, CertificatSynchroSconetChiffre,
                       MotDePasseSynchroSconet, ReferenceClient, OrigineConstruction,
                       CheminExportationCalvane, NumeroHebergement, IdentEnteteParDefaut,
                       ExportationSocleENT))

struct TypeRuzEtablissementBaseMrvAvant2200 {
  uint32_t Ident = 0;
  uint32_t Rang = 0;
  bool Sensible = false;
  TDateTime DateFichiersSconet = 0;
  std::string NumeroRNESconet;
  int32_t AnneeScolaireSconet = 0;
  uint32_t OrigineConstruction = 0;
  std::string CheminExportationCalvane;
  std::string NumeroHebergement;
  uint32_t IdentEtablissement = 0;
  std::string CheminExportationSocleEnt;
  uint32_t IdentEnteteParDefaut = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEtablissementBaseMrvAvant2200, (),
                      (Ident, Rang, Sensible, DateFichiersSconet, NumeroRNESconet,
                       AnneeScolaireSconet, OrigineConstruction, CheminExportationCalvane,
                       NumeroHebergement, IdentEtablissement, CheminExportationSocleEnt,
                       IdentEnteteParDefaut))

struct TypeRuzEtablissementBaseMrvAvant2300 {
  uint32_t Ident = 0;
  uint32_t Rang = 0;
  bool Sensible = false;
  TDateTime DateFichiersSconet = 0;
  std::string NumeroRNESconet;
  int32_t AnneeScolaireSconet = 0;
  std::vector<uint8_t> CertificatSynchroSconetChiffre;
  TypeMotDePasseChiffre MotDePasseSynchroSconet;
  std::string ReferenceClient;
  uint32_t OrigineConstruction = 0;
  std::string CheminExportationCalvane;
  std::string NumeroHebergement;
  uint32_t IdentEtablissement = 0;
  std::string CheminExportationSocleEnt;
  uint32_t IdentEnteteParDefaut = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEtablissementBaseMrvAvant2300, (),
                      (Ident, Rang, Sensible, DateFichiersSconet, NumeroRNESconet,
                       AnneeScolaireSconet, CertificatSynchroSconetChiffre, MotDePasseSynchroSconet,
                       ReferenceClient, OrigineConstruction, CheminExportationCalvane,
                       NumeroHebergement, IdentEtablissement, CheminExportationSocleEnt,
                       IdentEnteteParDefaut))

class TRuzEtablissementBase : public TRuzXiMrvType<TXiEtablissementBase, TypeRuzEtablissementBase> {
  CALVANE_CLASSE(TRuzEtablissementBase, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzEtablissementBase& ARuz, TypeEtablissementBase& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeEtablissementBase& AArticle, TypeRuzEtablissementBase& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzEtablissementBaseMrvAvant2200
    : public TRuzXiMrvTypeAncien<TXiEtablissementBase, TypeRuzEtablissementBaseMrvAvant2200> {
  CALVANE_CLASSE(TRuzEtablissementBaseMrvAvant2200, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzEtablissementBaseMrvAvant2200& ARuz,
                      TypeEtablissementBase& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

class TRuzEtablissementBaseMrvAvant2300
    : public TRuzXiMrvTypeAncien<TXiEtablissementBase, TypeRuzEtablissementBaseMrvAvant2300> {
  CALVANE_CLASSE(TRuzEtablissementBaseMrvAvant2300, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzEtablissementBaseMrvAvant2300& ARuz,
                      TypeEtablissementBase& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// A base that read no establishment gets its principal one.
class TGestionnaireArticlesInitiauxEtablissementBase : public TGestionnaireArticlesInitiaux {
 public:
  // With the base, the principal establishment is asked of its
  // establishment-base service when the base lists one.
  TGestionnaireArticlesInitiauxEtablissementBase(TXiEtablissementBase& ATable,
                                                 TXiEtablissement* AEtablissements,
                                                 const TBaseXi* ABase = nullptr)
      : FTable(ATable), FEtablissements(AEtablissements), FBase(ABase) {}

  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override {
    CreerArticlesParDefaut(ANombreArticlesAvant);
  }
  void CreerArticlesParDefaut(uint32_t ANombreArticlesAvant);

  // "CreerEtablissement n", "CreerEtablissementBase n" lines (on the
  // tables), or "Service n" (by the service), in order.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiEtablissementBase& FTable;
  TXiEtablissement* FEtablissements;
  const TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiEtablissementBase*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
