// The web spaces published by the server program, reached through its listener: the timetables, the
// calendar feeds, the free-slot search and the year's operations.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"

namespace calvane::espaces_essai {
namespace {

// A browser logged in as the demonstration base's pupil reads her week through the listener,
// the session's dispatch and the registry: the Monday mathematics lesson of her class.
TEST_F(EspacesApplicationServeurHttpBaseDemo, ThePupilsTimetableIsReadThroughTheListener) {
  boost::json::object emploiDuTemps;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", "lea.petit", "lea.petitDemo1");
    emploiDuTemps = AppelerRacine(
        navigateur, "PageEmploiDuTemps",
        SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps, boost::json::object()));
  });
  ASSERT_TRUE(emploiDuTemps.contains("donnees")) << boost::json::serialize(emploiDuTemps);
  const boost::json::object& donnees = emploiDuTemps.at("donnees").as_object();
  EXPECT_FALSE(emploiDuTemps.contains("_Signature_") &&
               emploiDuTemps.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(emploiDuTemps);
  EXPECT_EQ(MatieresDesCours(donnees), std::vector<std::string>{"MATHEMATIQUES"})
      << boost::json::serialize(donnees);
  ASSERT_EQ(donnees.at("ListeCours").as_array().size(), 1u);
  const std::string date(donnees.at("ListeCours").at(0).at("DateDuCours").at("V").as_string());
  EXPECT_EQ(date.substr(date.size() - 8), "08:00:00") << date;
}

// The pupils' timetable tab as the school publishes it decides whether her timetable call
// passes the session's tab control.
template <TypeEmploiDuTempsEleves AEmploiDuTemps>
class EspacesApplicationServeurHttpEmploiDuTemps : public EspacesApplicationServeurHttp {
 protected:
  EspacesApplicationServeurHttpEmploiDuTemps() { FEmploiDuTempsEleves = AEmploiDuTemps; }
};
using EspacesApplicationServeurHttpEmploiDuTempsNonPublie =
    EspacesApplicationServeurHttpEmploiDuTemps<TypeEmploiDuTempsEleves::NonPublie>;
using EspacesApplicationServeurHttpEmploiDuTempsSousTitre =
    EspacesApplicationServeurHttpEmploiDuTemps<TypeEmploiDuTempsEleves::SousTitreNonPublie>;

TEST_F(EspacesApplicationServeurHttpEmploiDuTempsNonPublie, ThePupilsTimetableCallIsRefused) {
  boost::json::object reponse;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", kLoginEleve, kCleEleve);
    reponse = AppelerSansDechiffrer(navigateur, "PageEmploiDuTemps",
                                    SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps, {}));
  });
  ASSERT_TRUE(reponse.contains("Erreur")) << boost::json::serialize(reponse);
  EXPECT_EQ(reponse.at("Erreur").at("G"),
            static_cast<int>(TypeHttpErreurRequete::HttpErreurRequete_AccesRefuse));
}

TEST_F(EspacesApplicationServeurHttpEmploiDuTempsSousTitre,
       ThePupilsTimetableCallIsAnsweredUnderAnUnpublishedHeading) {
  boost::json::object reponse;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", kLoginEleve, kCleEleve);
    reponse = AppelerRacine(navigateur, "PageEmploiDuTemps",
                            SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps, {}));
  });
  EXPECT_TRUE(reponse.contains("donnees")) << boost::json::serialize(reponse);
  EXPECT_FALSE(reponse.contains("_Signature_") &&
               reponse.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(reponse);
}

