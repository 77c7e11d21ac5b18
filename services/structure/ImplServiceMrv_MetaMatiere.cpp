/*
 * Creates, edits and deletes meta-subjects, the groupings that subjects point to. Edits are thin
 * calls to shared helpers, which receive the table, the row number and a closure that sets the
 * field. Deletion follows a table of steps that clears or redirects the rows naming the
 * meta-subject, and both list deletion and the removal of unused rows end up in that same path.
 * The "non désignée" meta-subject has a special role, as the place where subjects go when theirs
 * is deleted. DeclarerProxies describes the methods and their row numbers for remote calls.
 */
#include "services/structure/ImplServiceMrv_MetaMatiere.h"

#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/ServiceMatiere.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/historiques/ServiceHistorique.h"
#include "services/interfaces/matieres/ServiceRelationMetaMatiereEleve.h"
#include "services/interfaces/notation/ServiceAppreciation.h"
#include "services/interfaces/notation/ServiceEnseignementLivretScolaire.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesReferentielMrv.h"
#include "storage/tables/matieres/ServiceRelationNiveauMetaMatiere.h"
#include "storage/tables/matieres/ServicesMatieresLocaux.h"
#include "storage/tables/niveaux/ServiceRelationExamenScolaireMetaMatiere.h"
#include "storage/tables/notation/ServiceCorrespondanceLivretScolaire.h"
#include "storage/tables/notation/ServiceRelationProfMetaMatiere.h"

namespace calvane {

namespace {

// Shortens the table lookup used by nearly every method below, including the deletion steps, which
// have a base but no service object of this class.
TXiMetaMatiere& MetasDeBase(TBaseXi& ABase) {
  return TableDeBase<TXiMetaMatiere>(ABase);
}

// The booklet rows and history rows of the meta-subject go, its subjects move to the "non
// désignée" meta-subject, then the level, appraisal, exam, teacher and pupil rows that describe
// it go, each through its own service.
const TEtapeCascade kEtapesSuppressionMetaMatiere[] = {
    {LignesDuChamp<TXiCorrespondanceLivretScolaire,
                   &TypeCorrespondanceLivretScolaire::NumeroMetaMatiere>,
     SupprimerUnParUn<IServiceCorrespondanceLivretScolaire>},
    {LignesDuChamp<TXiEnseignementLivretScolaire,
                   &TypeEnseignementLivretScolaire::NumeroMetaMatiere>,
     SupprimerUnParUn<IServiceEnseignementLivretScolaire>},
    {LignesDuChamp<TXiHistorique, &TypeHistorique::NumeroMetaMatiere>,
     SupprimerUnParUn<IServiceHistorique>},
    {[](TBaseXi& ABase, uint32_t AMeta) {
       // Every subject returned names the same meta-subject, which is why the next function can
       // read it from the first one.
       return TableDeBase<TXiMatiere>(ABase).MatieresDeMetaMatiere(AMeta);
     },
     [](const TServiceBase& AService, const std::vector<uint32_t>& AMatieres) {
       // The subjects name the meta-subject going away: when that is the "non désignée" one
       // itself, they are left without one rather than handed back to the row being deleted.
       const uint32_t supprimee =
           TableDeBase<TXiMatiere>(AService.Base()).Donnees(AMatieres.front()).NumeroMetaMatiere;
       // A result of 0 means that no such row exists, and none is created here: the subjects are
       // then left without a meta-subject. If row 7 is the "non désignée" one, deleting row 4
       // moves its subjects to 7, while deleting 7 itself gives them 0.
       uint32_t nonDesignee = MetasDeBase(AService.Base()).MetaMatiereNonDesignee();
       if (nonDesignee == supprimee) nonDesignee = 0;
       // Goes through the subject service in one call, so the cancel-on-error option covers the
       // whole list rather than each subject alone.
       ServiceDe<IServiceMatiere>(AService)->ModifierMetaMatiereTableau(AMatieres, nonDesignee,
                                                                        OOT_AnnulerSiErreur);
     }},
    {LignesDuChamp<TXiRelationNiveauMetaMatiere, &TypeRelationNiveauMetaMatiere::NumeroMetaMatiere>,
     SupprimerUnParUn<IServiceRelationNiveauMetaMatiere>},
    {LignesDuChamp<TXiAppreciationAnnuelle, &TypeAppreciationAnnuelle::NumeroMetaMatiere>,
     SupprimerUnParUn<IServiceAppreciationAnnuelle>},
    {LignesDuChamp<TXiRelationExamenScolaireMetaMatiere,
                   &TypeRelationExamenScolaireMetaMatiere::NumeroMetaMatiere>,
     SupprimerUnParUn<IServiceRelationExamenScolaireMetaMatiere>},
    {LignesDuChamp<TXiRelationProfMetaMatiere, &TypeRelationProfMetaMatiere::NumeroMetaMatiere>,
     SupprimerUnParUn<IServiceRelationProfMetaMatiere>},
    {LignesDuChamp<TXiRelationMetaMatiereEleve, &TypeRelationMetaMatiereEleve::NumeroMetaMatiere>,
     SupprimerEnTableau<IServiceRelationMetaMatiereEleve>},
};

}  // namespace

// Each entry gives a method, one of its parameters and the key of the table that the number
// belongs to. Names are matched as text, so renaming a method or parameter means changing its
// entry too. The ".Elements" suffix marks a parameter that is a list of numbers. The vector is
// built at the first call and lives until the program ends, so the returned reference can be kept.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceMetaMatiere() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "MetaMatiere"},
      {"Creer", "ANumeroPilierDeCompetence", "Pilier"},
      {"Creer", "ANumeroCree", "MetaMatiere"},
      {"ChercherOuCreerNonDesignee", "ANumeroCree", "MetaMatiere"},
      {"Modifier", "ANumeroMetaMatiere", "MetaMatiere"},
      {"ModifierLibelle", "ANumeroMetaMatiere", "MetaMatiere"},
      {"ModifierCouleur", "ANumeroMetaMatiere", "MetaMatiere"},
      {"ModifierCouleurTableau", "ATableauMetaMatieres.Elements", "MetaMatiere"},
      {"ModifierPilierDeCompetence", "ANumeroMetaMatiere", "MetaMatiere"},
      {"ModifierPilierDeCompetence", "ANumeroPilierDeCompetence", "Pilier"},
      {"Supprimer", "ANumeroMetaMatiere", "MetaMatiere"},
      {"SupprimerTableau", "ATableauMetaMatieres.Elements", "MetaMatiere"},
  };
  return numeros;
}

