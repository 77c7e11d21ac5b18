// Class councils: creation in a session with their course, colour, agenda event and the
// session's unavailabilities; participants and their obligatory flags; shifts with the
// session's dates; deletion with everything that hangs on a council.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/tests/conseils/ConseilsEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {
namespace {

// The council tests work directly on the service object, Conseils, and read the tables to see what
// it wrote.
class ServiceConseilDeClasse : public ::testing::Test, public essai::TConseilsEssai {};

TEST_F(ServiceConseilDeClasse, UnConseilPrendLaCouleurCommuneDeSesClasses) {
  // One shared colour is taken over, be it from one class or several; two different ones, 100 and
  // 200, fall back on the default. With no class at all there is nothing to compare, and the last
  // row gives the expected colour as a number.
  const struct {
    std::vector<uint32_t> Classes;
    TColor Couleur;
  } cas[] = {{{Classe3A, Classe3B}, TServiceConseilDeClasse::kCouleurConseilParDefaut},
             {{Classe3A}, 100},
             {{Classe3A, Classe3C}, 100},
             {{}, 10092543}};
  for (const auto& un : cas) {
    uint32_t conseil = 0;
    Conseils->NouveauAvecClasses(Session, un.Classes, {}, 0, true, false, conseil);
    EXPECT_EQ(Table<TXiConseilDeClasse>().Donnees(conseil).CouleurConseil, un.Couleur)
        << un.Classes.size();
  }
}

TEST_F(ServiceConseilDeClasse, UnNouveauConseilAttendSaPlaceAvecSonEvenement) {
  uint32_t conseil = 0;
  Conseils->NouveauAvecClasses(Session, {Classe3A}, {}, 0, true, false, conseil);
  const TypeCours& cours = Table<TXiCours>().Donnees(CoursDe(conseil));
  EXPECT_EQ(cours.StatutCours, ConseilDeClasse);
  EXPECT_EQ(cours.Etat, APoser);
  // A council waiting for its place shows it twice on its course: the state APoser and the place
  // 0xFFFF, far outside the session's 0 to 49.
  EXPECT_EQ(cours.Place, 0xFFFFu);
  EXPECT_EQ(cours.Duree, 2u);
  // The exact stamp comes from the constant clock that the fixture gives to the service.
  EXPECT_DOUBLE_EQ(cours.DerniereModif, 46000.5);
  auto& evenements = Table<TXiInternetEvenement>();
  const std::vector<uint32_t> lignes =
      evenements.EvenementsDeRessource(conseil, GIE_ConseilDeClasse);
  // The next checks index the first event, so the test has to stop here if there is none. A second
  // event would be wrong as well: a council has one.
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(evenements.Donnees(lignes[0]).Couleur, 11313407);
  EXPECT_FALSE(evenements.Donnees(lignes[0]).Publie);
  EXPECT_EQ(Obligatoires(conseil, TypeGenreRessource::Classe, Classe3A), std::vector<bool>{true});
}

TEST_F(ServiceConseilDeClasse, LeProfesseurPrincipalEntreEtResteObligatoire) {
  uint32_t conseil = 0;
  Conseils->NouveauAvecClasses(Session, {Classe3A}, {}, 0, true, false, conseil);
  // Nobody passed this teacher in: he enters through his main teacher link with 3A, and enters as
  // obligatory.
  EXPECT_EQ(Obligatoires(conseil, TypeGenreRessource::Professeur, Principal),
            std::vector<bool>{true});
  Conseils->AjouterRessourceEx(conseil, ProfesseurEx, Collegue, true);
  std::vector<uint32_t> depositionnes;
  // Both teachers are asked to become optional in one call. The colleague does, while the main
  // teacher's flag does not move and the call goes on without an error. No council loses its
  // place, so the list of councils taken off the grid stays empty.
  Conseils->SetObligatoireTableauProfsDansTableau({Principal, Collegue}, {conseil}, false, {},
                                                  false, depositionnes, OOT_ContinuerSiErreur);
  EXPECT_EQ(Obligatoires(conseil, TypeGenreRessource::Professeur, Principal),
            std::vector<bool>{true});
  EXPECT_EQ(Obligatoires(conseil, TypeGenreRessource::Professeur, Collegue),
            std::vector<bool>{false});
  EXPECT_TRUE(depositionnes.empty());
}

TEST_F(ServiceConseilDeClasse, UnApresMidiLibreRendLeConseilIndisponibleDeLaFinDuDejeuner) {
  auto& grille = ParametresDeBase<TParametresGrille>(Base());
  // The grid has to be set before the council is created, because it is the creation that turns
  // free half-days into the council's unavailabilities.
  grille.SetFinDemiPension(5);
  grille.SetDebutDemiPension(4);
  // Wednesday, the third working day of the session.
  grille.SetJoursLibres(ApresMidi, grille.IndiceJourDeDate(essai::LundiBaseXiMrv(3) + 2), true);
  uint32_t conseil = 0;
  Conseils->NouveauAvecClasses(Session, {Classe3A}, {}, 0, true, false, conseil);
  // Wednesday is day 2 of the session, so its places run from 20 to 29. The first four, 20 to 23,
  // stay available and the rest of the day does not; no other day is touched.
  const std::set<uint32_t> attendues = {24, 25, 26, 27, 28, 29};
  EXPECT_EQ(PlacesIndisponibles(conseil), attendues);
}

TEST_F(ServiceConseilDeClasse, UnConseilMinimalRefuseUneDureeNulle) {
  uint32_t conseil = 0;
  try {
    Conseils->CreerConseilMinimal(Session, Classe3A, 0, conseil);
    // Reached only if the creation went through; it ends the test at once, so the checks below
    // always follow a refusal.
    FAIL() << "créé";
  } catch (const EArgumentInvalide& e) {
    EXPECT_STREQ(e.what(), "Durée null pour création conseil");
  }
  // The refusal comes before anything is left in the council table.
  EXPECT_EQ(Table<TXiConseilDeClasse>().NombreArticles(), 0u);
  // An unknown session is told apart from a bad duration by the type of the exception, here the
  // one for a missing row.
  EXPECT_THROW(Conseils->CreerConseilMinimal(4242, Classe3A, 2, conseil),
               EExceptionArticleInexistant);
}

TEST_F(ServiceConseilDeClasse, UnGenreDeParticipantHorsConseilEstRefuse) {
  const uint32_t conseil = ConseilPlace(Classe3A, 10);
  // The genre is refused as an invalid argument, which is not the exception used for a number
  // without a row.
  EXPECT_THROW(Conseils->AjouterRessourceEx(conseil, MatiereEx, 1, false), EArgumentInvalide);
  // One method, two destinations: a pupil becomes a summons row that carries its own obligatory
  // flag, while a room becomes a resource link on the council's course. That is why the two checks
  // below read different tables.
  Conseils->AjouterRessourceEx(conseil, EleveEx, Eleve, true);
  Conseils->AjouterRessourceEx(conseil, SalleEx, SalleS1, false);
  auto& convocations = Table<TXiConvocationConseil>();
  const uint32_t ligne = convocations.ChercherConvocation(GCC_Eleve, Eleve, conseil);
  // Zero means that no summons was found, and it must not be used to read a row.
  ASSERT_NE(ligne, 0u);
  EXPECT_TRUE(convocations.Donnees(ligne).EstObligatoire);
  EXPECT_EQ(Obligatoires(conseil, TypeGenreRessource::Salle, SalleS1), std::vector<bool>{false});
}

TEST_F(ServiceConseilDeClasse, UnConflitLaisseLeProfesseurFacultatifOuDeplaceLeConseil) {
  const uint32_t conseil = ConseilPlace(Classe3A, 10);
  const uint32_t autre = ConseilPlace(Classe3B, 10);
  Conseils->AjouterRessourceEx(conseil, ProfesseurEx, Collegue, false);
  // The colleague is now on two councils at the same place, optional on the first and obligatory
  // on the second, so making him obligatory on the first raises the DConseil conflict.
  Conseils->AjouterRessourceEx(autre, ProfesseurEx, Collegue, true);
  std::vector<uint32_t> depositionnes;
  // With the fifth argument false the conflict wins: the teacher stays optional and the council
  // keeps place 10.
  Conseils->SetObligatoireTableauProfsDansTableau({Collegue}, {conseil}, true, {DConseil}, false,
                                                  depositionnes, OOT_ContinuerSiErreur);
  EXPECT_EQ(Obligatoires(conseil, TypeGenreRessource::Professeur, Collegue),
            std::vector<bool>{false});
  EXPECT_EQ(Table<TXiCours>().Donnees(CoursDe(conseil)).Place, 10u);
  // The same request with true lets the teacher win: his flag is set, the council goes back to
  // waiting for a place, and its number is reported to the caller.
  Conseils->SetObligatoireTableauProfsDansTableau({Collegue}, {conseil}, true, {DConseil}, true,
                                                  depositionnes, OOT_ContinuerSiErreur);
  EXPECT_EQ(Obligatoires(conseil, TypeGenreRessource::Professeur, Collegue),
            std::vector<bool>{true});
  EXPECT_EQ(depositionnes, std::vector<uint32_t>{conseil});
  EXPECT_EQ(Table<TXiCours>().Donnees(CoursDe(conseil)).Etat, APoser);
}

TEST_F(ServiceConseilDeClasse, DecalerLeDebutDeSessionAvanceLeConseilEtOteLesJoursPerdus) {
  // Place 42 is Friday's third place. The session will now start on the Thursday, three days
  // later, so 30 places are taken off and the council ends at 12, still on the same Friday at the
  // same hour.
  const uint32_t conseil = ConseilPlace(Classe3A, 42);
  uint32_t ligne = 0;
  ServiceDe<IServiceIndisponibiliteConseil>(*Conseils)->Creer(conseil, 5, 12, ligne);
  // The rows are chosen on either side of the cut at place 30: 5 to 12 lies in the days lost and
  // disappears, 35 to 36 becomes 5 to 6. The number written to ligne is not used.
  ServiceDe<IServiceIndisponibiliteConseil>(*Conseils)->Creer(conseil, 35, 36, ligne);
  const TDateTime debut = essai::LundiBaseXiMrv(3) + 3;
  Conseils->TraiterSurModificationPlageDates(conseil, debut, debut + 1, 3, 0);
  EXPECT_EQ(Table<TXiCours>().Donnees(CoursDe(conseil)).Place, 12u);
  EXPECT_EQ(PlacesIndisponibles(conseil), (std::set<uint32_t>{5, 6}));
}

TEST_F(ServiceConseilDeClasse, UnChangementDAnneeRogneLeConseilALaNouvelleSession) {
  // The new session has 40 places, 0 to 39. A council of two places starting at 39 would run over
  // the end, so it has to be placed again.
  const uint32_t conseil = ConseilPlace(Classe3A, 39);
  uint32_t ligne = 0;
  // This range straddles the new end and is cut to 38 and 39; the next one, 46 to 48, lies wholly
  // beyond it and goes away.
  ServiceDe<IServiceIndisponibiliteConseil>(*Conseils)->Creer(conseil, 38, 45, ligne);
  ServiceDe<IServiceIndisponibiliteConseil>(*Conseils)->Creer(conseil, 46, 48, ligne);
  Conseils->TraiterSurChangementAnneeScolaire(conseil, false, 40);
  EXPECT_EQ(Table<TXiCours>().Donnees(CoursDe(conseil)).Etat, APoser);
  EXPECT_EQ(PlacesIndisponibles(conseil), (std::set<uint32_t>{38, 39}));
}

TEST_F(ServiceConseilDeClasse, SupprimerUnConseilEmporteTout) {
  uint32_t conseil = 0;
  Conseils->NouveauAvecClasses(Session, {Classe3A}, {}, 0, true, false, conseil);
  // Gives the council a summons row, so that the deletion has one to remove besides the course,
  // its links, the event and the unavailability.
  Conseils->AjouterPresident(conseil, Directeur);
  uint32_t ligne = 0;
  ServiceDe<IServiceIndisponibiliteConseil>(*Conseils)->Creer(conseil, 5, 6, ligne);
  // The course number has to be read now: it is stored on the council's row, which will no longer
  // exist after the deletion.
  const uint32_t cours = CoursDe(conseil);
  // A second council stands as witness that the deletion stays within the council named.
  const uint32_t garde = ConseilPlace(Classe3B, 10);
  Conseils->Supprimer(conseil);
  EXPECT_FALSE(Table<TXiConseilDeClasse>().ArticleExiste(conseil));
  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(cours));
  EXPECT_TRUE(Table<TXiConvocationConseil>().ConvocationsDeConseil(conseil).empty());
  EXPECT_TRUE(Table<TXiIndisponibiliteConseil>().NumerosDeConseil(conseil).empty());
  EXPECT_TRUE(Table<TXiRelationCoursRessource>().NumerosDeCours(cours).empty());
  EXPECT_TRUE(
      Table<TXiInternetEvenement>().EvenementsDeRessource(conseil, GIE_ConseilDeClasse).empty());
  EXPECT_TRUE(Table<TXiConseilDeClasse>().ArticleExiste(garde));
  // Deleting the same council again is an error, not a silent success.
  EXPECT_THROW(Conseils->Supprimer(conseil), EExceptionArticleInexistant);
}

