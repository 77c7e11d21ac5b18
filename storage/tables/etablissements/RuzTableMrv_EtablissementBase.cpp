#include "storage/tables/etablissements/RuzTableMrv_EtablissementBase.h"

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/etablissements/ServiceEtablissementBase.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// The name of the principal establishment of a new base.
constexpr const char* kNomEtablissementPrincipalParDefaut = "QUELM SORBALINT";

// The fields every stored form holds.
template <class TRuz>
void EtablissementBaseDepuisRuz(const TRuzXiMrv& ATable, const TRuz& ARuz,
                                TypeEtablissementBase& AArticle, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = ATable.RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.Rang = static_cast<TypeRangEtablissement>(ARuz.Rang);
  AArticle.NumeroEtablissement = ATable.IdentVersNumero(base.TableDeClasse<TXiEtablissement>(),
                                                        ARuz.IdentEtablissement, true, AErreur);
  AArticle.Sensible = ARuz.Sensible;
  AArticle.DateFichiersSconet = ARuz.DateFichiersSconet;
  AArticle.NumeroRNESconet = ARuz.NumeroRNESconet;
  AArticle.AnneeScolaireSconet = ARuz.AnneeScolaireSconet;
  AArticle.OrigineConstruction = static_cast<TypeOrigineConstruction>(ARuz.OrigineConstruction);
  AArticle.CheminExportationCalvane = ARuz.CheminExportationCalvane;
  AArticle.NumeroHebergement = ARuz.NumeroHebergement;
  AArticle.NumeroEnteteParDefaut = ATable.IdentVersNumero(base.TableDeClasse<TXiEntete>(),
                                                          ARuz.IdentEnteteParDefaut, true, AErreur);
  if constexpr (requires { ARuz.ReferenceClient; }) {
    AArticle.CertificatSynchroSconetChiffre = ARuz.CertificatSynchroSconetChiffre;
    AArticle.MotDePasseSynchroSconet = ARuz.MotDePasseSynchroSconet;
    AArticle.ReferenceClient = ARuz.ReferenceClient;
  } else {
    AArticle.CertificatSynchroSconetChiffre.clear();
    AArticle.MotDePasseSynchroSconet = TypeMotDePasseChiffre{};
    AArticle.ReferenceClient.clear();
  }
  if constexpr (requires { ARuz.ExportationSocleENT; }) {
    AArticle.ExportationSocleENT = ARuz.ExportationSocleENT;
  } else {
    AArticle.ExportationSocleENT.SocleEntPartenaire = TSEP_Aucun;
    AArticle.ExportationSocleENT.SocleEntDestination = TSED_Chemin;
    AArticle.ExportationSocleENT.CheminExportationSocleEnt = ARuz.CheminExportationSocleEnt;
    AArticle.ExportationSocleENT.UrlExportationSocleEnt.clear();
  }
}

}  // namespace

void TRuzEtablissementBase::RuzVersArticle(const TypeRuzEtablissementBase& ARuz,
                                           TypeEtablissementBase& AArticle, uint8_t,
                                           TRef<IErreur>& AErreur) {
  EtablissementBaseDepuisRuz(*this, ARuz, AArticle, AErreur);
}

void TRuzEtablissementBaseMrvAvant2200::RuzVersArticle(
    const TypeRuzEtablissementBaseMrvAvant2200& ARuz, TypeEtablissementBase& AArticle, uint8_t,
    TRef<IErreur>& AErreur) {
  EtablissementBaseDepuisRuz(*this, ARuz, AArticle, AErreur);
}

void TRuzEtablissementBaseMrvAvant2300::RuzVersArticle(
    const TypeRuzEtablissementBaseMrvAvant2300& ARuz, TypeEtablissementBase& AArticle, uint8_t,
    TRef<IErreur>& AErreur) {
  EtablissementBaseDepuisRuz(*this, ARuz, AArticle, AErreur);
}

