#include "schooldata/cours/Requetes_Cours.h"

#include "schooldata/cours/DomainePar.h"

namespace calvane {

TRequetesCours::TRequetesCours(
    TXiClasse& AClasses, TXiPartieDeClasse& AParties, TXiSalle& ASalles,
    TXiRelationAlternancePeriodeCalendrierCalendrier& ARelationsCalendrier,
    TXiCalendrier& ACalendriers, TXiPeriodeCalendrier& APeriodes,
    TXiRelationCoursRessource& ARelations, TXiCours& ACours, TXiMatiere& AMatieres,
    TRequetesDomaines& ADomaines)
    : FClasses(AClasses),
      FParties(AParties),
      FSalles(ASalles),
      FRelationsCalendrier(ARelationsCalendrier),
      FCalendriers(ACalendriers),
      FPeriodes(APeriodes),
      FRelations(ARelations),
      FCours(ACours),
      FMatieres(AMatieres),
      FDomaines(ADomaines) {}

int32_t TRequetesCours::NombreSemainesDeCours(const TypeCours& ACours,
                                              const TypeDomaine& ADomaine) {
  if (ACours.Etat == Impose || ACours.Etat == Pose)
    return FDomaines.NombreSemainesOuvertes(ACours.DomaineCours * ADomaine);
  const int32_t nombre = FDomaines.NombreSemainesOuvertes(ACours.DomainePotentiel * ADomaine);
  return ACours.Periode == SemaineAB ? nombre : (nombre + 1) / 2;
}

std::vector<TypeDomaine> TRequetesCours::DomainesParRessources(uint32_t ACours,
                                                               const TypeDomaine& ADomaine) {
  if (!FCours.ArticleExiste(ACours)) return {};
  const TypeCours& cours = FCours.Donnees(ACours);
  if (cours.StatutCours != EnseignementNormal || !FCalendriers.ExisteCalendrier())
    return {ADomaine * cours.DomainePotentiel};
  TDomainePar<TypeEnsembleGenreRessourceEtNumero> parRessources;
  for (uint32_t periode : FRelationsCalendrier.PeriodesDeCalendrier(cours.NumeroCalendrier, 0)) {
    if (!FPeriodes.ArticleExiste(periode)) continue;
    const TypeDomaine semaines = FPeriodes.Donnees(periode).DomainePeriode * ADomaine;
    if (semaines.EstVide()) continue;
    parRessources.AddDomaine(FRelations.EnsembleRessourcesDeCours(ACours, semaines), semaines);
  }
  return parRessources.ListeDomaines();
}

TypeEnsembleCardinal TRequetesCours::ClassesConcernees(uint32_t ACours,
                                                       const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal classes;
  for (uint32_t classe :
       FRelations.RessourcesDeCoursDeGenre(ACours, TypeGenreRessource::Classe, ADomaine))
    classes.Add(classe);
  for (uint32_t partie : FRelations.RessourcesDeCoursDeGenre(ACours, PartieDivision, ADomaine))
    if (FParties.ArticleExiste(partie)) classes.Add(FParties.Donnees(partie).NumeroClasse);
  return classes;
}

TypeEnsembleCardinal TRequetesCours::SitesDeCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                  bool AAvecSiteDuCours) {
  TypeEnsembleCardinal sites;
  if (!FCours.ArticleExiste(ACours)) return sites;
  const TypeCours& cours = FCours.Donnees(ACours);
  if (AAvecSiteDuCours && cours.NumeroSite != 0) sites.Add(cours.NumeroSite);
  for (uint32_t salle :
       FRelations.RessourcesDeCoursDeGenre(ACours, Salle, ADomaine * cours.DomainePotentiel))
    if (FSalles.ArticleExiste(salle) && FSalles.Donnees(salle).NumeroSite != 0)
      sites.Add(FSalles.Donnees(salle).NumeroSite);
  return sites;
}

uint32_t TRequetesCours::SiteDeCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                     bool& APlusieurs) {
  const TypeEnsembleCardinal sites = SitesDeCours(ACours, ADomaine, true);
  APlusieurs = sites.Count() > 1;
  const uint32_t propre = FCours.ArticleExiste(ACours) ? FCours.Donnees(ACours).NumeroSite : 0;
  if (propre != 0) return propre;
  return sites.Count() > 0 ? sites.GetVal(0) : 0;
}

