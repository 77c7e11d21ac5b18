// A class part joins a group's courses week by week: its relation rows are written beside the
// group's, then every course of the part is probed for what now stands in its way. Used when a
// part is made for a group, whose courses take it at once.

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/transactions/Transaction.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/StatutCours.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceMrv_PlacementCours_Direct.h"
#include "services/structure/AuxServiceMrv_GestionGroupe.h"
#include "services/structure/SondeSansViolations.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/cours/ServiceCorrectionCoursDirect.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "storage/verificateurs/ErreursServicesStructure.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// The group's own row gives the new one its subject and alternation.
void CreerRelationComme(TBaseXiMrv& ABase, const TypeRelationCoursRessource& AModele,
                        uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                        const TypeDomaine& ASemaines) {
  TypeRelationCoursRessource relation = AModele;
  relation.Ident = 0;
  relation.NumeroCours = ACours;
  relation.GenreRessource = AGenre;
  relation.NumeroRessource = ARessource;
  relation.DomaineRelation = ASemaines;
  ServiceListeCliente<IServiceCorrectionCoursDirect>(ABase)->DoCreerRelationCoursRessource_Corr(
      relation);
}

// The weeks and the first relation of the course with the resource.
std::pair<TypeDomaine, const TypeRelationCoursRessource*> SemainesAvec(
    TXiRelationCoursRessource& ARelations, uint32_t ACours, TypeGenreRessource AGenre,
    uint32_t ARessource) {
  TypeDomaine semaines;
  const TypeRelationCoursRessource* modele = nullptr;
  for (const uint32_t relation : ARelations.NumerosDeCoursEtGenre(ACours, AGenre)) {
    const TypeRelationCoursRessource& ligne = ARelations.Donnees(relation);
    if (ligne.NumeroRessource != ARessource) continue;
    semaines = semaines + ligne.DomaineRelation;
    if (!modele) modele = &ligne;
  }
  return {semaines, modele};
}

TypeCausesAnnulationCours CausesSaufFeries() {
  TypeCausesAnnulationCours causes;
  for (const TypeCauseAnnulationCours cause :
       {cacAbsence, cacManuelle, cacPourFairePlace, cacTemporaire, cacSubstitut, cacSessionConseil,
        cacConseilDeClasse, cacHistorique, cacCalvaneSuperposition})
    causes.Inclure(cause);
  return causes;
}

// The sibling normal courses in the way of the child once its father is off the grid; the
// trial that takes the father off is always rolled back.
bool FreresGenants(TBaseXiMrv& ABase, TAnalyseurSuperposition& AAnalyseur, uint32_t AFils,
                   const TypeCours& AArticle, const TypeDomaine& ASemaines) {
  TRef<ITransactionBase> essai;
  ABase.CreerTransaction(true, essai);
  struct TAnnuler {
    TRef<ITransactionBase>& Essai;
    ~TAnnuler() {
      if (Essai) Essai->Rollback();
    }
  } annuler{essai};
  const TSondeSansViolations sonde(ABase);
  TypeOptionsDeposeCours options{cAutoriserDeposeVerrouilles, cAutoriserDeposeCloture};
  ServiceListeCliente<IServicePlacementCoursDirect>(ABase)->Deposer(
      TypeDateEffet{}, {AArticle.NumeroCoursPere}, TypeDomaine::Plein(), TypeDomaine::Plein(),
      options);
  AAnalyseur.SetPereEnPersonnalisation(AArticle.NumeroCoursPere);
  TypeObstaclesSuperposition arret;
  arret.Inclure(rasGenantsFreres);
  const TypeObstaclesSuperposition obstacles = AAnalyseur.ChercherGenants(
      AFils, CreerPlaceEtDuree(AArticle.Place, AArticle.Duree, AArticle.Periode, ASemaines), arret);
  AAnalyseur.SetPereEnPersonnalisation(0);
  return obstacles.Contient(rasGenantsFreres);
}

}  // namespace