// A calendar program subscribed to the demonstration base's teacher and pupil fetches their
// feeds through the listener: the Monday lesson at 08:00 in each timetable, the teacher's
// agenda, and nothing for a token the installation's key did not make.
TEST_F(EspacesApplicationServeurHttpBaseDemo, CalendarProgramsFetchTheTeachersAndThePupilsFeeds) {
  std::string dossier = FApplication->DossierDonnees();
  if (!dossier.empty() && dossier.back() != '/') dossier += '/';
  const TGUID cle = ChargerOuCreerCleCalendrier(dossier + "Cles/CleCalendrierEspaces.cle");
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBaseServeur);
  uint32_t dupont = 0;
  for (uint32_t numero : professeurs)
    if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(dupont, 0u);
  ASSERT_NE(lea, 0u);
  const auto lien = [](const std::string& ANom, const std::string& AJeton,
                       const std::string& AParam) {
    return "/calvane/ical/" + ANom + ".ics?icalsecurise=" + AJeton +
           (AParam.empty() ? std::string() : "&param=" + HexadecimalEssai(AParam));
  };
  TReponseClientHttp professeur, eleve, agenda, etranger;
  AvecNavigateur([&] {
    professeur = Requete("GET", lien("Emploi", THttpCryptage::ChiffrementIcal(dupont, 3, cle), ""));
    eleve = Requete("GET", lien("Lea", THttpCryptage::ChiffrementIcal(lea, 4, cle), "fh=0&o=0"));
    agenda = Requete("GET", lien("Agenda", THttpCryptage::ChiffrementIcal(dupont, 3, cle), "o=1"));
    etranger = Requete("GET", lien("Emploi", THttpCryptage::ChiffrementIcal(0, 3, cle), ""));
  });
  for (const TReponseClientHttp* reponse : {&professeur, &eleve}) {
    ASSERT_EQ(reponse->Statut, 200) << reponse->Corps;
    EXPECT_NE(reponse->Entete("Content-Type").find("text/calendar"), std::string::npos);
    const std::optional<std::vector<TEvenementLu>> evenements = LireCalendrier(reponse->Corps);
    ASSERT_TRUE(evenements.has_value()) << reponse->Corps;
    size_t lecons = 0;
    for (const TEvenementLu& evenement : *evenements) {
      if (evenement.JourEntier) continue;
      ++lecons;
      EXPECT_EQ(evenement.Debut.substr(8), "T080000") << evenement.Debut;
      EXPECT_EQ(evenement.Fin.substr(8), "T090000") << evenement.Fin;
      EXPECT_NE(evenement.Resume.find("MATHEMATIQUES"), std::string::npos) << evenement.Resume;
    }
    EXPECT_GE(lecons, 30u) << "one Monday lesson per school week";
  }
  ASSERT_EQ(agenda.Statut, 200) << agenda.Corps;
  EXPECT_NE(agenda.Corps.find("PRODID;LANGUAGE=fr:©Quelm-Sorbalint - CalVane"), std::string::npos)
      << agenda.Corps;
  EXPECT_TRUE(LireCalendrier(agenda.Corps).has_value());
  EXPECT_EQ(etranger.Statut, 404);
}