void TRuzEtablissementBase::ArticleVersRuz(const TypeEtablissementBase& AArticle,
                                           TypeRuzEtablissementBase& ARuz, uint8_t, uint32_t,
                                           TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.Rang = AArticle.Rang;
  ARuz.IdentEtablissement = NumeroVersIdent(base.TableDeClasse<TXiEtablissement>(),
                                            AArticle.NumeroEtablissement, true, AErreur);
  ARuz.Sensible = AArticle.Sensible;
  ARuz.DateFichiersSconet = AArticle.DateFichiersSconet;
  ARuz.NumeroRNESconet = AArticle.NumeroRNESconet;
  ARuz.AnneeScolaireSconet = AArticle.AnneeScolaireSconet;
  ARuz.CertificatSynchroSconetChiffre = AArticle.CertificatSynchroSconetChiffre;
  ARuz.MotDePasseSynchroSconet = AArticle.MotDePasseSynchroSconet;
  ARuz.ReferenceClient = AArticle.ReferenceClient;
  ARuz.OrigineConstruction = AArticle.OrigineConstruction;
  ARuz.CheminExportationCalvane = AArticle.CheminExportationCalvane;
  ARuz.NumeroHebergement = AArticle.NumeroHebergement;
  ARuz.IdentEnteteParDefaut = NumeroVersIdent(base.TableDeClasse<TXiEntete>(),
                                              AArticle.NumeroEnteteParDefaut, true, AErreur);
  ARuz.ExportationSocleENT = AArticle.ExportationSocleENT;
}

void TGestionnaireArticlesInitiauxEtablissementBase::CreerArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  if (ANombreArticlesAvant != 0 || FTable.EtablissementPrincipal() != 0) return;
  try {
    if (const TRef<IServiceEtablissementBase> service =
            ServiceDeBase<IServiceEtablissementBase>(FBase)) {
      uint32_t numero = 0;
      service->Creer(Et_Principal, kNomEtablissementPrincipalParDefaut, "", numero);
      FJournal.push_back("Service " + std::to_string(numero));
      return;
    }
    if (!FEtablissements) return;
    TypeEtablissement etablissement = FEtablissements->NouvelArticle();
    etablissement.Nom = kNomEtablissementPrincipalParDefaut;
    etablissement.NumeroRNE.clear();
    const uint32_t numeroEtablissement = FEtablissements->Creer(etablissement);
    FJournal.push_back("CreerEtablissement " + std::to_string(numeroEtablissement));
    TypeEtablissementBase principal = FTable.NouvelArticle();
    principal.Rang = Et_Principal;
    principal.NumeroEtablissement = numeroEtablissement;
    const uint32_t numero = FTable.Creer(principal);
    FJournal.push_back("CreerEtablissementBase " + std::to_string(numero));
  } catch (const std::exception&) {
    // A base without principal establishment loads all the same.
  }
}

TRuzXi* InstancierTableStockee(const TXiEtablissementBase*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = nullptr;
  const TypeVersion& version = ARuzBase.GetVersionBase();
  if (VersionAvant(version, TypeVersion{22}))
    table = ARuzBase.AjouterTable<TRuzEtablissementBaseMrvAvant2200, TXiEtablissementBase>(
        APremiereVersion, ANom);
  else if (VersionAvant(version, TypeVersion{23}))
    table = ARuzBase.AjouterTable<TRuzEtablissementBaseMrvAvant2300, TXiEtablissementBase>(
        APremiereVersion, ANom);
  else
    table =
        ARuzBase.AjouterTable<TRuzEtablissementBase, TXiEtablissementBase>(APremiereVersion, ANom);
  if (auto* etablissements = dynamic_cast<TXiEtablissementBase*>(
          ARuzBase.BaseXi().GetTableFromType(TXiEtablissementBase::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiEtablissementBase::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxEtablissementBase>(
            *etablissements,
            dynamic_cast<TXiEtablissement*>(ARuzBase.TableDeClasse<TXiEtablissement>()),
            &ARuzBase.BaseXi()));
  return table;
}

}  // namespace calvane
