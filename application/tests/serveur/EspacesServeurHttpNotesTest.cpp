// The web spaces published by the server program, reached through its listener: the grades,
// appraisals, report cards, school booklets and the teachers' services.

#include <map>

#include "application/tests/serveur/EspacesServeurHttpEssai.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/parametres/ParametresNotation.h"

namespace calvane::espaces_essai {
namespace {

// The demonstration base's teacher lists the services of his class through the listener, the
// session's dispatch and the grades registry: his mathematics, co-taught with two colleagues,
// with its two co-teachers' lines inside it, then a colleague's French of the same class, which
// he sees as the class's principal teacher.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersServicesListGoesThroughTheListener) {
  // The tables are taken by reference from the server's base, so the rows added below are in place
  // before the browser part asks for the list. Creating them after the request would leave the
  // list without them.
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBaseServeur);
  auto& classes = TableDeBase<TXiClasse>(*FBaseServeur);
  auto& matieres = TableDeBase<TXiMatiere>(*FBaseServeur);
  auto& services = TableDeBase<TXiService>(*FBaseServeur);
  uint32_t dupont = 0, quatriemeA = 0, maths = 0;
  // These lookup loops run to the end and keep the last row that matches; a name that is not there
  // leaves the 0 set above, which the assertion after the loops catches.
  for (uint32_t numero : professeurs)
    if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
  for (uint32_t numero : classes)
    if (classes.Donnees(numero).Nom == "4A") quatriemeA = numero;
  for (uint32_t numero : matieres)
    if (matieres.Donnees(numero).Libelle == "MATHEMATIQUES") maths = numero;
  // The lambdas below capture these numbers and write them into new rows, so the test stops here
  // rather than create services attached to teacher, class or subject 0.
  ASSERT_TRUE(dupont != 0 && quatriemeA != 0 && maths != 0);
  // Makes a teacher who has just a surname and returns the row number. The ident is drawn from the
  // table by hand before the insertion, and the qualified call picks the creation of the base
  // class, which takes a pointer to the row.
  auto professeur = [&](const char* ANom) {
    TypeProfesseur ligne = professeurs.NouvelArticle();
    ligne.Ident = professeurs.NouvelIdent();
    ligne.Nom = ANom;
    return professeurs.TCustomXi::Creer(&ligne);
  };
  // Makes a service of 4A for a subject and a teacher and returns its row number. APere is the row
  // of the service it hangs from: 0 makes a service that heads its own tree, another value makes a
  // co-teacher's line under that parent.
  auto service = [&](TypeGenreService AGenre, uint32_t AMatiere, uint32_t AProfesseur,
                     uint32_t APere) {
    TypeService ligne = services.NouvelArticle();
    ligne.GenreService = AGenre;
    ligne.NumeroMatiere = AMatiere;
    ligne.NumeroProfesseur = AProfesseur;
    ligne.NumeroClasse = quatriemeA;
    // The link to the parent is stored as an ident, not as a row number, so the row received is
    // converted first. Writing APere itself here would point at another service whenever the two
    // numberings differ.
    ligne.IdentServicePere = APere == 0 ? 0 : services.IdentDeNumero(APere);
    ligne.EstIssuDeCoEnseignement = APere != 0;
    const uint32_t numero = services.Creer(ligne);
    // A head service names itself as its parent, but its ident is known only once the row exists.
    // Hence the two steps: create with 0, read the row back, then write its own ident into the
    // link.
    if (APere == 0) {
      ligne = services.Donnees(numero);
      ligne.IdentServicePere = ligne.Ident;
      // The flag is raised for a head service of maths alone. The one head service made through
      // this lambda is the French one, so it gets false; the demonstration's maths service is
      // flagged separately further down.
      ligne.EstEnCoEnseignement = AMatiere == maths;
      services.Modifier(numero, ligne);
    }
    return numero;
  };
  // Makes a sub-subject under maths. The row it returns goes into NumeroMatiere of a
  // GS_SousMatiere service, so for that kind the field holds a row of the sub-subject table and
  // not of the subject table.
  auto sousMatiere = [&](const char* ALibelle) {
    TypeSousMatiere ligne;
    ligne.NumeroMatiereMere = maths;
    ligne.Libelle = ALibelle;
    return TableDeBase<TXiSousMatiere>(*FBaseServeur).Creer(ligne);
  };
  // Code and label get the same text. The row is inserted later, in the very call that makes the
  // French service.
  TypeMatiere francais = matieres.NouvelArticle();
  francais.Code = francais.Libelle = "FRANCAIS";
  // The demonstration base's own maths service of 4A, co-taught here by two sub-subjects.
  uint32_t mathematiques = 0;
  // Four conditions single out the service: whole subject, maths, this teacher, this class. The
  // sub-subject lines do not exist yet at this point, and their kind would keep them out anyway.
  for (uint32_t numero : services) {
    const TypeService& ligne = services.Donnees(numero);
    if (ligne.GenreService == GS_Matiere && ligne.NumeroMatiere == maths &&
        ligne.NumeroProfesseur == dupont && ligne.NumeroClasse == quatriemeA)
      mathematiques = numero;
  }
  // The two lines below take this number as their parent. With 0 the lambda would make them head
  // services, and the nesting checked at the end could not appear.
  ASSERT_NE(mathematiques, 0u);
  // Donnees gives a row to read; a change goes through a copy that Modifier writes back, which
  // leaves the other fields of the service as they were.
  TypeService coEnseigne = services.Donnees(mathematiques);
  coEnseigne.EstEnCoEnseignement = true;
  services.Modifier(mathematiques, coEnseigne);
  // Algebra is made before geometry and also comes first by name, and the list is expected in that
  // order. The sub-subject and the teacher may be created in either order, as they go to different
  // tables.
  const uint32_t algebre =
      service(GS_SousMatiere, sousMatiere("Algèbre"), professeur("DURAND"), mathematiques);
  const uint32_t geometrie =
      service(GS_SousMatiere, sousMatiere("Géométrie"), professeur("LEROY"), mathematiques);
  // APere is 0, so French becomes a head service outside the maths tree. It belongs to MOREAU,
  // which makes it a service the connected teacher does not teach himself.
  const uint32_t lettres = service(GS_Matiere, matieres.Creer(francais), professeur("MOREAU"), 0);

  // The requests run inside the callback and the checks after it has returned, so the reply is
  // captured by reference and must be declared out here.
  boost::json::object liste;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_Notes, boost::json::object());
    // The parameters travel as XML text inside the signed JSON call, with rows written in N. The
    // tab enumerator is turned into its number by NumeroOnglet, and it is the same tab as the one
    // the call is signed for.
    appel["xml"] = "<ListeServices><Professeur N=\"" + std::to_string(dupont) +
                   "\" G=\"3\"/><Ressource N=\"" + std::to_string(quatriemeA) +
                   "\" G=\"1\"/><Onglet G=\"" +
                   std::to_string(NumeroOnglet(TypeGenreOngletInternet::Onglet_Saisie_Notes)) +
                   "\"/></ListeServices>";
    liste = AppelerRacine(navigateur, "ListeServices", appel);
  });
  // An empty reply would pass the error check that follows, since it has no signature block at
  // all; it is ruled out first.
  ASSERT_FALSE(liste.empty());
  // An error is a signature block that holds "Erreur". The order of the two conditions matters:
  // at() throws on a missing key, so the presence of the block is tested before it is opened.
  EXPECT_FALSE(liste.contains("_Signature_") &&
               liste.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(liste);
  const std::string xml = XmlDeReponse(liste);
  // Builds the start of a service element up to the closing quote of its number. The quote keeps
  // service 1 from matching service 12, and the tag is left open so that other attributes may
  // follow.
  const auto ouverture = [](uint32_t AService) {
    return "<Service N=\"" + std::to_string(AService) + "\"";
  };
  // The search text joins the list's opening to the service's, so it matches only when the maths
  // service is the first entry of the list, not merely somewhere in it.
  EXPECT_NE(xml.find("<ListeServicesReponse><Liste>" + ouverture(mathematiques)), std::string::npos)
      << xml;
  // The co-taught service shows a count in place of one name: DUPONT on the head service, DURAND
  // and LEROY on the two lines below it, 3 in all.
  EXPECT_NE(xml.find("<Professeur L=\"3 co-enseignants\"/>"), std::string::npos) << xml;
  // Positions in the text stand for the order of the list. A missing algebra line would give npos,
  // the largest size_t, and the comparison would fail as well.
  EXPECT_LT(xml.find(ouverture(algebre)), xml.find(ouverture(geometrie))) << xml;
  // The colleague's French after the co-taught maths, beside the teacher's own French.
  EXPECT_LT(xml.find("</Service></Service>"), xml.find(ouverture(lettres))) << xml;
  // The presence of the French service is checked apart, because a failed search returns npos,
  // which is greater than any position and would satisfy the order comparison by itself.
  EXPECT_NE(xml.find(ouverture(lettres)), std::string::npos) << xml;
}