// The demonstration base's teacher, the free-slot tab and right given to him, searches the places
// of the second week where he and every room are free for one slot, through the listener, the
// session's dispatch and the registry: the search runs on the loaded base's substitutes' set, one
// answer per place of the week, he is named busy at his weekly Monday 08:00 lesson, and the base's
// courses stay as they were; without the week the call is refused.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersFreeSlotSearchGoesThroughTheListener) {
  ASSERT_TRUE(PublierOngletProfesseur(TypeGenreOngletInternet::Onglet_CreneauxLibres));
  // Jean Dupont's profile lets him search free slots.
  auto& profs = TableDeBase<TXiProfesseur>(*FBaseServeur);
  const uint32_t dupont = AutoriserRechercheCreneauLibre("DUPONT");
  ASSERT_NE(dupont, 0u);
  auto& cours = TableDeBase<TXiCours>(*FBaseServeur);
  const auto coursAvant = cours.ListeNumeros().Items();
  const uint32_t dernierIdentAvant = cours.DernierIdent();

  boost::json::object reponse;
  std::string sansSemaine;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object parametres;
    parametres["numeroSemaine"] = 2;
    parametres["dureeEnPlaces"] = 1;
    parametres["capaciteSalle"] = 0;
    reponse =
        AppelerRacine(navigateur, "CreneauxLibres",
                      SigneeEleve(TypeGenreOngletInternet::Onglet_CreneauxLibres, parametres));
    parametres.erase("numeroSemaine");
    // Refused with its text; the session goes on.
    sansSemaine = boost::json::serialize(
        AppelerRacine(navigateur, "CreneauxLibres",
                      SigneeEleve(TypeGenreOngletInternet::Onglet_CreneauxLibres, parametres)));
  });
  ASSERT_FALSE(reponse.empty());
  ASSERT_FALSE(reponse.contains("_Signature_") &&
               reponse.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(reponse);
  const boost::json::object& donnees = reponse.at("donnees").as_object();
  const boost::json::array& places = donnees.at("places").as_array();
  EXPECT_EQ(places.size(),
            ParametresDeBase<TParametresGrille>(*FBaseServeur).GetPlacesParSemaine());
  bool uneLibre = false;
  for (const boost::json::value& place : places) {
    const int64_t res = place.at("res").as_int64();
    EXPECT_GE(res, 0);
    EXPECT_LE(res, 4);
    if (res == rrToutes) {
      uneLibre = true;
      EXPECT_FALSE(place.as_object().contains("lP")) << boost::json::serialize(place);
    }
  }
  EXPECT_TRUE(uneLibre) << boost::json::serialize(donnees);
  // His own Monday 08:00 lesson, weekly, keeps him busy there.
  const boost::json::object& lecon = places.at(0).as_object();
  EXPECT_EQ(lecon.at("res").as_int64(), rrAucune) << boost::json::serialize(lecon);
  ASSERT_TRUE(lecon.contains("lP")) << boost::json::serialize(lecon);
  const boost::json::array& occupes = lecon.at("lP").as_array();
  ASSERT_EQ(occupes.size(), 1u);
  TypeEnsembleCardinal raisons;
  ASSERT_TRUE(
      THttpChaine::StringToEnsembleCardinal(occupes.at(0).at("d").as_string().c_str(), raisons));
  EXPECT_TRUE(raisons.Contains(static_cast<uint32_t>(DiagOccupe))) << boost::json::serialize(lecon);
  ASSERT_TRUE(donnees.contains("listeProfesseursD")) << boost::json::serialize(lecon);
  const boost::json::array& nommes = donnees.at("listeProfesseursD").as_array();
  ASSERT_EQ(nommes.size(), 1u);
  EXPECT_EQ(occupes.at(0).at("G").as_int64(), 0);
  // Numbers travel in clear here: the busy teacher is named by his own ident.
  EXPECT_EQ(nommes.at(0).at("N").as_string(), std::to_string(profs.Donnees(dupont).Ident))
      << boost::json::serialize(nommes);
  // The demonstration base has no room.
  EXPECT_TRUE(donnees.at("salles").as_array().empty());
  EXPECT_EQ(cours.ListeNumeros().Items(), coursAvant);
  EXPECT_EQ(cours.DernierIdent(), dernierIdentAvant);
  EXPECT_NE(sansSemaine.find(
                R"("_Signature_":{"Erreur":true,"MessageErreur":"numeroSemaine non trouvée")"),
            std::string::npos)
      << sansSemaine;
}

