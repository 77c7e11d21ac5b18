/*
 * Creates and edits the school's SMS templates and clears the references to a template that is to
 * be deleted. The clean-up is driven by a table of pairs: one function finds the rows that use the
 * template, the other has the service of those rows reset them. TraiterAvantSuppression applies
 * that table after the inherited step. The creation and the whole-row change live here, while the
 * single-field setters are shared between this class and its CP base.
 */
#include "services/messages/ImplServiceMrv_SMSType.h"

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/courriers/TableMrv_SMSEnvoye.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/absences/ServiceAbsenceInternat.h"
#include "services/interfaces/courriers/ServiceSMSEnvoye.h"
#include "services/interfaces/stages/ServiceStage.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "services/interfaces/viescolaire/ServiceSanction.h"
#include "services/messages/NettoyageReferences.h"
#include "services/viescolaire/ServiceMrv_NaturePunition.h"
#include "services/viescolaire/ServiceMrv_NatureSanction.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"
#include "storage/tables/absences/ServiceMotifAbsenceEleve.h"
#include "storage/tables/absences/ServiceMotifRetard.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "storage/tables/absences/ServiceSuiviAbsenceRetard.h"

namespace calvane {

namespace {

// Their service sets the template of those rows to none.
template <class I>
void EffacerSMSType(const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
  // The change goes through the service that owns the rows, not straight to their table, so that
  // service's own handling applies. The number 0 stands for no template, and the option asks to go
  // on with the other rows when one fails.
  ServiceDe<I>(AService)->ModifierSMSTypeTableau(ALignes, 0, OOT_ContinuerSiErreur);
}

// Names the finder for one table, with the template table fixed as the target, so that the list
// below only has to give the table that refers to it.
template <class Table>
constexpr auto LignesDeSMSType = &LignesReferencant<TXiSMSType, Table>;

}  // namespace

// The pairs are the same for all instances of the service, so one constant list is shared.
const std::vector<TNettoyageReferences>& TServiceSMSType::Nettoyages() {
  // Both halves of a pair must speak of the same rows: the numbers found in the table are handed
  // to the service as they are. A wrong pairing would still compile, because the functions have
  // the same types, and would reset unrelated rows. A new table that refers to templates needs a
  // pair here, or its rows keep the number of a deleted template.
  static const std::vector<TNettoyageReferences> nettoyages = {
      {LignesDeSMSType<TXiSMSEnvoye>, &EffacerSMSType<IServiceSMSEnvoye>},
      {LignesDeSMSType<TXiAbsenceEleve>, &EffacerSMSType<IServiceAbsenceEleve>},
      {LignesDeSMSType<TXiAbsenceInternat>, &EffacerSMSType<IServiceAbsenceInternat>},
      {LignesDeSMSType<TXiAbsenceRepas>, &EffacerSMSType<IServiceAbsenceRepas>},
      {LignesDeSMSType<TXiMotifAbsenceEleve>, &EffacerSMSType<IServiceMotifAbsenceEleve>},
      {LignesDeSMSType<TXiMotifRetard>, &EffacerSMSType<IServiceMotifRetard>},
      {LignesDeSMSType<TXiNaturePunition>, &EffacerSMSType<IServiceNaturePunition>},
      {LignesDeSMSType<TXiNatureSanction>, &EffacerSMSType<IServiceNatureSanction>},
      {LignesDeSMSType<TXiPunition>, &EffacerSMSType<IServicePunition>},
      {LignesDeSMSType<TXiRetard>, &EffacerSMSType<IServiceRetard>},
      {LignesDeSMSType<TXiSanction>, &EffacerSMSType<IServiceSanction>},
      {LignesDeSMSType<TXiSuiviAbsenceRetard>, &EffacerSMSType<IServiceSuiviAbsenceRetard>},
      {LignesDeSMSType<TXiSuiviStage>, &EffacerSMSType<IServiceSuiviStage>},
  };
  return nettoyages;
}

// The template table comes from the base itself; the number base is a reference, so the
// declaration below can dereference its pointer without a test.
TServiceSMSType::TServiceSMSType(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase,
                                 TBaseXi& ABase)
    : TServicePaireEcoleSMSType(AListe, ABase, TableDeBase<TXiSMSType>(ABase), &ARuzBase) {}

TRef<IResultat> TServiceSMSType::Creer(TypeOrigineCreationSMSType AOrigineCreation,
                                       TypeGenreIndividu AGenreDestinataire,
                                       TypeCategorieMessage ACategorie, const std::string& ALibelle,
                                       const std::string& ATexte,
                                       TypeProduitsMessage AProduitsUtilisateurs,
                                       TypeOptionsVisibiliteMessage AOptionsVisibilite,
                                       uint32_t& ANumeroCree) {
  // Starts from the table's new row and then sets the fields from the parameters. Enumerations are
  // stored as integers, and the set of visibility options is packed into one number.
  TypeSMSTypeCP modele = SMSTypes().NouvelArticle();
  modele._OrigineCreation = static_cast<int32_t>(AOrigineCreation);
  modele._GenreDestinataire = static_cast<int32_t>(AGenreDestinataire);
  modele._Categorie = static_cast<int32_t>(ACategorie);
  modele.Libelle = ALibelle;
  modele.Texte = ATexte;
  modele.ProduitsUtilisateurs = AProduitsUtilisateurs;
  modele._OptionsVisibilite =
      TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
  // Creation has no parameter for this flag, so a new template is never proposed by default;
  // Modifier or ModifierProposeParDefaut turns it on afterwards.
  modele.ProposeParDefaut = false;
  // The references are checked on the filled row, before the table creates it. ANumeroCree is set
  // last and stays unwritten if either step raises.
  SMSTypes().VerifierReferences(&modele);
  ANumeroCree = SMSTypes().Creer(modele);
  return {};
}

TRef<IResultat> TServiceSMSType::Modifier(uint32_t ANumeroSMSType,
                                          TypeOrigineCreationSMSType AOrigineCreation,
                                          TypeGenreIndividu AGenreDestinataire,
                                          TypeCategorieMessage ACategorie,
                                          const std::string& ALibelle, const std::string& ATexte,
                                          bool AProposeParDefaut,
                                          TypeOptionsVisibiliteMessage AOptionsVisibilite) {
  // All the fields change in one modification of the row, not through a chain of single setters.
  // The caller must pass every value, including those to be kept. The product set is not among the
  // parameters: a template created for several products is left with PQS_OV alone, whereas the
  // single-field setters do not touch it.
  ModifierChampService(
      *this, SMSTypes(), ANumeroSMSType,
      [&](TypeSMSTypeCP& AModele) {
        AModele._OrigineCreation = static_cast<int32_t>(AOrigineCreation);
        AModele._GenreDestinataire = static_cast<int32_t>(AGenreDestinataire);
        AModele._Categorie = static_cast<int32_t>(ACategorie);
        AModele.Libelle = ALibelle;
        AModele.Texte = ATexte;
        AModele.ProposeParDefaut = AProposeParDefaut;
        AModele._OptionsVisibilite =
            TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
        // A template changed here is the web spaces' own, whatever products used it.
        AModele.ProduitsUtilisateurs = TypeProduitsMessage{PQS_OV};
      },
      true);
  return {};
}

TRef<IResultat> TServiceSMSType::ModifierGenreDestinataire(uint32_t ANumeroSMSType,
                                                           TypeGenreIndividu AGenreDestinataire) {
  // Writes the recipient kind alone; the category and visibility options chosen for the former
  // kind are not adjusted here.
  ModifierChampService(
      *this, SMSTypes(), ANumeroSMSType,
      [&](TypeSMSTypeCP& AModele) {
        AModele._GenreDestinataire = static_cast<int32_t>(AGenreDestinataire);
      },
      true);
  return {};
}

TRef<IResultat> TServiceSMSType::ModifierCategorie(uint32_t ANumeroSMSType,
                                                   TypeCategorieMessage ACategorie) {
  // Like the recipient kind, the category is stored as an integer, and no other field follows it.
  ModifierChampService(
      *this, SMSTypes(), ANumeroSMSType,
      [&](TypeSMSTypeCP& AModele) { AModele._Categorie = static_cast<int32_t>(ACategorie); }, true);
  return {};
}

void TServiceSMSType::TraiterAvantSuppression(uint32_t ANumero) {
  // The inherited step comes first. The references are then cleared by number, so ANumero must
  // still be the number of the template being deleted.
  TServiceSMSTypeCP::TraiterAvantSuppression(ANumero);
  AppliquerNettoyages(Nettoyages(), *this, ANumero);
}

void TServiceSMSType::DeclarerParametresEcole(IInfoServiceInvocable& ADescription) {
  // Lists only the operations added by this class; those inherited from the CP service are
  // declared in its own DeclarerParametresCP. ANumeroCree is an output, yet it is listed too,
  // since it also carries a template number.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCree", "SMSType"},
      {"Modifier", "ANumeroSMSType", "SMSType"},
      {"ModifierGenreDestinataire", "ANumeroSMSType", "SMSType"},
      {"ModifierCategorie", "ANumeroSMSType", "SMSType"},
  };
  DeclarerNumerosArticles(ADescription, numeros, *RuzBaseNumeros(), {{"SMSType", &SMSTypes()}});
}

}  // namespace calvane