// Maths of 4A is not graded in the first term: the teacher's list for that term leaves it out
// when he asks for the term, and keeps it when he asks for all the assessments.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       TheServicesListKeepsWhatThePeriodsKindAsksThroughTheListener) {
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBaseServeur);
  auto& services = TableDeBase<TXiService>(*FBaseServeur);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBaseServeur);
  auto& reglages = TableDeBase<TXiRelationPeriodeNotationService>(*FBaseServeur);
  // The demonstration's numbers come as text, ready to be pasted into the XML. The service is an
  // ident in decimal, which is why it is converted with stoul and looked up before it can be used
  // as a row.
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  uint32_t dupont = 0, trimestre = 0;
  for (uint32_t numero : professeurs)
    if (professeurs.Donnees(numero).Nom == "DUPONT") dupont = numero;
  // The term is recognised by its predefined origin and not by its label, so a renamed term would
  // still be found.
  for (uint32_t numero : periodes)
    if (periodes.Donnees(numero).OrigineCreation == OCPN_Pre_Trimestre1) trimestre = numero;
  const uint32_t mathematiques = services.NumeroDIdent(std::stoul(demo.Service));
  // The setting written below links this term to this service, so neither may be 0.
  ASSERT_TRUE(dupont != 0 && trimestre != 0 && mathematiques != 0);
  // The list is asked for in this teacher's name. Were the service someone else's, its absence
  // from the term's list would say nothing about the setting under test.
  ASSERT_EQ(services.GetProfesseur(mathematiques), dupont);
  // Starts from a blank row and swaps in the existing one when the pair already has a setting, so
  // that its other fields survive the change.
  TypeRelationPeriodeNotationService reglage = reglages.NouvelArticle();
  // ChercherRelation returns a row number, and 0 means that the term and the service have no
  // setting yet; the condition both declares and tests it.
  if (const uint32_t existant = reglages.ChercherRelation(trimestre, mathematiques))
    reglage = reglages.Donnees(existant);
  // The two keys are needed when the row is new; on an existing row they repeat the values by
  // which it was found.
  reglage.NumeroService = mathematiques;
  reglage.NumeroPeriodeNotation = trimestre;
  // This is the one value the test turns on: the service exists in the class but is switched off
  // for the first term.
  reglage.PeriodeActive = false;
  // Modifies the row when the pair has one and creates it otherwise, so the term and the service
  // do not end up with two settings that contradict each other.
  if (const uint32_t existant = reglages.ChercherRelation(trimestre, mathematiques))
    reglages.Modifier(existant, reglage);
  else
    reglages.Creer(reglage);
  // The two lists are kept under the period kind that was asked for, so each can be checked
  // against its own expectation after the browser part.
  std::map<int, std::string> listes;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    // Both requests go through one session and differ in a single attribute, the kind written in G
    // of the period. Converting the enumerators to int gives one type that serves as map key and
    // as text.
    for (const int genre : {int{TousLesDevoirs}, int{ParPeriode}}) {
      boost::json::object appel =
          SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_Notes, boost::json::object());
      appel["xml"] = "<ListeServices><Professeur N=\"" + std::to_string(dupont) +
                     "\" G=\"3\"/><Ressource N=\"" + demo.Classe + "\" G=\"1\"/><Periode N=\"" +
                     demo.Trimestre + "\" G=\"" + std::to_string(genre) + "\"/><Onglet G=\"" +
                     std::to_string(NumeroOnglet(TypeGenreOngletInternet::Onglet_Saisie_Notes)) +
                     "\"/></ListeServices>";
      listes[genre] = XmlDeReponse(AppelerRacine(navigateur, "ListeServices", appel));
    }
  });
  // The ident text goes into the element as it stands, without conversion to a row number, and the
  // closing quote prevents a match on a longer number.
  const std::string ouverture = "<Service N=\"" + demo.Service + "\"";
  // The counterpart of the absence below: the same service, teacher and term do give the line when
  // all the assessments are asked for, so the period kind alone makes the difference.
  EXPECT_NE(listes[TousLesDevoirs].find(ouverture), std::string::npos) << listes[TousLesDevoirs];
  // An absence proves something only in a reply that came through, so list markup is required
  // before the service is looked for.
  EXPECT_NE(listes[ParPeriode].find("<Liste"), std::string::npos) << listes[ParPeriode];
  EXPECT_EQ(listes[ParPeriode].find(ouverture), std::string::npos) << listes[ParPeriode];
}

// The demonstration base's teacher, principal teacher of 4A, reads its first-term results and
// the formula of Léa's maths average through the listener, the session's dispatch and the
// grades registry; Léa reads the formula of the same average, her first-term report card and
// her transcript from her space.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       TheClassResultsAndAnAveragesFormulaGoThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  const std::string& classe = demo.Classe;
  const std::string& trimestre = demo.Trimestre;
  const std::string& service = demo.Service;
  // These texts are pasted into five requests; an empty one would send a request that names no
  // class, term or service.
  ASSERT_FALSE(classe.empty() || trimestre.empty() || service.empty());
  // One parameter text serves the teacher and the pupil, so their two replies concern the same
  // average and differ only by who asks. Here the pupil goes in as a row number, the class,
  // service and term as the demonstration's texts.
  const std::string parametresFormule =
      "<MethodeCalculMoyenne><Eleve N=\"" + std::to_string(lea) + "\" G=\"4\"/><Classe N=\"" +
      classe + "\"/><Service N=\"" + service + "\"/><Periode N=\"" + trimestre +
      "\" G=\"2\"/><MoyenneNette>true</MoyenneNette></MethodeCalculMoyenne>";
  boost::json::object resultats, formule, formuleEleve, bulletin, releve;
  AvecNavigateur([&] {
    // The teacher and the pupil each get a client of their own, so the pupil's login does not
    // replace the teacher's session.
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_ResultatClasses, boost::json::object());
    appel["xml"] = "<ResultatsClasses><Classe N=\"" + classe + "\" G=\"1\"/><Periode N=\"" +
                   trimestre + "\" G=\"2\"/></ResultatsClasses>";
    resultats = AppelerRacine(professeur, "ResultatsClasses", appel);
    // Each request starts from a newly signed object for its tab; the assignment also drops the
    // XML of the request before.
    appel = SigneeEleve(TypeGenreOngletInternet::Onglet_Releve, boost::json::object());
    appel["xml"] = parametresFormule;
    formule = AppelerRacine(professeur, "MethodeCalculMoyenne", appel);
    // From here on Léa asks. Her first call repeats the teacher's formula request word for word;
    // the report card and the transcript then name her and the term, without a class or a service.
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    appel = SigneeEleve(TypeGenreOngletInternet::Onglet_Releve, boost::json::object());
    appel["xml"] = parametresFormule;
    formuleEleve = AppelerRacine(eleve, "MethodeCalculMoyenne", appel);
    appel = SigneeEleve(TypeGenreOngletInternet::Onglet_Bulletin, boost::json::object());
    appel["xml"] = "<PageBulletins><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/><Periode N=\"" + trimestre + "\" G=\"2\"/></PageBulletins>";
    bulletin = AppelerRacine(eleve, "PageBulletins", appel);
    appel = SigneeEleve(TypeGenreOngletInternet::Onglet_Releve, boost::json::object());
    appel["xml"] = "<PageReleve><Eleve N=\"" + std::to_string(lea) + "\" G=\"4\"/><Periode N=\"" +
                   trimestre + "\" G=\"2\"/></PageReleve>";
    releve = AppelerRacine(eleve, "PageReleve", appel);
  });
  // The five replies go through the same check by address, which avoids copying whole JSON trees
  // into the list.
  for (const boost::json::object* reponse :
       {&resultats, &formule, &formuleEleve, &bulletin, &releve})
    EXPECT_FALSE(reponse->contains("_Signature_") &&
                 reponse->at("_Signature_").as_object().contains("Erreur"))
        << boost::json::serialize(*reponse);
  // if_contains gives a null pointer where at() would throw, so a reply of another shape ends in
  // an assertion that prints it instead of an exception without context.
  const boost::json::value* donnees = resultats.if_contains("donnees");
  ASSERT_TRUE(donnees && donnees->is_object()) << boost::json::serialize(resultats);
  const boost::json::value* eleves = donnees->as_object().if_contains("ListeEleves");
  // The conditions run from left to right: the pointer, then the kind, then the size. The single
  // entry is also what allows front() to be used just after.
  ASSERT_TRUE(eleves && eleves->is_array() && eleves->as_array().size() == 1u)
      << boost::json::serialize(resultats);
  // The label joins surname and first name, and the averages stand in MoyService, one entry for
  // each service of the class.
  const boost::json::object& ligne = eleves->as_array().front().as_object();
  EXPECT_EQ(ligne.at("L"), "PETIT Léa") << boost::json::serialize(ligne);
  // Her maths, then her French.
  ASSERT_EQ(ligne.at("MoyService").as_array().size(), 2u) << boost::json::serialize(ligne);
  // These averages are texts with a decimal point, "15.00", while the XML of the report card and
  // of the transcript writes "15,00". A check must use the form of the page it reads.
  EXPECT_EQ(ligne.at("MoyService").as_array().front().at("L"), "15.00");
  EXPECT_EQ(ligne.at("MoyService").as_array().back().at("L"), "12.50");
  // He is 4A's principal teacher and the school shows general averages.
  EXPECT_EQ(donnees->as_object().at("AvecMoyenneGenerale"), true);
  // The formula is built from the same figure, and it too is written with a point.
  EXPECT_NE(XmlDeReponse(formule).find("15.00"), std::string::npos) << XmlDeReponse(formule);
  // Her own space is asked for the same average; the check is that a formula element is there,
  // whatever its content.
  EXPECT_NE(XmlDeReponse(formuleEleve).find("<FormuleHTML T=\"21\">"), std::string::npos)
      << boost::json::serialize(formuleEleve);
  // Her report card, made in 4A, holds the maths line.
  const std::string xml = XmlDeReponse(bulletin);
  // Both elements are matched as one piece, so the class must follow the editable mark directly.
  // The mark is false: a pupil reads her report card without being able to change it.
  EXPECT_NE(xml.find("<Editable T=\"2\">false</Editable><Classe N=\"" + classe + "\" L=\"4A\"/>"),
            std::string::npos)
      << xml;
  // The service element must come right after the opening of the list, so maths is the first line
  // of the report card.
  EXPECT_NE(xml.find("<ListeServices><Service N=\"" + service + "\""), std::string::npos) << xml;
  // Her transcript lists the assessment with her 15.
  const std::string xmlReleve = XmlDeReponse(releve);
  // The value is matched with its whole element, so a 15,00 shown elsewhere, as an average for
  // instance, does not count as the grade.
  EXPECT_NE(xmlReleve.find("<Note T=\"10\">15,00</Note>"), std::string::npos) << xmlReleve;
}

// The demonstration base's teacher reads 4A's first-term council through the listener: the
// class's lines without a pupil named, then the class's absences footer before the general
// line. Léa's space, naming the class but not herself, gets no council.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       TheClassCouncilGoesThroughTheListenerForTheTeacherOnly) {
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  // All three texts are pasted into the request or into the expected lines, so the test stops if
  // the demonstration lacks one of them.
  ASSERT_FALSE(demo.Classe.empty() || demo.Trimestre.empty() || demo.Service.empty());
  // The request is built once and sent by both accounts, so a difference between the replies can
  // come only from the account. It names the class and the term and no pupil.
  boost::json::object appel =
      SigneeEleve(TypeGenreOngletInternet::Onglet_ConseilDeClasse, boost::json::object());
  appel["xml"] = "<PageConseilDeClasse><Classe N=\"" + demo.Classe + "\" G=\"1\"/><Periode N=\"" +
                 demo.Trimestre + "\" G=\"2\"/></PageConseilDeClasse>";
  boost::json::object conseil, refus;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    // The teacher's council is asked for first and kept in an object of its own, then Léa sends
    // the same call from her own client.
    conseil = AppelerRacine(professeur, "PageConseilDeClasse", appel);
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    refus = AppelerRacine(eleve, "PageConseilDeClasse", appel);
  });
  // The teacher's reply must open its list with the maths service; this is also the proof that the
  // request itself is well formed, without which the refusal below would mean little.
  const std::string xml = XmlDeReponse(conseil);
  EXPECT_NE(xml.find("<ListeServices><Service N=\"" + demo.Service + "\""), std::string::npos)
      << xml;
  // The demonstration's template shows the class's absences and lateness.
  const size_t pied = xml.find(
      "<ListeAbsences><NombreAbsences T=\"1\">0</NombreAbsences>"
      "<NombreRetards T=\"1\">0</NombreRetards><DureeCoursManques");
  // The text searched for stops inside the name of the duration element, so the duration is left
  // free, while the counts of absences and of lateness must both be 0.
  EXPECT_NE(pied, std::string::npos) << xml;
  // Compares positions in the text: the footer has to be written before the general line.
  EXPECT_LT(pied, xml.find("<General>")) << xml;
  EXPECT_NE(xml.find("<UniquementAbsInjustifiees T=\"2\">false</UniquementAbsInjustifiees>"),
            std::string::npos)
      << xml;
  // The refusal is judged by what the reply leaves out: neither the list of services nor the
  // general line, the two blocks the teacher has just received for the same request.
  const std::string xmlRefus = XmlDeReponse(refus);
  EXPECT_EQ(xmlRefus.find("<ListeServices>"), std::string::npos) << xmlRefus;
  EXPECT_EQ(xmlRefus.find("<General>"), std::string::npos) << xmlRefus;
}

