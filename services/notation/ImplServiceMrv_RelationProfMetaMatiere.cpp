/*
 * Keeps one set of running sums on each row linking a teacher, a meta-subject and a level.
 * CumulerMoyenneEtEcartType finds the row for an assessment, creates it through Creer if there is
 * none, adds the weighted figures and writes the row back through Modifier. Recalculer feeds it
 * the assessments of a teacher's services one by one. What is stored is sums, not means: they have
 * to be read together with the summed coefficients.
 */
#include "services/notation/ImplServiceMrv_RelationProfMetaMatiere.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiRelationProfMetaMatiere& TServiceRelationProfMetaMatiere::Relations() const {
  return TableDeBase<TXiRelationProfMetaMatiere>(Base());
}

void TServiceRelationProfMetaMatiere::CreerSurModele(
    TypeRelationProfMetaMatiere& ARelationProfMetaMatiere, uint32_t& ANumeroCree) {
  ANumeroCree = Relations().Creer(ARelationProfMetaMatiere);
}

void TServiceRelationProfMetaMatiere::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere,
                                            uint32_t ANumeroNiveau, uint32_t& ANumeroCree) {
  // The lambda's return type is spelled out because it cannot be deduced from an empty braced
  // return. CumulerMoyenneEtEcartType calls this method inside its own EnTransaction, so the call
  // has to work nested as well as alone.
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroProfesseur, false);
    TableDeBase<TXiMetaMatiere>(Base()).VerifierArticleExiste(ANumeroMetaMatiere, false);
    TableDeBase<TXiNiveau>(Base()).VerifierArticleExiste(ANumeroNiveau, false);
    TypeRelationProfMetaMatiere relation = Relations().NouvelArticle();
    relation.NumeroProfesseur = ANumeroProfesseur;
    relation.NumeroMetaMatiere = ANumeroMetaMatiere;
    relation.NumeroNiveau = ANumeroNiveau;
    // The sums start at zero because accumulation adds to whatever the row already holds.
    relation.Moyennes = relation.EcartsSup = relation.EcartsInf = relation.Coefficients = 0;
    ANumeroCree = Relations().Creer(relation);
    return {};
  });
}

void TServiceRelationProfMetaMatiere::Modifier(
    uint32_t ANumeroRelationProfMetaMatiere,
    TypeRelationProfMetaMatiere& ARelationProfMetaMatiere) {
  // The helper works on a copy, so anything it writes into the record does not reach the caller's.
  TypeRelationProfMetaMatiere relation = ARelationProfMetaMatiere;
  ModifierArticleService(*this, Relations(), ANumeroRelationProfMetaMatiere, relation, false);
}

void TServiceRelationProfMetaMatiere::CumulerMoyenneEtEcartType(uint32_t ANumeroDevoir) {
  EnTransaction([&]() -> TRef<IResultat> {
    // The queries hang on the concrete base type. A base of another type makes the reference cast
    // throw std::bad_cast, and a missing query object is reported by the exception below.
    auto* requetes = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesServiceNotation>();
    if (!requetes) throw Exception("Requêtes de notation absentes");
    // Filled by the query as a second result, and used only when no row exists, to find the
    // teacher, meta-subject and level for the new one.
    uint32_t service = 0;
    uint32_t relation = requetes->RelationProfMetaMatiereDuDevoir(ANumeroDevoir, service);
    auto& services = TableDeBase<TXiService>(Base());
    // Passing relation as the output argument puts the new row's number in it, so the read below
    // works the same for a found row and a created one.
    if (relation == 0)
      Creer(services.GetProfesseur(service), services.GetMetaMatiere(service),
            requetes->GetNiveauDuService(service), relation);
    TypeRelationProfMetaMatiere ligne;
    const auto& devoirs = TableDeBase<TXiDevoir>(Base());
    // A missing row or assessment ends the call normally, with nothing added. The existence test
    // also has to come before Donnees takes a reference to the assessment.
    if (!Relations().LireArticleSiExistant(relation, ligne) ||
        !devoirs.ArticleExiste(ANumeroDevoir))
      return {};
    const TypeDevoir& devoir = devoirs.Donnees(ANumeroDevoir);
    // An assessment whose average is not a number is left out entirely: adding its coefficient
    // alone would pull down any mean drawn from the sums.
    if (!EstNoteNumerique(devoir.Moyenne)) return {};
    const TypeNote k = devoir.Coefficient;
    // Each figure is weighted by the assessment's coefficient. In plain numbers, averages of 12
    // with coefficient 1 and 15 with coefficient 2 bring Moyennes to 12 + 30 = 42 and Coefficients
    // to 3, which gives a weighted mean of 14.
    ligne.Moyennes = AjouterLongNotes(ligne.Moyennes, MultiplierNotesReel(devoir.Moyenne, k));
    ligne.EcartsSup = AjouterLongNotes(ligne.EcartsSup, MultiplierNotesReel(devoir.EcartSup, k));
    ligne.EcartsInf = AjouterLongNotes(ligne.EcartsInf, MultiplierNotesReel(devoir.EcartInf, k));
    ligne.Coefficients = AjouterLongNotes(ligne.Coefficients, k);
    Modifier(relation, ligne);
    return {};
  });
}

void TServiceRelationProfMetaMatiere::Recalculer(uint32_t ANumeroProfesseur) {
  auto& services = TableDeBase<TXiService>(Base());
  auto& liens = TableDeBase<TXiRelationDevoirService>(Base());
  for (const uint32_t service :
       services.ListerServicesDuProfesseurAvecCoEnseignement(ANumeroProfesseur))
    for (const uint32_t devoir : liens.ListerDevoirsDuService(service))
      CumulerMoyenneEtEcartType(devoir);
}

void TServiceRelationProfMetaMatiere::Supprimer(uint32_t ANumeroRelationProfMetaMatiere) {
  Relations().VerifierArticleExiste(ANumeroRelationProfMetaMatiere, false);
  Relations().Supprimer(ANumeroRelationProfMetaMatiere);
}

TRef<IResultat> TServiceRelationProfMetaMatiere::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsProfMetaMatiere,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelationsProfMetaMatiere, AOption, Relations(),
                                 [&](uint32_t ARelation) { Supprimer(ARelation); });
}

void TServiceRelationProfMetaMatiere::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationProfMetaMatiere>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The number parameters come from a shared list and are matched to tables by article name, so a
  // new kind of number needs an entry here. The whole-record parameters are declared separately
  // below.
  DeclarerNumerosArticles(description, NumerosArticlesServiceRelationProfMetaMatiere(), RuzBase(),
                          {{"RelationProfMetaMatiere", &Relations()},
                           {"Professeur", TableDeBaseSiPresente<TXiProfesseur>(Base())},
                           {"MetaMatiere", TableDeBaseSiPresente<TXiMetaMatiere>(Base())},
                           {"Niveau", TableDeBaseSiPresente<TXiNiveau>(Base())},
                           {"Devoir", TableDeBaseSiPresente<TXiDevoir>(Base())}});
  for (const char* methode : {"CreerSurModele", "Modifier"})
    DeclarerArticleService(description, methode, "ARelationProfMetaMatiere", RuzBase(),
                           &Relations());
}

}  // namespace calvane