TEST_F(ServiceConseilDeClasse, SupprimerUnConseilEmporteLesPublicsDeSonEvenement) {
  uint32_t conseil = 0;
  Conseils->NouveauAvecClasses(Session, {Classe3A}, {}, 0, true, false, conseil);
  const std::vector<uint32_t> evenements =
      Table<TXiInternetEvenement>().EvenementsDeRessource(conseil, GIE_ConseilDeClasse);
  ASSERT_EQ(evenements.size(), 1u);
  auto& publics = Table<TXiInternetRelationEvenementPublic>();
  TypeInternetRelationEvenementPublic lien = publics.NouvelArticle();
  // The public hangs on the event, not on the council, so its removal takes two steps: council to
  // event, then event to public.
  lien.NumeroInternetEvenement = evenements[0];
  lien.NumeroPublic = Classe3A;
  lien.GenrePublic = InternetPublic_Classe;
  publics.Creer(lien);
  Conseils->Supprimer(conseil);
  EXPECT_FALSE(Table<TXiInternetEvenement>().ArticleExiste(evenements[0]));
  EXPECT_TRUE(publics.RelationsDEvenement(evenements[0]).empty());
  // The count completes the search by event: the row is really gone, not merely detached from its
  // event.
  EXPECT_EQ(publics.NombreArticles(), 0u);
}

