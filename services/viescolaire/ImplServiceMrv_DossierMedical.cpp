/*
 * Creates, edits and deletes pupils' medical files. Creation from a doctor's name fills a new
 * record and joins the creation from a model, and the setters each change one field through a
 * shared helper. Deletion first detaches whatever refers to the file, the medical information
 * links and the pupils, through their own services and in one transaction. Proxy declarations then
 * tie the number and record parameters to the medical file table.
 */
#include "services/viescolaire/ImplServiceMrv_DossierMedical.h"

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

// Looks the table up in the base at each call instead of keeping a reference. The method is const
// but the table it returns can be modified.
TXiDossierMedical& TServiceDossierMedical::Dossiers() const {
  return TableDeBase<TXiDossierMedical>(Base());
}

void TServiceDossierMedical::CreerSurModele(TypeDossierMedical& ADossierMedical,
                                            uint32_t& ANumeroCree) {
  // A failure before the row is created leaves 0 here, not the caller's old value.
  ANumeroCree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    ANumeroCree = Dossiers().Creer(ADossierMedical);
    return {};
  });
}

// Fields other than the doctor's name keep what NouvelArticle gives them. The transaction is the
// one opened by CreerSurModele.
void TServiceDossierMedical::Creer(const std::string& ANomMedecin, uint32_t& ANumeroCree) {
  TypeDossierMedical dossier = Dossiers().NouvelArticle();
  dossier.NomMedecin = ANomMedecin;
  CreerSurModele(dossier, ANumeroCree);
}

// The lambda captures the parameter by reference, which is enough because it is used during the
// call. The last macro argument must be the exact field name.
#define CALVANE_DOSSIER_MEDICAL_SETTER(Nom, Type, Parametre, Champ)                          \
  void TServiceDossierMedical::Nom(uint32_t ANumeroDossierMedical, Type Parametre) {         \
    ModifierChampService(*this, Dossiers(), ANumeroDossierMedical,                           \
                         [&](TypeDossierMedical& ADossier) { ADossier.Champ = Parametre; }); \
  }
// The field HospitatlisationAutorise is spelled differently from its method; the macro pastes the
// name as given, so it has to stay in step with the record.
CALVANE_DOSSIER_MEDICAL_SETTER(ModifierNomMedecin, const std::string&, ANomMedecin, NomMedecin)
CALVANE_DOSSIER_MEDICAL_SETTER(ModifierTelephoneMedecin, const std::string&, ATelephoneMedecin,
                               TelephoneMedecin)
CALVANE_DOSSIER_MEDICAL_SETTER(ModifierHospitalisationAutorise, bool, AHospitatlisationAutorise,
                               HospitatlisationAutorise)
CALVANE_DOSSIER_MEDICAL_SETTER(ModifierCommentaire, const std::string&, ACommentaire, Commentaire)
CALVANE_DOSSIER_MEDICAL_SETTER(ModifierCommentaireParent, const std::string&, ACommentaireParent,
                               CommentaireParent)
CALVANE_DOSSIER_MEDICAL_SETTER(ModifierConfidentialite, bool, AConfidentiel, Confidentiel)
#undef CALVANE_DOSSIER_MEDICAL_SETTER

void TServiceDossierMedical::Supprimer(uint32_t ANumeroDossierMedical) {
  // Checked before the transaction is opened, as there is nothing to undo at this point.
  Dossiers().VerifierArticleExiste(ANumeroDossierMedical, false);
  EnTransaction([&]() -> TRef<IResultat> {
    // The links go first, while the medical file they refer to still exists.
    const std::vector<uint32_t> liens =
        TableDeBase<TXiRelationDossierInfoMedical>(Base()).RelationsDeDossier(
            ANumeroDossierMedical);
    if (!liens.empty())
      ServiceDe<IServiceRelationDossierInfoMedical>(*this)->SupprimerTableau(liens,
                                                                             OOT_AnnulerSiErreur);
    auto& eleves = TableDeBase<TXiEleve>(Base());
    // The pupils are collected before being changed, because ModifierDossierMedical acts on the
    // very pupils this loop is walking through.
    std::vector<uint32_t> siens;
    for (uint32_t eleve : eleves)
      if (eleves.Donnees(eleve).NumeroDossierMedical == ANumeroDossierMedical)
        siens.push_back(eleve);
    if (!siens.empty()) {
      const TRef<IServiceEleve> service = ServiceDe<IServiceEleve>(*this);
      // 0 stands for no medical file. If pupils 3 and 8 both hold file 15, both are set to 0
      // before file 15 is deleted.
      for (uint32_t eleve : siens) service->ModifierDossierMedical(eleve, 0);
    }
    // Comes last, once neither a link nor a pupil refers to the file.
    Dossiers().Supprimer(ANumeroDossierMedical);
    return {};
  });
}

TRef<IResultat> TServiceDossierMedical::SupprimerTableau(
    const std::vector<uint32_t>& ATableauDossiersMedicaux, TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer, so links and pupils are detached for each file in the
  // list.
  return SupprimerTableauService(ATableauDossiersMedicaux, AOption, Dossiers(),
                                 [&](uint32_t ADossier) { Supprimer(ADossier); });
}

void TServiceDossierMedical::DeclarerProxies() {
  // Holds names only and is built once for all instances; the table itself is supplied below from
  // the current base.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"CreerSurModele", "ANumeroCree", "DossierMedical"},
        {"Creer", "ANumeroCree", "DossierMedical"},
        {"SupprimerTableau", "ATableauDossiersMedicaux.Elements", "DossierMedical"}};
    // These methods share the parameter ANumeroDossierMedical; the names must match the
    // interface's, as they are plain strings here.
    for (const char* methode :
         {"ModifierNomMedecin", "ModifierTelephoneMedecin", "ModifierHospitalisationAutorise",
          "ModifierCommentaire", "ModifierCommentaireParent", "ModifierConfidentialite",
          "Supprimer"})
      liste.push_back({methode, "ANumeroDossierMedical", "DossierMedical"});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceDossierMedical>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                          {{"DossierMedical", &Dossiers()}});
  // CreerSurModele takes a whole record, which is declared apart from the numbers.
  DeclarerArticleService(*proxy->GetInfoServiceInvocable(), "CreerSurModele", "ADossierMedical",
                         RuzBase(), &Dossiers());
}

}  // namespace calvane