// The same teacher opens the free-slot form through the listener: it lists the teachers and
// classes to choose from and his cancelled Monday lesson with its class; searching where to put
// that lesson back searches for its class too, and its own place, which the lesson no longer
// holds, is free for both.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersFreeSlotFormAndACancelledLessonGoThroughTheListener) {
  ASSERT_TRUE(PublierOngletProfesseur(TypeGenreOngletInternet::Onglet_CreneauxLibres));
  const uint32_t dupont = AutoriserRechercheCreneauLibre("DUPONT");
  ASSERT_NE(dupont, 0u);
  auto& cours = TableDeBase<TXiCours>(*FBaseServeur);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBaseServeur);
  uint32_t lundi = 0;
  for (uint32_t lien : liens) {
    const TypeRelationCoursRessource& relation = liens.Donnees(lien);
    if (relation.GenreRessource == TypeGenreRessource::Professeur &&
        relation.NumeroRessource == dupont && cours.Donnees(relation.NumeroCours).Place == 0 &&
        cours.Donnees(relation.NumeroCours).DomaineCours.Contient(2))
      lundi = relation.NumeroCours;
  }
  ASSERT_NE(lundi, 0u);

  boost::json::object formulaire;
  boost::json::object recherche;
  boost::json::object avecClasse;
  const auto donnees4A = [](const boost::json::object& AFormulaire) {
    boost::json::object classe;
    for (const boost::json::value& element :
         AFormulaire.at("donnees").at("listeClasses").as_array())
      if (element.at("L") == "4A") classe = element.as_object();
    classe["G"] = 1;
    return classe;
  };
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object parametres;
    parametres["demandeRessources"] = true;
    parametres["demandeCoursAnnule"] = true;
    parametres["coursAnnule"] = {{"N", std::to_string(lundi)}};
    parametres["semaineCoursAnnule"] = 2;
    formulaire =
        AppelerRacine(navigateur, "CreneauxLibres",
                      SigneeEleve(TypeGenreOngletInternet::Onglet_CreneauxLibres, parametres));
    parametres.erase("demandeRessources");
    parametres.erase("demandeCoursAnnule");
    parametres["numeroSemaine"] = 2;
    parametres["dureeEnPlaces"] = 1;
    parametres["capaciteSalle"] = 0;
    recherche =
        AppelerRacine(navigateur, "CreneauxLibres",
                      SigneeEleve(TypeGenreOngletInternet::Onglet_CreneauxLibres, parametres));
    // The class chosen in the form, without the lesson to put back.
    parametres.erase("coursAnnule");
    parametres.erase("semaineCoursAnnule");
    parametres["classes"] = boost::json::array{donnees4A(formulaire)};
    avecClasse =
        AppelerRacine(navigateur, "CreneauxLibres",
                      SigneeEleve(TypeGenreOngletInternet::Onglet_CreneauxLibres, parametres));
  });
  ASSERT_TRUE(formulaire.contains("donnees")) << boost::json::serialize(formulaire);
  const boost::json::object& donnees = formulaire.at("donnees").as_object();
  const auto libelles = [](const boost::json::value& AListe) {
    std::vector<std::string> resultat;
    for (const boost::json::value& element : AListe.as_array())
      resultat.emplace_back(element.at("L").as_string());
    return resultat;
  };
  ASSERT_TRUE(donnees.contains("listeProfesseurs")) << boost::json::serialize(donnees);
  const std::vector<std::string> professeurs = libelles(donnees.at("listeProfesseurs"));
  EXPECT_NE(std::find(professeurs.begin(), professeurs.end(), "DUPONT Jean"), professeurs.end())
      << boost::json::serialize(donnees);
  ASSERT_TRUE(donnees.contains("listeClasses")) << boost::json::serialize(donnees);
  const std::vector<std::string> classes = libelles(donnees.at("listeClasses"));
  EXPECT_NE(std::find(classes.begin(), classes.end(), "4A"), classes.end())
      << boost::json::serialize(donnees);
  ASSERT_TRUE(donnees.contains("coursAnnule")) << boost::json::serialize(donnees);
  EXPECT_EQ(libelles(donnees.at("coursAnnule").at("ListeClasses")), std::vector<std::string>{"4A"})
      << boost::json::serialize(donnees);
  EXPECT_FALSE(donnees.contains("places"));

  ASSERT_TRUE(recherche.contains("donnees")) << boost::json::serialize(recherche);
  ASSERT_FALSE(recherche.contains("_Signature_") &&
               recherche.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(recherche);
  const boost::json::array& places = recherche.at("donnees").at("places").as_array();
  ASSERT_FALSE(places.empty());
  EXPECT_EQ(places.at(0).at("res").as_int64(), rrToutes) << boost::json::serialize(recherche);
  // Chosen without the lesson to put back, 4A is named busy at its Monday lesson.
  ASSERT_TRUE(avecClasse.contains("donnees")) << boost::json::serialize(avecClasse);
  const boost::json::object& lundiAvecClasse =
      avecClasse.at("donnees").at("places").at(0).as_object();
  ASSERT_TRUE(lundiAvecClasse.contains("lC")) << boost::json::serialize(lundiAvecClasse);
  EXPECT_EQ(avecClasse.at("donnees").at("listeClassesD").at(0).at("N"),
            donnees4A(formulaire).at("N"));
}

