#include "services/structure/ImplServiceMrv_Niveau.h"

#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cahierdetexte/ServiceMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/professeurs/TableMrv_RelationProfNiveau.h"
#include "schooldata/qcm/I_ServiceQCM.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/interfaces/historiques/ServiceHistorique.h"
#include "services/interfaces/notation/ServiceAppreciation.h"
#include "services/interfaces/notation/ServiceRelationNiveauPeriodeNotation.h"
#include "services/interfaces/orientation/ServiceRelationOrientationNiveau.h"
#include "services/interfaces/previsionnel/ServiceStructurePRV.h"
#include "services/interfaces/professeurs/ServiceRelationProfNiveau.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/ServiceMrv_MEF.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/matieres/ServiceRelationNiveauMetaMatiere.h"
#include "storage/tables/notation/ServiceRelationProfMetaMatiere.h"
#include "storage/tables/previsionnel/ServiceClassePrev.h"
#include "storage/tables/previsionnel/ServiceCoursPrevisionnel.h"

namespace calvane {

namespace {

TXiNiveau& Niveaux(TBaseXi& ABase) {
  return TableDeBase<TXiNiveau>(ABase);
}

// What points to a level is detached in this order before the level goes.
const std::vector<TEtapeCascade>& EtapesSuppressionNiveau() {
  static const std::vector<TEtapeCascade> etapes = {
      {[](TBaseXi& ABase, uint32_t ANiveau) {
         return TableDeBase<TXiClasse>(ABase).ClassesDeNiveau(ANiveau);
       },
       [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
         ServiceDe<IServiceClasse>(AService)->ModifierNiveauTableau(ALignes, 0, false,
                                                                    OOT_AnnulerSiErreur);
       }},
      {[](TBaseXi& ABase, uint32_t ANiveau) {
         return TableDeBase<TXiGroupe>(ABase).GroupesDeNiveau(ANiveau);
       },
       [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
         ServiceDe<IServiceGroupe>(AService)->ModifierNiveauTableau(ALignes, 0,
                                                                    OOT_AnnulerSiErreur);
       }},
      {LignesDuChamp<TXiRelationNiveauMetaMatiere, &TypeRelationNiveauMetaMatiere::NumeroNiveau>,
       SupprimerUnParUn<IServiceRelationNiveauMetaMatiere>},
      {LignesDuChamp<TXiRelationOrientationNiveau, &TypeRelationOrientationNiveau::NumeroNiveau>,
       SupprimerEnTableau<IServiceRelationOrientationNiveau>},
      {LignesDuChamp<TXiRelationNiveauPeriodeNotation,
                     &TypeRelationNiveauPeriodeNotation::NumeroNiveau>,
       SupprimerUnParUn<IServiceRelationNiveauPeriodeNotation>},
      {LignesDuChamp<TXiAppreciationAnnuelle, &TypeAppreciationAnnuelle::NumeroNiveau>,
       SupprimerUnParUn<IServiceAppreciationAnnuelle>},
      {LignesDuChamp<TXiHistorique, &TypeHistorique::NumeroNiveau>,
       SupprimerUnParUn<IServiceHistorique>},
      {LignesDuChamp<TXiRelationProfMetaMatiere, &TypeRelationProfMetaMatiere::NumeroNiveau>,
       SupprimerUnParUn<IServiceRelationProfMetaMatiere>},
      {LignesDuChamp<TXiCoursPrevisionnel, &TypeCoursPrevisionnel::NumeroNiveau>,
       [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
         ServiceDe<IServiceCoursPrevisionnel>(AService)->ModifierNiveauTableau(ALignes, 0,
                                                                               OOT_AnnulerSiErreur);
       }},
      {LignesDuChamp<TXiMEF, &TypeMEF::NumeroNiveau>,
       [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
         ServiceDe<IServiceMEF>(AService)->ModifierNiveauTableau(ALignes, 0, OOT_AnnulerSiErreur);
       }},
      {LignesDuChamp<TXiQCM, &TypeQCM::NumeroNiveau>,
       [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
         ServiceDe<IServiceQCM>(AService)->ModifierNiveaux(ALignes, 0, OOT_AnnulerSiErreur);
       }},
      {LignesDuChamp<TXiStructurePRV, &TypeStructurePRV::NumeroNiveau>,
       [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
         ServiceDe<IServiceStructurePRV>(AService)->ModifierNiveauTableau(ALignes, 0,
                                                                          OOT_AnnulerSiErreur);
       }},
      {LignesDuChamp<TXiRelationProfNiveau, &TypeRelationProfNiveau::NumeroNiveau>,
       SupprimerEnTableau<IServiceRelationProfNiveau>},
      {LignesDuChamp<TXiClassePrev, &TypeClassePrev::NumeroNiveau>,
       [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
         ServiceDe<IServiceClassePrev>(AService)->ModifierNiveauTableau(ALignes, 0,
                                                                        OOT_AnnulerSiErreur);
       }},
      {LignesDuChamp<TXiEvaluationHistorique, &TypeEvaluationHistorique::NumeroNiveau>,
       SupprimerEnTableau<IServiceEvaluationHistorique>},
      // A progression goes with its file.
      {LignesDuChamp<TXiProgression, &TypeProgression::NumeroNiveau>,
       [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
         ServiceDe<IServiceProgression>(AService)->SupprimerTableau(ALignes, true,
                                                                    OOT_AnnulerSiErreur);
       }},
  };
  return etapes;
}

}  // namespace

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceNiveau() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Niveau"},
      {"Creer", "ANumeroCree", "Niveau"},
      {"Modifier", "ANumeroNiveau", "Niveau"},
      {"ModifierLibelle", "ANumeroNiveau", "Niveau"},
      {"ModifierTexteInformatif", "ANumeroNiveau", "Niveau"},
      {"ModifierPublierTexteInformatif", "ANumeroNiveau", "Niveau"},
      {"Supprimer", "ANumeroNiveau", "Niveau"},
      {"SupprimerTableau", "ATableauNiveaux.Elements", "Niveau"},
  };
  return numeros;
}

