/*
 * Keeps, for one resource, a table of 52 weeks by 7 days showing where its time is taken,
 * restricted or wished free. The constructor takes the zone bounds from the grid, empties the
 * table, loads the availabilities and, on request, replays the placed courses. Availabilities go
 * through Marquer, which only adds places to sets; courses go through AjouterOccupation, which
 * also raises counters and works out the isolated flags again. Both cut the weeks down to the
 * evaluated ones before they write, and both turn a place of the week into a day and a place of
 * that day by dividing by FPlacesParJour.
 */
#include "timetable/occupation/MrvOccupationRessource.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

// With a resource number of 0 the table stays blank: neither availabilities nor courses are read.
// The availabilities have to come after ViderOccupation, which would wipe them.
TOccupationRessource::TOccupationRessource(TBaseXiMrv& ABase, uint32_t ANombrePlaces,
                                           const TypeDomaine& ADomaineEvaluation,
                                           TypeGenreRessource AGenreRessource,
                                           uint32_t ANumeroRessource, bool ARemplirCousins)
    : FBase(ABase),
      FGrille(ABase.Blocs().Grille),
      FNumeroRessource(ANumeroRessource),
      FGenreRessource(AGenreRessource),
      FDomaineEvaluation(ADomaineEvaluation),
      FNombrePlaces(ANombrePlaces),
      FTableOccupation(52) {
  if (FGrille) {
    // At least 1, because every place is later divided by this number.
    FPlacesParJour = std::max<uint32_t>(FGrille->GetInfoGrilleCalcul().PlacesParJour, 1);
    const uint32_t debut = FGrille->GetDebutDemiPension();
    const uint32_t fin = FGrille->GetFinDemiPension();
    // The morning ends on the place before the midday break. The tests on 0 keep the unsigned
    // subtraction from wrapping round to a huge place.
    FPlacesZones[ZMatin] = {0, debut == 0 ? 0 : debut - 1};
    FPlacesZones[ZDemiPension] = {debut, fin == 0 ? debut : fin - 1};
    FPlacesZones[ZApresMidi] = {fin, FPlacesParJour};
  }
  ViderOccupation();
  if (FNumeroRessource == 0) return;
  ChargerDisponibilites();
  if (!ARemplirCousins) return;
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  auto& cours = TableDeBase<TXiCours>(FBase);
  for (uint32_t relation : relations.NumerosDeRessource(FGenreRessource, FNumeroRessource)) {
    const TypeRelationCoursRessource& lien = relations.Donnees(relation);
    if (!cours.ArticleExiste(lien.NumeroCours)) continue;
    const TypeCours& ligne = cours.Donnees(lien.NumeroCours);
    // A parent course is passed over, and so is a course that is neither Impose nor Pose: only
    // placed courses take up time.
    if (ligne.Parente == CoursPere || (ligne.Etat != Impose && ligne.Etat != Pose)) continue;
    // The weeks common to the evaluation, to the resource's relation with the course and to the
    // course itself. A resource attached for part of the year is busy in those weeks only.
    const TypeDomaine semaines = FDomaineEvaluation * lien.DomaineRelation * ligne.DomaineCours;
    const uint32_t place = cours.PlaceReelle(ligne);
    // The last place is place + Duree - 1, so a duration of 0 at place 0 would wrap round to the
    // largest unsigned number.
    if (ligne.Duree == 0) continue;
    AjouterOccupation(place, place + ligne.Duree - 1, lien.NumeroCours, semaines, false);
  }
}

// Wipes the marks of the availabilities along with the courses, so a caller who wants them back
// calls ChargerDisponibilites afterwards. The soft unavailability setting is read again here too;
// without a calculator no flag is set and they count.
void TOccupationRessource::ViderOccupation() {
  for (TypeOccupationParSemaine& semaine : FTableOccupation) semaine.fill(TypeOccupationParJour{});
  const TParametresCalculateur* calculateur = FBase.Blocs().Calculateur;
  const TypeDiagnostics drapeaux =
      calculateur ? calculateur->GetIndispANePasAppliquer() : TypeDiagnostics();
  // The flags 64, 128 and 32 of the setting: teachers, rooms, every other kind.
  const uint8_t bit = FGenreRessource == Professeur ? 6 : (FGenreRessource == Salle ? 7 : 5);
  FAvecIndispoSouples = !drapeaux.Contient(static_cast<TypeDiagnostic>(bit));
}