TEST_F(ServiceConseilDeClasse, UnDoublonDansUnTableauDeSuppressionEstCompteEnErreur) {
  const uint32_t premier = ConseilPlace(Classe3A, 10);
  const uint32_t second = ConseilPlace(Classe3B, 20);
  // The first mention deletes the council, so the second finds nothing and is the one in error;
  // the deletion then goes on to the last council. The number reported is therefore one that was
  // in fact deleted.
  const TRef<IResultat> resultat =
      Conseils->SupprimerTableau({premier, premier, second}, OOT_ContinuerSiErreur);
  EXPECT_EQ(Table<TXiConseilDeClasse>().NombreArticles(), 0u);
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{premier});
}

TEST_F(ServiceConseilDeClasse, UneClasseSansConseilEstNommeeEtLesAutresOntLeLeur) {
  const uint32_t absente = 9999;
  std::vector<uint32_t> crees;
  // The unknown class is in the middle of the list, so the council of 3B can exist only if the
  // creation went on after the error.
  const TRef<IResultat> resultat = Conseils->NouveauxParClasseTableau(
      Session, {Classe3A, absente, Classe3B}, {}, 0, true, false, crees, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), "Problème de construction de conseil pour classe");
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{absente});
  // Created numbers follow the order of the classes with no gap for the failed one, so crees[1]
  // belongs to 3B, third in the request. The size is asserted because both entries are indexed
  // below.
  ASSERT_EQ(crees.size(), 2u);
  const auto& conseils = Table<TXiConseilDeClasse>();
  EXPECT_EQ(conseils.Donnees(crees[0]).CouleurConseil,
            Table<TXiClasse>().Donnees(Classe3A).Couleur);
  EXPECT_EQ(conseils.Donnees(crees[1]).CouleurConseil,
            Table<TXiClasse>().Donnees(Classe3B).Couleur);
  // Goes from council to course to class links. It returns the numbers of the links, not of the
  // classes, hence the extra reading of NumeroRessource below.
  const auto classeDuConseil = [&](uint32_t AConseil) {
    const uint32_t cours = conseils.Donnees(AConseil).NumeroCours;
    return Table<TXiRelationCoursRessource>().NumerosDeCoursEtGenre(cours,
                                                                    TypeGenreRessource::Classe);
  };
  ASSERT_EQ(classeDuConseil(crees[0]).size(), 1u);
  EXPECT_EQ(
      Table<TXiRelationCoursRessource>().Donnees(classeDuConseil(crees[0])[0]).NumeroRessource,
      Classe3A);
  ASSERT_EQ(classeDuConseil(crees[1]).size(), 1u);
  EXPECT_EQ(
      Table<TXiRelationCoursRessource>().Donnees(classeDuConseil(crees[1])[0]).NumeroRessource,
      Classe3B);
}

