/*
 * Builds and maintains a card of class councils: a sorted list of participant sections and, for
 * each place of a session, the reasons that speak against it. ConstruireFicheConseil shows the
 * full path. InitialiserFiche sizes the card to the session, AjouterConseil files the participants
 * found by ParcourirParticipants, RecalculerImpossibilites loads the sections through
 * ChargerRubrique, and CalculerDiagnosticsConseil turns the loaded data into diagnostics. The
 * state lives in the caller's card, and the tables are only read. EnleverConseil walks the
 * participants again to undo the counts, so the tables must still hold the same links and
 * convocations.
 */
#include "services/conseils/UtilitaireMrv_GestionFicheConseil.h"

#include <algorithm>
#include <map>
#include <utility>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"
#include "schooldata/viescolaire/Requetes_SessionsConseil.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_CoursGenantSession.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteConseil.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"

namespace calvane {

// The final return catches a value outside the enumeration, for instance one read from a row, and
// files it with the other staff.
TypeGenreRubriqueConseil GenreRubriqueDeConvocation(TypeGenreConvocationConseil AGenre) {
  switch (AGenre) {
    case GCC_President:
      return RubPresidentConseil;
    case GCC_Eleve:
      return RubEleveConseil;
    case GCC_Responsable:
      return RubParentDEleveConseil;
    case GCC_AutrePersonnel:
      return RubAutreConseil;
  }
  return RubAutreConseil;
}

// Inverse of GenreRubriqueDeConvocation for the four convened kinds. Teacher, class and room
// sections also fall into the default, so callers test EstRubriqueConvoque first.
TypeGenreConvocationConseil GenreConvocationDeRubrique(TypeGenreRubriqueConseil AGenre) {
  switch (AGenre) {
    case RubPresidentConseil:
      return GCC_President;
    case RubEleveConseil:
      return GCC_Eleve;
    case RubParentDEleveConseil:
      return GCC_Responsable;
    default:
      return GCC_AutrePersonnel;
  }
}

// APrincipal counts for teachers only. Any kind that is neither teacher nor class is filed as a
// room.
TypeGenreRubriqueConseil GenreRubriqueDeRessource(TypeGenreRessource AGenre, bool APrincipal) {
  if (AGenre == Professeur) return APrincipal ? RubProfPrincipalConseil : RubProfesseurConseil;
  return AGenre == Classe ? RubClasseConseil : RubSalleConseil;
}

// Both teacher sections lead back to Professeur, so the head-teacher distinction is lost here.
// Convened kinds would come out as Salle and must not be passed.
TypeGenreRessource GenreRessourceDeRubrique(TypeGenreRubriqueConseil AGenre) {
  if (AGenre == RubProfPrincipalConseil || AGenre == RubProfesseurConseil) return Professeur;
  return AGenre == RubClasseConseil ? Classe : Salle;
}

// Presidents and other staff share PC_Personnel, so the wishes of one person are found under
// either section. The default gives PC_Professeur for class and room sections too; ChargerRubrique
// calls this for convened kinds only.
TypeParticipantConseil ParticipantDeRubrique(TypeGenreRubriqueConseil AGenre) {
  switch (AGenre) {
    case RubEleveConseil:
      return PC_Eleve;
    case RubParentDEleveConseil:
      return PC_Responsable;
    case RubPresidentConseil:
    case RubAutreConseil:
      return PC_Personnel;
    default:
      return PC_Professeur;
  }
}

bool EstRubriqueConvoque(TypeGenreRubriqueConseil AGenre) {
  return AGenre == RubPresidentConseil || AGenre == RubEleveConseil ||
         AGenre == RubParentDEleveConseil || AGenre == RubAutreConseil;
}

namespace {

bool EstRubriqueProfesseur(TypeGenreRubriqueConseil AGenre) {
  return AGenre == RubProfPrincipalConseil || AGenre == RubProfesseurConseil;
}

// Stricter than merely finding the course: a council whose course is not placed gives null as
// well, because its Place would mean nothing to the callers.
const TypeCours* CoursPlaceDeConseil(TBaseXiMrv& ABase, uint32_t AConseil) {
  const TypeConseilDeClasse* conseil =
      AConseil == 0 ? nullptr : TableDeBase<TXiConseilDeClasse>(ABase).Article(AConseil, 0);
  if (!conseil || conseil->NumeroCours == 0) return nullptr;
  const TypeCours* cours = TableDeBase<TXiCours>(ABase).Article(conseil->NumeroCours, 0);
  return cours && EstEtatPlace(cours->Etat) ? cours : nullptr;
}

}  // namespace

// Frees whatever the card held, then sizes the vectors by place. A session that is 0 or unreadable
// gives zero places and empty vectors, but the card still receives its header sections.
void TGestionFicheConseil::InitialiserFiche(TypeFicheConseil& AFiche, uint32_t ASession) const {
  LibererFiche(AFiche);
  const TypeSessionConseil* session =
      ASession == 0 ? nullptr : TableDeBase<TXiSessionConseil>(FBase).Article(ASession, 0);
  AFiche.NumeroSessionFiche = ASession;
  AFiche.NombrePlacesSession = session ? session->PlacesDansSession : 0;
  AFiche.Impossibilites.assign(AFiche.NombrePlacesSession, 0);
  AFiche.DiagnosticFiche.assign(AFiche.NombrePlacesSession, {});
  AFiche.NombreProfsOccupesBloquant.assign(AFiche.NombrePlacesSession, 0);
  AFiche.NombreProfsOccupes.assign(AFiche.NombrePlacesSession, 0);
  AFiche.LignePremiereRubrique.fill(1);
  AFiche.NombreRubriquesDuGenre.fill(0);
  for (int32_t genre = 0; genre < kNombreGenresRubriqueConseil; ++genre)
    AjouterRubrique(AFiche, static_cast<TypeGenreRubriqueConseil>(genre), 0, 1, false);
}

// Resource 0 finds the header of the kind. The result is an index from 0, unlike
// LignePremiereRubrique, which counts lines from 1; -1 means absent.
int32_t TGestionFicheConseil::ChercherRubrique(const TypeFicheConseil& AFiche,
                                               TypeGenreRubriqueConseil AGenre,
                                               uint32_t ARessource) {
  for (size_t i = 0; i < AFiche.ListeRubriques.size(); ++i) {
    const TypeRubriqueConseil& rubrique = AFiche.ListeRubriques[i];
    if (rubrique.GenreRubriqueConseil == AGenre && rubrique.NumeroRessource == ARessource)
      return static_cast<int32_t>(i);
  }
  return -1;
}

void TGestionFicheConseil::AjouterRubrique(TypeFicheConseil& AFiche,
                                           TypeGenreRubriqueConseil AGenre, uint32_t ARessource,
                                           int32_t ANombre, bool AObligatoire) const {
  const int32_t trouvee = ChercherRubrique(AFiche, AGenre, ARessource);
  if (trouvee >= 0) {
    TypeRubriqueConseil& rubrique = AFiche.ListeRubriques[static_cast<size_t>(trouvee)];
    // A participant shared by several councils keeps one section whose counts add up. A teacher
    // linked once in each of two councils, obligatory in one, has 2 associated and 1 obligatory.
    rubrique.NombreConseilsAssocies += ANombre;
    if (AObligatoire) rubrique.NombreConseilsObligatoires += ANombre;
    return;
  }
  TypeRubriqueConseil rubrique;
  rubrique.NumeroRessource = ARessource;
  // The row's place in its table stands for its display order.
  rubrique.Rang = static_cast<int32_t>(ARessource);
  rubrique.GenreRubriqueConseil = AGenre;
  rubrique.NombreConseilsAssocies = ANombre;
  rubrique.NombreConseilsObligatoires = AObligatoire ? ANombre : 0;
  rubrique.NombrePlacesRubrique = static_cast<int32_t>(AFiche.NombrePlacesSession);
  // Rounds up to whole words of 32 bits: 32 places need 1 word, 33 need 2.
  rubrique.NombreBitsetsRubrique = static_cast<int32_t>((AFiche.NombrePlacesSession + 31) / 32);
  const auto position =
      std::find_if(AFiche.ListeRubriques.begin(), AFiche.ListeRubriques.end(),
                   [&](const TypeRubriqueConseil& AAutre) {
                     // Keeps the list sorted by kind, then by rank, with the header first since
                     // its rank is 0. With ranks 0, 5 and 9 present in a kind, a new rank 7 goes
                     // in before 9; a rank above all of them goes in before the next kind's
                     // header.
                     return AAutre.GenreRubriqueConseil > AGenre ||
                            (AAutre.GenreRubriqueConseil == AGenre && AAutre.Rang > rubrique.Rang);
                   });
  AFiche.ListeRubriques.insert(position, std::move(rubrique));
  ++AFiche.NombreRubriques;
  ++AFiche.NombreRubriquesDuGenre[AGenre];
  // Only the kinds after this one move down a line. The start of its own kind is unchanged,
  // because the header stays on top.
  for (int32_t genre = AGenre + 1; genre < kNombreGenresRubriqueConseil; ++genre)
    ++AFiche.LignePremiereRubrique[static_cast<size_t>(genre)];
}

void TGestionFicheConseil::EnleverRubrique(TypeFicheConseil& AFiche,
                                           TypeGenreRubriqueConseil AGenre, uint32_t ARessource,
                                           int32_t ANombre, bool AObligatoire) const {
  const int32_t trouvee = ChercherRubrique(AFiche, AGenre, ARessource);
  if (trouvee < 0) return;
  TypeRubriqueConseil& rubrique = AFiche.ListeRubriques[static_cast<size_t>(trouvee)];
  // The counts must be given as they were when the section was added. The section disappears only
  // once no council uses it: from 2, removing 1 leaves it in place, removing 2 erases it. The kind
  // headers start with a count of 1, which keeps them on the card.
  rubrique.NombreConseilsAssocies -= ANombre;
  if (AObligatoire) rubrique.NombreConseilsObligatoires -= ANombre;
  if (rubrique.NombreConseilsAssocies > 0) return;
  AFiche.ListeRubriques.erase(AFiche.ListeRubriques.begin() + trouvee);
  // Exact reverse of the bookkeeping in AjouterRubrique, so that totals and starting lines still
  // match the list.
  --AFiche.NombreRubriques;
  --AFiche.NombreRubriquesDuGenre[AGenre];
  for (int32_t genre = AGenre + 1; genre < kNombreGenresRubriqueConseil; ++genre)
    --AFiche.LignePremiereRubrique[static_cast<size_t>(genre)];
}

// Calls AAction once per resource of the council's course, then once per convocation. Adding and
// removing a council both go through here, which is what makes their counts cancel out.
void TGestionFicheConseil::ParcourirParticipants(
    uint32_t AConseil,
    const std::function<void(TypeGenreRubriqueConseil, uint32_t, int32_t, bool)>& AAction) const {
  const uint32_t numeroCours = TableDeBase<TXiConseilDeClasse>(FBase).CoursDeConseil(AConseil);
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  auto* requetes = FBase.Requetes<TRequetesConseils>();
  // One section per resource, counted by the most links it has in one week.
  std::map<std::pair<TypeGenreRessource, uint32_t>, std::vector<uint32_t>> parRessource;
  for (uint32_t lien : relations.NumerosDeCours(numeroCours)) {
    const TypeRelationCoursRessource& relation = relations.Donnees(lien);
    parRessource[{relation.GenreRessource, relation.NumeroRessource}].push_back(lien);
  }
  for (const auto& [ressource, liens] : parRessource) {
    int32_t nombre = 0;
    // Links in different weeks do not add up. Two links over weeks 1 to 10 and 11 to 20 give 1,
    // while two that both contain week 5 give 2.
    for (int32_t semaine = 1; semaine <= 52; ++semaine) {
      int32_t dansLaSemaine = 0;
      for (uint32_t lien : liens)
        if (relations.Donnees(lien).DomaineRelation.Contient(semaine)) ++dansLaSemaine;
      nombre = std::max(nombre, dansLaSemaine);
    }
    // One obligatory link is enough to make the whole resource obligatory, whatever its other
    // links say.
    const bool obligatoire = std::any_of(liens.begin(), liens.end(), [&](uint32_t ALien) {
      return relations.Donnees(ALien).RessourceObligatoire;
    });
    const bool principal = ressource.first == Professeur && requetes &&
                           requetes->EstProfesseurPrincipalDeConseil(ressource.second, AConseil);
    AAction(GenreRubriqueDeRessource(ressource.first, principal), ressource.second, nombre,
            obligatoire);
  }
  auto& convocations = TableDeBase<TXiConvocationConseil>(FBase);
  // Convocations are not grouped: each row counts for 1, and two rows for the same person and kind
  // meet in one section through AjouterRubrique.
  for (uint32_t ligne : convocations.ConvocationsDeConseil(AConseil)) {
    const TypeConvocationConseil& convocation = convocations.Donnees(ligne);
    AAction(GenreRubriqueDeConvocation(convocation.GenreConvoque), convocation.NumeroConvoque, 1,
            convocation.EstObligatoire);
  }
}

void TGestionFicheConseil::AjouterConseil(TypeFicheConseil& AFiche, uint32_t AConseil,
                                          bool ARecalculer) const {
  // A council already on the card is ignored, otherwise its participants and its duration would be
  // counted twice. One that cannot be read, or whose course cannot be read, leaves the card
  // untouched.
  if (AFiche.Conseils.Contains(AConseil)) return;
  const TypeConseilDeClasse* conseil =
      AConseil == 0 ? nullptr : TableDeBase<TXiConseilDeClasse>(FBase).Article(AConseil, 0);
  if (!conseil) return;
  const TypeCours* cours = TableDeBase<TXiCours>(FBase).Article(conseil->NumeroCours, 0);
  if (!cours) return;
  const int32_t selection = cours->EstExtrait ? static_cast<int32_t>(cours->Duree) : 0;
  // The first council replaces the durations and the later ones add to them. Courses of 2 and 3
  // places, only the second of them extracted, give a duration of 5 and a selection of 3.
  if (AFiche.Conseils.Count() == 0) {
    AFiche.DureeDesCours = cours->Duree;
    AFiche.DureeSelection = selection;
  } else {
    AFiche.DureeDesCours += cours->Duree;
    AFiche.DureeSelection += selection;
  }
  AFiche.Conseils.Add(AConseil);
  ParcourirParticipants(AConseil, [&](TypeGenreRubriqueConseil AGenre, uint32_t ARessource,
                                      int32_t ANombre, bool AObligatoire) {
    AjouterRubrique(AFiche, AGenre, ARessource, ANombre, AObligatoire);
  });
  if (ARecalculer) RecalculerImpossibilites(AFiche);
}

void TGestionFicheConseil::EnleverConseil(TypeFicheConseil& AFiche, uint32_t AConseil,
                                          bool ARecalculer) const {
  if (!AFiche.Conseils.Contains(AConseil)) return;
  // Must run while the council's links and convocations are as they were when it was added,
  // because the amounts to subtract are read from the tables again and not kept on the card.
  ParcourirParticipants(AConseil, [&](TypeGenreRubriqueConseil AGenre, uint32_t ARessource,
                                      int32_t ANombre, bool AObligatoire) {
    EnleverRubrique(AFiche, AGenre, ARessource, ANombre, AObligatoire);
  });
  const uint32_t numeroCours = TableDeBase<TXiConseilDeClasse>(FBase).CoursDeConseil(AConseil);
  if (const TypeCours* cours = TableDeBase<TXiCours>(FBase).Article(numeroCours, 0)) {
    // The subtraction is capped at what remains, so the total cannot pass below zero even if the
    // course has grown longer since it was added.
    AFiche.DureeDesCours -= std::min(AFiche.DureeDesCours, cours->Duree);
    if (cours->EstExtrait) AFiche.DureeSelection -= static_cast<int32_t>(cours->Duree);
  }
  AFiche.Conseils.Remove(AConseil);
  if (ARecalculer) RecalculerImpossibilites(AFiche);
}

// Starts again from zero at each call. Unavailabilities are worked out for any number of councils,
// but sections are loaded only when the card holds exactly one.
void TGestionFicheConseil::RecalculerImpossibilites(TypeFicheConseil& AFiche) const {
  if (AFiche.NumeroSessionFiche == 0 || AFiche.ListeRubriques.empty()) return;
  const uint32_t places = AFiche.NombrePlacesSession;
  std::fill(AFiche.Impossibilites.begin(), AFiche.Impossibilites.end(), 0);
  std::vector<int32_t> indisponibles(places, 0);
  auto& indisponibilites = TableDeBase<TXiIndisponibiliteConseil>(FBase);
  for (uint32_t conseil : AFiche.Conseils) {
    // Marks first and counts afterwards, so that a council with two overlapping unavailabilities
    // counts once for a place. PlaceFin is included, and places beyond the session are dropped.
    std::vector<bool> marquees(places, false);
    for (uint32_t ligne : indisponibilites.NumerosDeConseil(conseil)) {
      const TypeIndisponibiliteConseil& indisponibilite = indisponibilites.Donnees(ligne);
      for (uint32_t p = indisponibilite.PlaceDebut; p <= indisponibilite.PlaceFin && p < places;
           ++p)
        marquees[p] = true;
    }
    for (uint32_t p = 0; p < places; ++p)
      if (marquees[p]) ++indisponibles[p];
  }
  const int32_t nombreConseils = AFiche.Conseils.Count();
  for (uint32_t p = 0; p < places; ++p) {
    // With three councils, two of them unavailable at a place set the first bit alone, and all
    // three set both. The count is tested against zero so that a card without councils does not
    // come out as entirely unavailable.
    if (indisponibles[p] > 0) AFiche.Impossibilites[p] |= kBitIndisponibleUnConseil;
    if (nombreConseils > 0 && indisponibles[p] == nombreConseils)
      AFiche.Impossibilites[p] |= kBitIndisponibleTousConseils;
  }
  if (nombreConseils != 1) return;
  // Keeps bits 24 to 30 and clears the rest. ChargerRubrique then uses the low part of the word as
  // a counter, which has to start from zero.
  for (uint32_t& mot : AFiche.Impossibilites) mot &= 0x7F000000u;
  // Headers, with resource 0, stand for no participant and have nothing to load.
  for (TypeRubriqueConseil& rubrique : AFiche.ListeRubriques)
    if (rubrique.NumeroRessource != 0) ChargerRubrique(AFiche, rubrique);
}

// Fills, for one participant, the wishes, the councils that occupy each place and the places taken
// by courses, then adds its share to the card's words. The vectors are reassigned to the session's
// size, which CalculerDiagnosticsConseil relies on when it indexes them.
void TGestionFicheConseil::ChargerRubrique(TypeFicheConseil& AFiche,
                                           TypeRubriqueConseil& ARubrique) const {
  const uint32_t places = AFiche.NombrePlacesSession;
  const uint32_t session = AFiche.NumeroSessionFiche;
  ARubrique.ZAVRubrique.assign(places, TypeEnsembleCardinal());
  ARubrique.VoeuxRubrique.assign(places, false);
  ARubrique.CoursPrioritaires.Clear();
  ARubrique.DiagnosticRubrique.assign(places, {});
  auto* requetes = FBase.Requetes<TRequetesConseils>();
  const TypeGenreRubriqueConseil genre = ARubrique.GenreRubriqueConseil;
  const uint32_t numero = ARubrique.NumeroRessource;
  auto marquerVoeux = [&](TypeParticipantConseil AParticipant) {
    auto& voeux = TableDeBase<TXiIndisponibiliteParticipantConseil>(FBase);
    for (uint32_t ligne :
         voeux.IndisponibilitesDeParticipantDansSession(numero, AParticipant, session)) {
      const TypeIndisponibiliteParticipantConseil& voeu = voeux.Donnees(ligne);
      for (uint32_t p = voeu.PlaceDebut; p <= voeu.PlaceFin && p < places; ++p)
        ARubrique.VoeuxRubrique[p] = true;
    }
  };
  std::vector<uint32_t> conseils;
  if (genre == RubClasseConseil) {
    // Sections are loaded again at each recalculation, so the class is looked for before it is
    // appended.
    if (std::find(AFiche.NumerosClassesConseil.begin(), AFiche.NumerosClassesConseil.end(),
                  numero) == AFiche.NumerosClassesConseil.end())
      AFiche.NumerosClassesConseil.push_back(numero);
    // A class section has no wishes of its own and takes the council's unavailabilities instead.
    // RecalculerImpossibilites must therefore have set these bits before any section is loaded.
    for (uint32_t p = 0; p < places; ++p)
      if (AFiche.Impossibilites[p] & kBitIndisponibleUnConseil) ARubrique.VoeuxRubrique[p] = true;
  } else if (EstRubriqueConvoque(genre)) {
    marquerVoeux(ParticipantDeRubrique(genre));
    if (requetes)
      conseils = requetes->ConseilsDePersonne(
          session, TypeGenresConvocationConseil{GenreConvocationDeRubrique(genre)}, false, numero);
  } else {
    if (EstRubriqueProfesseur(genre)) marquerVoeux(PC_Professeur);
    if (requetes)
      conseils =
          requetes->ConseilsDeRessource(session, GenreRessourceDeRubrique(genre), false, numero);
  }
  for (uint32_t conseil : conseils) {
    // Councils that are not placed occupy nothing. A council at place 4 lasting 2 is entered at
    // places 4 and 5, and the part beyond the end of the session is cut off.
    const TypeCours* cours = CoursPlaceDeConseil(FBase, conseil);
    if (!cours) continue;
    for (uint32_t p = cours->Place; p < cours->Place + cours->Duree && p < places; ++p)
      ARubrique.ZAVRubrique[p].Add(conseil);
  }
  // Each section adds at most 1 per place, however many councils occupy it, so the low part of the
  // word counts busy participants and not councils. Classes are left out: their unavailabilities
  // are already in the word through the council's bits.
  if (genre != RubClasseConseil)
    for (uint32_t p = 0; p < places; ++p) {
      if (ARubrique.ZAVRubrique[p].Count() > 0) ++AFiche.Impossibilites[p];
      if (ARubrique.VoeuxRubrique[p]) AFiche.Impossibilites[p] |= kBitRubriqueIndisponible;
    }
  if (EstRubriqueConvoque(genre)) return;
  // The participant's own courses during the session, but those the session may disturb.
  auto* requetesSessions = FBase.Requetes<TRequetesSessionsConseil>();
  if (!requetesSessions) return;
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  auto& tousCours = TableDeBase<TXiCours>(FBase);
  auto& genants = TableDeBase<TXiCoursGenantSession>(FBase);
  const TypeDomaine semaines = requetesSessions->GetDomaineSession(session);
  TypeEnsembleCardinal vus;
  for (uint32_t lien : relations.NumerosDeRessource(GenreRessourceDeRubrique(genre), numero)) {
    const uint32_t numeroCours = relations.NumeroCoursDeRelation(lien);
    // A resource may have several links to the same course; only the first one met is handled.
    if (!vus.Add(numeroCours)) continue;
    const TypeCours* cours = tousCours.Article(numeroCours, 0);
    // Council courses are passed over, since councils are handled through ZAVRubrique. Parent
    // courses, unplaced ones and those with no week in common with the session take up no time in
    // it.
    if (!cours || cours->StatutCours == ConseilDeClasse || cours->Parente == CoursPere ||
        !EstEtatPlace(cours->Etat) || cours->DomaineCours.EstVide() ||
        cours->DomaineCours.EstDisjoint(semaines) ||
        genants.ChercherCoursGenant(session, numeroCours) != 0)
      continue;
    // A course can fall several times within a session, and each occurrence marks its places,
    // limited to the session's length.
    for (const TypePlaceEtDuree& occurrence :
         requetesSessions->OccurrencesDansSession(session, tousCours.PlaceEtDuree(numeroCours))
             .Items())
      for (uint32_t p = occurrence.Place; p < occurrence.Place + occurrence.Duree && p < places;
           ++p)
        ARubrique.CoursPrioritaires.Add(p);
  }
}

// A convened person has one convocation row to look at, and no row means not obligatory. A
// resource may have several links to the course, and one obligatory link suffices, as in
// ParcourirParticipants.
bool TGestionFicheConseil::EstObligatoireDans(const TypeRubriqueConseil& ARubrique,
                                              uint32_t AConseil) const {
  const TypeGenreRubriqueConseil genre = ARubrique.GenreRubriqueConseil;
  if (EstRubriqueConvoque(genre)) {
    auto& convocations = TableDeBase<TXiConvocationConseil>(FBase);
    const uint32_t ligne = convocations.ChercherConvocation(GenreConvocationDeRubrique(genre),
                                                            ARubrique.NumeroRessource, AConseil);
    return ligne != 0 && convocations.Donnees(ligne).EstObligatoire;
  }
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  const uint32_t cours = TableDeBase<TXiConseilDeClasse>(FBase).CoursDeConseil(AConseil);
  for (uint32_t lien : relations.NumerosDeCoursEtRessource(cours, GenreRessourceDeRubrique(genre),
                                                           ARubrique.NumeroRessource))
    if (relations.Donnees(lien).RessourceObligatoire) return true;
  return false;
}

// Needs sections already loaded by ChargerRubrique. Without a placed course, a readable session or
// places in the day, it returns and leaves the card as it is; the day's length is also a divisor
// below.
void TGestionFicheConseil::CalculerDiagnosticsConseil(TypeFicheConseil& AFiche,
                                                      uint32_t AConseil) const {
  const TypeCours* cours = CoursPlaceDeConseil(FBase, AConseil);
  const TypeSessionConseil* session =
      AFiche.NumeroSessionFiche == 0
          ? nullptr
          : TableDeBase<TXiSessionConseil>(FBase).Article(AFiche.NumeroSessionFiche, 0);
  if (!cours || !session || session->DureeParJour == 0) return;
  const uint32_t places = AFiche.NombrePlacesSession;
  // The integer division gives the first place of the course's day: with 10 places a day, place 25
  // gives 25 / 10 * 10 = 20, so places 20 to 29 are cleared before those of the course are filled
  // in.
  const uint32_t premiere = cours->Place / session->DureeParJour * session->DureeParJour;
  for (TypeRubriqueConseil& rubrique : AFiche.ListeRubriques) {
    // Skips the headers and any section that was never loaded, whose vectors are too short to
    // index.
    if (rubrique.NumeroRessource == 0 || rubrique.DiagnosticRubrique.size() < places) continue;
    for (uint32_t p = premiere; p < premiere + session->DureeParJour && p < places; ++p)
      rubrique.DiagnosticRubrique[p] = {};
    for (uint32_t p = cours->Place; p < cours->Place + cours->Duree && p < places; ++p) {
      TypeDiagnosticsConseil& diagnostics = rubrique.DiagnosticRubrique[p];
      if (rubrique.VoeuxRubrique[p]) diagnostics.Inclure(DIndisponible);
      if (rubrique.CoursPrioritaires.Contains(p)) diagnostics.Inclure(DCoursGenant);
      for (uint32_t autre : rubrique.ZAVRubrique[p]) {
        // The council is not in conflict with itself, although it can be among the councils that
        // occupy its own places.
        if (autre == AConseil) continue;
        const uint32_t numeroAutre = TableDeBase<TXiConseilDeClasse>(FBase).CoursDeConseil(autre);
        const TypeCours* coursAutre = TableDeBase<TXiCours>(FBase).Article(numeroAutre, 0);
        if (!coursAutre) continue;
        // An imposed course gives DConseilVerrouille in place of DConseil, not in addition to it.
        // DConseilObligatoire is added to either when the participant is obligatory in that other
        // council.
        diagnostics.Inclure(coursAutre->Etat == Impose ? DConseilVerrouille : DConseil);
        if (EstObligatoireDans(rubrique, autre)) diagnostics.Inclure(DConseilObligatoire);
      }
    }
  }
  // A maximum of 0 means that no limit is checked.
  if (session->NbMaxConseils == 0) return;
  auto* requetes = FBase.Requetes<TRequetesConseils>();
  if (!requetes) return;
  uint32_t chevauchants = 0;
  for (uint32_t autre :
       TableDeBase<TXiConseilDeClasse>(FBase).ConseilsDeSession(AFiche.NumeroSessionFiche))
    if (autre != AConseil && requetes->ChevaucheConseil(cours->Place, cours->Duree, autre))
      ++chevauchants;
  // The council itself is not in the count, hence the comparison with equality: for a maximum of
  // 3, three others that overlap it already make four together.
  AFiche.DepassementNbMaxConseils = chevauchants >= session->NbMaxConseils;
}

// The order matters: initialising frees the old content and sets the session, adding the council
// with recalculation loads its sections, and only then can the diagnostics be worked out. The
// caller still has to release the card with LibererFiche.
void TGestionFicheConseil::ConstruireFicheConseil(TypeFicheConseil& AFiche,
                                                  uint32_t AConseil) const {
  InitialiserFiche(AFiche, TableDeBase<TXiConseilDeClasse>(FBase).SessionDeConseil(AConseil));
  AjouterConseil(AFiche, AConseil, true);
  CalculerDiagnosticsConseil(AFiche, AConseil);
}

}  // namespace calvane
