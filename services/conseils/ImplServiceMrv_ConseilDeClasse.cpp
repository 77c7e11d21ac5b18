/*
 * Creates, fills, moves, duplicates and deletes class councils, each a row tied to a course that
 * carries its place, duration and resources. Creation makes the course first, then the council
 * with its agenda event, then the unavailable places of the session's days. Teachers, rooms and
 * classes are links on the course, while pupils, parents and staff attend through convocations.
 * Places count from the session's start, with a fixed number to a day, and the date arithmetic
 * relies on it. Composite operations mostly run in EnTransaction, and the array methods loop over
 * the single-council ones.
 */
#include "services/conseils/ImplServiceMrv_ConseilDeClasse.h"

#include <algorithm>
#include <cmath>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_Conseils.h"
#include "schooldata/viescolaire/Requetes_SessionsConseil.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteConseil.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/TableMrv_RelationConseilCoursMaintenu.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/administration/OperationTableau.h"
#include "services/conseils/ServiceMrv_ConvocationConseil.h"
#include "services/conseils/UtilitaireMrv_DiagnostiquesConseils.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"
#include "services/interfaces/viescolaire/ResultatCreationConseilsTableau.h"
#include "services/rencontres/ServiceMrv_CoursConseilDeClasse.h"
#include "services/structure/ServiceMrv_IndisponibiliteConseil.h"
#include "services/structure/ServiceMrv_IndisponibiliteParticipantConseil.h"
#include "services/structure/ServiceMrv_RelationConseilCoursMaintenu.h"
#include "services/structure/ServiceMrv_RelationCoursEtiquette.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/TablesDuGenre.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "storage/tables/internet/ServiceInternetEvenement.h"

namespace calvane {

namespace {

// The place given to a council's course that has no position; the code sets it together with the
// state APoser.
constexpr uint32_t kSansPlace = 0xFFFF;

// Weeks 1 to 52: the span of a new resource link, of a new course's potential domain, of a
// whole-year team and of the release of kept courses.
TypeDomaine SemainesAnnee() {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(1, 52);
  return domaine;
}

// Turns a refused write into an exception. The creation calls report a refusal by returning 0,
// which would otherwise travel on as if it were a row number.
[[noreturn]] void LeverModificationElementImpossible() {
  throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseModificationElementImpossible>()));
}

std::vector<uint32_t> ElementsDe(const TypeEnsembleCardinal& AEnsemble) {
  return AEnsemble.Items();
}

}  // namespace

// Horloge, when set, replaces the system clock, which lets the owner of the service fix the time
// stamped on new courses.
TDateTime TServiceConseilDeClasse::Maintenant() const {
  return Horloge ? Horloge() : TUtilitaireDateTime::Maintenant();
}

// Links a resource to the course for the 52 weeks. A refusal throws, so the number returned is not
// 0 and callers may ignore it.
uint32_t TServiceConseilDeClasse::AjouterRessourceAuCours(TypeGenreRessource AGenre,
                                                          uint32_t ARessource, bool AObligatoire,
                                                          uint32_t ACours) {
  TypeRelationCoursRessource relation = Relations().NouvelArticle();
  relation.NumeroCours = ACours;
  relation.NumeroRessource = ARessource;
  relation.GenreRessource = AGenre;
  relation.DomaineRelation = SemainesAnnee();
  relation.RessourceObligatoire = AObligatoire;
  const uint32_t cree = DoCreerRelationCoursRessource(relation);
  if (cree == 0) LeverModificationElementImpossible();
  return cree;
}

void TServiceConseilDeClasse::CreerSurModele(TypeConseilDeClasse& AConseilDeClasse,
                                             uint32_t& ANumeroCree) {
  // The council has to exist first: the event refers to it by number, and the date and time
  // queries below take that number.
  ANumeroCree = TableDeBase<TXiConseilDeClasse>(Base()).Creer(AConseilDeClasse);
  // The council's event in the web agenda, dated once the council is placed.
  auto* requetes = BaseMrv() ? BaseMrv()->Requetes<TRequetesConseils>() : nullptr;
  auto& evenements = TableDeBase<TXiInternetEvenement>(Base());
  TypeInternetEvenement evenement = evenements.NouvelArticle();
  evenement.NumeroRessourceAgenda = ANumeroCree;
  evenement.Genre = GIE_ConseilDeClasse;
  evenement.GenreIndividu = static_cast<TypeGenreIndividuAuteur>(0);
  evenement.Couleur = 11313407;
  evenement.SansHoraire = false;
  // The event starts unpublished, although its audience of teachers, parents and pupils is already
  // set.
  evenement.Publie = false;
  evenement.ListePublics = TypeListeInternetPublics{InternetPublic_Professeur,
                                                    InternetPublic_Parent, InternetPublic_Eleve};
  // Without the queries the event is still created, and its dates and times stay those of a blank
  // row.
  if (requetes) {
    evenement.DateDeDebut = requetes->DateConseil(ANumeroCree);
    evenement.DateDeFin = evenement.DateDeDebut;
    evenement.HeureDeDebut = requetes->HeureDebutConseil(ANumeroCree);
    evenement.HeureDeFin = requetes->HeureFinConseil(ANumeroCree);
  }
  evenements.Creer(evenement);
}

// Goes through CreerSurModele, so the agenda event comes with the council. The course must already
// exist, as only its number is stored.
void TServiceConseilDeClasse::Creer(uint32_t ANumeroSession, uint32_t ANumeroCours,
                                    uint32_t& ANumeroCree) {
  TypeConseilDeClasse conseil = TableDeBase<TXiConseilDeClasse>(Base()).NouvelArticle();
  conseil.NumeroSession = ANumeroSession;
  conseil.NumeroCours = ANumeroCours;
  CreerSurModele(conseil, ANumeroCree);
}

// Builds a council from its session alone: an unplaced course of the session's default duration,
// the council that points to it, then the unavailable places. It opens no transaction of its own;
// both callers run it inside theirs, so that a failure halfway is theirs to undo.
uint32_t TServiceConseilDeClasse::CreerConseilDansSession(uint32_t ASession) {
  TypeSessionConseil session;
  TableDeBase<TXiSessionConseil>(Base()).LireArticle(ASession, session);
  TypeCours cours = Cours().NouvelArticle();
  cours.StatutCours = ConseilDeClasse;
  cours.Place = kSansPlace;
  cours.Duree = session.DureeParDefaut;
  cours.Periode = SemaineAB;
  cours.ChoixSemaine = TypeChoixSemaine{S1, S2};
  // The course occupies no week while it is unplaced; the potential domain says that it may go in
  // weeks 1 to 52.
  cours.DomaineCours = TypeDomaine();
  cours.DomainePotentiel = SemainesAnnee();
  cours.DansDomaine = true;
  cours.Etat = APoser;
  cours.DerniereModif = Maintenant();
  cours.IdentifiantCours = 0;
  cours.EstExtrait = false;
  auto* calendriers = TableDeBaseSiPresente<TXiCalendrier>(Base());
  // The first calendar is taken when there is one; a base without the table, or with no calendar
  // in it, gives 0.
  cours.NumeroCalendrier =
      calendriers && calendriers->ExisteCalendrier() ? calendriers->CalendrierDeRang(1) : 0;
  const uint32_t numeroCours = DoCreerCours(cours);
  // Throwing here keeps a council from being stored with course number 0.
  if (numeroCours == 0) LeverModificationElementImpossible();
  uint32_t conseil = 0;
  Creer(ASession, numeroCours, conseil);
  CreerIndisponibilitesDeSession(conseil, ASession);
  return conseil;
}