// The booklet's appreciations view of the demonstration's maths service, with the class's figures.
boost::json::object AppelAppreciationsLivret(const TNotationDemo& ADemo) {
  boost::json::object appel =
      SigneeEleve(TypeGenreOngletInternet::Onglet_LivretScolaire, boost::json::object());
  // The view is chosen by GenreAffichage 1 with a class and a service and no pupil. The request
  // for one pupil's stream booklet further down sends 0 and names the pupil instead.
  appel["xml"] = "<LivretScolaire><GenreAffichage>1</GenreAffichage><Classe N=\"" + ADemo.Classe +
                 "\" G=\"1\"/><Service N=\"" + ADemo.Service +
                 "\"/><AvecDonneesClasse>true</AvecDonneesClasse></LivretScolaire>";
  return appel;
}

// The demonstration with its maths teacher reading the booklet's appreciations view of 4A.
class EspacesLivretDemo : public EspacesApplicationServeurHttpBaseDemoNumerosEnClair {
 protected:
  // Logs the teacher in and returns the raw reply of the appreciations view. The base has to be
  // prepared before the call, as the tests on the scale and on the order of names do: a change
  // made afterwards would not be in the reply.
  boost::json::object AppreciationsDuProfesseur() {
    const TNotationDemo demo = NotationDemo(*FBaseServeur);
    // The method returns a value, and the fatal assertions of GoogleTest work only in functions
    // returning void; a failure is therefore recorded here without stopping.
    EXPECT_FALSE(demo.Classe.empty() || demo.Service.empty());
    boost::json::object appreciations;
    AvecNavigateur([&] {
      TClientEssai professeur;
      SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
      appreciations = AppelerRacine(professeur, "LivretScolaire", AppelAppreciationsLivret(demo));
    });
    return appreciations;
  }
};

// On a school grading on 10, Léa's 15 on 20 is an average of 7.5: the booklet counts it in the
// class's upper share, not below two fifths of 20.
TEST_F(EspacesLivretDemo, TheBookletsClassSharesFollowTheSchoolsScale) {
  // The school's scale is changed before the booklet is read. ComposerNote takes the whole part
  // and the hundredths, so (10, 0) is 10 and (17, 50), used further down, is 17.5.
  ParametresDeBase<TParametresNotation>(*FBaseServeur)
      .SetBaremeServiceNotation(ComposerNote(10, 0));
  const boost::json::object appreciations = AppreciationsDuProfesseur();
  // Follows the reply down to the class's results for the service. at() throws if a level is
  // missing, which ends the test at that point.
  const boost::json::array& resultats =
      appreciations.at("donnees").at("service").at("listeMoyenne").as_array();
  // Three terms and the year make four lines, and index 0 is the first term.
  ASSERT_EQ(resultats.size(), 4u) << boost::json::serialize(appreciations);
  const boost::json::object& trimestre = resultats[0].as_object();
  // The grade is brought to the school's scale: 15 on 20 becomes 15 x 10 / 20 = 7.5, written with
  // a comma and two decimals.
  EXPECT_EQ(trimestre.at("moyClasse").at("V"), "7,50") << boost::json::serialize(trimestre);
  // On a scale of 10 the lower limit is two fifths of 10, that is 4, and 7.5 is above it. Measured
  // against 8, the limit for 20, the same 7.5 would fall in the lower share. The key is left out
  // when nobody is in that share.
  EXPECT_FALSE(trimestre.contains("inf8")) << boost::json::serialize(trimestre);
  // This assertion stops the test before the value is read, since at() would throw on a missing
  // key.
  ASSERT_TRUE(trimestre.contains("sup12"));
  // Léa is the one pupil of the class, and her 7.5 is above three fifths of 10, that is 6, so the
  // upper share is 1 of 1, or 100 %.
  EXPECT_DOUBLE_EQ(trimestre.at("sup12").as_double(), 100.0);
}

// The row of the class of that name; 0 when none.
uint32_t ClasseDeNom(TBaseXi& ABase, const std::string& ANom) {
  // Returns at the first row that bears the name, unlike the inline loops of the tests above,
  // which keep the last one.
  auto& classes = TableDeBase<TXiClasse>(ABase);
  for (uint32_t numero : classes)
    if (classes.Donnees(numero).Nom == ANom) return numero;
  return 0;
}

// A new pupil of the class from ADebut to the year's end, with the accounts of an existing pupil.
uint32_t NouvelEleveDeClasse(TBaseXi& ABase, const std::string& ANom, uint32_t AClasse,
                             TDateTime ADebut, uint32_t AModeleComptes) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  // Starts from a blank row of the table and fills in the surname and the accounts; no first name
  // is given, so the pupil is listed under the surname alone.
  TypeEleve nouveau = eleves.NouvelArticle();
  nouveau.Nom = ANom;
  // Both account numbers are copied from the model pupil, so the two pupils' rows point to the
  // same accounts and no new account is made.
  nouveau.NumeroAuthentifiant = eleves.Donnees(AModeleComptes).NumeroAuthentifiant;
  nouveau.NumeroAuthentifiantENT = eleves.Donnees(AModeleComptes).NumeroAuthentifiantENT;
  TypeRelationRessourceEleve inscription;
  // The pupil has to be created before the membership, which needs the row number given back by
  // Creer.
  inscription.NumeroEleve = eleves.Creer(nouveau);
  inscription.NumeroRessource = AClasse;
  // Membership is a period: the pupil counts in the class from ADebut to the last date of the
  // school year. This is what lets a test place a pupil in some terms and not in others.
  inscription.DateDebut = ADebut;
  inscription.DateFin = ParametresDeBase<TParametresAnnee>(ABase).GetDerniereDate();
  TableDeBase<TXiRelationRessourceEleve>(ABase).Creer(inscription);
  // Returns the row of the pupil, not that of the membership; the callers below have no use for it
  // and drop it.
  return inscription.NumeroEleve;
}

// A pupil joins Léa's 4A on the first day of the second term: her booklet's general average
// counts one pupil in the first term, two from the second and over the year.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       TheBookletsGeneralAverageCountsThePupilsOfEachTerm) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const uint32_t classe = ClasseDeNom(*FBaseServeur, "4A");
  ASSERT_NE(classe, 0u);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBaseServeur);
  // The term is found through its predefined kind and its start date becomes the pupil's first day
  // in the class, so the date follows the base instead of being written here.
  const TDateTime debut = periodes.GetDateDebut(periodes.GetPeriodePredefinie(SecondTrimestre));
  // A term without a date would give 0, and a membership starting there would cover the first term
  // too, which would spoil the count expected below.
  ASSERT_GT(debut, 0);
  // The row is added before the request, and the new pupil has no grades; what the booklet counts
  // here is the number of pupils present.
  NouvelEleveDeClasse(*FBaseServeur, "NOUVEAU", classe, debut, lea);
  boost::json::object livret;
  AvecNavigateur([&] {
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_LivretScolaire, boost::json::object());
    // Léa asks for her own booklet and names herself and her class. Unlike the teacher's requests,
    // this one gives no GenreAffichage.
    appel["xml"] = "<LivretScolaire><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/><Classe N=\"" + std::to_string(classe) + "\"/></LivretScolaire>";
    livret = AppelerRacine(eleve, "LivretScolaire", appel);
  });
  const boost::json::array& moyenne =
      livret.at("donnees").at("classe").at("listeMoyenne").as_array();
  // Gathers one number per line of the class's general average. A line without rangTotal counts as
  // 0, so that it shows up in the comparison below instead of throwing on the way.
  std::vector<int64_t> effectifs;
  for (const boost::json::value& ligne : moyenne)
    effectifs.push_back(
        ligne.as_object().contains("rangTotal") ? ligne.at("rangTotal").to_number<int64_t>() : 0);
  // The values are the first, second and third terms, then the year: 1 before the newcomer, then
  // 2, 2 and 2. The parentheses around the vector keep the commas inside its braces from splitting
  // the macro's arguments.
  EXPECT_EQ(effectifs, (std::vector<int64_t>{1, 2, 2, 2})) << boost::json::serialize(moyenne);
}

// Abel joins 4A after Léa was entered: the teacher's appreciations view lists them by name.
TEST_F(EspacesLivretDemo, TheBookletsAppreciationsViewListsThePupilsByName) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const uint32_t classe = ClasseDeNom(*FBaseServeur, "4A");
  ASSERT_NE(classe, 0u);
  // Abel belongs to the class from the first day of the year, so both pupils are there in every
  // term and the order of the list is the one thing at stake.
  NouvelEleveDeClasse(*FBaseServeur, "ABEL", classe,
                      ParametresDeBase<TParametresAnnee>(*FBaseServeur).GetPremiereDate(), lea);
  const boost::json::object appreciations = AppreciationsDuProfesseur();
  std::vector<std::string> noms;
  // Each pupil has four lines but the name stands in L on one of them, as the full reply in the
  // next test shows. Keeping the lines with L therefore gives one name per pupil, in list order.
  for (const boost::json::value& ligne : appreciations.at("donnees").at("listeLivret").as_array())
    if (ligne.as_object().contains("L")) noms.emplace_back(ligne.at("L").as_string());
  // Abel's row was created after Léa's, so a list in row order would start with PETIT. ABEL in
  // front shows that the view sorts by name.
  EXPECT_EQ(noms, (std::vector<std::string>{"ABEL", "PETIT Léa"}))
      << boost::json::serialize(appreciations);
}

