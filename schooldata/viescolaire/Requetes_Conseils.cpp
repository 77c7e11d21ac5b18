#include "schooldata/viescolaire/Requetes_Conseils.h"

#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/viescolaire/Requetes_SessionsConseil.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_HoraireSession.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"

namespace calvane {

TRequetesConseils::TRequetesConseils(TXiConseilDeClasse& AConseils, TXiSessionConseil& ASessions,
                                     TXiCours& ACours, TXiRelationCoursRessource& ARelations,
                                     TXiHoraireSession& AHoraires, const TParametresGrille& AGrille,
                                     TRequetesSessionsConseil& ARequetesSessions)
    : FConseils(AConseils),
      FSessions(ASessions),
      FCours(ACours),
      FRelations(ARelations),
      FHoraires(AHoraires),
      FGrille(AGrille),
      FRequetesSessions(ARequetesSessions) {}

bool TRequetesConseils::LireConseilPlace(uint32_t AConseil, const TypeCours*& ACours,
                                         const TypeSessionConseil*& ASession) {
  const TypeConseilDeClasse* conseil = AConseil == 0 ? nullptr : FConseils.Article(AConseil, 0);
  if (!conseil) return false;
  ACours = conseil->NumeroCours == 0 ? nullptr : FCours.Article(conseil->NumeroCours, 0);
  ASession = conseil->NumeroSession == 0 ? nullptr : FSessions.Article(conseil->NumeroSession, 0);
  // A session without day length places nothing: its places cannot be read as days.
  return ACours && ASession && (ACours->Etat == Impose || ACours->Etat == Pose) &&
         ASession->DureeParJour != 0;
}

TDateTime TRequetesConseils::DateConseil(uint32_t AConseil) {
  const TypeCours* cours = nullptr;
  const TypeSessionConseil* session = nullptr;
  if (!LireConseilPlace(AConseil, cours, session)) return 0;
  return FGrille.AjouterJoursOuvres(static_cast<int32_t>(cours->Place / session->DureeParJour),
                                    std::floor(session->DateDebut));
}

TDateTime TRequetesConseils::HeureDebutConseil(uint32_t AConseil) {
  const TypeCours* cours = nullptr;
  const TypeSessionConseil* session = nullptr;
  if (!LireConseilPlace(AConseil, cours, session)) return 0;
  return FHoraires.Horaire(FConseils.Donnees(AConseil).NumeroSession,
                           cours->Place % session->DureeParJour, TypePositionPlage::H_Debut);
}

TDateTime TRequetesConseils::HeureFinConseil(uint32_t AConseil) {
  const TypeCours* cours = nullptr;
  const TypeSessionConseil* session = nullptr;
  if (!LireConseilPlace(AConseil, cours, session)) return 0;
  return FHoraires.Horaire(FConseils.Donnees(AConseil).NumeroSession,
                           cours->Place % session->DureeParJour + cours->Duree - 1,
                           TypePositionPlage::H_Fin);
}

bool TRequetesConseils::EstConseilPasse(uint32_t AConseil) {
  const TypeConseilDeClasse* conseil = AConseil == 0 ? nullptr : FConseils.Article(AConseil, 0);
  const TypeSessionConseil* session = !conseil || conseil->NumeroSession == 0
                                          ? nullptr
                                          : FSessions.Article(conseil->NumeroSession, 0);
  if (!session) return true;
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  if (std::floor(maintenant) >= session->DateFin) return true;
  const TDateTime debut = DateHeureConseil(AConseil);
  return debut > 0 && debut < maintenant;
}

TypeEnsembleCardinal TRequetesConseils::ConseilsDeClasse(uint32_t AClasse) {
  TypeEnsembleCardinal conseils;
  for (uint32_t lien : FRelations.NumerosDeRessource(TypeGenreRessource::Classe, AClasse)) {
    const uint32_t numeroCours = FRelations.Donnees(lien).NumeroCours;
    const TypeCours* cours = numeroCours == 0 ? nullptr : FCours.Article(numeroCours, 0);
    if (!cours || cours->StatutCours != ConseilDeClasse) continue;
    const uint32_t conseil = FConseils.ConseilDeCours(numeroCours);
    if (conseil != 0) conseils.Add(conseil);
  }
  return conseils;
}

TypeEnsembleCardinal TRequetesConseils::ClassesDeConseil(uint32_t AConseil) {
  const uint32_t cours = FConseils.CoursDeConseil(AConseil);
  if (cours == 0) return {};
  return FRelations.RessourcesDeGenre(cours, TypeGenreRessource::Classe);
}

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
    const uint32_t conseil = FConseils.ConseilDeCours(relation.NumeroCours);
    if (conseil != 0 && FConseils.Donnees(conseil).NumeroSession == ASession)
      conseils.push_back(conseil);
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