// The support lesson of week 10 put back with both its part "Soutien 1" and, linked here, the
// whole of 4A: the part cannot join a lesson its class already attends, and the browser is told
// so with the part's own kind.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       AClassPartThatCannotJoinTheSearchIsNamedWithItsKind) {
  ASSERT_TRUE(PublierOngletProfesseur(TypeGenreOngletInternet::Onglet_CreneauxLibres));
  ASSERT_NE(AutoriserRechercheCreneauLibre("DUPONT"), 0u);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBaseServeur);
  auto& parties = TableDeBase<TXiPartieDeClasse>(*FBaseServeur);
  uint32_t soutien = 0, partie = 0;
  for (uint32_t lien : liens)
    if (liens.Donnees(lien).GenreRessource == TypeGenreRessource::PartieDivision) {
      soutien = liens.Donnees(lien).NumeroCours;
      partie = liens.Donnees(lien).NumeroRessource;
    }
  ASSERT_TRUE(soutien != 0 && parties.ArticleExiste(partie));
  TypeRelationCoursRessource classe = liens.NouvelArticle();
  classe.NumeroCours = soutien;
  classe.GenreRessource = TypeGenreRessource::Classe;
  classe.NumeroRessource = parties.NumeroClasse(partie);
  classe.DomaineRelation.AjouterSemaine(10);
  liens.Creer(classe);

  boost::json::object recherche;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object parametres;
    parametres["coursAnnule"] = {
        {"N", std::to_string(TableDeBase<TXiCours>(*FBaseServeur).IdentDeNumero(soutien))}};
    parametres["semaineCoursAnnule"] = 10;
    parametres["numeroSemaine"] = 10;
    parametres["dureeEnPlaces"] = 1;
    parametres["capaciteSalle"] = 0;
    recherche =
        AppelerRacine(navigateur, "CreneauxLibres",
                      SigneeEleve(TypeGenreOngletInternet::Onglet_CreneauxLibres, parametres));
  });
  ASSERT_TRUE(recherche.contains("donnees")) << boost::json::serialize(recherche);
  const boost::json::value* incompatibles =
      recherche.at("donnees").as_object().if_contains("ressourcesIncompatibles");
  ASSERT_NE(incompatibles, nullptr) << boost::json::serialize(recherche);
  ASSERT_EQ(incompatibles->as_array().size(), 1u) << boost::json::serialize(*incompatibles);
  const boost::json::object& refusee = incompatibles->as_array().at(0).as_object();
  EXPECT_EQ(refusee.if_contains("N") ? *refusee.if_contains("N") : boost::json::value(),
            boost::json::value(std::to_string(parties.IdentDeNumero(partie))))
      << boost::json::serialize(refusee);
  EXPECT_EQ(refusee.if_contains("L") ? *refusee.if_contains("L") : boost::json::value(),
            "<4A> Soutien 1")
      << boost::json::serialize(refusee);
  ASSERT_TRUE(refusee.contains("G")) << boost::json::serialize(refusee);
  EXPECT_EQ(refusee.at("G").as_int64(),
            static_cast<int64_t>(TypeHttpRessource::HttpRessource_PartieDeClasse));
}

