#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/listes/UtilitaireHttpListe.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {
namespace {

TEST(TLibellesUniques, RepeatedLabelsGetTheirRankInParentheses) {
  TLibellesUniques libelles;
  EXPECT_EQ(libelles.Prendre("Stage 3e"), "Stage 3e");
  EXPECT_EQ(libelles.Prendre("Stage 3e"), "Stage 3e (2)");
  EXPECT_EQ(libelles.Prendre("Stage 2nde"), "Stage 2nde");
  EXPECT_EQ(libelles.Prendre("Stage 3e"), "Stage 3e (3)");
  // A label that already looks like a variant takes its own place.
  EXPECT_EQ(libelles.Prendre("Stage 3e (4)"), "Stage 3e (4)");
  EXPECT_EQ(libelles.Prendre("Stage 3e"), "Stage 3e (5)");
}

TEST(OrdreFonction, ManagementFirstAndNoFunctionLast) {
  const std::pair<TypeGenreFonctionPersonnel, uint32_t> cas[] = {
      {FP_Aucune, 6},
      {FP_Direction, 1},
      {FP_VieScolaire, 2},
      {FP_Administratif, 3},
      {FP_Encadrement, 4},
      {FP_Autre, 5},
      {static_cast<TypeGenreFonctionPersonnel>(9), 6}};
  for (auto [genre, ordre] : cas)
    EXPECT_EQ(TUtilitaireHttpListe::OrdreFonction(genre), ordre) << int(genre);
}

TEST(ListeGroupesVisibles, OnlyVisibleGroupsWithAWebName) {
  std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  CreerLignesSpecialesWebEssai(*base);
  TXmlDonnee xml{*base};
  TRef<TUtilitaireDivers> divers = Creer<TUtilitaireDivers>(*base, xml);
  TRef<TUtilitaireHttpListe> listes = Creer<TUtilitaireHttpListe>(*base, *divers, xml);
  auto& groupes = TableDeBase<TXiGroupe>(*base);
  auto groupe = [&](const char* ANom, bool AVisible) {
    TypeGroupe article = groupes.NouvelArticle();
    article.NomCALVANE = ANom;
    article.NomZAV = ANom;
    article.Visible = AVisible;
    return groupes.Creer(article);
  };
  const uint32_t anglais = groupe("ANG1", true);
  groupe("CACHE", false);
  groupe("", true);
  const uint32_t latin = groupe("LAT", true);
  std::vector<uint32_t> visibles{99};
  listes->ListeGroupesVisibles(visibles);
  EXPECT_EQ(visibles, (std::vector<uint32_t>{anglais, latin}));
}

// The lists of one base and a reply document rooted at "R".
class ListesXmlTest : public ::testing::Test {
 protected:
  ListesXmlTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FDocument.SetElementDocument(FRacine);
  }
  std::string Reponse() const {
    const std::string texte = FDocument.EnTexte();
    const size_t debut = texte.find("<R");
    const size_t fin = texte.find_last_not_of('\n');
    return texte.substr(debut, fin + 1 - debut);
  }
  template <class X>
  std::string N(uint32_t ANumero) const {
    return std::to_string(TableDeBase<X>(*FBase).IdentDeNumero(ANumero));
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXml{*FBase};
  TRef<TUtilitaireDivers> FDivers = Creer<TUtilitaireDivers>(*FBase, FXml);
  TRef<TUtilitaireHttpListe> FListes = Creer<TUtilitaireHttpListe>(*FBase, *FDivers, FXml);
  TDocumentXml FDocument;
  TNoeudXml FRacine = FDocument.Noeud().CreerElement("R");
};

TEST_F(ListesXmlTest, PreviousYearsOnlyWhenThereAreAny) {
  EXPECT_FALSE(FListes->AjouterListeAnneesPrecedentes(FRacine));
  EXPECT_EQ(Reponse(), "<R/>");
  auto& annees = TableDeBase<TXiAnneePrecedente>(*FBase);
  const uint32_t annee = annees.Creer(
      TypeAnneePrecedente{0, "2024-2025", EncoderDate(2024, 9, 2), EncoderDate(2025, 7, 4) + 0.75});
  EXPECT_TRUE(FListes->AjouterListeAnneesPrecedentes(FRacine));
  EXPECT_EQ(Reponse(), "<R><ListeAnneesPrecedentes><Annee N=\"" + N<TXiAnneePrecedente>(annee) +
                           "\" L=\"2024-2025\"><DateDebut T=\"7\">02/09/2024</DateDebut>"
                           "<DateFin T=\"7\">04/07/2025 18:00:00</DateFin></Annee>"
                           "</ListeAnneesPrecedentes></R>");
}

TEST_F(ListesXmlTest, CivilitiesWithABlankNameAreLeftOut) {
  auto& civilites = TableDeBase<TXiCivilite>(*FBase);
  const uint32_t madame = civilites.Creer(TypeCivilite{0, OCC_Utilisateur, "Mme"});
  civilites.Creer(TypeCivilite{0, OCC_Utilisateur, "  "});
  auto& fonctions = TableDeBase<TXiFonctionEntreprise>(*FBase);
  const uint32_t gerant = fonctions.Creer(TypeFonctionEntreprise{0, "Gérant"});
  FListes->AjouterCivilites(FRacine);
  FListes->AjouterListeFonctions(FRacine);
  EXPECT_EQ(Reponse(), "<R><Civilites><Civilite N=\"" + N<TXiCivilite>(madame) +
                           "\" L=\"Mme\"/></Civilites><ListeFonctions><Fonction N=\"" +
                           N<TXiFonctionEntreprise>(gerant) +
                           "\" L=\"Gérant\"/></ListeFonctions></R>");
}

TEST_F(ListesXmlTest, TabReadFromTheKindOfAChild) {
  struct Cas {
    const char* Xml;
    bool Lu;
    uint32_t Onglet;
  };
  const Cas cas[] = {
      {"<P><Onglet G=\"45\"/></P>", true, 45},         {"<P><Onglet G=\"97\"/></P>", true, 97},
      {"<P><Onglet G=\"98\"/></P>", false, 0},         {"<P><Onglet G=\"-1\"/></P>", false, 0},
      {"<P><Onglet G=\"4294967341\"/></P>", false, 0}, {"<P><Onglet/></P>", false, 0},
      {"<P><Autre G=\"45\"/></P>", false, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Xml);
    const TDocumentXml document = TDocumentXml::Charger(c.Xml);
    TypeGenreOngletInternet onglet = static_cast<TypeGenreOngletInternet>(12);
    EXPECT_EQ(TUtilitaireHttpListe::LireGenreOnglet(document.ElementDocument(), "Onglet", onglet),
              c.Lu);
    EXPECT_EQ(static_cast<uint32_t>(onglet), c.Onglet);
  }
}

TEST_F(ListesXmlTest, GuardiansWhoTakeMessagesInTheSpace) {
  TPersonnesWebEssai personnes(*FBase);
  const uint32_t eleve = personnes.Eleve("MARTIN");
  // Anne takes the teachers' messages, Paul the school's general information.
  const uint32_t anne = personnes.Responsable("MARTIN", "Anne", "anne@exemple.fr", false);
  const uint32_t paul = personnes.Responsable("MARTIN", "Paul", "paul@exemple.fr", true);
  auto& liens = TableDeBase<TXiRelationEleveResponsable>(*FBase);
  auto lier = [&](uint32_t AResponsable, bool AInfosProfesseur) {
    TypeRelationEleveResponsable lien = liens.NouvelArticle();
    lien.NumeroEleve = eleve;
    lien.NumeroResponsable = AResponsable;
    lien.DestinataireInfosProfesseur = AInfosProfesseur;
    liens.Creer(lien);
  };
  lier(anne, true);
  lier(paul, false);
  auto noeudEleve = [&](const std::string& AResponsable, const std::string& AEmail,
                        uint32_t ANumero) {
    return "<Ressource N=\"" + N<TXiEleve>(eleve) + "\" L=\"MARTIN\"><Ressource N=\"" +
           N<TXiResponsable>(ANumero) + "\" L=\"MARTIN " + AResponsable + "\"/><EMail T=\"3\">" +
           AEmail + "</EMail></Ressource>";
  };
  struct Cas {
    TypeGenreEspace Espace;
    std::string Attendu;
  };
  const Cas cas[] = {
      {Espace_Professeur, "<R>" + noeudEleve("Anne", "anne@exemple.fr", anne) + "</R>"},
      {Espace_Etablissement, "<R>" + noeudEleve("Paul", "paul@exemple.fr", paul) + "</R>"},
      {Espace_Parent, "<R/>"},
      {Espace_Eleve, "<R/>"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(int(c.Espace));
    FRacine = FDocument.Noeud().CreerElement("R");
    FDocument.SetElementDocument(FRacine);
    FListes->AjouterResponsablesDEleve(FRacine, eleve, c.Espace);
    EXPECT_EQ(Reponse(), c.Attendu);
  }
  // No guardian taking messages: not even the pupil's node.
  FRacine = FDocument.Noeud().CreerElement("R");
  FDocument.SetElementDocument(FRacine);
  FListes->AjouterResponsablesDEleve(FRacine, personnes.Eleve("SEUL"), Espace_Professeur);
  EXPECT_EQ(Reponse(), "<R/>");
}

TEST_F(ListesXmlTest, PupilRecipientWithHisAddress) {
  TPersonnesWebEssai personnes(*FBase);
  const uint32_t eleve = personnes.Eleve("DURAND");
  auto& coordonnees = TableDeBase<TXiCoordonnees>(*FBase);
  TypeCoordonnees adresse = coordonnees.NouvelArticle();
  adresse.Email = "theo@exemple.fr";
  auto& eleves = TableDeBase<TXiEleve>(*FBase);
  TypeEleve article = eleves.Donnees(eleve);
  article.NumeroCoordonnees = coordonnees.Creer(adresse);
  eleves.Modifier(eleve, article);
  FListes->AjouterEleveDestinataire(FRacine, eleve);
  FListes->AjouterEleveDestinataire(FRacine, 4040);
  EXPECT_EQ(Reponse(),
            "<R><Ressource N=\"" + N<TXiEleve>(eleve) +
                "\" L=\"DURAND\"><EMail T=\"3\">theo@exemple.fr</EMail></Ressource></R>");
}

// The pupils a page offers: class 3A of a year from 1 September 2025 to 3 July 2026, today being
// the clock's day in December 2025.
class ListeElevesTest : public ListesXmlTest {
 protected:
  ListeElevesTest() {
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(
        EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    FClasse = FPersonnes.Classe("3A");
    auto& piliers = TableDeBase<TXiPilierDeCompetence>(*FBase);
    TypePilierDeCompetence pilier = piliers.NouvelArticle();
    pilier.OrigineCreation = OCPIL_LANGFRANC;
    pilier.Code = "LANGFRANC";
    pilier.Libelle = "Français";
    FPilier = piliers.Creer(pilier);
  }
  uint32_t EleveDeClasse(const char* ANom, TDateTime ADebut, TDateTime AFin) {
    const uint32_t eleve = FPersonnes.Eleve(ANom);
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(
        TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, FClasse, eleve, ADebut, AFin});
    return eleve;
  }
  void RelierAuPilier(uint32_t AEleve) {
    TypeRelationElevePilierDeCompetence relation;
    relation.NumeroEleve = AEleve;
    relation.NumeroPilierDeCompetence = FPilier;
    // Without a stage: written without the checks of its references.
    essai::CreerSansControle(TableDeBase<TXiRelationElevePilierDeCompetence>(*FBase), relation);
  }
  // The pupils' labels of "listeEleves", a selection entry written as "*".
  std::string Liste(const std::string& AParametres,
                    TypeGenreEspace AEspace = Espace_Etablissement) {
    const TDocumentXml parametres = TDocumentXml::Charger("<P>" + AParametres + "</P>");
    boost::json::object reponse;
    FListesDuJour->AjouterListeEleves(reponse, parametres.ElementDocument(), AEspace);
    std::string texte;
    for (const boost::json::value& element : reponse.at("listeEleves").as_array()) {
      const boost::json::object& objet = element.as_object();
      if (!texte.empty()) texte += ",";
      if (objet.contains("multiSelection")) {
        EXPECT_EQ(objet.at("multiSelection"), true);
        EXPECT_EQ(objet.at("L"), "< Sélection >");
        texte += "*";
        continue;
      }
      texte += std::string(objet.at("L").as_string());
      EXPECT_EQ(objet.at("G"), 4);
      if (objet.at("A") == false) texte += "(sorti)";
    }
    return texte;
  }
  std::string Ressource() const {
    return "<Ressource G=\"1\" N=\"" + N<TXiClasse>(FClasse) + "\"/>";
  }

  THorlogeWebEssai FHorloge;
  TRef<TUtilitaireDivers> FDiversDuJour = Creer<TUtilitaireDivers>(*FBase, FXml, FHorloge);
  TRef<TUtilitaireHttpListe> FListesDuJour =
      Creer<TUtilitaireHttpListe>(*FBase, *FDiversDuJour, FXml);
  TPersonnesWebEssai FPersonnes{*FBase};
  uint32_t FClasse = 0, FPilier = 0;
};

TEST_F(ListeElevesTest, CompetenceTabOffersASelectionBeforeSeveralPupilsOfThePillar) {
  const uint32_t arnaud = EleveDeClasse("ARNAUD", EncoderDate(2025, 9, 1), DateInfinie);
  const uint32_t bernard = EleveDeClasse("BERNARD", EncoderDate(2025, 9, 1), DateInfinie);
  EleveDeClasse("CLARA", EncoderDate(2025, 9, 1), DateInfinie);
  const std::string competences =
      "<Onglet G=\"45\"/><Pilier N=\"" + N<TXiPilierDeCompetence>(FPilier) + "\"/>" + Ressource();
  const std::string personnel = "<Professeur G=\"34\"/>";
  EXPECT_EQ(Liste(personnel + competences), "");
  RelierAuPilier(arnaud);
  EXPECT_EQ(Liste(personnel + competences), "ARNAUD");
  RelierAuPilier(bernard);
  EXPECT_EQ(Liste(personnel + competences), "*,ARNAUD,BERNARD");
  // A teacher without the pillar's right is offered nobody.
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
  TypeAutorisationProfesseur profil = profils.NouvelArticle();
  profil.Libelle = "Sans compétences";
  profil.AutInternet = {};
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
  const uint32_t martin = FPersonnes.Professeur("MARTIN");
  TypeProfesseur fiche = professeurs.Donnees(martin);
  fiche.NumeroAutorisation = profils.Creer(profil);
  ASSERT_TRUE(professeurs.Modifier(martin, fiche));
  const std::string professeur = "<Professeur G=\"3\" N=\"" + N<TXiProfesseur>(martin) + "\"/>";
  EXPECT_EQ(Liste(professeur + competences), "");
  // Another tab offers every pupil of the class, without selection.
  EXPECT_EQ(Liste(personnel + "<Onglet G=\"12\"/>" + Ressource()), "ARNAUD,BERNARD,CLARA");
}

TEST_F(ListeElevesTest, PeriodWithoutStartRunsFromTheFirstDateOfTheYear) {
  // DANIEL was in the class in August only, before the school year.
  EleveDeClasse("DANIEL", EncoderDate(2025, 8, 1), EncoderDate(2025, 8, 20));
  EleveDeClasse("EMMA", EncoderDate(2025, 9, 1), EncoderDate(2025, 9, 20));
  EleveDeClasse("FANNY", EncoderDate(2025, 10, 1), DateInfinie);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBase);
  TypePeriodeNotation periode;
  periode.Libelle = "Septembre";
  periode.DateFin = EncoderDate(2025, 9, 30);
  const std::string septembre = "<Periode N=\"" + N<TXiPeriodeNotation>(periodes.Creer(periode)) +
                                "\"/><Onglet G=\"12\"/>" + Ressource();
  EXPECT_EQ(Liste(septembre), "EMMA");
  // Without a period, the whole year.
  EXPECT_EQ(Liste("<Onglet G=\"12\"/>" + Ressource()), "EMMA,FANNY");
}

TEST_F(ListeElevesTest, PupilWhoLeftTheSchoolAndResourceOfAnotherKind) {
  const uint32_t parti = EleveDeClasse("GASTON", EncoderDate(2025, 9, 1), DateInfinie);
  auto& eleves = TableDeBase<TXiEleve>(*FBase);
  TypeEleve fiche = eleves.Donnees(parti);
  fiche.DateSortieEtablissement = EncoderDate(2025, 11, 1);
  ASSERT_TRUE(eleves.Modifier(parti, fiche));
  EXPECT_EQ(Liste("<Onglet G=\"12\"/>" + Ressource()), "GASTON(sorti)");
  // A resource that is neither a class nor a group gives one entry without pupil.
  const TDocumentXml parametres = TDocumentXml::Charger("<P><Ressource G=\"3\"/></P>");
  boost::json::object reponse;
  FListesDuJour->AjouterListeEleves(reponse, parametres.ElementDocument(), Espace_Professeur);
  ASSERT_EQ(reponse.at("listeEleves").as_array().size(), 1u);
  const boost::json::object& personne = reponse.at("listeEleves").as_array()[0].as_object();
  uint32_t numero = 99;
  EXPECT_FALSE(FXml.FEleve->GetNumeroJSON(&personne, numero));
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(personne.at("G"), 4);
}

// Today is in December: ALICE left the class in October; BRUNO allows his address, CLARA has
// none worth the name, DENIS keeps his to himself; only ALICE's and BRUNO's mother take the
// teachers' messages.
TEST_F(ListeElevesTest, EmailRecipientsOfTheClassToday) {
  const uint32_t alice = EleveDeClasse("ALICE", EncoderDate(2025, 9, 1), EncoderDate(2025, 10, 20));
  const uint32_t bruno = EleveDeClasse("BRUNO", EncoderDate(2025, 9, 1), DateInfinie);
  const uint32_t clara = EleveDeClasse("CLARA", EncoderDate(2025, 9, 1), DateInfinie);
  const uint32_t denis = EleveDeClasse("DENIS", EncoderDate(2025, 9, 1), DateInfinie);
  auto& coordonnees = TableDeBase<TXiCoordonnees>(*FBase);
  auto& eleves = TableDeBase<TXiEleve>(*FBase);
  const auto adresse = [&](uint32_t AEleve, const char* AEmail, bool AAutorise) {
    TypeCoordonnees ligne = coordonnees.NouvelArticle();
    ligne.Email = AEmail;
    ligne.EmailAutorise = AAutorise;
    TypeEleve eleve = eleves.Donnees(AEleve);
    eleve.NumeroCoordonnees = coordonnees.Creer(ligne);
    eleves.Modifier(AEleve, eleve);
  };
  adresse(alice, "alice@exemple.fr", true);
  adresse(bruno, "bruno@exemple.fr", true);
  adresse(clara, "  ", true);
  adresse(denis, "denis@exemple.fr", false);
  auto& liens = TableDeBase<TXiRelationEleveResponsable>(*FBase);
  const auto parent = [&](uint32_t AEleve, const char* APrenom, const char* AEmail) {
    const uint32_t responsable =
        FPersonnes.Responsable(eleves.Donnees(AEleve).Nom, APrenom, AEmail, false);
    TypeRelationEleveResponsable lien = liens.NouvelArticle();
    lien.NumeroEleve = AEleve;
    lien.NumeroResponsable = responsable;
    lien.DestinataireInfosProfesseur = true;
    liens.Creer(lien);
    return responsable;
  };
  parent(alice, "Marc", "marc@exemple.fr");
  const uint32_t mere = parent(bruno, "Lise", "lise@exemple.fr");
  const TDocumentXml parametres = TDocumentXml::Charger("<P>" + Ressource() + "</P>");
  const TDocumentXml autreGenre = TDocumentXml::Charger("<P><Ressource G=\"3\"/></P>");
  const std::string eleveBruno = "<Ressource N=\"" + N<TXiEleve>(bruno) + "\" L=\"BRUNO\">";

  FListesDuJour->RemplirListeElevesEmails(parametres.ElementDocument(), FRacine);
  EXPECT_EQ(Reponse(),
            "<R><ListeRessources>" + eleveBruno +
                "<EMail T=\"3\">bruno@exemple.fr</EMail></Ressource></ListeRessources></R>");

  FRacine = FDocument.Noeud().CreerElement("R");
  FDocument.SetElementDocument(FRacine);
  FListesDuJour->RemplirListeResponsablesEmails(parametres.ElementDocument(), FRacine,
                                                Espace_Professeur);
  EXPECT_EQ(Reponse(), "<R><ListeRessources>" + eleveBruno + "<Ressource N=\"" +
                           N<TXiResponsable>(mere) +
                           "\" L=\"BRUNO Lise\"/><EMail T=\"3\">lise@exemple.fr</EMail>"
                           "</Ressource></ListeRessources></R>");

  FRacine = FDocument.Noeud().CreerElement("R");
  FDocument.SetElementDocument(FRacine);
  FListesDuJour->RemplirListeElevesEmails(autreGenre.ElementDocument(), FRacine);
  EXPECT_EQ(Reponse(), "<R><ListeRessources/></R>");
}

// Pupils of 3A who came from 4A, with a subject service of each class, a language pillar and
// internships; the teacher MARTIN asks, DUPONT teaches the services.
class ListeElevesFiltresTest : public ListeElevesTest {
 protected:
  ListeElevesFiltresTest() {
    FAutreClasse = FPersonnes.Classe("4A");
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = "ANGLAIS";
    matiere.Code = "ANG";
    FMatiere = matieres.Creer(matiere);
    FMartin = FPersonnes.Professeur("MARTIN");
    FDupont = FPersonnes.Professeur("DUPONT");
    FServiceClasse = Service(FClasse);
    FServiceAutreClasse = Service(FAutreClasse);
    auto& piliers = TableDeBase<TXiPilierDeCompetence>(*FBase);
    TypePilierDeCompetence pilier = piliers.NouvelArticle();
    pilier.OrigineCreation = OCPIL_LVE_A2;
    pilier.Code = "LVE-A2";
    pilier.Libelle = "Langue vivante";
    pilier.Ordre = 2;
    FPilierLVE = piliers.Creer(pilier);
    TypeSessionDeStage session;
    session.Libelle = "Stage de 3e";
    session.NumeroTypeDeStage = TableDeBase<TXiTypeDeStage>(*FBase).Creer(
        TypeTypeDeStage{0, OCTDS_Utilisateur, "Découverte"});
    FSession = TableDeBase<TXiSessionDeStage>(*FBase).Creer(session);
  }
  uint32_t Service(uint32_t AClasse) {
    auto& services = TableDeBase<TXiService>(*FBase);
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = FMatiere;
    service.NumeroProfesseur = FDupont;
    service.NumeroClasse = AClasse;
    const uint32_t numero = services.Creer(service);
    service = services.Donnees(numero);
    service.IdentServicePere = service.Ident;
    services.Modifier(numero, service);
    return numero;
  }
  // In 4A until the end of November, then in 3A.
  uint32_t EleveVenuDe4A(const char* ANom) {
    const uint32_t eleve = EleveDeClasse(ANom, EncoderDate(2025, 12, 1), DateInfinie);
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(
        TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, FAutreClasse, eleve,
                                   EncoderDate(2025, 9, 1), EncoderDate(2025, 11, 30)});
    return eleve;
  }
  // In 3A until the end of November, then in 4A.
  uint32_t EleveParti4A(const char* ANom) {
    const uint32_t eleve = EleveDeClasse(ANom, EncoderDate(2025, 9, 1), EncoderDate(2025, 11, 30));
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(TypeRelationRessourceEleve{
        0, TypeGenreRessource::Classe, FAutreClasse, eleve, EncoderDate(2025, 12, 1), DateInfinie});
    return eleve;
  }
  void Noter(uint32_t AEleve, uint32_t AService) {
    TypeDevoir devoir = TableDeBase<TXiDevoir>(*FBase).NouvelArticle();
    devoir.NumeroService = AService;
    const uint32_t numeroDevoir = TableDeBase<TXiDevoir>(*FBase).Creer(devoir);
    TableDeBase<TXiNoteDEleve>(*FBase).Creer(TypeNoteDEleve{0, 1500, AEleve, numeroDevoir});
  }
  // An internship of the pupil, in the session or in none, that MARTIN follows or not.
  void Stage(uint32_t AEleve, bool ADeSession, bool ASuiviParMartin) {
    TypeStage stage;
    stage.NumeroEleve = AEleve;
    stage.NumeroSessionDeStage = ADeSession ? FSession : 0;
    const uint32_t numero = TableDeBase<TXiStage>(*FBase).Creer(stage);
    if (!ASuiviParMartin) return;
    TypeRelationStageProfesseur suivi;
    suivi.NumeroStage = numero;
    suivi.NumeroProfesseur = FMartin;
    TableDeBase<TXiRelationStageProfesseur>(*FBase).Creer(suivi);
  }
  // MARTIN's web profile, limited to the pupils of his own internships or not.
  void ProfilDeMartin(bool ALimiterConsultEleves) {
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.Libelle = "Stages " + std::to_string(profils.NombreArticles());
    profil.AutInternet.AutStage.LimiterConsultEleves = ALimiterConsultEleves;
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur fiche = professeurs.Donnees(FMartin);
    fiche.NumeroAutorisation = profils.Creer(profil);
    ASSERT_TRUE(professeurs.Modifier(FMartin, fiche));
  }
  std::string Martin() const {
    return "<Professeur G=\"3\" N=\"" + N<TXiProfesseur>(FMartin) + "\"/>";
  }