void TServiceMetaMatiere::CreerSurModele(TypeMetaMatiere& AMetaMatiere, uint32_t& ANumeroCree) {
  ANumeroCree = MetasDeBase(Base()).Creer(AMetaMatiere);
}

void TServiceMetaMatiere::Creer(const std::string& ALibelle, const std::string& ALibelleLong,
                                uint32_t ANumeroPilierDeCompetence, uint32_t& ANumeroCree) {
  // The closure fills in the three given fields on a default row; the others keep their defaults.
  ANumeroCree = CreerDepuisDefaut(MetasDeBase(Base()), [&](TypeMetaMatiere& AMeta) {
    AMeta.Libelle = ALibelle;
    AMeta.LibelleLong = ALibelleLong;
    AMeta.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
  });
}

// Searches in three stages: by origin mark, then by label, and creates a row if both fail.
// ANumeroCree ends up holding the row's number in each case, and calling it again finds the marked
// row at the first stage.
void TServiceMetaMatiere::ChercherOuCreerNonDesignee(uint32_t& ANumeroCree) {
  TXiMetaMatiere& metas = MetasDeBase(Base());
  ANumeroCree = metas.MetaMatiereNonDesignee();
  if (ANumeroCree != 0) return;
  const std::string libelle = LibelleMetaMatiereNonDesignee();
  // A row may already carry the label without the mark. Taking it over avoids a second row with
  // the same label.
  ANumeroCree = metas.ChercherParLibelle(libelle, true);
  if (ANumeroCree == 0) {
    TypeMetaMatiere meta = metas.NouvelArticle();
    meta.Libelle = libelle;
    // The mark, not the label, is what identifies this row afterwards, so it is still found if its
    // label is changed.
    meta.OrigineCreation = OCMM_Util_NonDesignee;
    // Creation goes through the service interface instead of straight to the table, so it follows
    // the same route as a creation asked for by another service.
    ServiceDe<IServiceMetaMatiere>(*this)->CreerSurModele(meta, ANumeroCree);
    return;
  }
  TypeMetaMatiere meta = metas.Donnees(ANumeroCree);
  // The row found by its label already has the mark, so nothing needs to be written.
  if (meta.OrigineCreation == OCMM_Util_NonDesignee) return;
  meta.OrigineCreation = OCMM_Util_NonDesignee;
  // A row taken over loses its link to a skill pillar, as a newly made one has none set here
  // either.
  meta.NumeroPilierDeCompetence = 0;
  // Passes true to force the change, since this update comes from the service itself and not from
  // a user's edit.
  Modifier(ANumeroCree, meta, true);
}