// The demonstration base's teacher opens his home page for the week of 4A's outing through the
// listener: 4A is listed with that week, as its Monday lesson is cancelled.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersHomePageTellsOfHisClassesAbsencesThroughTheListener) {
  auto& absences = TableDeBase<TXiAbsenceRessource>(*FBaseServeur);
  auto* base = dynamic_cast<TBaseXiMrv*>(&*FBaseServeur);
  auto* places = base ? base->Requetes<TRequetesPlaces>() : nullptr;
  ASSERT_NE(places, nullptr);
  int32_t semaine = 0;
  for (uint32_t numero : absences) {
    bool ouvert = false;
    places->PlaceSemaineEtSemaine(absences.Donnees(numero).PlaceDebut, semaine, ouvert);
  }
  ASSERT_GT(semaine, 0);
  const TDateTime lundi =
      ParametresDeBase<TParametresAnnee>(*FBaseServeur).GetDateDebutPremiereSemaine() +
      7.0 * (semaine - 1);
  boost::json::object accueil;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object parametres;
    TJSONUtilitaire::SetDateTime(&parametres, "Date", true, lundi + 0.5);
    accueil = AppelerRacine(navigateur, "PageAccueil",
                            SigneeEleve(TypeGenreOngletInternet::Onglet_Accueil, parametres));
  });
  ASSERT_TRUE(accueil.contains("donnees")) << boost::json::serialize(accueil);
  const boost::json::object& donnees = accueil.at("donnees").as_object();
  ASSERT_TRUE(donnees.contains("absencesDeClasses")) << boost::json::serialize(donnees);
  const boost::json::array& classes = donnees.at("absencesDeClasses").as_array();
  ASSERT_EQ(classes.size(), 1u) << boost::json::serialize(donnees);
  EXPECT_EQ(classes.at(0).at("L"), "4A");
  ASSERT_EQ(classes.at(0).at("absences").as_array().size(), 1u);
  EXPECT_EQ(classes.at(0).at("absences").at(0).at("semaine"), semaine);
  EXPECT_FALSE(classes.at(0).at("absences").at(0).at("duree").as_string().empty())
      << boost::json::serialize(donnees);
}