void TServiceNiveau::CreerSurModele(TypeNiveau& ANiveau, uint32_t& ANumeroCree) {
  ANumeroCree = Niveaux(Base()).Creer(ANiveau);
}

void TServiceNiveau::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  TypeNiveau niveau = Niveaux(Base()).NouvelArticle();
  niveau.Libelle = ALibelle;
  ANumeroCree = Niveaux(Base()).Creer(niveau);
}

void TServiceNiveau::Modifier(uint32_t ANumeroNiveau, TypeNiveau& ANiveau) {
  TXiNiveau& niveaux = Niveaux(Base());
  if (ANumeroNiveau != 0) {
    TypeNiveau stocke;
    niveaux.LireArticle(ANumeroNiveau, stocke);
    ANiveau.Ident = stocke.Ident;
  }
  niveaux.Modifier(ANumeroNiveau, ANiveau);
}

void TServiceNiveau::ModifierLibelle(uint32_t ANumeroNiveau, const std::string& ALibelle) {
  ModifierChampService(
      *this, Niveaux(Base()), ANumeroNiveau,
      [&](TypeNiveau& ANiveau) { ANiveau.Libelle = ALibelle; }, true);
}

void TServiceNiveau::ModifierTexteInformatif(uint32_t ANumeroNiveau,
                                             const std::string& ATexteInformatif) {
  ModifierChampService(*this, Niveaux(Base()), ANumeroNiveau,
                       [&](TypeNiveau& ANiveau) { ANiveau.TexteInformatif = ATexteInformatif; });
}

void TServiceNiveau::ModifierPublierTexteInformatif(uint32_t ANumeroNiveau,
                                                    bool APublierTexteInformatif) {
  ModifierChampService(*this, Niveaux(Base()), ANumeroNiveau, [&](TypeNiveau& ANiveau) {
    ANiveau.PublierTexteInformatif = APublierTexteInformatif;
  });
}

void TServiceNiveau::Supprimer(uint32_t ANumeroNiveau) {
  VerifierArticleSupprimable(*this, Niveaux(Base()), ANumeroNiveau);
  VerifierCascadeAtteignable(EtapesSuppressionNiveau(), Base(), ANumeroNiveau,
                             "IServiceNiveau.Supprimer");
  SupprimerAvecEtapes(*this, Niveaux(Base()), ANumeroNiveau, EtapesSuppressionNiveau());
}

TRef<IResultat> TServiceNiveau::SupprimerTableau(const std::vector<uint32_t>& ATableauNiveaux,
                                                 TypeOptionOperationTableau AOption) {
  // Only refusals that carry a result are gathered; any other failure ends the call at once.
  return EnTransactionSiAnnulation(*this, AOption, [&]() -> TRef<IResultat> {
    const TRef<TResultatBaseSuppressionTableauPartielle> resultat =
        calvane::Creer<TResultatBaseSuppressionTableauPartielle>();
    resultat->FixerTable(&Niveaux(Base()));
    for (const uint32_t niveau : ATableauNiveaux) {
      try {
        Supprimer(niveau);
      } catch (const EResultat& e) {
        resultat->AjouterExceptionArticle(e, niveau, AOption);
        continue;
      }
      resultat->AjouterSucces();
    }
    return resultat->ResultatFinal(AOption);
  });
}

void TServiceNiveau::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceNiveau>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServiceNiveau(), RuzBase(),
                          {{"Niveau", &Niveaux(Base())}});
  for (const char* methode : {"CreerSurModele", "Modifier"})
    DeclarerArticleService(description, methode, "ANiveau", RuzBase(), &Niveaux(Base()));
}

}  // namespace calvane