void TOccupationRessource::ChargerDisponibilites() {
  TypeGenreRessource genre = FGenreRessource;
  uint32_t numero = FNumeroRessource;
  // A class part takes the availabilities of the class it belongs to.
  if (genre == PartieDivision) {
    genre = Classe;
    numero = TableDeBase<TXiPartieDeClasse>(FBase).Donnees(FNumeroRessource).NumeroClasse;
  }
  const TypeGenreArticleDispo article =
      genre == Professeur ? GA_Professeur : (genre == Salle ? GA_Salle : GA_Classe);
  auto& disponibilites = TableDeBase<TXiDisponibilite>(FBase);
  for (uint32_t numeroDispo : disponibilites.DisponibilitesDArticle(article, numero)) {
    const TypeDisponibilite& dispo = disponibilites.Donnees(numeroDispo);
    // A shortcut: Marquer would find no common week and write nothing.
    if (dispo.DomaineDisponibilite.EstDisjoint(FDomaineEvaluation)) continue;
    switch (dispo.GenreDisponibilite) {
      case GD_Voeu:
        AjouterVoeu(dispo.PlaceDebut, dispo.PlaceFin, dispo.DomaineDisponibilite);
        break;
      case GD_IndisponibiliteSouple:
        AjouterIndisponibiliteSouple(dispo.PlaceDebut, dispo.PlaceFin, dispo.DomaineDisponibilite);
        break;
      case GD_IndisponibiliteDure:
        AjouterIndisponibilite(dispo.PlaceDebut, dispo.PlaceFin, dispo.DomaineDisponibilite);
        break;
      default:
        break;
    }
  }
}

// The range may run over several days, since each place finds its own day. With 10 places per day,
// places 18 to 21 mark places 8 and 9 of day 1, then 0 and 1 of day 2. Marking the same place
// twice changes nothing.
void TOccupationRessource::Marquer(TypeMarque AMarque, uint32_t APlaceDebut, uint32_t APlaceFin,
                                   const TypeDomaine& ADomaine) {
  const TypeDomaine semaines = ADomaine * FDomaineEvaluation;
  if (semaines.EstVide() || APlaceFin < APlaceDebut) return;
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!semaines.Contient(semaine)) continue;
    for (uint32_t place = APlaceDebut; place <= APlaceFin; ++place) {
      const uint32_t jour = place / FPlacesParJour;
      // Days only grow along the range, so nothing after this place can fall inside the week.
      if (jour >= 7) break;
      TypeOccupationParJour& occupation = FTableOccupation[static_cast<size_t>(semaine - 1)][jour];
      TypeEnsemblePlaces& ensemble =
          AMarque == mVoeu
              ? occupation.Voeu
              : (AMarque == mIndisponible ? occupation.Indisponible : occupation.IndispoSouple);
      ensemble.Inclure(place % FPlacesParJour);
    }
  }
}

void TOccupationRessource::AjouterVoeu(uint32_t APlaceDebut, uint32_t APlaceFin,
                                       const TypeDomaine& ADomaine) {
  Marquer(mVoeu, APlaceDebut, APlaceFin, ADomaine);
}

void TOccupationRessource::AjouterIndisponibilite(uint32_t APlaceDebut, uint32_t APlaceFin,
                                                  const TypeDomaine& ADomaine) {
  Marquer(mIndisponible, APlaceDebut, APlaceFin, ADomaine);
}