// The demonstration base's teacher asks on his timetable tab where his Monday 08:00
// lesson of the second week could go, through the listener, the session's dispatch and the
// registry: refused until his profile lets him move his lessons, then one answer per place of the
// week from the loaded base's substitutes' set, and the trial of the lesson leaves no course
// behind.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersLessonEvaluationGoesThroughTheListener) {
  auto& profs = TableDeBase<TXiProfesseur>(*FBaseServeur);
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBaseServeur);
  uint32_t dupont = 0;
  for (uint32_t prof : profs)
    if (profs.Donnees(prof).Nom == "DUPONT") dupont = prof;
  ASSERT_NE(dupont, 0u);
  const uint32_t numeroProfil = profs.Donnees(dupont).NumeroAutorisation;
  auto& cours = TableDeBase<TXiCours>(*FBaseServeur);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*FBaseServeur);
  uint32_t lundi = 0;
  for (uint32_t lien : liens) {
    const TypeRelationCoursRessource& relation = liens.Donnees(lien);
    if (relation.GenreRessource == TypeGenreRessource::Professeur &&
        relation.NumeroRessource == dupont && cours.Donnees(relation.NumeroCours).Place == 0)
      lundi = relation.NumeroCours;
  }
  ASSERT_NE(lundi, 0u);
  const auto coursAvant = cours.ListeNumeros().Items();

  boost::json::object parametres;
  parametres["numeroSemaine"] = 2;
  parametres["cours"] = {{"N", std::to_string(lundi)}};
  const auto evaluer = [&] {
    boost::json::object reponse;
    AvecNavigateur([&] {
      TClientEssai navigateur;
      SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
      reponse =
          AppelerRacine(navigateur, "EvaluationCours",
                        SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps, parametres));
    });
    return reponse;
  };
  const boost::json::object sansDroit = evaluer();
  TypeAutorisationProfesseur profil;
  ASSERT_TRUE(profils.LireArticleSiExistant(numeroProfil, profil));
  profil.AutInternet.AutGestionSemaine.DeplacerMesCours = true;
  profils.Modifier(numeroProfil, profil);
  const boost::json::object reponse = evaluer();
  ASSERT_TRUE(sansDroit.contains("_Signature_")) << boost::json::serialize(sansDroit);
  EXPECT_TRUE(sansDroit.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(sansDroit);
  ASSERT_FALSE(reponse.empty());
  ASSERT_FALSE(reponse.contains("_Signature_") &&
               reponse.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(reponse);
  const boost::json::array& places = reponse.at("donnees").at("places").as_array();
  ASSERT_EQ(places.size(),
            ParametresDeBase<TParametresGrille>(*FBaseServeur).GetPlacesParSemaine());
  // Its own place is free to it.
  EXPECT_FALSE(places[0].as_object().contains("diag")) << boost::json::serialize(places[0]);
  EXPECT_EQ(cours.ListeNumeros().Items(), coursAvant);
}

// The demonstration base with the year's and the grid's operations run on the data server.
class EspacesApplicationServeurHttpOperationsAnneeDemo
    : public EspacesApplicationServeurHttpBaseDemo {
 protected:
  EspacesApplicationServeurHttpOperationsAnneeDemo() {
    FOptionsDonnees = {"--base-demo-operations-annee"};
  }

  // Pumps the main loop until ACondition holds, 20 seconds at most; whether it holds.
  bool AttendreQue(const std::function<bool()>& ACondition) {
    bool echu = false;
    const auto minuterie =
        FBoucle.DemarrerMinuterie(std::chrono::seconds(20), false, [&] { echu = true; });
    while (!ACondition() && !echu) FBoucle.TraiterUnMessage();
    FBoucle.ArreterMinuterie(minuterie);
    return ACondition();
  }

  TRuzBase& ImageServeur() {
    auto* machine = dynamic_cast<TMachineAEtatsServeurHttp*>(
        TSingletonDictionnaireExtensions::Extension<IMachineAEtatsClientQuelm>().get());
    return *machine->BaseAffichee();
  }
};

// The teacher's lessons of a "PageEmploiDuTemps" reply, as "subject date" in reply order.
std::vector<std::string> LeconsDeLaSemaine(const boost::json::object& AReponse) {
  std::vector<std::string> lecons;
  const boost::json::value* donnees = AReponse.if_contains("donnees");
  const boost::json::value* liste =
      donnees && donnees->is_object() ? donnees->as_object().if_contains("ListeCours") : nullptr;
  if (!liste || !liste->is_array()) return lecons;
  for (const boost::json::value& cours : liste->as_array()) {
    std::string lecon;
    for (const boost::json::value& contenu : cours.at("Contenus").as_array())
      if (contenu.at("G") == static_cast<int>(TypeHttpRessource::HttpRessource_Matiere))
        lecon = std::string(contenu.at("L").as_string());
    lecons.push_back(lecon + " " + std::string(cours.at("DateDuCours").at("V").as_string()));
  }
  std::sort(lecons.begin(), lecons.end());
  return lecons;
}

// The data server moves its year two weeks later: the teacher's next timetable of week 1, read
// through the listener, shows the lessons his week 3 showed before, on the same days, his
// week-3 history lesson among them.
TEST_F(EspacesApplicationServeurHttpOperationsAnneeDemo,
       AYearMovedTwoWeeksLaterShowsTheThirdWeeksLessonsInTheFirst) {
  const auto semaine = [](uint32_t ANumero) {
    return SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps,
                       boost::json::object{{"NumeroSemaine", ANumero}});
  };
  TClientEssai navigateur;
  boost::json::object premiereAvant, troisiemeAvant;
  AvecNavigateur([&] {
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    premiereAvant = AppelerRacine(navigateur, "PageEmploiDuTemps", semaine(1));
    troisiemeAvant = AppelerRacine(navigateur, "PageEmploiDuTemps", semaine(3));
  });
  const std::vector<std::string> troisieme = LeconsDeLaSemaine(troisiemeAvant);
  ASSERT_EQ(troisieme.size(), 2u) << boost::json::serialize(troisiemeAvant);
  EXPECT_EQ(troisieme[0].rfind("HISTOIRE ", 0), 0u) << troisieme[0];
  EXPECT_EQ(troisieme[1].rfind("MATHEMATIQUES ", 0), 0u) << troisieme[1];
  const std::vector<std::string> premiere = LeconsDeLaSemaine(premiereAvant);
  ASSERT_EQ(premiere.size(), 1u) << boost::json::serialize(premiereAvant);
  EXPECT_EQ(premiere[0].rfind("MATHEMATIQUES ", 0), 0u) << premiere[0];

  const auto& annee = ParametresDeBase<TParametresAnnee>(*FBaseServeur);
  const TDateTime debut = annee.GetPremiereDate();
  essai::DeplacerAnneeSurServeurDonnees(*FBaseServeur, ImageServeur(), 14);
  auto& cours = TableDeBase<TXiCours>(*FBaseServeur);
  ASSERT_TRUE(AttendreQue([&] {
    if (annee.GetPremiereDate() != debut + 14) return false;
    for (const uint32_t numero : cours.ListeNumeros().Items())
      if (cours.ArticleExiste(numero) && cours.Donnees(numero).Place == 30)
        return cours.Donnees(numero).DomaineCours.Contient(1);
    return false;
  }));

  boost::json::object premiereApres;
  AvecNavigateur(
      [&] { premiereApres = AppelerRacine(navigateur, "PageEmploiDuTemps", semaine(1)); });
  EXPECT_EQ(LeconsDeLaSemaine(premiereApres), troisieme) << boost::json::serialize(premiereApres);
}