// Across a link a participant travels as the Ident of its row in the table of its genre: the
// extended genre for AjouterRessourceEx, the timetable genre for EnleverRessourceDuGenre.
TEST_F(ServiceConseilDeClasse, UnParticipantVoyageDansLaTableDeSonGenre) {
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
      FListe.GetProxy(IServiceConseilDeClasse::IID).get());
  ASSERT_NE(proxy, nullptr);
  const TRef<IInfoServiceInvocable> description = proxy->GetInfoServiceInvocable();
  // Finds how the method's ANumeroRessource parameter is serialised. A serialiser of another type
  // gives null through the cast, which the assertions below turn into a clear failure.
  const auto numero = [&](const char* AMethode) {
    return dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
        description->GetInfoMethodeDeNom(AMethode)
            ->GetSerialisateurParametre("ANumeroRessource")
            .get());
  };
  auto* etendu = numero("AjouterRessourceEx");
  ASSERT_NE(etendu, nullptr);
  // The number cannot be translated without knowing its table, so the serialiser must name the
  // neighbouring parameter that holds the genre. That name differs between the two methods, and so
  // does the enumeration it refers to.
  EXPECT_EQ(etendu->CheminGenre(), "AGenreRessourceEx");
  // Addresses are compared: the serialiser must lead to this base's own table, not simply to one
  // of the right type.
  EXPECT_EQ(etendu->TableDuGenre(ProfesseurEx), &Table<TXiProfesseur>());
  EXPECT_EQ(etendu->TableDuGenre(ClasseEx), &Table<TXiClasse>());
  EXPECT_EQ(etendu->TableDuGenre(EleveEx), &Table<TXiEleve>());
  EXPECT_EQ(etendu->TableDuGenre(PersonnelEx), &Table<TXiPersonnel>());
  auto* horaire = numero("EnleverRessourceDuGenre");
  ASSERT_NE(horaire, nullptr);
  EXPECT_EQ(horaire->CheminGenre(), "AGenreRessource");
  EXPECT_EQ(horaire->TableDuGenre(TypeGenreRessource::Classe), &Table<TXiClasse>());
}

