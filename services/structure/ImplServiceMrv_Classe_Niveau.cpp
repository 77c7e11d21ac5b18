// What follows a class into its new level: the brevet publication date of a third-year class,
// the meta-subjects each level teaches, the level of its history and of its pupils' annual
// appraisals, and its pupils' orientation wishes, each through its own service, inside the
// caller's transaction.

#include <algorithm>
#include <set>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/historiques/ServiceHistorique.h"
#include "services/interfaces/notation/ServiceAppreciation.h"
#include "services/interfaces/orientation/ServiceOrientationEleve.h"
#include "services/structure/ImplServiceMrv_Classe.h"
#include "storage/tables/matieres/ServiceRelationNiveauMetaMatiere.h"

namespace calvane {

namespace {

// The meta-subject of the subject a teaching service teaches, 0 when none.
uint32_t MetaMatiereDuService(TXiService& AServices, TXiMatiere* AMatieres, uint32_t AService) {
  const uint32_t matiere = AServices.GetMatiere(AService);
  return matiere != 0 && AMatieres && AMatieres->ArticleExiste(matiere)
             ? AMatieres->NumeroMetaMatiere(matiere)
             : 0;
}

}  // namespace

void TServiceClasse::RepercuterChangementNiveau(uint32_t AClasse, uint32_t AAncien,
                                                uint32_t ANouveau) {
  TBaseXi& base = Base();
  TXiClasse& classes = TableDeBase<TXiClasse>(base);
  auto* niveaux = TableDeBaseSiPresente<TXiNiveau>(base);

  // A third-year class publishes its brevet results from its default date.
  if (niveaux && ANouveau != 0 && niveaux->ArticleExiste(ANouveau) &&
      niveaux->Donnees(ANouveau).OrigineCreation == OCN_Pre_3EME)
    ModifierDatePublierBrevet(AClasse, classes.DateDebutDernierePeriode(classes.Donnees(AClasse)));

  // The meta-subjects the class teaches leave the old level when no class left there teaches
  // them, and the new level teaches them. The teachers' statistics by level are not rebuilt
  // here: their recalculation refuses any assessment of a service without meta-subject or level,
  // and would refuse the level change with it.
  if (auto* services = TableDeBaseSiPresente<TXiService>(base)) {
    auto* matieres = TableDeBaseSiPresente<TXiMatiere>(base);
    std::set<uint32_t> metaMatieres;
    for (const uint32_t service : services->ListerServicesDeClasse(AClasse, true)) {
      if (const uint32_t meta = MetaMatiereDuService(*services, matieres, service))
        metaMatieres.insert(meta);
    }
    auto* liensNiveaux = TableDeBaseSiPresente<TXiRelationNiveauMetaMatiere>(base);
    if (liensNiveaux && !metaMatieres.empty()) {
      const TRef<IServiceRelationNiveauMetaMatiere> service =
          ServiceDe<IServiceRelationNiveauMetaMatiere>(*this);
      const std::vector<uint32_t> classesDeLAncien =
          AAncien != 0 ? classes.ClassesDeNiveau(AAncien) : std::vector<uint32_t>{};
      for (const uint32_t meta : metaMatieres) {
        const bool encoreEnseignee =
            std::any_of(classesDeLAncien.begin(), classesDeLAncien.end(), [&](uint32_t AAutre) {
              if (AAutre == AClasse) return false;
              const std::vector<uint32_t> siens = services->ListerServicesDeClasse(AAutre, true);
              return std::any_of(siens.begin(), siens.end(), [&](uint32_t ASien) {
                return MetaMatiereDuService(*services, matieres, ASien) == meta;
              });
            });
        if (AAncien != 0 && !encoreEnseignee)
          if (const uint32_t lien = liensNiveaux->ChercherParMetaMatiereEtNiveau(meta, AAncien))
            service->Supprimer(lien);
        if (ANouveau != 0 && liensNiveaux->ChercherParMetaMatiereEtNiveau(meta, ANouveau) == 0) {
          uint32_t cree = 0;
          service->AffecterNiveauALaMetaMatiere(ANouveau, meta, cree);
        }
      }
    }
  }

  // The class's history rows name the level it is at.
  if (auto* historiques = TableDeBaseSiPresente<TXiHistorique>(base)) {
    const std::vector<uint32_t> lignes = historiques->HistoriquesDeClasse(CH_Classe, AClasse);
    if (!lignes.empty()) {
      const TRef<IServiceHistorique> service = ServiceDe<IServiceHistorique>(*this);
      for (const uint32_t ligne : lignes) service->ModifierNumeroNiveau(ligne, ANouveau);
    }
  }

  // The pupils of the class over the year: their annual appraisals at the old level move to
  // the new one, and their orientation wishes, made for the old level, go.
  auto* baseMrv = dynamic_cast<TBaseXiMrv*>(&base);
  TRequetesEleve* requetes = baseMrv ? baseMrv->RequetesEleve() : nullptr;
  if (!requetes) return;
  const TypeEnsembleCardinal eleves = requetes->ElevesDontClasseSurAnnee(AClasse);
  if (eleves.Count() == 0) return;
  auto& tableEleves = TableDeBase<TXiEleve>(base);
  if (auto* appreciations = TableDeBaseSiPresente<TXiAppreciationAnnuelle>(base)) {
    std::vector<uint32_t> aDeplacer;
    for (const uint32_t numero : appreciations->ListerParNiveau(AAncien)) {
      const uint32_t eleve = appreciations->Donnees(numero).NumeroEleve;
      if (tableEleves.ArticleExiste(eleve) && eleves.Contains(eleve)) aDeplacer.push_back(numero);
    }
    std::sort(aDeplacer.begin(), aDeplacer.end());
    if (!aDeplacer.empty()) {
      const TRef<IServiceAppreciationAnnuelle> service =
          ServiceDe<IServiceAppreciationAnnuelle>(*this);
      for (const uint32_t numero : aDeplacer) {
        TypeAppreciationAnnuelle ligne = appreciations->Donnees(numero);
        ligne.NumeroNiveau = ANouveau;
        service->Modifier(numero, ligne);
      }
    }
  }
  if (auto* voeux = TableDeBaseSiPresente<TXiOrientationEleve>(base)) {
    std::vector<uint32_t> aSupprimer;
    for (const uint32_t eleve : eleves)
      for (const uint32_t voeu : voeux->OrientationsDEleve(eleve)) aSupprimer.push_back(voeu);
    if (!aSupprimer.empty()) {
      const TRef<IServiceOrientationEleve> service = ServiceDe<IServiceOrientationEleve>(*this);
      for (const uint32_t voeu : aSupprimer) service->Supprimer(voeu);
    }
  }
}

}  // namespace calvane