  uint32_t FAutreClasse = 0, FMatiere = 0, FMartin = 0, FDupont = 0, FServiceClasse = 0,
           FServiceAutreClasse = 0, FPilierLVE = 0, FSession = 0;
};

TEST_F(ListeElevesFiltresTest, LanguagePillarKeepsThePupilsOfTheService) {
  const uint32_t arnaud = EleveVenuDe4A("ARNAUD");
  const uint32_t bernard = EleveDeClasse("BERNARD", EncoderDate(2025, 9, 1), DateInfinie);
  RelierAuPilier(arnaud);
  RelierAuPilier(bernard);
  auto& relations = TableDeBase<TXiRelationElevePilierDeCompetence>(*FBase);
  for (uint32_t eleve : {arnaud, bernard}) {
    TypeRelationElevePilierDeCompetence relation;
    relation.NumeroEleve = eleve;
    relation.NumeroPilierDeCompetence = FPilierLVE;
    essai::CreerSansControle(relations, relation);
  }
  const std::string personnel = "<Professeur G=\"34\"/><Onglet G=\"45\"/>" + Ressource();
  const auto service = [&](uint32_t AService) {
    return "<Service N=\"" + N<TXiService>(AService) + "\"/>";
  };
  const std::string lve = "<Pilier N=\"" + N<TXiPilierDeCompetence>(FPilierLVE) + "\"/>";
  const std::string francais = "<Pilier N=\"" + N<TXiPilierDeCompetence>(FPilier) + "\"/>";
  struct TCas {
    std::string Parametres;
    std::string Attendu;
  };
  const TCas cas[] = {
      // The service of 3A is followed by both.
      {lve + service(FServiceClasse), "*,ARNAUD,BERNARD"},
      // Only ARNAUD was in 4A this year.
      {lve + service(FServiceAutreClasse), "ARNAUD"},
      // No service: nobody follows it.
      {lve, ""},
      // Another pillar does not filter by service.
      {francais + service(FServiceAutreClasse), "*,ARNAUD,BERNARD"},
  };
  for (const TCas& unCas : cas)
    EXPECT_EQ(Liste(personnel + unCas.Parametres), unCas.Attendu) << unCas.Parametres;
}