// Marks as unavailable the half-days that the grid leaves free on the session's open days,
// together with lunch. If the grid settings or the session queries are absent, it returns at once
// and the council simply has no unavailability.
void TServiceConseilDeClasse::CreerIndisponibilitesDeSession(uint32_t AConseil, uint32_t ASession) {
  TBaseXiMrv* base = BaseMrv();
  TParametresGrille* grille = base ? base->Blocs().Grille : nullptr;
  auto* sessions = base ? base->Requetes<TRequetesSessionsConseil>() : nullptr;
  if (!grille || !sessions) return;
  TypeSessionConseil session;
  TableDeBase<TXiSessionConseil>(Base()).LireArticle(ASession, session);
  const int32_t parSequence = static_cast<int32_t>(session.PlacesParSequence);
  const int32_t decalage = static_cast<int32_t>(session.PlaceRelativeAZav);
  // Grid places of the day in session places, from the session day's start.
  auto enPlaceSession = [&](int32_t APlaceGrille) {
    // Removes the session's offset in the grid, then rescales from grid places to session places
    // with integer division. With an offset of 2, 2 grid places and 4 session places to a
    // sequence, grid place 8 gives (8 - 2) * 4 / 2 = 12. The zero test avoids a division by zero.
    const int32_t grilleParSequence = static_cast<int32_t>(grille->GetPlacesParSequence());
    return grilleParSequence == 0 ? 0 : (APlaceGrille - decalage) * parSequence / grilleParSequence;
  };
  const int32_t debutMidi = static_cast<int32_t>(grille->GetDebutDemiPension());
  const int32_t finMidi = static_cast<int32_t>(grille->GetFinDemiPension());
  // a and c are the start and end of lunch measured from the start of a session day, and d is the
  // offset measured from itself, hence 0. With the figures above and a lunch from grid place 8 to
  // 10, a is 12 and c is 16.
  const int32_t a = enPlaceSession(debutMidi);
  const int32_t c = enPlaceSession(finMidi);
  const int32_t d = enPlaceSession(decalage);
  const int32_t l = static_cast<int32_t>(session.DureeParJour);
  const bool avantFinMidi = decalage < finMidi;
  const TRef<IServiceIndisponibiliteConseil> indisponibilites =
      ServiceDe<IServiceIndisponibiliteConseil>(*this);
  auto creer = [&](int32_t ADebut, int32_t AFin) {
    // Both bounds are inclusive, so a range that ends before it starts is empty and is dropped.
    // The afternoon relies on this when lunch runs to the end of the session's day or past it.
    if (ADebut < 0 || AFin < ADebut) return;
    uint32_t cree = 0;
    indisponibilites->Creer(AConseil, static_cast<uint32_t>(ADebut), static_cast<uint32_t>(AFin),
                            cree);
  };
  int32_t k = 0;
  // Closed days are skipped before k advances, because session places number the open days only.
  // With 20 places to a day, the third open day starts at place 40 however many closed days come
  // before it. The last date is included.
  for (TDateTime jour = std::floor(session.DateDebut); jour <= std::floor(session.DateFin);
       jour += 1) {
    if (!grille->EstJourOuvreDeDate(jour)) continue;
    const int32_t indice = grille->IndiceJourDeDate(jour);
    const int32_t b = k * l;
    ++k;
    bool midi = false;
    // A free morning blocks the places before lunch, or the whole day when the session's day is
    // over by the time lunch starts. A session day that begins once lunch has ended has no morning
    // to block.
    if (grille->GetJoursLibres(Matin, indice) && avantFinMidi) {
      if (a < l + d) {
        if (d < a) creer(b, b + a - d - 1);
        midi = true;
      } else {
        creer(b, b + l - 1);
      }
    }
    // A free afternoon blocks from the end of lunch, or from the day's first place when the day
    // begins after lunch. On the first day, with 20 places to a day and the figures above, the
    // morning gives 0 to 11 and the afternoon 16 to 19.
    if (grille->GetJoursLibres(ApresMidi, indice) && a < l + d) {
      int32_t debut = b;
      if (avantFinMidi) {
        debut = b + c - d;
        midi = true;
      }
      if (debut >= 0) creer(debut, b + l - 1);
    }
    // Lunch goes with either free half-day and is created once even when both are free. In the
    // example it is 12 to 15, so a fully free day is covered from 0 to 19 by three ranges that do
    // not overlap. The bounds are clipped to the session's day.
    if (midi) creer(b + std::max(0, a - d), std::min(b + l - 1, b + c - d - 1));
  }
}

// Links the classes, convenes their delegates and sorts the teachers into three sets before
// writing a single teacher link. Gathering first means that a teacher shared by several classes is
// added once, with the strongest flag found. APresence is the session whose councils serve as a
// model for attendance, 0 meaning none.
void TServiceConseilDeClasse::AjouterClassesAuConseil(uint32_t AConseil,
                                                      const std::vector<uint32_t>& AClasses,
                                                      const std::vector<uint32_t>& APeriodes,
                                                      uint32_t APresence, bool AAvecTouteLEquipe,
                                                      bool AConserverCritereObligatoire) {
  auto& sessions = TableDeBase<TXiSessionConseil>(Base());
  if (APresence != 0) sessions.VerifierArticleExiste(APresence, false);
  TypeConseilDeClasse conseil;
  TableDeBase<TXiConseilDeClasse>(Base()).LireArticle(AConseil, conseil);
  const uint32_t cours = conseil.NumeroCours;
  TBaseXiMrv* base = BaseMrv();
  auto* requetes = base ? base->Requetes<TRequetesConseils>() : nullptr;
  auto* equipes = base ? base->Requetes<TRequetesEquipePedagogique>() : nullptr;
  TypeEnsembleCardinal avecConseil;
  // The classes present in the model session. The set stays empty when the whole team is wanted or
  // no model session is given, and the count test below tells that apart from a session that
  // merely lacks this class.
  if (!AAvecTouteLEquipe && APresence != 0 && requetes)
    avecConseil = requetes->ClassesDeSession(APresence);
  TypeEnsembleCardinal obligatoires, nonObligatoires, selonSession;
  auto& relationsEleves = TableDeBase<TXiRelationRessourceEleve>(Base());
  auto& eleves = TableDeBase<TXiEleve>(Base());
  auto& convocations = TableDeBase<TXiConvocationConseil>(Base());
  const TRef<IServiceConvocationConseil> serviceConvocations =
      ServiceDe<IServiceConvocationConseil>(*this);
  auto equipe = [&](uint32_t AClasse, const TypeDomaine& ASemaines) {
    if (!equipes) return TypeEnsembleCardinal();
    return equipes->EquipePedagogiqueSurDomaine(TypeGenreRessource::Classe, AClasse, ASemaines,
                                                false, false,
                                                TypeEnsembleStatut{EnseignementNormal});
  };
  for (uint32_t classe : AClasses) {
    AjouterRessourceAuCours(TypeGenreRessource::Classe, classe, true, cours);
    for (uint32_t eleve :
         relationsEleves.ElevesDeRessourceToutesDates(classe, TypeGenreRessource::Classe)) {
      if (!eleves.Donnees(eleve).EstDelegue) continue;
      // A delegate already convened to this council is skipped, so running the method again for
      // the same class does not convene the pupil twice.
      if (convocations.ChercherConvocation(GCC_Eleve, eleve, AConseil) != 0) continue;
      uint32_t cree = 0;
      serviceConvocations->Creer(AConseil, GCC_Eleve, eleve, cree);
    }
    // Chooses where the class's teachers come from. The whole year's team is taken on request, or
    // when the model session has classes but not this one. Otherwise they come from the class's
    // council in the model session or, with no such session, from the team over the weeks of the
    // chosen periods.
    if (AAvecTouteLEquipe || (avecConseil.Count() > 0 && !avecConseil.Contains(classe))) {
      selonSession.Add(equipe(classe, SemainesAnnee()));
    } else if (APresence != 0) {
      // The first council of the class found in the model session is the one copied. If none is
      // found, the class brings only its main teachers.
      uint32_t premier = 0;
      if (requetes)
        for (uint32_t autre : requetes->ConseilsDeClasse(classe))
          if (TableDeBase<TXiConseilDeClasse>(Base()).SessionDeConseil(autre) == APresence) {
            premier = autre;
            break;
          }
      if (premier != 0) {
        const uint32_t coursPresence =
            TableDeBase<TXiConseilDeClasse>(Base()).CoursDeConseil(premier);
        for (uint32_t lien : Relations().NumerosDeCoursEtGenre(coursPresence, Professeur)) {
          const TypeRelationCoursRessource& relation = Relations().Donnees(lien);
          // When the obligatory flags are not to be kept, the model council says only who attends;
          // the flag is settled at the end by the council's own session.
          if (!AConserverCritereObligatoire)
            selonSession.Add(relation.NumeroRessource);
          else if (relation.RessourceObligatoire)
            obligatoires.Add(relation.NumeroRessource);
          else
            nonObligatoires.Add(relation.NumeroRessource);
        }
      }
    } else {
      // The weeks are the union of the chosen periods. With no period, or no period table, the
      // domain stays empty and the team is asked for over no week at all.
      TypeDomaine semaines;
      auto* periodes = TableDeBaseSiPresente<TXiPeriodeCalendrier>(Base());
      for (uint32_t periode : APeriodes)
        if (periodes) semaines = semaines + periodes->Donnees(periode).DomainePeriode;
      selonSession.Add(equipe(classe, semaines));
    }
    // Main teachers become obligatory whichever source was used above, which is why this sits
    // outside the choice.
    auto& principaux = TableDeBase<TXiRelationClassePP>(Base());
    for (uint32_t lien : principaux.RelationsDeClasse(classe))
      obligatoires.Add(principaux.Donnees(lien).NumeroProfesseur);
  }
  // The teachers already linked to the course, read before the first teacher is written. The steps
  // below use it to separate those to add from those to change, and to avoid a second link for the
  // same teacher.
  TypeEnsembleCardinal dejaLa;
  for (uint32_t lien : Relations().NumerosDeCoursEtGenre(cours, Professeur))
    dejaLa.Add(Relations().Donnees(lien).NumeroRessource);
  // Teachers already present are raised to obligatory where needed. Nothing in this method lowers
  // a flag that is already set.
  for (uint32_t professeur : obligatoires) {
    if (!dejaLa.Contains(professeur)) continue;
    for (uint32_t lien : Relations().NumerosDeCoursEtRessource(cours, Professeur, professeur)) {
      TypeRelationCoursRessource relation = Relations().Donnees(lien);
      if (relation.RessourceObligatoire) continue;
      relation.RessourceObligatoire = true;
      DoModifierRelationCoursRessource(lien, relation);
    }
  }
  for (uint32_t professeur : obligatoires)
    if (!dejaLa.Contains(professeur)) AjouterRessourceAuCours(Professeur, professeur, true, cours);
  // The subtractions set the order of strength: obligatory, then not obligatory, then the
  // session's default. A teacher who is obligatory for one class and optional for another is thus
  // added once, as obligatory.
  const TypeEnsembleCardinal nonObligatoiresAjoutes = nonObligatoires - obligatoires - dejaLa;
  for (uint32_t professeur : nonObligatoiresAjoutes)
    AjouterRessourceAuCours(Professeur, professeur, false, cours);
  // The default flag comes from the session that holds the council, not from the model session.
  const bool selonLaSession =
      sessions.Donnees(conseil.NumeroSession).ProfsObligatoiresSurAjoutConseil;
  for (uint32_t professeur : selonSession - obligatoires - nonObligatoires - dejaLa)
    AjouterRessourceAuCours(Professeur, professeur, selonLaSession, cours);
}