TEST_F(ServiceConseilDeClasse, UneCopieTombantUnJourOuvreGardeSaPlace) {
  const uint32_t conseil = ConseilPlace(Classe3A, 12);
  Conseils->AjouterRessourceEx(conseil, ProfesseurEx, Principal, false);
  Conseils->AjouterRessourceEx(conseil, PersonnelEx, Cpe, false);
  // The target session starts as a copy of the existing one, so it keeps five days of ten places
  // and place 12 means the second day's third place in both.
  TypeSessionConseil cible = Table<TXiSessionConseil>().Donnees(Session);
  cible.Ident = 901;
  cible.Libelle = "Conseils du deuxième trimestre";
  cible.DateDebut = essai::LundiBaseXiMrv(20);
  cible.DateFin = cible.DateDebut + 4;
  const uint32_t session = Table<TXiSessionConseil>().TCustomXi::Creer(&cible);
  uint32_t copie = 0;
  // The copy keeps its place when that day is a working day in the target session.
  Conseils->DupliquerDansSession(conseil, session, false, false, copie);
  const TypeCours& cours = Table<TXiCours>().Donnees(CoursDe(copie));
  EXPECT_EQ(cours.Place, 12u);
  // He was added to the source as optional, yet his single link on the copy is obligatory, in
  // keeping with his role as main teacher of 3A.
  EXPECT_EQ(Obligatoires(copie, TypeGenreRessource::Professeur, Principal),
            std::vector<bool>{true});
  // A staff member added as PersonnelEx is found on the copy as a GCC_AutrePersonnel summons; zero
  // would mean that he had been left behind.
  EXPECT_NE(Table<TXiConvocationConseil>().ChercherConvocation(GCC_AutrePersonnel, Cpe, copie), 0u);
  uint32_t deposee = 0;
  // Same source and same target, with the third argument set: this time the copy is left to be
  // placed although nothing prevents it from staying at 12.
  Conseils->DupliquerDansSession(conseil, session, true, false, deposee);
  EXPECT_EQ(Table<TXiCours>().Donnees(CoursDe(deposee)).Etat, APoser);
}