TEST_F(ListeElevesFiltresTest, EndOfInternshipTabKeepsThePupilsWhoseInternshipsTheTeacherMaySee) {
  const uint32_t alain = EleveDeClasse("ALAIN", EncoderDate(2025, 9, 1), DateInfinie);
  const uint32_t berthe = EleveDeClasse("BERTHE", EncoderDate(2025, 9, 1), DateInfinie);
  EleveDeClasse("CESAR", EncoderDate(2025, 9, 1), DateInfinie);
  const uint32_t diane = EleveDeClasse("DIANE", EncoderDate(2025, 9, 1), DateInfinie);
  Stage(alain, true, true);
  Stage(berthe, true, false);
  Stage(diane, false, true);
  const std::string stages = Martin() + "<Onglet G=\"42\"/>" + Ressource();
  // The internship page's check agrees with the list, whatever class or group he chooses.
  const auto offerts = [&] {
    std::string texte;
    for (const auto& [nom, eleve] :
         {std::pair{"ALAIN", alain}, std::pair{"BERTHE", berthe}, std::pair{"DIANE", diane}})
      if (FListesDuJour->EleveDeStageOffertAuProfesseur(FMartin, eleve))
        texte += (texte.empty() ? "" : ",") + std::string(nom);
    return texte;
  };

  // Limited to his own internships and outside the class's team: the one he follows.
  ProfilDeMartin(true);
  EXPECT_EQ(Liste(stages, Espace_Professeur), "ALAIN");
  EXPECT_EQ(offerts(), "ALAIN");
  // Outside the teachers' space the tab filters nothing.
  EXPECT_EQ(Liste(stages, Espace_Etablissement), "ALAIN,BERTHE,CESAR,DIANE");
  // Allowed to see every pupil's internships: those of a session.
  ProfilDeMartin(false);
  EXPECT_EQ(Liste(stages, Espace_Professeur), "ALAIN,BERTHE");
  EXPECT_EQ(offerts(), "ALAIN,BERTHE");
  // Limited again, but a main teacher of the class belongs to its team: the same.
  ProfilDeMartin(true);
  TableDeBase<TXiRelationClassePP>(*FBase).Creer(TypeRelationClassePP{0, FClasse, FMartin});
  EXPECT_EQ(Liste(stages, Espace_Professeur), "ALAIN,BERTHE");
  EXPECT_EQ(offerts(), "ALAIN,BERTHE");
}