uint32_t TRequetesCours::DiagnosticCours(uint32_t ACours, const TypeDomaine& ADomaine) {
  TypeCours cours;
  FCours.LireArticle(ACours, cours);
  uint32_t drapeaux = 0;
  if (cours.StatutCours != EnseignementNormal && cours.StatutCours != EnseignementPermanence)
    drapeaux |= kStatutNonEnseignement;
  if (MoinsDeDeuxProfesseurs(ACours, ADomaine)) drapeaux |= kMoinsDeDeuxProfesseurs;
  if (cours.Parente == CoursPere) drapeaux |= kCoursPere;
  if (cours.Parente == CoursFils) drapeaux |= kCoursFils;
  if (cours.ModeRepartition != TypeModeRepartition::Aucun) drapeaux |= kAvecModeRepartition;
  if (VarieDansDomaine(ACours, ADomaine * cours.DomainePotentiel, true))
    drapeaux |= kVarieDansDomaine;
  for (uint32_t relation : FRelations.NumerosDeCoursEtGenre(ACours, Professeur)) {
    const uint32_t matiere = FRelations.Donnees(relation).NumeroMatiere;
    if (matiere != FMatieres.MatiereVide() && matiere != cours.NumeroMatiere) {
      drapeaux |= kMatiereDeProfesseur;
      break;
    }
  }
  return drapeaux;
}

bool TRequetesCours::VarieDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                      bool AAvecSalles) {
  TypeCours cours;
  FCours.LireArticle(ACours, cours);
  if (ADomaine.EstVide() || cours.StatutCours != EnseignementNormal) return false;
  uint32_t tete = ACours;
  if (cours.Parente == CoursFils) tete = cours.NumeroCoursPere;
  std::vector<uint32_t> membres{tete};
  TypeCours premier;
  FCours.LireArticle(tete, premier);
  if (premier.Parente == CoursPere) {
    const std::vector<uint32_t> fils = FCours.NumerosCoursFils(tete);
    membres.insert(membres.end(), fils.begin(), fils.end());
  }
  for (uint32_t membre : membres) {
    TypeCours ligne;
    FCours.LireArticle(membre, ligne);
    const TypeDomaine semaines = ligne.DomainePotentiel * ADomaine;
    if (!semaines.EstVide() && semaines != ADomaine) return true;
    for (uint32_t relation : FRelations.NumerosDeCours(membre)) {
      const TypeRelationCoursRessource& lien = FRelations.Donnees(relation);
      if (lien.GenreRessource == Salle && !AAvecSalles) continue;
      const TypeDomaine communes = lien.DomaineRelation * semaines;
      if (!communes.EstVide() && communes != semaines) return true;
    }
  }
  return false;
}

int32_t TRequetesCours::AnomalieCoursPere(uint32_t ACours, const TypeDomaine& ADomaine) {
  TypeCours pere;
  FCours.LireArticle(ACours, pere);
  if (pere.Parente != CoursPere) return 1;
  const std::vector<uint32_t> fils = FCours.NumerosCoursFils(ACours);
  if (MoinsDeDeuxProfesseurs(ACours, ADomaine)) return 2;
  for (uint32_t enfant : fils)
    if (FRelations.RessourcesDeCoursDeGenre(enfant, Professeur, ADomaine).Count() == 0) return 2;
  for (uint32_t enfant : fils) {
    TypeCours ligne;
    FCours.LireArticle(enfant, ligne);
    const TypeGenrePeriode attendue = pere.Periode == SemaineQ ? SemaineA : pere.Periode;
    if (ligne.Duree != pere.Duree || ligne.Periode != attendue) return 3;
  }
  if (pere.DomainePotentiel != ADomaine) return 4;
  // The course given, not whichever row the course table last made current.
  const TypeDomaine cloturees =
      FDomaines.SemainesPeriodesCloturees(FCalendriers.Rang(pere.NumeroCalendrier));
  if (!cloturees.EstDisjoint(pere.DomainePotentiel)) return 5;
  return 0;
}

bool TRequetesCours::PeriodeDisponibleDansCalendrier(uint32_t ACours, uint32_t APeriode) {
  return FCours.ArticleExiste(ACours) && FRelationsCalendrier.ExistePourPeriodeEtCalendrier(
                                             APeriode, FCours.Donnees(ACours).NumeroCalendrier);
}

bool TRequetesCours::FilsIdentiques(uint32_t ACours) {
  if (!FCours.EstCoursPere(ACours)) return false;
  const TypeCours pere = FCours.Donnees(ACours);
  for (uint32_t enfant : FCours.NumerosCoursFils(ACours)) {
    const TypeCours& ligne = FCours.Donnees(enfant);
    if (ligne.Duree != pere.Duree || FCours.PeriodeReelle(ligne) != pere.Periode) return false;
  }
  return true;
}

}  // namespace calvane
