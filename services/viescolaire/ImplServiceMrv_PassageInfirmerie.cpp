#include "services/viescolaire/ImplServiceMrv_PassageInfirmerie.h"

#include <cmath>
#include <string>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"
#include "schooldata/eleves/TableMrv_TypeInterventionInfirmerie.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/viescolaire/ServiceMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ServiceRelationActeMedicalPassageInfirmerie.h"

namespace calvane {

TXiPassageInfirmerie& TServicePassageInfirmerie::Passages() const {
  return TableDeBase<TXiPassageInfirmerie>(Base());
}

void TServicePassageInfirmerie::CreerSurModele(TypePassageInfirmerie& APassageInfirmerie,
                                               uint32_t& ANumeroCree) {
  ANumeroCree = Passages().Creer(APassageInfirmerie);
}

void TServicePassageInfirmerie::GererSaisiePourLesEleves(const std::vector<uint32_t>&, uint32_t,
                                                         uint32_t) {
  throw EOperationNonApplicable(
      "Opération non applicable : IServicePassageInfirmerie.GererSaisiePourLesEleves");
}

void TServicePassageInfirmerie::ModifierSurModele(uint32_t ANumeroPassageInfirmerie,
                                                  TypePassageInfirmerie& APassageInfirmerie) {
  ModifierArticleService(*this, Passages(), ANumeroPassageInfirmerie, APassageInfirmerie, false);
}

#define CALVANE_PASSAGE_SETTER(Nom, Type, Parametre, Champ, Verification)                       \
  void TServicePassageInfirmerie::Nom(uint32_t ANumeroPassageInfirmerie, Type Parametre) {      \
    Verification;                                                                               \
    ModifierChampService(*this, Passages(), ANumeroPassageInfirmerie,                           \
                         [&](TypePassageInfirmerie& APassage) { APassage.Champ = Parametre; }); \
  }
CALVANE_PASSAGE_SETTER(ModifierHeureDepart, TDateTime, AHeureDepart, HeureDepart, (void)0)
CALVANE_PASSAGE_SETTER(ModifierHeureRetour, TDateTime, AHeureRetour, HeureRetour, (void)0)
CALVANE_PASSAGE_SETTER(ModifierAccompagnateur, uint32_t, ANumeroAccompagnateur,
                       NumeroAccompagnateur,
                       TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroAccompagnateur,
                                                                           true))
CALVANE_PASSAGE_SETTER(ModifierCommentaire, const std::string&, ACommentaire, Commentaire, (void)0)
CALVANE_PASSAGE_SETTER(ModifierHorsCours, bool, AHorsCours, HorsCours, (void)0)
CALVANE_PASSAGE_SETTER(ModifierTypeIntervention, uint32_t, ANumeroTypeIntervention,
                       NumeroTypeIntervention, (void)0)
CALVANE_PASSAGE_SETTER(ModifierIssueIntervention, uint32_t, ANumeroIssueIntervention,
                       NumeroIssueIntervention, (void)0)
CALVANE_PASSAGE_SETTER(ModifierConfidentialiteCommentaireInfirmerie, bool, AConfidentiel,
                       CommentaireConfidentiel, (void)0)
CALVANE_PASSAGE_SETTER(ModifierPublicationWeb, bool, APublicationWeb, PublicationWeb, (void)0)
#undef CALVANE_PASSAGE_SETTER

void TServicePassageInfirmerie::ModifierConfidentialiteInfirmerie(uint32_t ANumeroPassageInfirmerie,
                                                                  bool AConfidentiel) {
  ModifierChampService(
      *this, Passages(), ANumeroPassageInfirmerie,
      [&](TypePassageInfirmerie& APassage) {
        APassage.Confidentiel = AConfidentiel;
        if (AConfidentiel) APassage.PublicationWeb = false;
      },
      true);
}

void TServicePassageInfirmerie::AjouterSymptomesMedicaux(
    uint32_t ANumeroPassageInfirmerie, const std::vector<uint32_t>& ANumerosSymptomes) {
  auto& liens = TableDeBase<TXiRelationSymptomeMedicalPassageInfirmerie>(Base());
  for (const uint32_t symptome : ANumerosSymptomes) {
    if (liens.NumeroRelation(ANumeroPassageInfirmerie, symptome) != 0) continue;
    uint32_t cree = 0;
    ServiceDe<IServiceRelationSymptomeMedicalPassageInfirmerie>(*this)
        ->CreerSymptomeMedicalPassageInfirmerie(ANumeroPassageInfirmerie, symptome, cree);
  }
}

void TServicePassageInfirmerie::SupprimerSymptomesMedicaux(
    uint32_t ANumeroPassageInfirmerie, const std::vector<uint32_t>& ANumerosSymptomes) {
  auto& liens = TableDeBase<TXiRelationSymptomeMedicalPassageInfirmerie>(Base());
  for (const uint32_t symptome : ANumerosSymptomes) {
    const uint32_t lien = liens.NumeroRelation(ANumeroPassageInfirmerie, symptome);
    if (lien != 0)
      ServiceDe<IServiceRelationSymptomeMedicalPassageInfirmerie>(*this)
          ->SupprimerSymptomeMedicalPassageInfirmerie(lien);
  }
}

void TServicePassageInfirmerie::AjouterActesMedicaux(uint32_t ANumeroPassageInfirmerie,
                                                     const std::vector<uint32_t>& ANumerosActes) {
  auto& liens = TableDeBase<TXiRelationActeMedicalPassageInfirmerie>(Base());
  for (const uint32_t acte : ANumerosActes) {
    if (liens.NumeroRelation(ANumeroPassageInfirmerie, acte) != 0) continue;
    uint32_t cree = 0;
    ServiceDe<IServiceRelationActeMedicalPassageInfirmerie>(*this)
        ->CreerActeMedicalPassageInfirmerie(ANumeroPassageInfirmerie, acte, cree);
  }
}