void TServiceConseilDeClasse::NouveauAvecClasses(
    uint32_t ANumeroSession, const std::vector<uint32_t>& ATableauClasses,
    const std::vector<uint32_t>& ATableauPeriodesCalendrier, uint32_t ANumeroSessionPourPresence,
    bool AAvecTouteLEquipe, bool AConserverCritereObligatoire, uint32_t& ANumeroConseilCree) {
  // Both sessions are checked before the transaction opens, so a wrong number fails before a
  // course or council is written.
  auto& sessions = TableDeBase<TXiSessionConseil>(Base());
  sessions.VerifierArticleExiste(ANumeroSession, false);
  if (ANumeroSessionPourPresence != 0)
    sessions.VerifierArticleExiste(ANumeroSessionPourPresence, false);
  EnTransaction([&]() -> TRef<IResultat> {
    ANumeroConseilCree = CreerConseilDansSession(ANumeroSession);
    auto& classes = TableDeBase<TXiClasse>(Base());
    // The council takes the classes' colour if they all share it, and the default colour otherwise
    // or when there is no class. Red, blue, red gives the default: once the colour has become the
    // default, a further red cannot bring it back.
    TColor couleur = kCouleurConseilParDefaut;
    if (!ATableauClasses.empty()) {
      couleur = classes.Donnees(ATableauClasses.front()).Couleur;
      for (uint32_t classe : ATableauClasses)
        if (classes.Donnees(classe).Couleur != couleur) couleur = kCouleurConseilParDefaut;
    }
    ModifierCouleurConseil(ANumeroConseilCree, couleur);
    AjouterClassesAuConseil(ANumeroConseilCree, ATableauClasses, ATableauPeriodesCalendrier,
                            ANumeroSessionPourPresence, AAvecTouteLEquipe,
                            AConserverCritereObligatoire);
    return {};
  });
}

TRef<IResultat> TServiceConseilDeClasse::NouveauxParClasseTableau(
    uint32_t ANumeroSession, const std::vector<uint32_t>& ATableauClasses,
    const std::vector<uint32_t>& ATableauPeriodesCalendrier, uint32_t ANumeroSessionPourPresence,
    bool AAvecTouteLEquipe, bool AConserverCritereObligatoire,
    std::vector<uint32_t>& AConseilsCrees, TypeOptionOperationTableau AOption) {
  auto& sessions = TableDeBase<TXiSessionConseil>(Base());
  sessions.VerifierArticleExiste(ANumeroSession, false);
  if (ANumeroSessionPourPresence != 0)
    sessions.VerifierArticleExiste(ANumeroSessionPourPresence, false);
  // Emptied after the checks and before the loop, so the numbers returned belong to this call
  // alone.
  AConseilsCrees.clear();
  return OperationSurTableau(
      ATableauClasses, AOption, TableDeBase<TXiClasse>(Base()),
      [&](uint32_t AClasse) {
        uint32_t cree = 0;
        // Each class gets a council and a transaction of its own. Its number is added only after
        // this call returns, so a class that throws adds nothing to the list.
        NouveauAvecClasses(ANumeroSession, {AClasse}, ATableauPeriodesCalendrier,
                           ANumeroSessionPourPresence, AAvecTouteLEquipe,
                           AConserverCritereObligatoire, cree);
        AConseilsCrees.push_back(cree);
      },
      calvane::Creer<TResultatBaseCreationConseilsTableauPartielle>());
}

void TServiceConseilDeClasse::AjouterClasses(
    uint32_t ANumeroConseilDeClasse, const std::vector<uint32_t>& ATableauClasses,
    const std::vector<uint32_t>& ATableauPeriodesCalendrier, uint32_t ANumeroSessionPourPresence,
    bool AAvecTouteLEquipe, bool AConserverCritereObligatoire) {
  // Asked here because the filling code below does not itself check that the council may be
  // modified.
  VerifierArticleModifiable(*this, TableDeBase<TXiConseilDeClasse>(Base()), ANumeroConseilDeClasse);
  AjouterClassesAuConseil(ANumeroConseilDeClasse, ATableauClasses, ATableauPeriodesCalendrier,
                          ANumeroSessionPourPresence, AAvecTouteLEquipe,
                          AConserverCritereObligatoire);
}

void TServiceConseilDeClasse::ModifierClotureNotes(uint32_t ANumeroConseilDeClasse,
                                                   TDateTime AClotureNotes) {
  ModifierChampService(
      *this, TableDeBase<TXiConseilDeClasse>(Base()), ANumeroConseilDeClasse,
      [&](TypeConseilDeClasse& AConseil) { AConseil.ClotureNotes = AClotureNotes; });
}

void TServiceConseilDeClasse::ModifierCouleurConseil(uint32_t ANumeroConseilDeClasse,
                                                     TColor ACouleurConseil) {
  ModifierChampService(
      *this, TableDeBase<TXiConseilDeClasse>(Base()), ANumeroConseilDeClasse,
      [&](TypeConseilDeClasse& AConseil) { AConseil.CouleurConseil = ACouleurConseil; });
}