void TServiceMetaMatiere::Modifier(uint32_t ANumeroMetaMatiere, TypeMetaMatiere& AMetaMatiere,
                                   bool AForcerModification) {
  // The flag is inverted on the way: the helper's last argument is true when the change is not
  // forced.
  ModifierArticleService(*this, MetasDeBase(Base()), ANumeroMetaMatiere, AMetaMatiere,
                         !AForcerModification);
}

void TServiceMetaMatiere::ModifierLibelle(uint32_t ANumeroMetaMatiere,
                                          const std::string& ALibelle) {
  ModifierChampService(
      *this, MetasDeBase(Base()), ANumeroMetaMatiere,
      [&](TypeMetaMatiere& AMeta) { AMeta.Libelle = ALibelle; }, true);
}

void TServiceMetaMatiere::ModifierCouleur(uint32_t ANumeroMetaMatiere, TColor ACouleur) {
  ModifierChampService(*this, MetasDeBase(Base()), ANumeroMetaMatiere,
                       [&](TypeMetaMatiere& AMeta) { AMeta.CouleurMeta = ACouleur; });
}

TRef<IResultat> TServiceMetaMatiere::ModifierCouleurTableau(
    const std::vector<uint32_t>& ATableauMetaMatieres, TColor ACouleur,
    TypeOptionOperationTableau AOption) {
  // Each row goes through ModifierCouleur, so a colour set over a list obeys the same rules as one
  // set alone.
  return ModifierTableauService(ATableauMetaMatieres, AOption, MetasDeBase(Base()),
                                [&](uint32_t AMeta) { ModifierCouleur(AMeta, ACouleur); });
}

void TServiceMetaMatiere::ModifierPilierDeCompetence(uint32_t ANumeroMetaMatiere,
                                                     uint32_t ANumeroPilierDeCompetence) {
  ModifierChampService(*this, MetasDeBase(Base()), ANumeroMetaMatiere, [&](TypeMetaMatiere& AMeta) {
    AMeta.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
  });
}

void TServiceMetaMatiere::Supprimer(uint32_t ANumeroMetaMatiere) {
  // The steps run in the order of the table above. A new kind of row that stores a meta-subject
  // number needs its own step there, or deletion would leave it naming a row that is gone.
  SupprimerAvecEtapes(*this, MetasDeBase(Base()), ANumeroMetaMatiere,
                      kEtapesSuppressionMetaMatiere);
}

TRef<IResultat> TServiceMetaMatiere::SupprimerTableau(
    const std::vector<uint32_t>& ATableauMetaMatieres, TypeOptionOperationTableau AOption) {
  // Calls Supprimer for each row, so the full set of steps runs for every meta-subject in the
  // list.
  return SupprimerTableauService(ATableauMetaMatieres, AOption, MetasDeBase(Base()),
                                 [this](uint32_t AMeta) { Supprimer(AMeta); });
}

TRef<IResultat> TServiceMetaMatiere::SupprimerInutilisees(TypeOptionOperationTableau AOption) {
  TXiMetaMatiere& metas = MetasDeBase(Base());
  // The numbers are gathered first and deleted afterwards, so the table does not change while it
  // is being scanned.
  std::vector<uint32_t> inutilisees;
  for (const uint32_t meta : metas.ListeNumeros())
    if (metas.ArticleExiste(meta) && metas.ArticleSupprimable(meta) && !metas.EstReference(meta))
      inutilisees.push_back(meta);
  // An empty selection is still passed on, so the caller gets a result even when there was nothing
  // to delete. Of five rows with one referenced and another not deletable, three are passed.
  return SupprimerTableau(inutilisees, AOption);
}

void TServiceMetaMatiere::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceMetaMatiere>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The keys here must cover every table key used in the list above, which are "MetaMatiere" and
  // "Pilier".
  DeclarerNumerosArticles(description, NumerosArticlesServiceMetaMatiere(), RuzBase(),
                          {{"MetaMatiere", &MetasDeBase(Base())},
                           {"Pilier", &TableDeBase<TXiPilierDeCompetence>(Base())}});
  // These two methods receive a whole record as well as numbers, so that record is declared
  // separately, with the table that gives its layout. "AMetaMatiere" must match the parameter's
  // name in both.
  for (const char* methode : {"CreerSurModele", "Modifier"})
    DeclarerArticleService(description, methode, "AMetaMatiere", RuzBase(), &MetasDeBase(Base()));
}

}  // namespace calvane