// The demonstration's teacher reads the booklet's evaluation levels and the maths
// appreciations of 4A; Léa reads her own booklet from her space.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       TheSchoolBookletGoesThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  ASSERT_FALSE(demo.Classe.empty() || demo.Service.empty());
  // Three replies are gathered: the evaluation levels and the appreciations for the teacher, then
  // the booklet as Léa sees it.
  boost::json::object niveaux, appreciations, livret;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    // The evaluation levels are asked for with the signed tab alone, without XML parameters.
    niveaux = AppelerRacine(
        professeur, "ListeCompetencesLivretScolaire",
        SigneeEleve(TypeGenreOngletInternet::Onglet_LivretScolaire, boost::json::object()));
    appreciations = AppelerRacine(professeur, "LivretScolaire", AppelAppreciationsLivret(demo));
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_LivretScolaire, boost::json::object());
    appel["xml"] = "<LivretScolaire><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/><Classe N=\"" + demo.Classe + "\"/></LivretScolaire>";
    livret = AppelerRacine(eleve, "LivretScolaire", appel);
  });
  // The check is fatal here because the lines after it go deep into the replies with at(), which
  // would throw on an error reply.
  for (const boost::json::object* reponse : {&niveaux, &appreciations, &livret})
    ASSERT_FALSE(reponse->contains("_Signature_") &&
                 reponse->at("_Signature_").as_object().contains("Erreur"))
        << boost::json::serialize(*reponse);
  const boost::json::object& donneesNiveaux = niveaux.at("donnees").as_object();
  // The levels arrive as JSON written inside a text value, so V is parsed a second time before its
  // lists can be read.
  const boost::json::object listes =
      boost::json::parse(donneesNiveaux.at("Donnees").at("V").as_string()).as_object();
  // The two lists of levels differ in length, 5 and 7, so mixing them up would show.
  EXPECT_EQ(listes.at("listeEvaluationsLS").as_array().size(), 5u);
  EXPECT_EQ(listes.at("listeEvaluationsLSLV").as_array().size(), 7u);
  // Léa alone in 4A: her four lines, her name on the middle one, and the class's results.
  const boost::json::value attendu = boost::json::parse(R"({"titre":"1 Élève","listeLivret":[
    {"G":1,"nombreLignes":4,"derniereligne":false,"eleve":{"L":"PETIT Léa","N":"1"},
     "periode":{"L":"Trim1","N":"1","G":0},"rangEleve":1,"rangTotal":1,
     "moyEleve":{"_T":10,"V":"15,00"},"appr":" Très bon trimestre"},
    {"G":2,"nombreLignes":4,"derniereligne":false,"L":"PETIT Léa","titreDiscipline":true,
     "eleve":{"L":"PETIT Léa","N":"1"},"periode":{"L":"Trim2","N":"2","G":1},"rangTotal":1,
     "moyEleve":{"_T":10,"V":""},"appr":""},
    {"G":3,"nombreLignes":4,"derniereligne":false,"eleve":{"L":"PETIT Léa","N":"1"},
     "periode":{"L":"Trim3","N":"3","G":2},"rangTotal":1,"moyEleve":{"_T":10,"V":""},"appr":""},
    {"G":4,"nombreLignes":4,"derniereligne":true,"eleve":{"L":"PETIT Léa","N":"1"},
     "periode":{"L":"Année","N":"6","G":5},"rangEleve":1,"rangTotal":1,
     "moyEleve":{"_T":10,"V":"15,00"},"livretEditable":true,"apprAnnuelle":{"editable":true}}],
   "service":{"N":"1","listeMoyenne":[
    {"G":1,"nombreLignes":4,"derniereligne":false,"periode":{"L":"Trim1","N":"1","G":0},
     "moyClasse":{"_T":10,"V":"15,00"},"sup12":100.0,"tabMoyennes":["15,00"]},
    {"G":2,"nombreLignes":4,"derniereligne":false,"L":"Résultats de la classe",
     "titreDiscipline":true,"periode":{"L":"Trim2","N":"2","G":1},
     "moyClasse":{"_T":10,"V":""},"tabMoyennes":[""]},
    {"G":3,"nombreLignes":4,"derniereligne":false,"periode":{"L":"Trim3","N":"3","G":2},
     "moyClasse":{"_T":10,"V":""},"tabMoyennes":[""]},
    {"G":4,"nombreLignes":4,"derniereligne":true,"periode":{"L":"Année","N":"6","G":5},
     "moyClasse":{"_T":10,"V":"15,00"},"sup12":100.0,"tabMoyennes":["15,00"]}]}})");
  // The whole tree is compared: a key added, removed or renamed in the reply fails here, while the
  // order of keys within an object does not matter. The order of the lines does, as do the row
  // numbers, which come from the demonstration base.
  EXPECT_EQ(appreciations.at("donnees"), attendu) << boost::json::serialize(appreciations);
  // Her own booklet: no course of study, so the standard one, its maths block and its footer.
  const boost::json::object& donnees = livret.at("donnees").as_object();
  // Léa's row has no stream in this test, so the flag is false and the label is that of the
  // standard booklet. The stream test further down gives her one and expects true.
  EXPECT_EQ(donnees.at("avecFiliere"), false);
  const boost::json::object& eleve = donnees.at("eleve").as_object();
  EXPECT_EQ(eleve.at("libelleEnseignement"), "Livret scolaire standard (sans filière)");
  const boost::json::array& lignes = eleve.at("listeLivret").as_array();
  // Four lines for maths, four for French.
  ASSERT_EQ(lignes.size(), 8u) << boost::json::serialize(eleve);
  // Index 0 opens the maths block with the subject's name and the first term's average; the
  // teacher's name stands on the next line, index 1.
  EXPECT_EQ(lignes[0].at("L"), "MATHEMATIQUES");
  EXPECT_EQ(lignes[0].at("moyEleve").at("V"), "15,00");
  EXPECT_EQ(lignes[1].at("L"), "DUPONT");
  // Index 3 is the year's line, the fourth and last of the maths block, and it carries the mark
  // that closes the block.
  EXPECT_EQ(lignes[3].at("derniereligne"), true);
  // Four periods here too: the three terms and the year. The class's side has as many lines as the
  // pupil's, 8, so the two can be read side by side.
  EXPECT_EQ(donnees.at("classe").at("nombrePeriodes"), 4);
  EXPECT_EQ(donnees.at("classe").at("listeLivret").as_array().size(), 8u);
  // Léa is the one pupil in 4A, so the footer's total is 1.
  EXPECT_EQ(donnees.at("piedDePage").at("nbElevesTotal"), 1);
}

// Léa and her maths teacher open her exam sheet through the listener: 4A is no final-year class,
// so both read only the message, the teacher with the sheet editable.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair, AnExamSheetGoesThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  // The teacher keeps the exam-sheet tab with a third-year class of his own.
  ServiceDansNouvelleClasse("DUPONT", "3A", NiveauTroisieme());
  // The two replies are kept apart, as the same request is expected to differ by one mark
  // according to the account.
  boost::json::object duProfesseur, deLeleve;
  AvecNavigateur([&] {
    // Logs in with a new client at every call and asks for Léa's sheet, so the teacher and the
    // pupil send exactly the same request from separate sessions.
    const auto fiche = [&](const char* APage, const char* AIdentifiant, const char* AMotDePasse) {
      TClientEssai client;
      SeConnecter(client, APage, AIdentifiant, AMotDePasse);
      boost::json::object appel =
          SigneeEleve(TypeGenreOngletInternet::Onglet_FicheBrevet, boost::json::object());
      appel["xml"] =
          "<PageFicheBrevet><Eleve N=\"" + std::to_string(lea) + "\" G=\"4\"/></PageFicheBrevet>";
      return AppelerRacine(client, "PageFicheBrevet", appel);
    };
    duProfesseur = fiche("professeur.html", "jean.dupont", "jean.dupontDemo3");
    deLeleve = fiche("eleve.html", "lea.petit", "lea.petitDemo1");
  });
  // Pairs each reply with the editable mark it must carry. Inside std::pair both texts become
  // plain character pointers, which gives the two pairs the same type although "true" and "false"
  // differ in length.
  for (const auto& [reponse, editable] :
       {std::pair{&duProfesseur, "true"}, std::pair{&deLeleve, "false"}}) {
    ASSERT_FALSE(reponse->contains("_Signature_") &&
                 reponse->at("_Signature_").as_object().contains("Erreur"))
        << boost::json::serialize(*reponse);
    const std::string xml = XmlDeReponse(*reponse);
    // The expected mark is a plain character pointer, so the text starts with a std::string; two
    // pointers could not be joined with +.
    EXPECT_NE(xml.find(std::string("<Editable T=\"2\">") + editable + "</Editable>"),
              std::string::npos)
        << xml;
    // The message is expected for both accounts, including the teacher, who teaches a third-year
    // class: what decides is the pupil's class.
    EXPECT_NE(
        xml.find("<Message T=\"3\">Seuls les élèves de troisième ont une fiche brevet</Message>"),
        std::string::npos)
        << xml;
    // With the message comes no list of subjects, so the sheet is not filled in behind it.
    EXPECT_EQ(xml.find("ListeDisciplines"), std::string::npos) << xml;
  }
}

// The demonstration's teacher opens the grade sheet of his maths service of 4A for the first
// term through the listener: its class, Léa and the assessment with her 15.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersGradeSheetGoesThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  const std::string& classe = demo.Classe;
  const std::string& trimestre = demo.Trimestre;
  const std::string& service = demo.Service;
  ASSERT_FALSE(classe.empty() || trimestre.empty() || service.empty());
  boost::json::object feuille;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_Notes, boost::json::object());
    // The sheet is requested by class, service and term. The numbers are the demonstration's own
    // texts and go in unchanged.
    appel["xml"] = "<PageNotes><Ressource N=\"" + classe + "\" G=\"1\"/><Service N=\"" + service +
                   "\"/><Periode N=\"" + trimestre + "\" G=\"2\"/></PageNotes>";
    feuille = AppelerRacine(professeur, "PageNotes", appel);
  });
  EXPECT_FALSE(feuille.contains("_Signature_") &&
               feuille.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(feuille);
  const std::string xml = XmlDeReponse(feuille);
  // The class and its service are matched in one piece, which also checks that the service is
  // nested in 4A and comes first there.
  EXPECT_NE(xml.find("<ListeClasses><Classe N=\"" + classe + "\" L=\"4A\"><Service N=\"" + service +
                     "\"/>"),
            std::string::npos)
      << xml;
  // Léa has to be the first pupil of the list, since her element is expected right after its
  // opening.
  EXPECT_NE(xml.find("<ListeEleves><Eleve N=\"" + std::to_string(lea) + "\""), std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<Note T=\"10\">15,00</Note>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<ServiceEntier N=\"" + service + "\""), std::string::npos) << xml;
  // The maths service heads its tree, attached to nothing; 4A has no coefficient set.
  const size_t arbre = xml.find("<Service N=\"" + service + "\"", xml.find("<ServiceEntier"));
  // The same service opening already occurs in the list of classes, so the search for the tree
  // starts at the full service element. That element does not match by itself, because its name
  // goes on after "Service".
  ASSERT_NE(arbre, std::string::npos) << xml;
  // Searching from the head of the tree passes over the elements written before it; the first
  // match after that point is the one that counts.
  EXPECT_NE(
      xml.find("<AfficherCoefficientGeneral T=\"2\">true</AfficherCoefficientGeneral>", arbre),
      std::string::npos)
      << xml;
  // 0 stands for no attachment, which is what a service at the head of its tree must show.
  EXPECT_NE(xml.find("<NumeroRattachement T=\"1\">0</NumeroRattachement>", arbre),
            std::string::npos)
      << xml;
  // Its subject carries its rank among the subjects, by which the sheet orders them.
  const size_t matiere = xml.find("<Matiere ", arbre);
  // The position is used for cutting just below, and substr throws when it is given npos, so the
  // test must stop here if the subject is missing.
  ASSERT_NE(matiere, std::string::npos) << xml;
  // Cuts out the opening tag alone, up to its closing bracket, so that the pattern cannot be met
  // by attributes of a later element.
  const std::string element = xml.substr(matiere, xml.find('>', matiere) - matiere);
  // The pattern wants a label that is not empty, followed at once by a whole number from 1 upwards
  // with no leading zero: 12 passes, 0 and 07 do not.
  EXPECT_TRUE(std::regex_search(element, std::regex(" L=\"[^\"]+\" P=\"[1-9][0-9]*\""))) << element;
}