// Adapts the council to new session dates by moving its course and unavailabilities to the new
// numbering of places. The arithmetic compares the new dates with the stored session and cuts from
// its present size, so the session row must still hold its old dates and places when this is
// called.
void TServiceConseilDeClasse::TraiterSurModificationPlageDates(uint32_t ANumeroConseilDeClasse,
                                                               TDateTime ADateDebut,
                                                               TDateTime ADateFin,
                                                               int32_t AOffSetDateDebut,
                                                               int32_t AOffSetDateFin) {
  TypeConseilDeClasse conseil;
  TableDeBase<TXiConseilDeClasse>(Base()).LireArticle(ANumeroConseilDeClasse, conseil);
  TypeSessionConseil session;
  TableDeBase<TXiSessionConseil>(Base()).LireArticle(conseil.NumeroSession, session);
  // l is the places in a day, n the places in the session, d and e the days by which the start and
  // the end move, positive meaning later. Signed 64-bit values let a product such as d * l be
  // negative and be subtracted from unsigned places without wrapping.
  const int64_t l = session.DureeParJour;
  const int64_t n = session.PlacesDansSession;
  const int64_t d = AOffSetDateDebut;
  const int64_t e = AOffSetDateFin;
  EnTransaction([&]() -> TRef<IResultat> {
    TypeCours cours;
    LireCours(conseil.NumeroCours, cours);
    if (cours.EstPlace() && d != 0) {
      // A later start brings the course nearer to place 0: with 40 places to a day and a start
      // moved by 2 days, place 100 becomes 20. An earlier start moves it up. A course that fell in
      // the removed days is held at 0.
      cours.Place = static_cast<uint32_t>(std::max<int64_t>(0, cours.Place - d * l));
      DoModifierCours(conseil.NumeroCours, cours);
    }
    const TRef<IServiceIndisponibiliteConseil> indisponibilites =
        ServiceDe<IServiceIndisponibiliteConseil>(*this);
    auto effacer = [&](int64_t ADebut, int64_t AFin) {
      // Ranges are inclusive. An empty one, or one that lies wholly before the session, is
      // ignored; a negative start is brought to 0 before the conversion to unsigned.
      if (AFin < ADebut || AFin < 0) return;
      indisponibilites->EnleverAuConseil(ANumeroConseilDeClasse,
                                         static_cast<uint32_t>(std::max<int64_t>(0, ADebut)),
                                         static_cast<uint32_t>(AFin));
    };
    // Days cut from the start lose their unavailabilities, or the whole session does when the new
    // start is past the old end. This must precede the shift below, since the range is expressed
    // in the old numbering.
    if (d > 0) {
      if (ADateDebut > session.DateFin)
        effacer(0, n - 1);
      else
        effacer(0, d * l - 1);
    }
    // Days cut from the end. With 200 places, 40 to a day and an end moved back by one day, places
    // 160 to 199 are cleared. If the new end is before the old start, nothing of the session
    // remains and all its places are cleared.
    if (e < 0) {
      if (ADateFin >= session.DateDebut)
        effacer(n + e * l, n - 1);
      else
        effacer(0, n - 1);
    }
    // What is left is renumbered like the course: with a start moved by one day of 40 places, a
    // row from 50 to 59 becomes 10 to 19. The numbers are read again here, after the ranges above
    // have been removed.
    if (d != 0) {
      auto& table = TableDeBase<TXiIndisponibiliteConseil>(Base());
      for (uint32_t ligne : table.NumerosDeConseil(ANumeroConseilDeClasse)) {
        const TypeIndisponibiliteConseil indisponibilite = table.Donnees(ligne);
        const int64_t debut = indisponibilite.PlaceDebut - d * l;
        const int64_t fin = indisponibilite.PlaceFin - d * l;
        indisponibilites->ModifierPlaces(ligne, static_cast<uint32_t>(std::max<int64_t>(0, debut)),
                                         static_cast<uint32_t>(std::max<int64_t>(0, fin)));
      }
    }
    return {};
  });
}

// Makes the council fit a session of APlacesDansSession places, numbered from 0. The course is
// taken out of its place if it no longer fits or if the caller asks for it, and the
// unavailabilities are cut to the new size.
void TServiceConseilDeClasse::TraiterSurChangementAnneeScolaire(uint32_t ANumeroConseilDeClasse,
                                                                bool ADepositionner,
                                                                uint32_t APlacesDansSession) {
  TypeConseilDeClasse conseil;
  TableDeBase<TXiConseilDeClasse>(Base()).LireArticle(ANumeroConseilDeClasse, conseil);
  EnTransaction([&]() -> TRef<IResultat> {
    TypeCours cours;
    LireCours(conseil.NumeroCours, cours);
    // The end is exclusive here: with 200 places, a course at 190 lasting 10 still fits, while one
    // lasting 12 reaches 202 and leaves its place.
    if (ADepositionner || (cours.EstPlace() && cours.Place + cours.Duree > APlacesDansSession))
      DepositionnerConseil(ANumeroConseilDeClasse, true);
    auto& table = TableDeBase<TXiIndisponibiliteConseil>(Base());
    const TRef<IServiceIndisponibiliteConseil> indisponibilites =
        ServiceDe<IServiceIndisponibiliteConseil>(*this);
    for (uint32_t ligne : table.NumerosDeConseil(ANumeroConseilDeClasse)) {
      const TypeIndisponibiliteConseil indisponibilite = table.Donnees(ligne);
      // Rows that start past the last place go entirely, and those that straddle it lose only
      // their tail. With 200 places, a row from 195 to 205 keeps 195 to 199, since PlaceFin is
      // inclusive.
      if (indisponibilite.PlaceDebut >= APlacesDansSession)
        indisponibilites->Supprimer(ligne);
      else if (indisponibilite.PlaceFin >= APlacesDansSession)
        indisponibilites->EnleverAuConseil(ANumeroConseilDeClasse, APlacesDansSession,
                                           indisponibilite.PlaceFin);
    }
    return {};
  });
}

// The courses hindered by the council through a resource they share with it. A base without these
// queries gives an empty list, which makes the cleaning that follows do nothing.
std::vector<uint32_t> TServiceConseilDeClasse::CoursGenes(uint32_t AConseil) {
  auto* requetes = BaseMrv() ? BaseMrv()->Requetes<TRequetesConseils>() : nullptr;
  return requetes ? requetes->CoursGenantsPartageantRessource(AConseil) : std::vector<uint32_t>{};
}

// Removes the labels of courses the council used to hinder, over the weeks of the session only.
// ACours must be collected before the change that frees them, whereas this runs after it; a course
// that has disappeared in between is skipped.
void TServiceConseilDeClasse::NettoyerCoursGenes(const std::vector<uint32_t>& ACours,
                                                 uint32_t ASession) {
  if (ACours.empty()) return;
  auto* sessions = BaseMrv() ? BaseMrv()->Requetes<TRequetesSessionsConseil>() : nullptr;
  if (!sessions) return;
  const TypeDomaineHebdomadaire semaines =
      HebdomadaireDeDomaine(sessions->GetDomaineSession(ASession));
  const TRef<IServiceRelationCoursEtiquette> etiquettes =
      ServiceDe<IServiceRelationCoursEtiquette>(*this);
  for (uint32_t cours : ACours)
    if (CoursExiste(cours)) etiquettes->SupprimerSiCoursNonAnnule(cours, semaines);
}

