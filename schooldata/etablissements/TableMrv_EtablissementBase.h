#pragma once

// The establishments that make up the base itself: the principal one and the
// secondary ones, with the settings of their exchanges with the national pupil
// database and the digital workspace.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/xi/NumeroRetenu.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"

namespace calvane {

class TBaseXi;

enum TypeRangEtablissement : uint8_t { Et_Principal, Et_Secondaire };
BOOST_DESCRIBE_ENUM(TypeRangEtablissement, Et_Principal, Et_Secondaire)

enum TypeOrigineConstruction : uint8_t { OC_NouvelleBase, OC_GEP, OC_STSWEB, OC_AUTRE };
BOOST_DESCRIBE_ENUM(TypeOrigineConstruction, OC_NouvelleBase, OC_GEP, OC_STSWEB, OC_AUTRE)

enum TypeSocleEntPartenaire : uint8_t {
  TSEP_Aucun,
  TSEP_QUELM,
  TSEP_CALVANE,
  TSEP_IntegrateurTest,
  TSEP_RENNES,
  TSEP_KOSMOS,
  TSEP_SCOLASTANCE,
  TSEP_CHARLEMAGNE,
  TSEP_LIBERSCOL,
  TSEP_ENT02,
  TSEP_SOPRA,
  TSEP_ITOP,
  TSEP_ENT95,
  TSEP_LACLASSE,
  TSEP_UNOWHY
};
BOOST_DESCRIBE_ENUM(TypeSocleEntPartenaire, TSEP_Aucun, TSEP_QUELM, TSEP_CALVANE,
                    TSEP_IntegrateurTest, TSEP_RENNES, TSEP_KOSMOS, TSEP_SCOLASTANCE,
                    TSEP_CHARLEMAGNE, TSEP_LIBERSCOL, TSEP_ENT02, TSEP_SOPRA, TSEP_ITOP, TSEP_ENT95,
                    TSEP_LACLASSE, TSEP_UNOWHY)

enum TypeSocleEntDestination : uint8_t { TSED_Chemin, TSED_Url };
BOOST_DESCRIBE_ENUM(TypeSocleEntDestination, TSED_Chemin, TSED_Url)

struct TypeExportationSocleEnt {
  TypeSocleEntPartenaire SocleEntPartenaire = TSEP_Aucun;
  TypeSocleEntDestination SocleEntDestination = TSED_Chemin;
  std::string CheminExportationSocleEnt;
  std::string UrlExportationSocleEnt;
};
BOOST_DESCRIBE_STRUCT(TypeExportationSocleEnt, (),
                      (SocleEntPartenaire, SocleEntDestination, CheminExportationSocleEnt,
                       UrlExportationSocleEnt))

struct TypeEtablissementBase {
  uint32_t Ident = 0;
  TypeRangEtablissement Rang = Et_Principal;
  uint32_t NumeroEtablissement = 0;
  bool Sensible = false;
  TDateTime DateFichiersSconet = 0;
  std::string NumeroRNESconet;
  int32_t AnneeScolaireSconet = 0;
  std::vector<uint8_t> CertificatSynchroSconetChiffre;
  TypeMotDePasseChiffre MotDePasseSynchroSconet;
  std::string ReferenceClient;
  TypeOrigineConstruction OrigineConstruction = OC_NouvelleBase;
  std::string CheminExportationCalvane;
  std::string NumeroHebergement;
  uint32_t NumeroEnteteParDefaut = 0;
  TypeExportationSocleEnt ExportationSocleENT;
};
BOOST_DESCRIBE_STRUCT(TypeEtablissementBase, (),
                      (Ident, Rang, NumeroEtablissement, Sensible, DateFichiersSconet,
                       NumeroRNESconet, AnneeScolaireSconet, CertificatSynchroSconetChiffre,
                       MotDePasseSynchroSconet, ReferenceClient, OrigineConstruction,
                       CheminExportationCalvane, NumeroHebergement, NumeroEnteteParDefaut,
                       ExportationSocleENT))

class TXiEtablissementBase : public TXiMrv<TypeEtablissementBase> {
  CALVANE_CLASSE(TXiEtablissementBase, TXiMrv<TypeEtablissementBase>)

 public:
  static std::unique_ptr<TXiEtablissementBase> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiEtablissementBase(TXiEntete& AEntetes, TXiEtablissement& AEtablissements);

  void DeclarerReferencements() override;
  // Every row is in the rank index; at most one principal establishment.
  int32_t PredicatIndex(const TypeEtablissementBase& AEtablissement) const;
  // The principal letterhead of the moment as the default one.
  void InitialiserNouvelArticle(TypeEtablissementBase& AArticle) const override;
  bool ArticleSupprimable(uint32_t ANumero) override;

  // 0 for Et_Secondaire, without searching.
  uint32_t EtablissementDeRang(TypeRangEtablissement ARang);
  // Kept while the table does not change: the defaults of a new pupil, class or GEP row ask it.
  uint32_t EtablissementPrincipal() {
    return FPrincipal.Lire(*this, [this] { return EtablissementDeRang(Et_Principal); });
  }
  std::vector<uint32_t> EtablissementsDeEntete(uint32_t ANumeroEntete);

 private:
  TXiEntete& FEntetes;
  TXiEtablissement& FEtablissements;
  TIndex* FIndexRang;
  TIndex* FIndexEntete;
  TIndex* FIndexEtablissement;
  TNumeroRetenu FPrincipal;
};

}  // namespace calvane