// Léa reads her class's first-term council through the listener: the maths line with the
// class's appraisal of the service.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair, AClassCouncilGoesThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  const std::string& classe = demo.Classe;
  const std::string& trimestre = demo.Trimestre;
  const std::string& service = demo.Service;
  ASSERT_FALSE(classe.empty() || trimestre.empty() || service.empty());
  boost::json::object conseil;
  AvecNavigateur([&] {
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    // The call is signed for the report-card tab and names Léa. The earlier council request from
    // her space named the class alone and got nothing, so naming herself is what opens the page to
    // her.
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Bulletin, boost::json::object());
    appel["xml"] = "<PageConseilDeClasse><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/><Classe N=\"" + classe + "\"/><Periode N=\"" + trimestre +
                   "\" G=\"2\"/></PageConseilDeClasse>";
    conseil = AppelerRacine(eleve, "PageConseilDeClasse", appel);
  });
  EXPECT_FALSE(conseil.contains("_Signature_") &&
               conseil.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(conseil);
  const std::string xml = XmlDeReponse(conseil);
  // The maths service must open the list of the council, as it does for the teacher.
  EXPECT_NE(xml.find("<ListeServices><Service N=\"" + service + "\""), std::string::npos) << xml;
  // The element is left open after its kind, so the check is on the presence of this appraisal
  // line and not on its text.
  EXPECT_NE(xml.find("<Appreciation G=\"9\""), std::string::npos) << xml;
}

// The demonstration's teacher, 4A's principal teacher, opens the appraisal-entry pages of his
// maths service of 4A for the first term, report card's and transcript's, and 4A's general
// appraisals through the listener: each lists Léa.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersAppraisalPagesGoThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  const std::string& classe = demo.Classe;
  const std::string& trimestre = demo.Trimestre;
  const std::string& service = demo.Service;
  ASSERT_FALSE(classe.empty() || trimestre.empty() || service.empty());
  // The report card's page and the transcript's page take the same class, service and term; only
  // the enclosing element and the tab change between the two requests.
  const std::string parametresService = "<Ressource N=\"" + classe + "\" G=\"1\"/><Service N=\"" +
                                        service + "\"/><Periode N=\"" + trimestre + "\" G=\"2\"/>";
  boost::json::object bulletin, releve, generales;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel = SigneeEleve(
        TypeGenreOngletInternet::Onglet_Saisie_AppreciationsBulletin, boost::json::object());
    appel["xml"] =
        "<PageAppreciationsBulletin>" + parametresService + "</PageAppreciationsBulletin>";
    bulletin = AppelerRacine(professeur, "PageAppreciationsBulletin", appel);
    // The object is signed again for the transcript's tab, as the tab goes into the call and each
    // of the three pages has its own.
    appel = SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_AppreciationsReleve,
                        boost::json::object());
    appel["xml"] = "<PageAppreciationsReleve>" + parametresService + "</PageAppreciationsReleve>";
    releve = AppelerRacine(professeur, "PageAppreciationsReleve", appel);
    appel = SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_AppreciationsGenerales,
                        boost::json::object());
    // The general appraisals belong to a class and a term, so no service is named. The kind of
    // appraisal and the heading flag take the place of the service.
    appel["xml"] =
        "<PageAppreciationsGenerales><Classe N=\"" + classe + "\"/><Periode N=\"" + trimestre +
        "\" G=\"2\"/><Appreciation G=\"1\"/><EstUneRubrique T=\"2\">true</EstUneRubrique>"
        "</PageAppreciationsGenerales>";
    // The average expected from this page is the mean of the two subjects: (15.00 + 12.50) / 2 =
    // 13.75, written 13,75 in the XML.
    generales = AppelerRacine(professeur, "PageAppreciationsGenerales", appel);
  });
  // Ends at the closing quote, so that the row number must match whole whatever attributes come
  // after it.
  const std::string eleve = "<Eleve N=\"" + std::to_string(lea) + "\"";
  // All three pages must come without error and list Léa; what is particular to each page is
  // checked after the loop.
  for (const boost::json::object* reponse : {&bulletin, &releve, &generales}) {
    EXPECT_FALSE(reponse->contains("_Signature_") &&
                 reponse->at("_Signature_").as_object().contains("Erreur"))
        << boost::json::serialize(*reponse);
    EXPECT_NE(XmlDeReponse(*reponse).find(eleve), std::string::npos)
        << boost::json::serialize(*reponse);
  }
  const std::string xmlBulletin = XmlDeReponse(bulletin);
  // The service element is followed directly by the count of assessments, which begins with 1/1
  // for the demonstration's single maths assessment.
  EXPECT_NE(xmlBulletin.find("<Service N=\"" + service + "\"/><NombreDevoirs T=\"3\">1/1"),
            std::string::npos)
      << xmlBulletin;
  // Besides the pupils' lines, the report card's page has a block for the class's own appraisal; a
  // later test writes that appraisal and reads it back.
  EXPECT_NE(xmlBulletin.find("<AppreciationClasse>"), std::string::npos) << xmlBulletin;
  // The heading tells the transcript's page from the report card's, which was requested with the
  // same parameters.
  EXPECT_NE(XmlDeReponse(releve).find("L=\"Appréciation du relevé de notes\""), std::string::npos)
      << XmlDeReponse(releve);
  // Her general average over maths and French.
  EXPECT_NE(XmlDeReponse(generales).find("<MoyenneEleve T=\"10\">13,75</MoyenneEleve>"),
            std::string::npos)
      << XmlDeReponse(generales);
  // The mentions the council may give, "Aucune" first, so that a mention can be taken back.
  const boost::json::value* donnees = generales.if_contains("donnees");
  // The mentions are in the JSON part of the reply, next to the XML. A missing or unexpected
  // "donnees" gives a null pointer here instead of an exception.
  const boost::json::value* mentions =
      donnees && donnees->is_object() ? donnees->as_object().if_contains("Mentions") : nullptr;
  // One assertion covers the three cases of a missing, misplaced or empty list, and an empty one
  // must not reach front().
  ASSERT_TRUE(mentions && mentions->is_array() && !mentions->as_array().empty())
      << boost::json::serialize(generales);
  EXPECT_EQ(mentions->as_array().front().at("L"), "Aucune");
}

// "jj/mm/aaaa" of a date.
std::string DateEnTexteEssai(TDateTime ADate) {
  // A TDateTime counts days from 30 December 1899, with the time of day as its fraction. The cast
  // drops the fraction: 2.75 becomes 2 days, which gives 01/01/1900.
  const std::chrono::year_month_day jour{std::chrono::sys_days{std::chrono::year{1899} / 12 / 30} +
                                         std::chrono::days{static_cast<int64_t>(ADate)}};
  // The text takes ten characters and its terminator, so 16 leaves room; snprintf is given the
  // size and cannot write past it.
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02u/%02u/%04d", static_cast<unsigned>(jour.day()),
                static_cast<unsigned>(jour.month()), static_cast<int>(jour.year()));
  return texte;
}

// The teacher grades Léa 17.5 in a new maths assessment of the first term: the data server makes
// it through its assessment and grade services, the rows come back to the loaded base with the
// assessment's average, and Léa's next transcript shows the grade.
TEST_F(EspacesApplicationServeurHttpNotesDemo,
       AGradeEnteredByTheTeacherShowsOnThePupilsTranscript) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  ASSERT_FALSE(demo.Trimestre.empty() || demo.Service.empty());
  auto& devoirs = TableDeBase<TXiDevoir>(*FBaseServeur);
  // Counted before the entry, so that the end of the test can require exactly one more assessment.
  const size_t avant = NombreDevoirs();
  // The new assessment is dated one day after the first one in the table, as whole units are days.
  // The base must hold at least one assessment, since begin() is read here.
  const TDateTime date = devoirs.Donnees(*devoirs.begin()).DateDevoir + 1;
  // An entry that creates an assessment gives its service, term, date and title. The pupil goes in
  // as an ident, while the pages that are read take her row number; the date is a typed value
  // holding the jj/mm/aaaa text.
  const boost::json::object donnees{
      {"Service", boost::json::object{{"N", demo.Service}}},
      {"Periode", boost::json::object{{"N", demo.Trimestre}}},
      {"Date", boost::json::object{{"_T", 7}, {"V", DateEnTexteEssai(date)}}},
      {"Commentaire", "Interrogation"},
      {"ListeEleves",
       boost::json::array{boost::json::object{
           {"N", Ident(TableDeBase<TXiEleve>(*FBaseServeur), lea)}, {"Note", 17.5}}}}};
  boost::json::object rapport, releve;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    // The entry is sent before Léa logs in, so her transcript is built after the change. Without a
    // request name or a tab, SaisirNotes uses its defaults.
    rapport = SaisirNotes(professeur, donnees);
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Releve, boost::json::object());
    appel["xml"] = "<PageReleve><Eleve N=\"" + std::to_string(lea) + "\" G=\"4\"/><Periode N=\"" +
                   demo.Trimestre + "\" G=\"2\"/></PageReleve>";
    releve = AppelerRacine(eleve, "PageReleve", appel);
  });
  // An accepted entry and a refused one both carry a report; the refusal shows as an error key
  // inside it. The presence of the report is asserted first because the next line opens it.
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  // The count is read again from the loaded base: one more row shows that the new assessment has
  // come back to it.
  ASSERT_EQ(NombreDevoirs(), avant + 1);
  uint32_t nouveau = 0;
  // The test does not know the number of the new row, so it finds it again by the title it sent.
  for (const uint32_t numero : devoirs)
    if (devoirs.Donnees(numero).Commentaire == "Interrogation") nouveau = numero;
  ASSERT_NE(nouveau, 0u);
  // Léa's is the only grade in the assessment, so its average is the grade itself, 17.5, written
  // as the pair 17 and 50.
  EXPECT_EQ(devoirs.Donnees(nouveau).Moyenne, ComposerNote(17, 50));
  const std::string xml = XmlDeReponse(releve);
  // The number sent as 17.5 comes back on the transcript as a text with a comma and two decimals.
  EXPECT_NE(xml.find("<Note T=\"10\">17,50</Note>"), std::string::npos) << xml;
}