void TServiceConseilDeClasse::EnleverRessourceDuGenre(uint32_t ANumeroConseilDeClasse,
                                                      uint32_t ANumeroRessource,
                                                      TypeGenreRessource AGenreRessource) {
  TBaseXiMrv* base = BaseMrv();
  TXiClientServeur_* table = base ? base->TableDeGenreRessource(AGenreRessource) : nullptr;
  // A genre without a table is reported like a missing row, which keeps the existence check below
  // from being called on a null pointer.
  if (!table) throw EExceptionArticleInexistant(nullptr, ANumeroRessource);
  table->VerifierArticleExiste(ANumeroRessource, false);
  TypeConseilDeClasse conseil;
  TableDeBase<TXiConseilDeClasse>(Base()).LireArticle(ANumeroConseilDeClasse, conseil);
  EnTransaction([&]() -> TRef<IResultat> {
    // Taken before the link goes: these courses are found through a shared resource, so afterwards
    // those hindered by this resource alone would be missed.
    const std::vector<uint32_t> genes = CoursGenes(ANumeroConseilDeClasse);
    for (uint32_t lien : Relations().NumerosDeCoursEtRessource(conseil.NumeroCours, AGenreRessource,
                                                               ANumeroRessource))
      DoSupprimerRelationCoursRessource(lien);
    // Courses kept under the council are released only if they use the resource removed. The test
    // looks at each kept course's own links, so the deletion just above does not affect it.
    SupprimerMaintiensDeCoursSousConseilPourRessource(ANumeroConseilDeClasse, ANumeroRessource,
                                                      AGenreRessource);
    NettoyerCoursGenes(genes, conseil.NumeroSession);
    return {};
  });
}

// Copies the council into another session with its course, links, colour and convocations, and its
// unavailabilities on request. The course is made first, because both its links and the new
// council need its number.
void TServiceConseilDeClasse::DupliquerDansSession(uint32_t ANumeroConseilDeClasse,
                                                   uint32_t ANumeroSessionCible,
                                                   bool ADepositionnerConseils,
                                                   bool ADupliquerIndispos,
                                                   uint32_t& ANumeroConseilCree) {
  auto& conseils = TableDeBase<TXiConseilDeClasse>(Base());
  auto& sessions = TableDeBase<TXiSessionConseil>(Base());
  conseils.VerifierArticleExiste(ANumeroConseilDeClasse, false);
  sessions.VerifierArticleExiste(ANumeroSessionCible, false);
  TypeConseilDeClasse conseil;
  conseils.LireArticle(ANumeroConseilDeClasse, conseil);
  TypeSessionConseil cible, source;
  sessions.LireArticle(ANumeroSessionCible, cible);
  sessions.LireArticle(conseil.NumeroSession, source);
  TypeCours cours;
  LireCours(conseil.NumeroCours, cours);
  EnTransaction([&]() -> TRef<IResultat> {
    TypeCours copie = cours;
    // Keeps the length in time when the two sessions divide a sequence differently: 6 places at 4
    // to a sequence become 3 at 2 to a sequence. A single place would come to 0 by integer
    // division and then takes the target's default duration.
    copie.Duree = source.PlacesParSequence == 0
                      ? 0
                      : copie.Duree * cible.PlacesParSequence / source.PlacesParSequence;
    if (copie.Duree == 0) copie.Duree = cible.DureeParDefaut;
    // A council cannot be longer than a day of the target session.
    copie.Duree = std::min(copie.Duree, cible.DureeParJour);
    // The place is kept only if the caller allows it, the course has one and the target's days
    // have places, the last condition also guarding the division below.
    bool garderPlace = !ADepositionnerConseils && copie.EstPlace() && cible.DureeParJour != 0;
    if (garderPlace) {
      TParametresGrille* grille = BaseMrv() ? BaseMrv()->Blocs().Grille : nullptr;
      auto* feries = TableDeBaseSiPresente<TXiJourFerie>(Base());
      if (!grille) {
        garderPlace = false;
      } else {
        // Finds the session's first open day. The limit of about a week keeps the loop from
        // running on when the grid has no open day.
        TDateTime jour = std::floor(cible.DateDebut);
        while (!grille->EstJourOuvreDeDate(jour) && jour < cible.DateDebut + 7) jour += 1;
        // The rank of the course's day in the session: place 95 with 40 places to a day gives 2,
        // so the day wanted is two open days after the first one.
        const int32_t rang = static_cast<int32_t>(copie.Place / cible.DureeParJour);
        if (rang > 0) jour = grille->AjouterJoursOuvres(rang, jour);
        // The place is lost when the day it falls on is closed or is a public holiday. A base
        // without the holiday table counts none.
        garderPlace = grille->EstJourOuvreDeDate(jour) && !(feries && feries->EstJourFerie(jour));
      }
    }
    if (!garderPlace) {
      copie.Place = kSansPlace;
      copie.Etat = APoser;
    }
    copie.IdentifiantCours = 0;
    const uint32_t numeroCopie = DoCreerCours(copie);
    if (numeroCopie == 0) LeverModificationElementImpossible();
    auto* requetes = BaseMrv() ? BaseMrv()->Requetes<TRequetesConseils>() : nullptr;
    for (uint32_t lien : Relations().NumerosDeCours(conseil.NumeroCours)) {
      TypeRelationCoursRessource relation = Relations().Donnees(lien);
      relation.NumeroCours = numeroCopie;
      // A main teacher becomes obligatory in the copy even if the link was not so in the source.
      // The question is put about the source council, since the new one does not exist yet.
      if (relation.GenreRessource == Professeur && requetes &&
          requetes->EstProfesseurPrincipalDeConseil(relation.NumeroRessource,
                                                    ANumeroConseilDeClasse))
        relation.RessourceObligatoire = true;
      if (DoCreerRelationCoursRessource(relation) == 0) LeverModificationElementImpossible();
    }
    // Only the session, course and colour are carried over; the other fields, such as the closing
    // date of the marks, stay those of a blank row. CreerSurModele also gives the copy an agenda
    // event of its own.
    TypeConseilDeClasse nouveau = conseils.NouvelArticle();
    nouveau.NumeroSession = ANumeroSessionCible;
    nouveau.NumeroCours = numeroCopie;
    nouveau.CouleurConseil = conseil.CouleurConseil;
    CreerSurModele(nouveau, ANumeroConseilCree);
    // The rows are copied with their places unchanged. When this is not asked for, the method
    // creates no unavailability for the copy.
    if (ADupliquerIndispos) {
      auto& table = TableDeBase<TXiIndisponibiliteConseil>(Base());
      const TRef<IServiceIndisponibiliteConseil> indisponibilites =
          ServiceDe<IServiceIndisponibiliteConseil>(*this);
      for (uint32_t ligne : table.NumerosDeConseil(ANumeroConseilDeClasse)) {
        TypeIndisponibiliteConseil indisponibilite = table.Donnees(ligne);
        indisponibilite.NumeroConseil = ANumeroConseilCree;
        uint32_t cree = 0;
        indisponibilites->CreerSurModele(indisponibilite, cree);
      }
    }
    auto& convocations = TableDeBase<TXiConvocationConseil>(Base());
    const TRef<IServiceConvocationConseil> serviceConvocations =
        ServiceDe<IServiceConvocationConseil>(*this);
    // Convocations are copied whatever the options, with only the council number changed, so the
    // other details of each row are kept.
    for (uint32_t ligne : convocations.ConvocationsDeConseil(ANumeroConseilDeClasse)) {
      TypeConvocationConseil convocation = convocations.Donnees(ligne);
      convocation.NumeroConseil = ANumeroConseilCree;
      uint32_t cree = 0;
      serviceConvocations->CreerSurModele(convocation, cree);
    }
    return {};
  });
}

// The place belongs to the course, so the council's course is looked up and handed to the service
// that manages council courses.
void TServiceConseilDeClasse::DepositionnerConseil(uint32_t AConseil, bool AForcer) {
  const uint32_t cours = TableDeBase<TXiConseilDeClasse>(Base()).CoursDeConseil(AConseil);
  ServiceDe<IServiceCoursConseilDeClasse>(*this)->Depositionner(cours, AForcer);
}

