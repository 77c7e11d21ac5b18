#include "schooldata/viescolaire/Requetes_Conseils.h"

#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/viescolaire/Requetes_SessionsConseil.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"

namespace calvane {

TRequetesConseils::TRequetesConseils(TXiConseilDeClasse& AConseils, TXiSessionConseil& ASessions,
                                     TXiCours& ACours, TXiRelationCoursRessource& ARelations,
                                     const TParametresGrille& AGrille,
                                     TRequetesSessionsConseil& ARequetesSessions)
    : FConseils(AConseils),
      FSessions(ASessions),
      FCours(ACours),
      FRelations(ARelations),
      FGrille(AGrille),
      FRequetesSessions(ARequetesSessions) {}

std::vector<uint32_t> TRequetesConseils::ConseilsDeRessource(uint32_t ASession,
                                                             TypeGenreRessource AGenre,
                                                             bool AObligatoiresSeuls,
                                                             uint32_t ARessource) {
  std::vector<uint32_t> conseils;
  for (uint32_t lien : FRelations.NumerosDeRessource(AGenre, ARessource)) {
    const TypeRelationCoursRessource& relation = FRelations.Donnees(lien);
    if (AObligatoiresSeuls && !relation.RessourceObligatoire) continue;
    const TypeCours* cours = FCours.Article(relation.NumeroCours, 0);
    if (!cours || cours->StatutCours != ConseilDeClasse) continue;
    // The council that this course carries.
    for (uint32_t conseil : FConseils)
      if (FConseils.Donnees(conseil).NumeroCours == relation.NumeroCours) {
        if (FConseils.Donnees(conseil).NumeroSession == ASession) conseils.push_back(conseil);
        break;
      }
  }
  return conseils;
}

bool TRequetesConseils::ChevaucheConseil(int64_t APlace, int64_t ADuree, uint32_t AConseil) {
  const TypeConseilDeClasse* conseil = AConseil == 0 ? nullptr : FConseils.Article(AConseil, 0);
  if (!conseil || !FCours.ArticleExiste(conseil->NumeroCours)) return false;
  const TypeEtatCours etat = FCours.EtatCours(conseil->NumeroCours);
  if (etat != Impose && etat != Pose) return false;
  const TypeCours& cours = FCours.Donnees(conseil->NumeroCours);
  const int64_t debut = cours.Place;
  const int64_t fin = debut + static_cast<int64_t>(cours.Duree) - 1;
  return debut <= APlace + ADuree - 1 && APlace <= fin;
}

bool TRequetesConseils::PlacementRencontreSession(const TypePlaceEtDuree& APlacement,
                                                  uint32_t ASession) {
  const TypeSessionConseil* session = ASession == 0 ? nullptr : FSessions.Article(ASession, 0);
  const uint32_t placesParJour = FGrille.GetPlacesParJour();
  if (!session || placesParJour == 0) return false;
  if ((APlacement.Domaine * FRequetesSessions.GetDomaineSession(ASession)).EstVide()) return false;
  return session->PlaceRelativeAZav < APlacement.Place % placesParJour + APlacement.Duree;
}

TypeDomaine TRequetesConseils::CollisionsAvecConseils(uint32_t ACours, const TypeDomaine& AW) {
  TypeDomaine collisions;
  const TypeCours* cours = ACours == 0 ? nullptr : FCours.Article(ACours, 0);
  if (!cours || cours->StatutCours == ConseilDeClasse) return collisions;
  for (uint32_t session : FSessions) {
    TypePlaceEtDuree placement = FCours.PlaceEtDuree(ACours);
    placement.Domaine = cours->DomaineCours * AW;
    if (!PlacementRencontreSession(placement, session)) continue;
    const TypeDomaine communes = FRequetesSessions.GetDomaineSession(session) * placement.Domaine;
    for (uint32_t lien : FRelations.NumerosDeCoursDansDomaine(ACours, communes)) {
      const TypeRelationCoursRessource& relation = FRelations.Donnees(lien);
      // A council takes the teachers and rooms it convokes; the classes are its subject.
      if (relation.GenreRessource != Professeur && relation.GenreRessource != Salle) continue;
      TypePlaceEtDuree dansLaRelation = placement;
      dansLaRelation.Domaine = communes * relation.DomaineRelation;
      const std::vector<TypePlaceEtDuree> occurrences =
          FRequetesSessions.OccurrencesDansSession(session, dansLaRelation).Items();
      for (uint32_t conseil :
           ConseilsDeRessource(session, relation.GenreRessource, true, relation.NumeroRessource))
        for (const TypePlaceEtDuree& occurrence : occurrences)
          if (ChevaucheConseil(occurrence.Place, occurrence.Duree, conseil))
            collisions.AjouterDomaine(occurrence.Domaine);
    }
  }
  return collisions;
}

}  // namespace calvane