// The teacher changes Léa's 15 in the maths assessment to 16.25: the data server changes the
// grade and the assessment's average, and her next transcript shows the new grade.
TEST_F(EspacesApplicationServeurHttpNotesDemo, AChangedGradeShowsOnThePupilsTranscript) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  auto& devoirs = TableDeBase<TXiDevoir>(*FBaseServeur);
  auto& services = TableDeBase<TXiService>(*FBaseServeur);
  uint32_t controle = 0;
  // Finds the assessment through its service: the stored service row is turned into an ident and
  // compared as text with the demonstration's.
  for (const uint32_t numero : devoirs)
    if (std::to_string(services.IdentDeNumero(devoirs.Donnees(numero).NumeroService)) ==
        demo.Service)
      controle = numero;
  ASSERT_NE(controle, 0u);
  // This entry names an existing assessment by its ident and gives neither term nor date; that is
  // what makes it a change of grade and not a new assessment.
  const boost::json::object donnees{
      {"Service", boost::json::object{{"N", demo.Service}}},
      {"Devoir", boost::json::object{{"N", Ident(devoirs, controle)}}},
      {"ListeEleves",
       boost::json::array{boost::json::object{
           {"N", Ident(TableDeBase<TXiEleve>(*FBaseServeur), lea)}, {"Note", 16.25}}}}};
  boost::json::object rapport, releve;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    // The teacher's entry comes first and Léa logs in afterwards, so the transcript she receives
    // is built on the changed grade.
    rapport = SaisirNotes(professeur, donnees);
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Releve, boost::json::object());
    appel["xml"] = "<PageReleve><Eleve N=\"" + std::to_string(lea) + "\" G=\"4\"/><Periode N=\"" +
                   demo.Trimestre + "\" G=\"2\"/></PageReleve>";
    releve = AppelerRacine(eleve, "PageReleve", appel);
  });
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  // With a single grade in the assessment, the average must move with it from 15 to 16.25; a stale
  // average would show here.
  EXPECT_EQ(devoirs.Donnees(controle).Moyenne, ComposerNote(16, 25));
  const std::string xml = XmlDeReponse(releve);
  EXPECT_NE(xml.find("<Note T=\"10\">16,25</Note>"), std::string::npos) << xml;
  // The old grade must be gone from the transcript, which tells a replaced grade from a second one
  // added beside it.
  EXPECT_EQ(xml.find("<Note T=\"10\">15,00</Note>"), std::string::npos) << xml;
}

// An entry that does not read, or that the services refuse, changes nothing and is reported to
// the browser as refused: a grade above the scale, a pupil row the base lacks.
TEST_F(EspacesApplicationServeurHttpNotesDemo, AGradeEntryThatDoesNotReadIsRefused) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  auto& devoirs = TableDeBase<TXiDevoir>(*FBaseServeur);
  const size_t avant = NombreDevoirs();
  const std::string eleve = Ident(TableDeBase<TXiEleve>(*FBaseServeur), lea);
  // Builds an entry that is complete and correct apart from the two values passed in, so a refusal
  // can only be due to the pupil or to the grade.
  auto donnees = [&](const std::string& AEleve, double ANote) {
    return boost::json::object{
        {"Service", boost::json::object{{"N", demo.Service}}},
        {"Periode", boost::json::object{{"N", demo.Trimestre}}},
        {"Date",
         boost::json::object{
             {"_T", 7}, {"V", DateEnTexteEssai(devoirs.Donnees(*devoirs.begin()).DateDevoir)}}},
        {"ListeEleves", boost::json::array{boost::json::object{{"N", AEleve}, {"Note", ANote}}}}};
  };
  std::vector<boost::json::object> rapports;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    // The pupil is right and the grade is 21, one above the scale of 20.
    rapports.push_back(SaisirNotes(professeur, donnees(eleve, 21)));
    // The grade is acceptable this time and the pupil's number names no row.
    rapports.push_back(SaisirNotes(professeur, donnees("999999", 12)));
  });
  // The loop below would pass on an empty list, so the number of reports is fixed first.
  ASSERT_EQ(rapports.size(), 2u);
  for (const boost::json::object& rapport : rapports) {
    ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
    EXPECT_TRUE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
        << boost::json::serialize(rapport);
  }
  // The refusal must also appear in the data server's journal, not just in the browser's reply.
  EXPECT_TRUE(JournalDonneesContient("NOTES REFUSE"));
  // The count is unchanged: neither entry left behind an assessment without its grade.
  EXPECT_EQ(NombreDevoirs(), avant);
}

// The teacher writes Léa's first-term maths appraisal: the data server makes it through its
// appraisal service, the row comes back to the loaded base, and her father's next report card
// shows it.
TEST_F(EspacesApplicationServeurHttpNotesDemo, AnAppraisalShowsOnTheParentsNextReportCard) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  ASSERT_FALSE(demo.Trimestre.empty() || demo.Service.empty());
  // The text is attached to a pupil, a service and a term. As in the grade entries, the pupil is
  // given by ident.
  const boost::json::object donnees{
      {"Service", boost::json::object{{"N", demo.Service}}},
      {"Periode", boost::json::object{{"N", demo.Trimestre}}},
      {"ListeEleves", boost::json::array{boost::json::object{
                          {"N", Ident(TableDeBase<TXiEleve>(*FBaseServeur), lea)},
                          {"Appreciation", "Un trimestre solide"}}}}};
  boost::json::object rapport, bulletin;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    // The same helper sends every entry of these tests; here it is given the request's name and
    // the tab, since an appraisal is not entered on the grades tab.
    rapport = SaisirNotes(professeur, donnees, "SaisieAppreciations",
                          TypeGenreOngletInternet::Onglet_Saisie_AppreciationsBulletin);
    TClientEssai parent;
    // The father logs in once the teacher's entry is done. His requests are signed with the child
    // they concern, which is why they take Léa's number where the teacher's do not.
    SeConnecter(parent, "parent.html", "paul.petit", "paul.petitDemo2");
    boost::json::object appel = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Bulletin);
    appel["xml"] = "<PageBulletins><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/><Periode N=\"" + demo.Trimestre + "\" G=\"2\"/></PageBulletins>";
    bulletin = AppelerRacine(parent, "PageBulletins", appel);
  });
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  // The journal line ends with 1, for an entry that carried one pupil's appraisal.
  EXPECT_TRUE(JournalDonneesContient("APPRECIATIONS 1"));
  const std::string xml = XmlDeReponse(bulletin);
  // The text alone is searched for, so the check does not depend on the element that holds it.
  EXPECT_NE(xml.find("Un trimestre solide"), std::string::npos) << xml;
}

// The teacher writes Léa's first-term maths transcript appraisal on the transcript's tab: the
// data server changes the transcript's own appraisal and her next transcript shows it; an entry of
// that tab naming a report card's appraisal column is refused and changes nothing.
TEST_F(EspacesApplicationServeurHttpNotesDemo, ATranscriptAppraisalShowsOnThePupilsTranscript) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  ASSERT_FALSE(demo.Trimestre.empty() || demo.Service.empty());
  // Builds the entry with or without a column number. Without one it is the transcript's own
  // appraisal; with one it names a column, which this tab refuses.
  auto donnees = [&](const std::string& ATexte, std::optional<int64_t> ARang) {
    boost::json::object eleve{{"N", Ident(TableDeBase<TXiEleve>(*FBaseServeur), lea)},
                              {"Appreciation", ATexte}};
    // The key is added only when a rank is given, so the accepted entry has no Rang at all, not
    // one set to 0.
    if (ARang) eleve["Rang"] = *ARang;
    return boost::json::object{{"Service", boost::json::object{{"N", demo.Service}}},
                               {"Periode", boost::json::object{{"N", demo.Trimestre}}},
                               {"ListeEleves", boost::json::array{eleve}}};
  };
  auto& appreciations = TableDeBase<TXiAppreciation>(*FBaseServeur);
  // Taken before both entries: the refused one must add nothing, and the accepted one must rewrite
  // a row that is already there.
  const size_t avant = appreciations.NombreArticles();
  boost::json::object refus, rapport, releve;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    // The refused entry goes first. If it had written anything, its text would be in the base when
    // the transcript is read, and the last check would find it.
    refus = SaisirNotes(professeur, donnees("Colonne du bulletin", 1), "SaisieAppreciationReleve",
                        TypeGenreOngletInternet::Onglet_Saisie_AppreciationsReleve);
    rapport = SaisirNotes(professeur, donnees("Des efforts à poursuivre", std::nullopt),
                          "SaisieAppreciationReleve",
                          TypeGenreOngletInternet::Onglet_Saisie_AppreciationsReleve);
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Releve, boost::json::object());
    appel["xml"] = "<PageReleve><Eleve N=\"" + std::to_string(lea) + "\" G=\"4\"/><Periode N=\"" +
                   demo.Trimestre + "\" G=\"2\"/></PageReleve>";
    releve = AppelerRacine(eleve, "PageReleve", appel);
  });
  ASSERT_TRUE(refus.contains("RapportSaisie")) << boost::json::serialize(refus);
  EXPECT_TRUE(refus.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(refus);
  // The journal names the transcript's appraisals in its own lines, apart from those of the report
  // card, for the refusal as for the success.
  EXPECT_TRUE(JournalDonneesContient("APPRECIATIONS RELEVE REFUSE"));
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  // One pupil's text was accepted, and the journal gives 1 for it.
  EXPECT_TRUE(JournalDonneesContient("APPRECIATIONS RELEVE 1"));
  // The demonstration's "Résultats solides" is the one changed.
  EXPECT_EQ(appreciations.NombreArticles(), avant);
  // Collects the column of every row that holds the new text, which checks at once that there is
  // one such row and that its column is right.
  std::vector<uint32_t> rangs;
  for (const uint32_t numero : appreciations)
    if (appreciations.Donnees(numero).Intitule == "Des efforts à poursuivre")
      rangs.push_back(appreciations.Donnees(numero).Rang);
  // With braces this is a vector of one element equal to 0, not an empty one: exactly one row, in
  // column 0.
  EXPECT_EQ(rangs, std::vector<uint32_t>{0});
  const std::string xml = XmlDeReponse(releve);
  EXPECT_NE(xml.find("Des efforts à poursuivre"), std::string::npos) << xml;
  // The former text must have gone from the transcript; had a second appraisal been added instead,
  // both would show.
  EXPECT_EQ(xml.find("Résultats solides"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("Colonne du bulletin"), std::string::npos) << xml;
}

// The teacher writes his maths class's appraisal alone on the report-card appraisals tab: the
// data server makes the class's appraisal of the service, without pupil, and his page read again
// shows it under the class's block.
TEST_F(EspacesApplicationServeurHttpNotesDemo, AClassAppraisalOfTheServiceIsReadBack) {
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  ASSERT_FALSE(demo.Classe.empty() || demo.Trimestre.empty() || demo.Service.empty());
  // No list of pupils is given; the class's text stands at the top of the entry, beside the
  // service and the term.
  const boost::json::object donnees{{"Service", boost::json::object{{"N", demo.Service}}},
                                    {"Periode", boost::json::object{{"N", demo.Trimestre}}},
                                    {"AppreciationClasse", "Une classe attentive"}};
  auto& appreciations = TableDeBase<TXiAppreciation>(*FBaseServeur);
  const size_t avant = appreciations.NombreArticles();
  boost::json::object rapport, page;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    rapport = SaisirNotes(professeur, donnees, "SaisieAppreciations",
                          TypeGenreOngletInternet::Onglet_Saisie_AppreciationsBulletin);
    // The page is read again in the same session right after the entry, so the teacher sees his
    // own change without logging in anew.
    boost::json::object appel = SigneeEleve(
        TypeGenreOngletInternet::Onglet_Saisie_AppreciationsBulletin, boost::json::object());
    appel["xml"] = "<PageAppreciationsBulletin><Ressource N=\"" + demo.Classe +
                   "\" G=\"1\"/><Service N=\"" + demo.Service + "\"/><Periode N=\"" +
                   demo.Trimestre + "\" G=\"2\"/></PageAppreciationsBulletin>";
    page = AppelerRacine(professeur, "PageAppreciationsBulletin", appel);
  });
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  // One row more: the class had no appraisal of this service for the term, so a row is made and
  // not changed.
  ASSERT_EQ(appreciations.NombreArticles(), avant + 1);
  // The pairs hold the pupil and the column of each row with the new text, so that a row attached
  // to a pupil by mistake would be seen.
  std::vector<std::pair<uint32_t, uint32_t>> creees;
  for (const uint32_t numero : appreciations)
    if (appreciations.Donnees(numero).Intitule == "Une classe attentive")
      creees.emplace_back(appreciations.Donnees(numero).NumeroEleve,
                          appreciations.Donnees(numero).Rang);
  // Pupil 0 means that the row belongs to the class as a whole, and it sits in column 9. One pair
  // means that one row was made.
  EXPECT_EQ(creees, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 9}}));
  const std::string xml = XmlDeReponse(page);
  // The whole element is matched, so the text has to be the exact content of an appraisal and not
  // part of a longer one.
  EXPECT_NE(xml.find("<Appreciation T=\"3\">Une classe attentive</Appreciation>"),
            std::string::npos)
      << xml;
}