// Sets or clears a teacher's obligatory flag on a council. True means only that the council left
// its place. False covers a plain change as well as no change at all, when the teacher is not in
// the council, a conflict is not accepted or a main teacher would become optional.
bool TServiceConseilDeClasse::SetObligatoireProfesseur(uint32_t AProfesseur, uint32_t AConseil,
                                                       bool AObligatoire,
                                                       TypeDiagnosticsConseil AContraintes,
                                                       bool ADepositionner) {
  TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(AProfesseur, false);
  TypeConseilDeClasse conseil;
  TableDeBase<TXiConseilDeClasse>(Base()).LireArticle(AConseil, conseil);
  const std::vector<uint32_t> liens =
      Relations().NumerosDeCoursEtRessource(conseil.NumeroCours, Professeur, AProfesseur);
  if (liens.empty()) return false;
  bool depositionne = false;
  if (AObligatoire) {
    TBaseXiMrv* base = BaseMrv();
    // Conflicts are looked for only when the teacher becomes obligatory, within the constraints
    // the caller names. Without a suitable base there is no diagnosis and the change goes ahead.
    const TypeDiagnosticsConseil conflits =
        base ? DiagnostiquerRessourceConseil(*base, Professeur, AProfesseur, AContraintes, AConseil,
                                             true)
             : TypeDiagnosticsConseil{};
    // A conflict keeps the flag unless the council may leave its place.
    if (!conflits.Vide() && !ADepositionner) return false;
    depositionne = !conflits.Vide();
  } else {
    auto* requetes = BaseMrv() ? BaseMrv()->Requetes<TRequetesConseils>() : nullptr;
    // A main teacher stays obligatory.
    if (requetes && requetes->EstProfesseurPrincipalDeConseil(AProfesseur, AConseil)) return false;
  }
  EnTransaction([&]() -> TRef<IResultat> {
    // The council leaves its place before the flag is written, so the teacher does not become
    // obligatory at a place already known to conflict.
    if (depositionne) DepositionnerConseil(AConseil, true);
    // Once the teacher is optional, the courses kept under the council that involve this teacher
    // are released.
    if (!AObligatoire)
      SupprimerMaintiensDeCoursSousConseilPourRessource(AConseil, AProfesseur, Professeur);
    for (uint32_t lien : liens) {
      TypeRelationCoursRessource relation = Relations().Donnees(lien);
      // Links that already carry the wanted flag are not rewritten.
      if (relation.RessourceObligatoire == AObligatoire) continue;
      relation.RessourceObligatoire = AObligatoire;
      DoModifierRelationCoursRessource(lien, relation);
    }
    return {};
  });
  return depositionne;
}

TRef<IResultat> TServiceConseilDeClasse::SetObligatoireTableauProfsDansTableau(
    const std::vector<uint32_t>& ATableauProfesseurs, const std::vector<uint32_t>& ATableauConseils,
    bool AObligatoire, TypeDiagnosticsConseil AContraintesAPrendreEnCompte,
    bool ADepositionnerConseil, std::vector<uint32_t>& AConseilsDepositionnes,
    TypeOptionOperationTableau AOption) {
  // A set, so that a council displaced for several teachers appears once in the list returned.
  TypeEnsembleCardinal depositionnes;
  TRef<IResultat> resultat;
  // One collector serves the runs for all the teachers, so it is shared by their outcomes. With no
  // teacher the loop does not run and the result returned is an empty reference.
  const TRef<TResultatOperationTableau> collecteur =
      calvane::Creer<TResultatBaseModificationTableauPartielle>();
  for (uint32_t professeur : ATableauProfesseurs)
    resultat = OperationSurTableau(
        ATableauConseils, AOption, TableDeBase<TXiConseilDeClasse>(Base()),
        [&](uint32_t AConseil) {
          if (SetObligatoireProfesseur(professeur, AConseil, AObligatoire,
                                       AContraintesAPrendreEnCompte, ADepositionnerConseil))
            depositionnes.Add(AConseil);
        },
        collecteur);
  AConseilsDepositionnes = ElementsDe(depositionnes);
  return resultat;
}

// The counterpart for staff, whose obligatory flag sits on their convocation and not on a link to
// the course. It runs over each pair of staff member and council.
TRef<IResultat> TServiceConseilDeClasse::SetObligatoireTableauPersonnelsDansTableau(
    const std::vector<uint32_t>& ATableauPersonnels,
    const std::vector<uint32_t>& ATableauConseilsDeClasse, bool AObligatoire,
    TypeDiagnosticsConseil AContraintesAPrendreEnCompte, bool ADepositionnerConseil,
    std::vector<uint32_t>& AConseilsDepositionnes, TypeOptionOperationTableau AOption) {
  AConseilsDepositionnes.clear();
  TRef<IResultat> resultat;
  const TRef<TResultatOperationTableau> collecteur =
      calvane::Creer<TResultatBaseModificationTableauPartielle>();
  auto& convocations = TableDeBase<TXiConvocationConseil>(Base());
  for (uint32_t personnel : ATableauPersonnels)
    resultat = OperationSurTableau(
        ATableauConseilsDeClasse, AOption, TableDeBase<TXiConseilDeClasse>(Base()),
        [&](uint32_t AConseil) {
          TableDeBase<TXiPersonnel>(Base()).VerifierArticleExiste(personnel, false);
          TableDeBase<TXiConseilDeClasse>(Base()).VerifierArticleExiste(AConseil, false);
          // The convocation as president is looked for first, then the one as other staff. The
          // genre found is remembered because the diagnosis and the rule for presidents depend on
          // it. Someone not convened is passed over without an error.
          uint32_t convocation =
              convocations.ChercherConvocation(GCC_President, personnel, AConseil);
          TypeGenreConvocationConseil genre = GCC_President;
          if (convocation == 0) {
            convocation = convocations.ChercherConvocation(GCC_AutrePersonnel, personnel, AConseil);
            genre = GCC_AutrePersonnel;
          }
          if (convocation == 0) return;
          bool depositionner = false;
          if (AObligatoire) {
            TBaseXiMrv* base = BaseMrv();
            const TypeDiagnosticsConseil conflits =
                base ? DiagnostiquerConvoqueConseil(*base, genre, personnel,
                                                    AContraintesAPrendreEnCompte, AConseil)
                     : TypeDiagnosticsConseil{};
            // A conflict the caller does not accept leaves this council as it is, and the loop
            // goes on to the next one.
            if (!conflits.Vide() && !ADepositionnerConseil) return;
            depositionner = !conflits.Vide();
          } else if (genre == GCC_President) {
            // A president's convocation is not made optional: the request is passed over without
            // an error.
            return;
          }
          EnTransaction([&]() -> TRef<IResultat> {
            if (depositionner) {
              try {
                DepositionnerConseil(AConseil, true);
              } catch (const std::exception&) {
                // The flag is set even when the council could not leave its place.
              }
              AConseilsDepositionnes.push_back(AConseil);
            }
            ServiceDe<IServiceConvocationConseil>(*this)->ModifierEstObligatoire(convocation,
                                                                                 AObligatoire);
            return {};
          });
        },
        collecteur);
  return resultat;
}

TRef<IResultat>
TServiceConseilDeClasse::RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau(
    const std::vector<uint32_t>& ATableauConseilsDeClasse, uint32_t ANumeroProfesseur,
    bool AAjouterRessourceDansConseil, TypeDiagnosticsConseil AContraintesAPrendreEnCompte,
    std::vector<uint32_t>& AConseilsDepositionnes, TypeOptionOperationTableau AOption) {
  AConseilsDepositionnes.clear();
  return ModifierTableauService(
      ATableauConseilsDeClasse, AOption, TableDeBase<TXiConseilDeClasse>(Base()),
      [&](uint32_t AConseil) {
        TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroProfesseur, false);
        TypeConseilDeClasse conseil;
        TableDeBase<TXiConseilDeClasse>(Base()).LireArticle(AConseil, conseil);
        EnTransaction([&]() -> TRef<IResultat> {
          if (Relations()
                  .NumerosDeCoursEtRessource(conseil.NumeroCours, Professeur, ANumeroProfesseur)
                  .empty()) {
            // A teacher absent from the council is either added or passed over, as the caller
            // chose.
            if (!AAjouterRessourceDansConseil) return {};
            // Added as optional first, so that the conflict check and the loss of place go through
            // SetObligatoireProfesseur as they do for a teacher already there. That call is
            // allowed to unplace the council, so a conflict does not stop it.
            AjouterRessourceAuCours(Professeur, ANumeroProfesseur, false, conseil.NumeroCours);
          }
          if (SetObligatoireProfesseur(ANumeroProfesseur, AConseil, true,
                                       AContraintesAPrendreEnCompte, true))
            AConseilsDepositionnes.push_back(AConseil);
          return {};
        });
      });
}