void AjouterComposanteAuxCoursParSemaines(TBaseXiMrv& ABase, TypeGenreRessource AGenre,
                                          uint32_t AComposante,
                                          bool AAutoriserSuppressionSubstituts, uint32_t AGroupe) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  const uint32_t classe = AGenre == PartieDivision
                              ? TableDeBase<TXiPartieDeClasse>(ABase).NumeroClasse(AComposante)
                              : AComposante;
  std::vector<uint32_t> coursDuGroupe;
  for (const uint32_t relation : relations.NumerosDeRessource(Groupe, AGroupe)) {
    const uint32_t numero = relations.Donnees(relation).NumeroCours;
    if (cours.ArticleExiste(numero) &&
        std::find(coursDuGroupe.begin(), coursDuGroupe.end(), numero) == coursDuGroupe.end())
      coursDuGroupe.push_back(numero);
  }

  for (const uint32_t numero : coursDuGroupe) {
    const TypeCours article = cours.Donnees(numero);
    const auto [semaines, modele] = SemainesAvec(relations, numero, Groupe, AGroupe);
    if (semaines.EstVide() || !modele) continue;
    const TypeRelationCoursRessource ligneGroupe = *modele;
    if (article.StatutCours == EnseignementNormal ||
        article.StatutCours == EnseignementHistorique) {
      CreerRelationComme(ABase, ligneGroupe, numero, AGenre, AComposante, semaines);
      AnnulerCoursPourAbsences(ABase, numero);
      if (article.Parente != CoursFils) continue;
      // The father holds the part where it holds the part's class.
      const auto [dePere, modelePere] =
          SemainesAvec(relations, article.NumeroCoursPere, TypeGenreRessource::Classe, classe);
      const TypeDomaine pere = dePere * semaines * article.DomainePotentiel;
      if (!pere.EstVide() && modelePere)
        CreerRelationComme(ABase, *modelePere, article.NumeroCoursPere, PartieDivision, AComposante,
                           pere);
    } else if (EstStatutSubstitut(article.StatutCours)) {
      // On a week one of its resources is away the substitute loses the group instead.
      const TypeDomaine absentes =
          SemainesAbsencesDuCours(ABase, numero) * semaines * article.DomaineCours;
      TypeDomaine restantes = semaines;
      for (int32_t semaine = 1; semaine <= 55; ++semaine) {
        if (!absentes.Contient(semaine)) continue;
        TypeDomaine uneSemaine;
        uneSemaine.AjouterSemaine(semaine);
        try {
          ServiceListeCliente<IServiceSubstitut>(ABase)->ModifierRessourceSubstitut(
              numero, Groupe, AGroupe, 0, 0, uneSemaine, uneSemaine, cours.PlaceReelle(article),
              article.Duree, cForcerNon,
              TypeOptionsModifRessourceSubstitut{cSansGererComposantesSubstitut});
        } catch (const std::exception&) {
          throw EErreurGroupeComposanteSubstituts("Ajout composante refusé");
        }
        restantes.EnleverSemaine(semaine);
      }
      if (!restantes.EstVide())
        CreerRelationComme(ABase, ligneGroupe, numero, AGenre, AComposante, restantes);
    }
  }

  // What now stands in the way of the component's courses.
  auto& emploiDuTemps = RequetesExigeesDeBaseMrv<TRequetesEmploiDuTemps>(ABase);
  TAnalyseurSuperposition analyseur(ABase, TypeDateEffet{}, cAnalyseZavSemaine,
                                    cAnnulationsModeNormal);
  TAnalyseurSuperposition freres(ABase, TypeDateEffet{}, cAnalyseNouvellesSuperpositions,
                                 cAnnulationsModeNormal);
  TypeDomaine annee;
  annee.AjouterIntervalle(1, 52);
  for (const uint32_t relation : relations.NumerosDeRessource(AGenre, AComposante)) {
    const TypeRelationCoursRessource lien = relations.Donnees(relation);
    if (!cours.ArticleExiste(lien.NumeroCours)) continue;
    const TypeCours article = cours.Donnees(lien.NumeroCours);
    if (article.StatutCours == ConseilDeClasse || article.Parente == CoursPere) continue;
    const bool normal = article.StatutCours == EnseignementNormal;
    if (article.Parente == CoursFils) {
      const TypeDomaine semaines = article.DomainePotentiel * annee * lien.DomaineRelation;
      if (!semaines.EstVide() &&
          FreresGenants(ABase, freres, lien.NumeroCours, article, semaines) && normal)
        throw EErreurGroupeComposanteCoursNormaux();
    }
    if (!article.EstPlace()) continue;
    // The weeks it takes place, whatever holidays.
    const TypeDomaine semaines = emploiDuTemps.DomaineEffectifCours(
                                     lien.NumeroCours, article.DomaineCours, CausesSaufFeries()) *
                                 lien.DomaineRelation;
    if (semaines.EstVide()) continue;
    analyseur.SetPereEnPersonnalisation(0);
    const TypeObstaclesSuperposition obstacles = analyseur.ChercherGenants(
        lien.NumeroCours,
        CreerPlaceEtDuree(cours.PlaceReelle(article), article.Duree, article.Periode, semaines),
        {});
    if (!obstacles.Contient(rasGenantsSimples)) continue;
    TypeEnsembleCardinal normaux, substituts, historiques, freresNormaux;
    analyseur.GetDetailGenantsSimples(normaux, substituts, historiques, freresNormaux);
    normaux.Remove(lien.NumeroCours);
    if (normaux.Count() != 0 || historiques.Count() != 0) {
      if (normal || article.StatutCours == EnseignementHistorique)
        throw EErreurGroupeComposanteCoursNormaux();
      if (article.StatutCours == EnseignementRemplacement && !AAutoriserSuppressionSubstituts)
        throw EErreurGroupeComposanteSubstituts();
    }
    if (substituts.Count() != 0 && !AAutoriserSuppressionSubstituts)
      throw EErreurGroupeComposanteSubstituts();
  }
}

}  // namespace calvane