TEST_F(ListeElevesFiltresTest, BookletTabKeepsAFormerPupilGradedHereWithoutBookletTeachings) {
  const uint32_t didier = EleveParti4A("DIDIER");
  EleveParti4A("EDOUARD");
  const uint32_t fabien = EleveParti4A("FABIEN");
  EleveDeClasse("GERARD", EncoderDate(2025, 9, 1), DateInfinie);
  Noter(didier, FServiceClasse);
  Noter(fabien, FServiceClasse);
  // FABIEN's course of study has booklet teachings: his grades of 3A go to his own booklet.
  auto& filieres = TableDeBase<TXiFiliere>(*FBase);
  TypeFiliere filiere = filieres.NouvelArticle();
  filiere.LibelleCourt = "GENERALE";
  const uint32_t generale = filieres.Creer(filiere);
  // A teaching without meta-subject, written without the checks of its references.
  essai::CreerSansControle(TableDeBase<TXiEnseignementLivretScolaire>(*FBase),
                           TypeEnseignementLivretScolaire{0, generale, 0, EnsCommun, 0});
  auto& eleves = TableDeBase<TXiEleve>(*FBase);
  TypeEleve fiche = eleves.Donnees(fabien);
  fiche.NumeroFiliere = generale;
  ASSERT_TRUE(eleves.Modifier(fabien, fiche));

  EXPECT_EQ(Liste("<Onglet G=\"83\"/>" + Ressource()), "DIDIER,GERARD");
  // Another tab lists the pupils whose class of the year is 3A.
  EXPECT_EQ(Liste("<Onglet G=\"12\"/>" + Ressource()), "GERARD");
}

}  // namespace
}  // namespace calvane