void TServicePassageInfirmerie::SupprimerActesMedicaux(uint32_t ANumeroPassageInfirmerie,
                                                       const std::vector<uint32_t>& ANumerosActes) {
  auto& liens = TableDeBase<TXiRelationActeMedicalPassageInfirmerie>(Base());
  for (const uint32_t acte : ANumerosActes) {
    const uint32_t lien = liens.NumeroRelation(ANumeroPassageInfirmerie, acte);
    if (lien != 0)
      ServiceDe<IServiceRelationActeMedicalPassageInfirmerie>(*this)
          ->SupprimerActeMedicalPassageInfirmerie(lien);
  }
}

void TServicePassageInfirmerie::Supprimer(uint32_t ANumeroPassageInfirmerie) {
  VerifierArticleSupprimable(*this, Passages(), ANumeroPassageInfirmerie);
  EnTransaction([&]() -> TRef<IResultat> {
    if (auto* symptomes =
            TableDeBaseSiPresente<TXiRelationSymptomeMedicalPassageInfirmerie>(Base())) {
      const std::vector<uint32_t> liens = symptomes->NumerosDePassage(ANumeroPassageInfirmerie);
      if (!liens.empty())
        ServiceDe<IServiceRelationSymptomeMedicalPassageInfirmerie>(*this)
            ->SupprimerTableauPassageSymptomes(liens, OOT_AnnulerSiErreur);
    }
    if (auto* actes = TableDeBaseSiPresente<TXiRelationActeMedicalPassageInfirmerie>(Base())) {
      const std::vector<uint32_t> liens = actes->NumerosDePassage(ANumeroPassageInfirmerie);
      if (!liens.empty())
        ServiceDe<IServiceRelationActeMedicalPassageInfirmerie>(*this)
            ->SupprimerTableauPassageActes(liens, OOT_AnnulerSiErreur);
    }
    Passages().Supprimer(ANumeroPassageInfirmerie);
    return {};
  });
}

TRef<IResultat> TServicePassageInfirmerie::SupprimerTableau(
    const std::vector<uint32_t>& ATableauPassagesInfirmerie, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauPassagesInfirmerie, AOption, Passages(),
                                 [&](uint32_t APassage) { Supprimer(APassage); });
}

void TServicePassageInfirmerie::SupprimerTousLesPassagesInfirmerieDePlusDUnAn() {
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  const std::vector<uint32_t> anciens = Passages().PassagesDePlusDUnAn(std::floor(maintenant));
  if (!anciens.empty()) SupprimerTableau(anciens, OOT_ContinuerSiErreur);
}

void TServicePassageInfirmerie::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"CreerSurModele", "ANumeroCree", "PassageInfirmerie"},
        {"GererSaisiePourLesEleves", "ATableauEleves.Elements", "Eleve"},
        {"ModifierAccompagnateur", "ANumeroAccompagnateur", "Eleve"},
        {"AjouterSymptomesMedicaux", "ANumerosSymptomes.Elements", "SymptomeMedical"},
        {"SupprimerSymptomesMedicaux", "ANumerosSymptomes.Elements", "SymptomeMedical"},
        {"AjouterActesMedicaux", "ANumerosActes.Elements", "ActeMedical"},
        {"SupprimerActesMedicaux", "ANumerosActes.Elements", "ActeMedical"},
        {"ModifierTypeIntervention", "ANumeroTypeIntervention", "TypeIntervention"},
        {"ModifierIssueIntervention", "ANumeroIssueIntervention", "IssueIntervention"},
        {"SupprimerTableau", "ATableauPassagesInfirmerie.Elements", "PassageInfirmerie"},
    };
    static const char* const kAvecNumero[] = {"ModifierSurModele",
                                              "ModifierHeureDepart",
                                              "ModifierHeureRetour",
                                              "ModifierAccompagnateur",
                                              "ModifierCommentaire",
                                              "ModifierHorsCours",
                                              "AjouterSymptomesMedicaux",
                                              "SupprimerSymptomesMedicaux",
                                              "AjouterActesMedicaux",
                                              "SupprimerActesMedicaux",
                                              "ModifierTypeIntervention",
                                              "ModifierIssueIntervention",
                                              "Supprimer",
                                              "ModifierConfidentialiteCommentaireInfirmerie",
                                              "ModifierPublicationWeb",
                                              "ModifierConfidentialiteInfirmerie"};
    for (const char* methode : kAvecNumero)
      liste.push_back({methode, "ANumeroPassageInfirmerie", "PassageInfirmerie"});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePassageInfirmerie>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(
      description, numeros, RuzBase(),
      {{"PassageInfirmerie", &Passages()},
       {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())},
       {"ActeMedical", TableDeBaseSiPresente<TXiActeMedical>(Base())},
       {"SymptomeMedical", TableDeBaseSiPresente<TXiSymptomeMedical>(Base())},
       {"TypeIntervention", TableDeBaseSiPresente<TXiTypeInterventionInfirmerie>(Base())},
       {"IssueIntervention", TableDeBaseSiPresente<TXiIssueInterventionInfirmerie>(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "APassageInfirmerie", RuzBase(),
                         &Passages());
  DeclarerArticleService(description, "ModifierSurModele", "APassageInfirmerie", RuzBase(),
                         &Passages());
}

}  // namespace calvane