TRef<IResultat> TServiceConseilDeClasse::TraiterTableauSurModificationPlageDates(
    const std::vector<uint32_t>& ATableauConseilsDeClasse, TDateTime ADateDebut, TDateTime ADateFin,
    int32_t AOffSetDateDebut, int32_t AOffSetDateFin, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauConseilsDeClasse, AOption,
                                TableDeBase<TXiConseilDeClasse>(Base()), [&](uint32_t AConseil) {
                                  TraiterSurModificationPlageDates(AConseil, ADateDebut, ADateFin,
                                                                   AOffSetDateDebut,
                                                                   AOffSetDateFin);
                                });
}

TRef<IResultat> TServiceConseilDeClasse::TraiterTableauSurChangementAnneeScolaire(
    const std::vector<uint32_t>& ATableauConseilsDeClasse, bool ADepositionner,
    uint32_t APlacesDansSession, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauConseilsDeClasse, AOption,
                                TableDeBase<TXiConseilDeClasse>(Base()), [&](uint32_t AConseil) {
                                  TraiterSurChangementAnneeScolaire(AConseil, ADepositionner,
                                                                    APlacesDansSession);
                                });
}

// Takes a teacher out of a whole session: first the unavailabilities the teacher has in it, then
// the links to the course of each of its councils. Both numbers are checked before anything is
// written.
void TServiceConseilDeClasse::EnleverProfesseur(uint32_t ANumeroProfesseur,
                                                uint32_t ANumeroSession) {
  TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroProfesseur, false);
  TableDeBase<TXiSessionConseil>(Base()).VerifierArticleExiste(ANumeroSession, false);
  EnTransaction([&]() -> TRef<IResultat> {
    const std::vector<uint32_t> voeux = TableDeBase<TXiIndisponibiliteParticipantConseil>(Base())
                                            .IndisponibilitesDeParticipantDansSession(
                                                ANumeroProfesseur, PC_Professeur, ANumeroSession);
    if (!voeux.empty())
      ServiceDe<IServiceIndisponibiliteParticipantConseil>(*this)->SupprimerTableau(
          voeux, OOT_AnnulerSiErreur);
    auto& conseils = TableDeBase<TXiConseilDeClasse>(Base());
    for (uint32_t conseil : conseils.ConseilsDeSession(ANumeroSession))
      for (uint32_t lien : Relations().NumerosDeCoursEtRessource(conseils.CoursDeConseil(conseil),
                                                                 Professeur, ANumeroProfesseur))
        DoSupprimerRelationCoursRessource(lien);
    return {};
  });
}

// Deletes a council with what hangs on it: convocations, unavailabilities, kept courses, agenda
// events and finally its course. The council row is read at the start because its course and
// session numbers are still needed after the row is gone.
void TServiceConseilDeClasse::Supprimer(uint32_t ANumeroConseilDeClasse) {
  auto& conseils = TableDeBase<TXiConseilDeClasse>(Base());
  TypeConseilDeClasse conseil;
  conseils.LireArticle(ANumeroConseilDeClasse, conseil);
  TypeCours cours;
  LireCours(conseil.NumeroCours, cours);
  EnTransaction([&]() -> TRef<IResultat> {
    // Collected while the council still holds its resources; the labels are cleaned at the very
    // end, once the council and its course no longer hinder these courses.
    const std::vector<uint32_t> genes = CoursGenes(ANumeroConseilDeClasse);
    const std::vector<uint32_t> convocations =
        TableDeBase<TXiConvocationConseil>(Base()).ConvocationsDeConseil(ANumeroConseilDeClasse);
    if (!convocations.empty())
      ServiceDe<IServiceConvocationConseil>(*this)->SupprimerTableau(convocations,
                                                                     OOT_AnnulerSiErreur);
    const std::vector<uint32_t> indisponibilites =
        TableDeBase<TXiIndisponibiliteConseil>(Base()).NumerosDeConseil(ANumeroConseilDeClasse);
    if (!indisponibilites.empty())
      ServiceDe<IServiceIndisponibiliteConseil>(*this)->SupprimerTableau(indisponibilites,
                                                                         OOT_AnnulerSiErreur);
    // The kept courses are found through the relation rows deleted just below, so their release
    // has to come first.
    SupprimerMaintiensDeCoursSousConseil(ANumeroConseilDeClasse);
    const std::vector<uint32_t> maintenus =
        TableDeBase<TXiRelationConseilCoursMaintenu>(Base()).RelationsDeConseil(
            ANumeroConseilDeClasse);
    if (!maintenus.empty())
      ServiceDe<IServiceRelationConseilCoursMaintenu>(*this)->SupprimerTableau(maintenus,
                                                                               OOT_AnnulerSiErreur);
    // The event service takes the event's publics and documents with it; an event that stays
    // does not keep the council.
    const std::vector<uint32_t> evenements =
        TableDeBase<TXiInternetEvenement>(Base()).EvenementsDeRessource(ANumeroConseilDeClasse,
                                                                        GIE_ConseilDeClasse);
    if (!evenements.empty())
      ServiceDe<IServiceInternetEvenement>(*this)->SupprimerTableau(evenements,
                                                                    OOT_ContinuerSiErreur);
    conseils.Supprimer(ANumeroConseilDeClasse);
    // The course goes after the council that refers to it. The direct course service is preferred
    // when the base offers it, and is told to accept locked courses; otherwise the course row is
    // deleted directly.
    if (const TRef<IServiceCoursDirect> serviceCours =
            ServiceDeBase<IServiceCoursDirect>(&Base())) {
      TypeDateEffet dates;
      dates.PermetAction = true;
      const TypeRefusMultiple refus =
          serviceCours->Supprimer(dates, {conseil.NumeroCours},
                                  TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles});
      // The service returns its refusals instead of throwing. Raising one here keeps the operation
      // from ending with the council deleted and its course still there.
      if (!refus.empty())
        throw EResultat(
            TRef<IResultat>(calvane::Creer<TResultatBaseSuppressionImpossible>("COURS")));
    } else {
      DoSupprimerCours(conseil.NumeroCours);
    }
    NettoyerCoursGenes(genes, conseil.NumeroSession);
    return {};
  });
}

TRef<IResultat> TServiceConseilDeClasse::SupprimerTableau(
    const std::vector<uint32_t>& ATableauConseilsDeClasse, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauConseilsDeClasse, AOption,
                                 TableDeBase<TXiConseilDeClasse>(Base()),
                                 [this](uint32_t AConseil) { Supprimer(AConseil); });
}

TRef<IResultat> TServiceConseilDeClasse::SupprimerTous(TypeOptionOperationTableau AOption) {
  return SupprimerTousService(AOption, TableDeBase<TXiConseilDeClasse>(Base()),
                              [this](uint32_t AConseil) { Supprimer(AConseil); });
}

// Despite the array helper used, no council is deleted: the operation given to it only removes the
// teacher from each of the class's coming councils. Without the queries the list is empty.
TRef<IResultat> TServiceConseilDeClasse::EnleverProfesseurDesConseilsDeLaClasseAVenir(
    uint32_t ANumeroProfesseur, uint32_t ANumeroClasse, TypeOptionOperationTableau AOption) {
  auto* requetes = BaseMrv() ? BaseMrv()->Requetes<TRequetesConseils>() : nullptr;
  const std::vector<uint32_t> conseils =
      requetes ? requetes->ConseilsAVenirDeClasse(ANumeroClasse) : std::vector<uint32_t>{};
  return SupprimerTableauService(
      conseils, AOption, TableDeBase<TXiConseilDeClasse>(Base()),
      [&](uint32_t AConseil) { EnleverRessourceDuGenre(AConseil, ANumeroProfesseur, Professeur); });
}