// 4A's principal teacher writes Léa's first-term overall appraisal (slot 3): the data server
// makes the class's appraisal without service and her father's next report card shows it; an
// entry for the period record's slot 8 is refused and changes nothing.
TEST_F(EspacesApplicationServeurHttpNotesDemo, AGeneralAppraisalShowsOnTheParentsReportCard) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  ASSERT_FALSE(demo.Classe.empty() || demo.Trimestre.empty());
  // An overall appraisal names the class in place of the service, and the column is always given,
  // since it tells one overall appraisal from another.
  auto donnees = [&](const std::string& ATexte, int64_t ARang) {
    return boost::json::object{
        {"Classe", boost::json::object{{"N", demo.Classe}}},
        {"Periode", boost::json::object{{"N", demo.Trimestre}}},
        {"ListeEleves", boost::json::array{boost::json::object{
                            {"N", Ident(TableDeBase<TXiEleve>(*FBaseServeur), lea)},
                            {"Appreciation", ATexte},
                            {"Rang", ARang}}}}};
  };
  auto& appreciations = TableDeBase<TXiAppreciation>(*FBaseServeur);
  const size_t avant = appreciations.NombreArticles();
  boost::json::object refus, rapport, bulletin;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    // The entry for the refused column is sent before the good one, so that anything it wrote
    // would be present when the father's page is read.
    refus =
        SaisirNotes(professeur, donnees("Fiche de la période", 8), "SaisieAppreciationsGenerales",
                    TypeGenreOngletInternet::Onglet_Saisie_AppreciationsGenerales);
    // The same pupil, class and term as the refused entry; the column, 3 in place of 8, is what
    // makes it acceptable.
    rapport = SaisirNotes(professeur, donnees("Un bel ensemble", 3), "SaisieAppreciationsGenerales",
                          TypeGenreOngletInternet::Onglet_Saisie_AppreciationsGenerales);
    TClientEssai parent;
    SeConnecter(parent, "parent.html", "paul.petit", "paul.petitDemo2");
    boost::json::object appel = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Bulletin);
    appel["xml"] = "<PageBulletins><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/><Periode N=\"" + demo.Trimestre + "\" G=\"2\"/></PageBulletins>";
    bulletin = AppelerRacine(parent, "PageBulletins", appel);
  });
  ASSERT_TRUE(refus.contains("RapportSaisie")) << boost::json::serialize(refus);
  EXPECT_TRUE(refus.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(refus);
  EXPECT_TRUE(JournalDonneesContient("APPRECIATIONS GENERALES REFUSE"));
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  // Two entries were sent and the table grew by one, so the refused one left no row.
  ASSERT_EQ(appreciations.NombreArticles(), avant + 1);
  // This time the pairs hold the service and the column, as the point is that the row has no
  // service.
  std::vector<std::pair<uint32_t, uint32_t>> creees;
  for (const uint32_t numero : appreciations)
    if (appreciations.Donnees(numero).Intitule == "Un bel ensemble")
      creees.emplace_back(appreciations.Donnees(numero).NumeroService,
                          appreciations.Donnees(numero).Rang);
  // Service 0 marks an appraisal that concerns no single subject, and 3 is the column that was
  // sent.
  EXPECT_EQ(creees, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}}));
  const std::string xml = XmlDeReponse(bulletin);
  EXPECT_NE(xml.find("Un bel ensemble"), std::string::npos) << xml;
  // The text of the refused entry must not reach the report card either.
  EXPECT_EQ(xml.find("Fiche de la période"), std::string::npos) << xml;
}

// The teacher gives a new e-mail address in his own details and lets parents write to him: the
// data server changes them through its teachers' service, the rows come back to the loaded base,
// and Léa's father's next teaching-team page shows the address, which it did not before.
TEST_F(EspacesApplicationServeurHttpNotesDemo, ATeachersAddressShowsToParentsOnceHeConsents) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  // Reads the teaching-team page as the parent whose client is passed in, so the page can be taken
  // before and after the change with the same request.
  const auto equipe = [&](TClientEssai& AParent) {
    boost::json::object appel =
        SaisieSignee(lea, TypeGenreOngletInternet::Onglet_EquipePedagogique);
    appel["xml"] = "<PageEquipePedagogique><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/></PageEquipePedagogique>";
    return XmlDeReponse(AppelerRacine(AParent, "PageEquipePedagogique", appel));
  };
  // The address and the permission to show it are separate parts of the entry, and both are sent
  // together. The teacher's row carries the permission; the address goes to the contact details.
  const boost::json::object donnees{
      {"Informations", boost::json::object{{"EMail", "jean.dupont@college.example"}}},
      {"Autorisations", boost::json::object{{"EMailParentAutorise", true}}}};
  std::string avant, apres;
  boost::json::object rapport;
  AvecNavigateur([&] {
    TClientEssai parent;
    SeConnecter(parent, "parent.html", "paul.petit", "paul.petitDemo2");
    // The page must be read before the teacher's entry; it is the reference for the claim that the
    // address was not there.
    avant = equipe(parent);
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    rapport = SaisirNotes(professeur, donnees, "SaisieInformations",
                          TypeGenreOngletInternet::Onglet_InfosPerso);
    // The father logs in again with a new client, and the second page is asked for in that new
    // session.
    TClientEssai parentApres;
    SeConnecter(parentApres, "parent.html", "paul.petit", "paul.petitDemo2");
    apres = equipe(parentApres);
  });
  // The teacher is already on the page before the change, so the missing address that follows is
  // not due to a missing teacher.
  EXPECT_NE(avant.find("DUPONT"), std::string::npos) << avant;
  EXPECT_EQ(avant.find("MailProfesseur"), std::string::npos) << avant;
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
      << boost::json::serialize(rapport);
  // The journal line ends with 2 for this entry, which sets an address and a permission.
  EXPECT_TRUE(JournalDonneesContient("INFORMATIONS 2"));
  // The match begins at the end of the opening tag, which leaves its attributes free but requires
  // the address to be the whole content.
  EXPECT_NE(apres.find(">jean.dupont@college.example</MailProfesseur>"), std::string::npos)
      << apres;
}

// An entry whose address is longer than a contact row holds, or that changes nothing, is
// refused and leaves the teachers and their contact rows as they were.
TEST_F(EspacesApplicationServeurHttpNotesDemo, ATeachersDetailsEntryThatDoesNotReadIsRefused) {
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBaseServeur);
  auto& coordonnees = TableDeBase<TXiCoordonnees>(*FBaseServeur);
  size_t lignesAvant = 0;
  // The rows are counted by walking the table; the loop variable is not read, hence the attribute
  // that keeps the compiler quiet about it.
  for ([[maybe_unused]] uint32_t numero : coordonnees) ++lignesAvant;
  // 300 letters and the 8 characters of "@example" make an address of 308 characters, beyond what
  // a contact row takes.
  const boost::json::object tropLong{
      {"Informations", boost::json::object{{"EMail", std::string(300, 'a') + "@example"}}}};
  // The section is present but has no field, so the entry is well formed and asks for nothing.
  const boost::json::object vide{{"Informations", boost::json::object{}}};
  std::vector<boost::json::object> rapports;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    // Both entries go through the same session, so the first refusal must not prevent the second
    // from being answered.
    rapports.push_back(SaisirNotes(professeur, tropLong, "SaisieInformations",
                                   TypeGenreOngletInternet::Onglet_InfosPerso));
    rapports.push_back(SaisirNotes(professeur, vide, "SaisieInformations",
                                   TypeGenreOngletInternet::Onglet_InfosPerso));
  });
  for (const boost::json::object& rapport : rapports) {
    ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
    EXPECT_TRUE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"))
        << boost::json::serialize(rapport);
  }
  EXPECT_TRUE(JournalDonneesContient("INFORMATIONS REFUSE"));
  size_t lignesApres = 0;
  for ([[maybe_unused]] uint32_t numero : coordonnees) ++lignesApres;
  // An equal count shows that the address that was too long did not leave a new contact row
  // behind.
  EXPECT_EQ(lignesApres, lignesAvant);
  // No teacher lets parents write to him at the start, and neither entry carried a permission, so
  // the flag must still be down on every row.
  for (uint32_t numero : professeurs)
    EXPECT_FALSE(professeurs.Donnees(numero).DestinataireInfosParent);
}