// Place 12 is the second session day: a bank holiday on that day of the target session leaves
// the copy to be placed again; one on another day does not.
TEST_F(ServiceConseilDeClasse, UneCopieTombantUnJourFerieAttendSaPlace) {
  // The first field is an offset in days from the target session's Monday. Place 12 divided by 10
  // gives day 1, so a holiday at offset 1 hits the copy and those at 0 and 2 fall on either side
  // of it.
  const struct {
    int32_t JourFerie;
    uint32_t Place;
    TypeEtatCours Etat;
  } cas[] = {{1, 0xFFFF, APoser}, {0, 12, Pose}, {2, 12, Pose}};
  // Each round takes its own week, 20, 22 then 24, because the holidays stay in the table: on a
  // shared week the first one would still unseat the later copies. The week also makes the
  // session's identifier unique: 920, 922, 924.
  int32_t semaine = 20;
  for (const auto& un : cas) {
    SCOPED_TRACE(un.JourFerie);
    const uint32_t conseil = ConseilPlace(Classe3A, 12, Pose);
    TypeSessionConseil cible = Table<TXiSessionConseil>().Donnees(Session);
    cible.Ident = 900 + static_cast<uint32_t>(semaine);
    cible.Libelle = "Session " + std::to_string(semaine);
    cible.DateDebut = essai::LundiBaseXiMrv(semaine);
    cible.DateFin = cible.DateDebut + 4;
    const uint32_t session = Table<TXiSessionConseil>().TCustomXi::Creer(&cible);
    const TDateTime ferie = cible.DateDebut + un.JourFerie;
    // Start and end are the same date, which makes a holiday of one day.
    Table<TXiJourFerie>().Creer(TypeJourFerie{0, ferie, ferie, "Férié"});
    uint32_t copie = 0;
    Conseils->DupliquerDansSession(conseil, session, false, false, copie);
    const TypeCours& cours = Table<TXiCours>().Donnees(CoursDe(copie));
    EXPECT_EQ(cours.Place, un.Place);
    EXPECT_EQ(cours.Etat, un.Etat);
    semaine += 2;
  }
}

// Uses the same school as the council tests, but drives the summons service directly instead of
// passing through the council's methods.
class ServiceConvocationConseil : public ::testing::Test, public essai::TConseilsEssai {};

TEST_F(ServiceConvocationConseil, UnPersonnelNEstPasPresidentEtAutrePersonnelDuMemeConseil) {
  const uint32_t conseil = ConseilPlace(Classe3A, 10);
  uint32_t ligne = 0;
  // The rule is tried in both orders: here an ordinary summons comes first and the presidency is
  // refused, further down the presidency comes first and the ordinary summons is refused.
  Convocations->Creer(conseil, GCC_AutrePersonnel, Directeur, ligne);
  try {
    Convocations->Creer(conseil, GCC_President, Directeur, ligne);
    FAIL() << "convoqué deux fois";
  } catch (EResultat& e) {
    EXPECT_EQ(e.GetResultat()->GetMessage(), "Modification impossible");
  }
  // The second staff member is used because the first already has a summons to this council. The
  // call that creates the row also sets its obligatory flag, which is checked below.
  Convocations->CreerObligatoire(conseil, GCC_President, Cpe, ligne);
  EXPECT_THROW(Convocations->Creer(conseil, GCC_AutrePersonnel, Cpe, ligne), EResultat);
  const uint32_t president =
      Table<TXiConvocationConseil>().ChercherConvocation(GCC_President, Cpe, conseil);
  EXPECT_TRUE(Table<TXiConvocationConseil>().Donnees(president).EstObligatoire);
  // Replacing the person summoned needs an existing row in the table of the new genre, and 4242 is
  // the number of no pupil.
  EXPECT_THROW(Convocations->ModifierRessourceConvoquee(president, GCC_Eleve, 4242),
               EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