// Takes the session's councils out of their places without forcing, unlike the other calls to
// DepositionnerConseil, which pass true.
void TServiceConseilDeClasse::DepositionnerSession(uint32_t ANumeroSession) {
  TableDeBase<TXiSessionConseil>(Base()).VerifierArticleExiste(ANumeroSession, false);
  EnTransaction([&]() -> TRef<IResultat> {
    for (uint32_t conseil :
         TableDeBase<TXiConseilDeClasse>(Base()).ConseilsDeSession(ANumeroSession))
      DepositionnerConseil(conseil, false);
    return {};
  });
}

// The shared release of courses kept under a council, ARetenu choosing which ones. The choice is
// completed before the first write, so the changes cannot alter the list being read, and no
// transaction is opened when nothing is chosen.
void TServiceConseilDeClasse::LibererCoursMaintenus(uint32_t AConseil,
                                                    const std::function<bool(uint32_t)>& ARetenu) {
  TableDeBase<TXiConseilDeClasse>(Base()).VerifierArticleExiste(AConseil, false);
  std::vector<uint32_t> cours;
  for (uint32_t maintenu :
       TableDeBase<TXiRelationConseilCoursMaintenu>(Base()).CoursMaintenusDeConseil(AConseil))
    if (ARetenu(maintenu)) cours.push_back(maintenu);
  if (cours.empty()) return;
  EnTransaction([&]() -> TRef<IResultat> {
    const TRef<IServiceSubstitut> substitut = ServiceDe<IServiceSubstitut>(*this);
    for (uint32_t maintenu : cours)
      substitut->EnleverDomaineSubstitutSaufVerrouille(maintenu, SemainesAnnee(), 0);
    return {};
  });
}

void TServiceConseilDeClasse::SupprimerMaintiensDeCoursSousConseil(uint32_t ANumeroConseil) {
  LibererCoursMaintenus(ANumeroConseil, [](uint32_t) { return true; });
}

void TServiceConseilDeClasse::SupprimerMaintiensDeCoursSousConseilPourRessource(
    uint32_t ANumeroConseil, uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource) {
  LibererCoursMaintenus(ANumeroConseil, [&](uint32_t ACours) {
    // A kept course is chosen when it has a link to the resource, 0 meaning that there is none.
    return Relations().RelationDeCoursEtRessource(ACours, AGenreRessource, ANumeroRessource) != 0;
  });
}

void TServiceConseilDeClasse::CreerConseilMinimal(uint32_t ANumeroSession, uint32_t ANumeroClasse,
                                                  uint32_t ADuree, uint32_t& ANumeroCree) {
  TableDeBase<TXiSessionConseil>(Base()).VerifierArticleExiste(ANumeroSession, false);
  TableDeBase<TXiClasse>(Base()).VerifierArticleExiste(ANumeroClasse, false);
  if (ADuree == 0) throw EArgumentInvalide("Durée null pour création conseil");
  EnTransaction([&]() -> TRef<IResultat> {
    ANumeroCree = CreerConseilDansSession(ANumeroSession);
    // Only the class itself is linked. The delegates' convocations, the teaching team and the main
    // teachers that AjouterClassesAuConseil would bring are left out.
    AjouterRessourceAuCours(TypeGenreRessource::Classe, ANumeroClasse, false,
                            TableDeBase<TXiConseilDeClasse>(Base()).CoursDeConseil(ANumeroCree));
    return {};
  });
}

// Adds a participant by its extended genre. Teachers, rooms and classes become links on the
// council's course, while pupils, parents and staff receive a convocation. Another genre is
// refused with an exception.
void TServiceConseilDeClasse::AjouterRessourceEx(uint32_t ANumeroConseil,
                                                 TypeGenreRessourceEx AGenreRessourceEx,
                                                 uint32_t ANumeroRessource, bool AObligatoire) {
  EnTransaction([&]() -> TRef<IResultat> {
    const uint32_t cours = TableDeBase<TXiConseilDeClasse>(Base()).CoursDeConseil(ANumeroConseil);
    TableDeBase<TXiConseilDeClasse>(Base()).VerifierArticleExiste(ANumeroConseil, false);
    auto convoquer = [&](TypeGenreConvocationConseil AGenre) {
      const TRef<IServiceConvocationConseil> convocations =
          ServiceDe<IServiceConvocationConseil>(*this);
      uint32_t cree = 0;
      convocations->Creer(ANumeroConseil, AGenre, ANumeroRessource, cree);
      // The convocation is created first and flagged afterwards, because the creation call takes
      // no obligatory flag.
      if (AObligatoire) convocations->ModifierEstObligatoire(cree, true);
    };
    switch (AGenreRessourceEx) {
      case ProfesseurEx:
        AjouterRessourceAuCours(Professeur, ANumeroRessource, AObligatoire, cours);
        break;
      case SalleEx:
        AjouterRessourceAuCours(Salle, ANumeroRessource, AObligatoire, cours);
        break;
      case ClasseEx:
        // A class is linked as obligatory whatever AObligatoire says.
        AjouterRessourceAuCours(TypeGenreRessource::Classe, ANumeroRessource, true, cours);
        break;
      case EleveEx:
        convoquer(GCC_Eleve);
        break;
      case ResponsableEx:
        convoquer(GCC_Responsable);
        break;
      case PersonnelEx:
        convoquer(GCC_AutrePersonnel);
        break;
      default:
        throw EArgumentInvalide("Genre ressource invalide dans un conseil");
    }
    return {};
  });
}

// The president attends by a convocation that is obligatory from its creation, in line with
// SetObligatoireTableauPersonnelsDansTableau, which does not make it optional.
void TServiceConseilDeClasse::AjouterPresident(uint32_t ANumeroConseil, uint32_t ANumeroPersonnel) {
  uint32_t cree = 0;
  ServiceDe<IServiceConvocationConseil>(*this)->CreerObligatoire(ANumeroConseil, GCC_President,
                                                                 ANumeroPersonnel, cree);
}

void TServiceConseilDeClasse::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceConseilDeClasse>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The keys are plain strings that the compiler cannot check against the list they go with. A
  // table the base lacks is passed as a null pointer instead of stopping the declaration.
  DeclarerNumerosArticles(
      description, NumerosArticlesServiceConseilDeClasse(), RuzBase(),
      {{"ConseilDeClasse", TableDeBaseSiPresente<TXiConseilDeClasse>(Base())},
       {"SessionConseil", TableDeBaseSiPresente<TXiSessionConseil>(Base())},
       {"Cours", &Cours()},
       {"Classe", TableDeBaseSiPresente<TXiClasse>(Base())},
       {"PeriodeCalendrier", TableDeBaseSiPresente<TXiPeriodeCalendrier>(Base())},
       {"Personnel", TableDeBaseSiPresente<TXiPersonnel>(Base())},
       {"Professeur", TableDeBaseSiPresente<TXiProfesseur>(Base())}});
  if (TBaseXiMrv* base = BaseMrv()) {
    // Filled in the order of the enumeration from Professeur to Salle, so the position of a table
    // follows from its genre. A genre added between the two lengthens the list by itself.
    std::vector<const TXiClientServeur_*> tables;
    for (int64_t genre = Professeur; genre <= Salle; ++genre)
      tables.push_back(base->TableDeGenreRessource(genre));
    DeclarerNumerosArticlesSelonGenre(description, NumerosArticlesServiceConseilDeClasse(),
                                      RuzBase(), "TypeGenreRessource", tables);
  }
  // A participant added by its extended genre: a pupil, a parent or a staff member as well.
  DeclarerNumerosArticlesSelonGenre(description, NumerosArticlesServiceConseilDeClasse(), RuzBase(),
                                    "TypeGenreRessourceEx",
                                    TablesDuGenre<TypeGenreRessourceEx>(Base()));
  // The only whole council row passed as a parameter is the one given to CreerSurModele; the other
  // methods take numbers and simple values.
  DeclarerArticleService(description, "CreerSurModele", "AConseilDeClasse", RuzBase(),
                         TableDeBaseSiPresente<TXiConseilDeClasse>(Base()));
}

}  // namespace calvane