// A calendar link opens a timetable to whoever holds it, without a login: Tom's timetable page
// gives him his own link, never Léa's; and a tampered link's error reply shows nothing of what
// the token deciphers to.
TEST_F(EspacesApplicationServeurHttpAppelDeuxElevesDemo,
       ACalendarLinkIsMadeOnlyForThePupilThePageShowsAndATamperedOneTellsNothing) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const uint32_t tom = EleveDuServeur("BERNARD");
  ASSERT_NE(lea, 0u);
  ASSERT_NE(tom, 0u);
  const auto page = [](uint32_t AEleve) {
    return SigneeEleve(
        TypeGenreOngletInternet::Onglet_EmploiDuTemps,
        {{"Ressource", {{"N", std::to_string(AEleve)}, {"G", 4}}}, {"NumeroSemaine", 1}});
  };
  boost::json::object sienne, autre;
  TReponseClientHttp alteree;
  std::string jeton;
  AvecNavigateur([&] {
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "tom.bernard", "tom.bernardDemo6");
    sienne = AppelerRacine(eleve, "PageEmploiDuTemps", page(tom));
    autre = AppelerRacine(eleve, "PageEmploiDuTemps", page(lea));
    const boost::json::value* lien =
        sienne.at("donnees").as_object().if_contains("ParametreExportiCal");
    if (lien == nullptr) return;
    jeton = std::string(lien->at("V").as_string());
    std::string faux = jeton;
    faux[5] = faux[5] == '0' ? '1' : '0';
    alteree = Requete("GET", "/calvane/ical/Tom.ics?icalsecurise=" + faux);
  });
  ASSERT_FALSE(jeton.empty()) << boost::json::serialize(sienne);
  EXPECT_FALSE(autre.at("donnees").as_object().contains("ParametreExportiCal"))
      << boost::json::serialize(autre);
  EXPECT_NE(alteree.Statut, 200);
  EXPECT_EQ(alteree.Corps.find(jeton.substr(6)), std::string::npos) << alteree.Corps;
  EXPECT_NE(alteree.Corps.find("<p>Le texte déchiffré n'est pas une valeur entière correcte</p>"),
            std::string::npos)
      << alteree.Corps;
}

}  // namespace
}  // namespace calvane::espaces_essai