void TOccupationRessource::AjouterIndisponibiliteSouple(uint32_t APlaceDebut, uint32_t APlaceFin,
                                                        const TypeDomaine& ADomaine) {
  Marquer(mIndispoSouple, APlaceDebut, APlaceFin, ADomaine);
}

// Unlike a mark, a course must be added once only: each call raises NBCours again, and a second
// count would make a lone course look accompanied.
void TOccupationRessource::AjouterOccupation(uint32_t APlaceDebut, uint32_t APlaceFin,
                                             uint32_t /*ANumeroCours*/, const TypeDomaine& ADomaine,
                                             bool /*ATracer*/) {
  const TypeDomaine semaines = ADomaine * FDomaineEvaluation;
  if (semaines.EstVide() || APlaceFin < APlaceDebut) return;
  const uint32_t jour = APlaceDebut / FPlacesParJour;
  if (jour >= 7) return;
  const uint32_t p0 = APlaceDebut % FPlacesParJour;
  const uint32_t p1 = APlaceFin % FPlacesParJour;
  const uint32_t debutDP = FGrille ? FGrille->GetDebutDemiPension() : 0;
  const uint32_t finDP = FGrille ? FGrille->GetFinDemiPension() : 0;
  const uint32_t parSequence = FGrille ? FGrille->GetPlacesParSequence() : 1;
  // A course touches each zone it overlaps. With a break from place 4 up to but not including 6, a
  // course on 3 to 4 touches morning and break, one on 3 to 6 touches all three, and one on 4 to 5
  // passes neither test below and falls to the break alone.
  std::array<bool, 3> touchees{};
  if (p0 < debutDP) {
    touchees[ZMatin] = true;
    if (p1 >= debutDP) touchees[ZDemiPension] = true;
  }
  if (p1 >= finDP) {
    touchees[ZApresMidi] = true;
    if (p0 < finDP) touchees[ZDemiPension] = true;
  }
  if (!touchees[ZMatin] && !touchees[ZApresMidi]) touchees[ZDemiPension] = true;
  const bool demiPension = FGrille && FGrille->GetActivationDemiPension() &&
                           FGrille->GetJoursConcernesDemiPension(static_cast<int32_t>(jour)) &&
                           finDP != 0;
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!semaines.Contient(semaine)) continue;
    TypeOccupationParJour& occupation = FTableOccupation[static_cast<size_t>(semaine - 1)][jour];
    for (size_t zone = 0; zone < 3; ++zone)
      if (touchees[zone]) ++occupation.NBCours[zone];
    for (TypeZoneJournee zone : {ZMatin, ZDemiPension, ZApresMidi}) {
      if (!touchees[zone]) continue;
      // A course in the break links the two half-days, so neither is isolated. This also undoes
      // the morning flag that the previous turn of the loop may have set.
      if (zone == ZDemiPension) {
        occupation.CoursIsole[ZMatin] = false;
        occupation.CoursIsole[ZApresMidi] = false;
        break;
      }
      // Worked out again at each addition, so a second course in the zone clears the flag. With 2
      // places per sequence, a lone course of 3 places is isolated and one of 4 is not.
      occupation.CoursIsole[zone] = occupation.NBCours[zone] == 1 &&
                                    occupation.NBCours[ZDemiPension] == 0 &&
                                    p1 - p0 + 1 < 2 * parSequence;
    }
    for (uint32_t place = p0; place <= p1; ++place) occupation.PlacesOccupees.Inclure(place);
    // Busy morning and afternoon: the resource has to eat.
    if (demiPension && occupation.NBCours[ZMatin] > 0 && occupation.NBCours[ZApresMidi] > 0)
      for (uint32_t place = debutDP; place < finDP; ++place) {
        occupation.Indisponible.Inclure(place);
        // A place that has become unavailable can no longer be wished free. The difference works
        // between sets, hence the set of one place built on the spot.
        occupation.Voeu = occupation.Voeu - [place] {
          TypeEnsemblePlaces une;
          une.Inclure(place);
          return une;
        }();
      }
  }
}

}  // namespace calvane
