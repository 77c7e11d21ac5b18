/*
 * Creates, changes and deletes medical information items. Both creations end in CreerSurModele,
 * which does the insertion in a transaction. The field setters are generated by one macro, so they
 * share the same check and the same way of writing. Deletion also removes the relations between
 * the item and the medical files, through the service that owns them.
 */
#include "services/viescolaire/ImplServiceMrv_InfoMedicale.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/viescolaire/ServiceRelationDossierInfoMedical.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

// Looked up from the base at each call; the service keeps no reference to the table.
TXiInfoMedicale& TServiceInfoMedicale::Infos() const {
  return TableDeBase<TXiInfoMedicale>(Base());
}

void TServiceInfoMedicale::CreerSurModele(TypeInfoMedicale& AInfoMedicale, uint32_t& ANumeroCree) {
  // Zeroed before the transaction, so a creation that throws leaves 0 and not whatever number the
  // caller had in the variable.
  ANumeroCree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    ANumeroCree = Infos().Creer(AInfoMedicale);
    return {};
  });
}

void TServiceInfoMedicale::Creer(TypeGenreInfoMedicale ATypeInfo, const std::string& ALibelle,
                                 bool AAlimentaire, uint32_t& ANumeroCree) {
  // Fields other than the three set below keep the values given by NouvelArticle.
  TypeInfoMedicale info = Infos().NouvelArticle();
  info.TypeInfo = ATypeInfo;
  info.Libelle = ALibelle;
  info.Alimentaire = AAlimentaire;
  CreerSurModele(info, ANumeroCree);
}

// Generates a setter for one field. The check that the item may be modified comes before the
// write, so a refused item is left as it was. A new field needs only one more line below, as long
// as its setter takes the item number and one value.
#define CALVANE_INFO_MEDICALE_SETTER(Nom, Type, Parametre, Champ)                    \
  void TServiceInfoMedicale::Nom(uint32_t ANumeroInfoMedicale, Type Parametre) {     \
    VerifierArticleModifiable(*this, Infos(), ANumeroInfoMedicale);                  \
    ModifierChampService(*this, Infos(), ANumeroInfoMedicale,                        \
                         [&](TypeInfoMedicale& AInfo) { AInfo.Champ = Parametre; }); \
  }
CALVANE_INFO_MEDICALE_SETTER(ModifierLibelle, const std::string&, ALibelle, Libelle)
CALVANE_INFO_MEDICALE_SETTER(ModifierOrigineCreation, TypeOrigineCreationInfoMedicale,
                             AOrigineCreation, OrigineCreation)
CALVANE_INFO_MEDICALE_SETTER(ModifierAlimentaire, bool, AAlimentaire, Alimentaire)
#undef CALVANE_INFO_MEDICALE_SETTER

void TServiceInfoMedicale::Supprimer(uint32_t ANumeroInfoMedicale) {
  SupprimerArticleService(*this, Infos(), ANumeroInfoMedicale, [&] {
    // The numbers are held in a local vector, so deleting the relations cannot alter the list
    // being passed.
    const std::vector<uint32_t> liens =
        TableDeBase<TXiRelationDossierInfoMedical>(Base()).RelationsDInfo(ANumeroInfoMedicale);
    // An item without relations does not call on the relation service at all. Otherwise the
    // relations go as one array, with the option that cancels on error.
    if (!liens.empty())
      ServiceDe<IServiceRelationDossierInfoMedical>(*this)->SupprimerTableau(liens,
                                                                             OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceInfoMedicale::SupprimerTableau(
    const std::vector<uint32_t>& ATableauInfosMedicales, TypeOptionOperationTableau AOption) {
  // The option is used twice: here to decide on a transaction around the array, and inside to tell
  // the array helper what to do on an error.
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return SupprimerTableauService(ATableauInfosMedicales, AOption, Infos(),
                                   [&](uint32_t AInfo) { Supprimer(AInfo); });
  });
}

void TServiceInfoMedicale::DeclarerProxies() {
  // Built once, at the first call. The four methods of the loop name their parameter alike, so
  // they share one row pattern; the others have their own parameter names and are written out.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"CreerSurModele", "ANumeroCree", "InfoMedicale"},
        {"Creer", "ANumeroCree", "InfoMedicale"},
        {"SupprimerTableau", "ATableauInfosMedicales.Elements", "InfoMedicale"}};
    for (const char* methode :
         {"ModifierLibelle", "ModifierOrigineCreation", "ModifierAlimentaire", "Supprimer"})
      liste.push_back({methode, "ANumeroInfoMedicale", "InfoMedicale"});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceInfoMedicale>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                          {{"InfoMedicale", &Infos()}});
  // CreerSurModele also receives a whole record, which is declared apart from the number it
  // returns.
  DeclarerArticleService(*proxy->GetInfoServiceInvocable(), "CreerSurModele", "AInfoMedicale",
                         RuzBase(), &Infos());
}

}  // namespace calvane