// Léa given a course of study of the origin, whose one booklet teaching is maths (her class's
// maths service): the teacher's download of her booklet through the listener, its text.
class EspacesApplicationServeurHttpLivretFiliere
    : public EspacesApplicationServeurHttpBaseDemoNumerosEnClair {
 protected:
  // Runs the two steps in the order they need: the stream is written to the base first, then the
  // booklet is printed for the pupil whose row that step returns.
  std::string LivretDeLea(TypeOrigineCreationFiliere AOrigine, const char* ANom) {
    return LivretDeLeaEnPdf(FiliereDeLea(AOrigine), ANom);
  }

  // Léa's course of study of the origin, its one booklet teaching maths.
  uint32_t FiliereDeLea(TypeOrigineCreationFiliere AOrigine) {
    const uint32_t lea = EleveDuServeur("PETIT");
    // Like the other helpers that return a value, this one can record a failure but not stop the
    // test, as fatal assertions need a void function.
    EXPECT_NE(lea, 0u);
    auto& filieres = TableDeBase<TXiFiliere>(*FBaseServeur);
    TypeFiliere filiere = filieres.NouvelArticle();
    filiere.OrigineCreation = AOrigine;
    filiere.LibelleCourt = "FILIERE LEA";
    // The stream is created first because Léa's row and the teaching row both store its number.
    const uint32_t numeroFiliere = filieres.Creer(filiere);
    auto& eleves = TableDeBase<TXiEleve>(*FBaseServeur);
    // Léa's row is copied, given the stream and written back, so her name, accounts and other
    // fields stay as they are.
    TypeEleve eleve = eleves.Donnees(lea);
    eleve.NumeroFiliere = numeroFiliere;
    eleves.Modifier(lea, eleve);
    // The booklet does not name the class's subject directly. It goes through this common subject,
    // which one row ties to the stream and another to the class's service.
    auto& metaMatieres = TableDeBase<TXiMetaMatiere>(*FBaseServeur);
    TypeMetaMatiere meta = metaMatieres.NouvelArticle();
    meta.Libelle = "MATHEMATIQUES";
    const uint32_t numeroMeta = metaMatieres.Creer(meta);
    // The row is filled by position, so the values must follow the order of the type's fields:
    // after the first one come the stream, the common subject and the kind of teaching.
    TableDeBase<TXiEnseignementLivretScolaire>(*FBaseServeur)
        .Creer(TypeEnseignementLivretScolaire{0, numeroFiliere, numeroMeta, EnsCommun, 1});
    auto& services = TableDeBase<TXiService>(*FBaseServeur);
    auto& matieres = TableDeBase<TXiMatiere>(*FBaseServeur);
    // Looks for the first whole-subject service whose subject is maths. The existence of the
    // subject row is tested before its label is read, so a service without a valid subject is
    // passed over.
    for (const uint32_t service : services) {
      const TypeService& article = services.Donnees(service);
      if (article.GenreService != GS_Matiere || !matieres.ArticleExiste(article.NumeroMatiere) ||
          matieres.Donnees(article.NumeroMatiere).Libelle != "MATHEMATIQUES")
        continue;
      // Ties the common subject to the service found, for Léa. The kind of teaching must be the
      // same as in the stream's row above, since both describe the same line of the booklet.
      TableDeBase<TXiCorrespondanceLivretScolaire>(*FBaseServeur)
          .Creer(TypeCorrespondanceLivretScolaire{0, numeroMeta, EnsCommun, service, lea});
      // One link is enough; going on would tie the same common subject to further maths services.
      break;
    }
    return lea;
  }

  // Asks for the booklet, downloads the file named in the reply, has it checked and drawn by
  // external tools and returns its text. ANom names the files left in the artefacts folder, so two
  // tests must not share one.
  std::string LivretDeLeaEnPdf(uint32_t AEleve, const char* ANom) {
    boost::json::object racine;
    TReponseClientHttp fichier;
    AvecNavigateur([&] {
      TClientEssai professeur;
      SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
      boost::json::object donnees =
          SaisieSignee(AEleve, TypeGenreOngletInternet::Onglet_LivretScolaire);
      // The signed call already holds its "donnees" object; the reference lets the two parameters
      // be added to it in place.
      boost::json::object& parametres = donnees["donnees"].as_object();
      // The kind of document goes into the JSON as an integer, so the enumerator is converted
      // explicitly.
      parametres["genreGenerationPDF"] =
          static_cast<int64_t>(TypeHttpGenerationPDF::LivretScolaire);
      parametres["eleve"] = boost::json::object{{"N", std::to_string(AEleve)}};
      racine = AppelerRacine(professeur, "GenerationPDF", donnees);
      const boost::json::object reponse = TClientEssai::Reponse(racine);
      // Leaves the callback, not the method: without an address there is nothing to download, and
      // the checks after it report the failure with the whole reply.
      if (!reponse.contains("url")) return;
      // The address in the reply is relative, so the server's root path is put in front before the
      // file is fetched.
      fichier = Requete("GET", "/calvane/" + std::string(reponse.at("url").at("V").as_string()));
    });
    EXPECT_TRUE(TClientEssai::Reponse(racine).contains("url")) << boost::json::serialize(racine);
    EXPECT_EQ(fichier.Statut, 200) << fichier.Raison;
    // Searching backwards from position 0 can match at the very beginning only, so this tests the
    // signature of a PDF. Anything else returns an empty text, in which the callers' searches then
    // fail.
    if (fichier.Corps.rfind("%PDF-", 0) != 0) return {};
    const std::filesystem::path artefacts = CALVANE_ARTEFACTS_APPLICATION;
    const std::filesystem::path pdf = artefacts / (std::string(ANom) + ".pdf");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the tools open it. Binary mode keeps the bytes as received.
    std::ofstream(pdf, std::ios::binary) << fichier.Corps;
    // qpdf reads the structure of the file and prints this sentence when it finds nothing wrong;
    // the text is checked because the helper returns the tool's output.
    EXPECT_NE(ExecuterLecteurPdf({"/usr/bin/qpdf", "--check", pdf.string()})
                  .find("No syntax or stream encoding errors found"),
              std::string::npos);
    // The path has no extension: with -singlefile, pdftoppm adds .png itself and no page number,
    // which explains the name tested below. Pages 1 to 1 draw the cover alone.
    const std::filesystem::path image = artefacts / (std::string(ANom) + "-page1");
    ExecuterLecteurPdf({"/usr/bin/pdftoppm", "-png", "-singlefile", "-f", "1", "-l", "1",
                        pdf.string(), image.string()});
    EXPECT_TRUE(std::filesystem::exists(image.string() + ".png"));
    // The final dash sends the text to standard output instead of a file, and with no page range
    // the whole document is read.
    return ExecuterLecteurPdf({"/usr/bin/pdftotext", pdf.string(), "-"});
  }
};

// A Terminale S pupil: the baccalaureate cover, then the inner page of maths with her terms,
// the group's figures and the competence scale.
TEST_F(EspacesApplicationServeurHttpLivretFiliere, AGeneralStreamPupilsBookletPrintsItsInnerPage) {
  // The origin of the stream decides which form is printed; the second argument only names the
  // files kept for inspection.
  const std::string texte = LivretDeLea(OCF_Pre_Lycee_TerS, "livret-scolaire-filiere-generale");
  // Each fragment must occur somewhere in the text, in any order. They run from the cover to the
  // inner page, and the fragment that is missing is printed ahead of the text.
  for (const char* attendu :
       {"du baccalauréat", "scientifique S", "vie et de la terre", "Classe terminale série S",
        "ENSEIGNEMENTS COMMUNS AUX TROIS SÉRIES GÉNÉRALES ES, L ET S", "MATHEMATIQUES", "Trim1",
        "Effectif du groupe :", "Répartition des moyennes",
        "Compétences attendues :", "professeur(s)"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

// The teacher reads Léa's stream booklet: the common teachings' title, then maths with her
// terms and the year, her first term's average and the group's share above 12.
TEST_F(EspacesApplicationServeurHttpLivretFiliere, TheStreamBookletsLinesGoThroughTheListener) {
  // Uses the preparation of the class without the PDF: the same stream is read here as lines of
  // the page.
  const uint32_t lea = FiliereDeLea(OCF_Pre_Lycee_TerS);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  ASSERT_FALSE(demo.Classe.empty());
  boost::json::object livret;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_LivretScolaire, boost::json::object());
    // GenreAffichage 0 with a pupil asks for one booklet, and the last flag asks for the class's
    // figures next to hers.
    appel["xml"] = "<LivretScolaire><GenreAffichage>0</GenreAffichage><Eleve N=\"" +
                   std::to_string(lea) + "\" G=\"4\"/><Classe N=\"" + demo.Classe +
                   "\" G=\"1\"/><AvecDonneesClasse>true</AvecDonneesClasse></LivretScolaire>";
    livret = AppelerRacine(professeur, "LivretScolaire", appel);
  });
  ASSERT_TRUE(livret.contains("donnees")) << boost::json::serialize(livret);
  const boost::json::object& donnees = livret.at("donnees").as_object();
  // The stream on Léa's row is what turns this flag to true; the same demonstration without it
  // gives the standard booklet.
  EXPECT_EQ(donnees.at("avecFiliere"), true) << boost::json::serialize(donnees);
  const boost::json::array& lignes = donnees.at("eleve").at("listeLivret").as_array();
  // One title line, then four for maths, the three terms and the year: 5 in all. The standard
  // booklet has no such title and gives 8, four for each of its two subjects.
  ASSERT_EQ(lignes.size(), 5u) << boost::json::serialize(donnees);
  EXPECT_EQ(lignes[0].at("L").as_string(),
            "ENSEIGNEMENTS COMMUNS AUX TROIS SÉRIES GÉNÉRALES ES, L ET S");
  // Index 0 is the title, so the first term is at index 1 and the year at index 4.
  EXPECT_EQ(lignes[1].at("L").as_string(), "MATHEMATIQUES");
  EXPECT_EQ(lignes[1].at("periode").at("L").as_string(), "Trim1");
  EXPECT_EQ(lignes[1].at("moyEleve").at("V").as_string(), "15,00");
  EXPECT_EQ(lignes[4].at("periode").at("L").as_string(), "Année");
  // The closing mark stands on the year's line, the last of the maths block.
  EXPECT_EQ(lignes[4].at("derniereligne"), true);
  const boost::json::array& classe = donnees.at("classe").at("listeLivret").as_array();
  // The class's lines match the pupil's one for one, title included, so the same index gives the
  // same period on both sides.
  ASSERT_EQ(classe.size(), 5u);
  // At index 1, the first term, the group is Léa alone with 15, above 12: 1 of 1, or 100 %.
  EXPECT_DOUBLE_EQ(classe[1].at("sup12").as_double(), 100.0);
}

// A second-year CAP pupil: the CAP cover, then the vocational table.
TEST_F(EspacesApplicationServeurHttpLivretFiliere, ACAPPupilsBookletPrintsTheVocationalTable) {
  // The class, the pupil and the maths link are the same as for the general stream; the origin
  // passed here is what changes the printed form.
  const std::string texte = LivretDeLea(OCF_Pre_Pro_CAP2Services, "livret-scolaire-filiere-cap");
  // This form prints the average with a point, 15.00, while the lines read from the page write it
  // with a comma.
  for (const char* attendu :
       {"CERTIFICAT D'APTITUDE PROFESSIONNELLE", "CLASSE DE DEUXIÈME ANNÉE DE CAP",
        "Nom, prénom de l'élève", "Effectif de la division", "ÉVALUATION CHIFFRÉE",
        "APPRÉCIATION DES PROFESSEURS", "Trim1", "15.00"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  // The competence scale belongs to the inner page of the general stream, where the first of these
  // tests expects it; its absence shows that the vocational table was printed in its place.
  EXPECT_EQ(texte.find("Compétences attendues"), std::string::npos) << texte;
}

}  // namespace
}  // namespace calvane::espaces_essai
