#include "storage/tables/personnels/RuzTableMrv_RelationPersonnelRessource.h"

#include <algorithm>

#include "foundation/base/BaseXi.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/personnels/ServiceRelationPersonnelRessource.h"

namespace calvane {

namespace {

// Upper bound for the kind in both directions; the test is a plain comparison, so it depends on
// the order of the enum's values.
constexpr uint8_t kDernierGenreRelationPersonnel = Salle;

TXiClientServeur_* PersonnelsDe(const TRuzXiMrv& ATable) {
  return ATable.RuzBaseMrv().TableDeClasse<TXiPersonnel>();
}

}  // namespace

void TRuzRelationPersonnelRessource::RuzVersArticle(const TypeRuzRelationPersonnelRessource& ARuz,
                                                    TypeRelationPersonnelRessource& AArticle,
                                                    uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroPersonnel =
      IdentVersNumero(PersonnelsDe(*this), ARuz.IdentPersonnel, true, AErreur);
  AArticle.GenreRessource = static_cast<TypeGenreRessource>(ARuz.GenreRessource);
  // The kind was copied above, so an out-of-range one stays visible in the row beside resource
  // number 0. Returning here keeps it from being used to choose a table.
  if (ARuz.GenreRessource > kDernierGenreRelationPersonnel) {
    AArticle.NumeroRessource = 0;
    SignalerRessourceInexistante(*this, true, AErreur);
    return;
  }
  AArticle.NumeroRessource = IdentVersNumero(TableDeRessource(*this, ARuz.GenreRessource),
                                             ARuz.IdentRessource, true, AErreur);
}

void TRuzRelationPersonnelRessource::ArticleVersRuz(const TypeRelationPersonnelRessource& AArticle,
                                                    TypeRuzRelationPersonnelRessource& ARuz,
                                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentPersonnel =
      NumeroVersIdent(PersonnelsDe(*this), AArticle.NumeroPersonnel, true, AErreur);
  ARuz.GenreRessource = static_cast<uint8_t>(AArticle.GenreRessource);
  // Same guard as on reading: the row is written with its odd kind and ident 0, and the signal
  // gets false instead of true.
  if (ARuz.GenreRessource > kDernierGenreRelationPersonnel) {
    ARuz.IdentRessource = 0;
    SignalerRessourceInexistante(*this, false, AErreur);
    return;
  }
  ARuz.IdentRessource = NumeroVersIdent(TableDeRessource(*this, ARuz.GenreRessource),
                                        AArticle.NumeroRessource, true, AErreur);
}

// The call is journalled before any work, so one that later throws is recorded too. For staff 7,
// kind 2 and resources 3 and 5 the line is "AffecterLesResourcesAuPersonnel 7 2 3,5"; an empty
// list leaves nothing after the last space.
void TServicesRelationPersonnelRessourceLocaux::AffecterLesResourcesAuPersonnel(
    const std::vector<uint32_t>& ANumerosRessources, TypeGenreRessource AGenre,
    uint32_t ANumeroPersonnel, TypeOptionOperationTableau AOption) {
  std::string ligne = "AffecterLesResourcesAuPersonnel " + std::to_string(ANumeroPersonnel) + " " +
                      std::to_string(static_cast<int>(AGenre)) + " ";
  for (size_t rang = 0; rang < ANumerosRessources.size(); ++rang)
    ligne += (rang ? "," : "") + std::to_string(ANumerosRessources[rang]);
  FJournal.push_back(ligne);
  TListeProxiesServicesInvocables* services = FBase.Services();
  // Once the listed service has taken the call, the local path must not run as well; the result
  // the service returns is dropped.
  if (services && services->ProxyRecense(IServiceRelationPersonnelRessource::IID)) {
    services->GetProxyParInterface<IServiceRelationPersonnelRessource>()
        ->AffecterLesResourcesAuPersonnel(ANumerosRessources, AGenre, ANumeroPersonnel, AOption);
    return;
  }
  auto* relations = dynamic_cast<TXiRelationPersonnelRessource*>(
      FBase.GetTableFromType(TXiRelationPersonnelRessource::ClasseStatique()));
  if (!relations) return;
  for (uint32_t ressource : ANumerosRessources) {
    try {
      // Zero means no such link yet. Skipping existing ones lets the same set be applied again
      // without doubling links.
      if (relations->RelationDePersonnelEtRessource(ANumeroPersonnel, AGenre, ressource) != 0)
        continue;
      relations->Creer(TypeRelationPersonnelRessource{0, ANumeroPersonnel, AGenre, ressource});
    } catch (const std::exception&) {
      // With any other option the first failure leaves the loop: later resources are not tried,
      // and this method does not undo the links already created.
      if (AOption != OOT_ContinuerSiErreur && AOption != OOT_ContinuerSiErreurRetourSucces) throw;
    }
  }
}

// The base is held by reference, here and in FServices, so it must outlive the converter.
TConvertisseurAjoutRelations::TConvertisseurAjoutRelations(TBaseXi& ABase)
    : FBase(ABase), FServices(ABase) {}

// AErreur is cleared and never set afterwards, so a failed assignment does not show in it. If the
// staff or class table is absent, nothing is converted.
void TConvertisseurAjoutRelations::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  auto* personnels = FBase.GetTableFromType(TXiPersonnel::ClasseStatique());
  auto* classes = dynamic_cast<TXiClasse*>(FBase.GetTableFromType(TXiClasse::ClasseStatique()));
  if (!personnels || !classes) return;
  for (uint32_t personnel : personnels->ListeNumeros()) {
    std::vector<uint32_t> numeros;
    for (uint32_t classe : classes->ListeNumeros())
      if (classes->Donnees(classe).OrigineCreation != OCCL_Vide) numeros.push_back(classe);
    // Ascending order makes the calls and the journal independent of the order in which the table
    // lists its classes. With classes 9, 4 and 2, where 4 has origin OCCL_Vide, the list becomes
    // 2, 9.
    std::sort(numeros.begin(), numeros.end());
    try {
      FServices.AffecterLesResourcesAuPersonnel(numeros, TypeGenreRessource::Classe, personnel,
                                                OOT_ContinuerSiErreur);
    } catch (const std::exception&) {
      // The service's outcome is not looked at: the load goes on.
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiRelationPersonnelRessource*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzRelationPersonnelRessource, TXiRelationPersonnelRessource>(
          APremiereVersion, ANom);
  // Added whatever the registration gave: a base before 20 has no links at all.
  if (TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs();
      convertisseurs && VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{21, 0, 0, 0}))
    convertisseurs->AjouterConvertisseur(
        kNomConvertisseurRelationPersonnelRessource,
        CreerPossede<TConvertisseurAjoutRelations>(ARuzBase.BaseXi()));
  return table;
}

}  // namespace calvane
