#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <functional>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/listes/UtilitaireHttpListe.h"
#include "web/listes/UtilitaireHttpListePeriodesNotation.h"
#include "web/listes/UtilitaireListeDeProfesseur.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// A base with two classes, a group of the first, their built-in empty rows, and a teacher whose
// web rights each test sets.
class ListeDeProfesseurTest : public ::testing::Test {
 protected:
  ListeDeProfesseurTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FDocument.SetElementDocument(FRacine);
    TableDeBase<TXiClasse>(*FBase).NumeroClasseVide = FPersonnes.Classe("");
    FClasseA = FPersonnes.Classe("3A");
    FClasseB = FPersonnes.Classe("4B");
    auto& groupes = TableDeBase<TXiGroupe>(*FBase);
    TypeGroupe groupeVide = groupes.NouvelArticle();
    groupeVide.OrigineCreation = OCGr_Vide;
    groupes.NumeroGroupeVide = groupes.Creer(groupeVide);
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.NomCALVANE = "ANG1";
    groupe.NomZAV = "ANG1";
    groupe.Visible = true;
    FGroupe = groupes.Creer(groupe);
    TypeRelationGroupeComposante composante;
    composante.NumeroGroupe = FGroupe;
    composante.GenreComposante = TypeGenreRessource::Classe;
    composante.NumeroComposante = FClasseA;
    TableDeBase<TXiRelationGroupeComposante>(*FBase).Creer(composante);
    auto& matieres = TableDeBase<TXiMatiere>(*FBase);
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = "MATHS";
    matiere.Code = "MA";
    FMaths = matieres.Creer(matiere);
    matiere.Libelle = "ANGLAIS";
    matiere.Code = "AN";
    FAnglais = matieres.Creer(matiere);
    FProfesseur = FPersonnes.Professeur("DUPONT");
  }

  void Droits(const std::function<void(TypeAutorisationModeEnseignant&)>& AReglage) {
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.Libelle = "Essai " + std::to_string(++FProfils);
    profil.AutInternet = TypeAutorisationModeEnseignant{};
    AReglage(profil.AutInternet);
    const uint32_t numero = profils.Creer(profil);
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur professeur = professeurs.Donnees(FProfesseur);
    professeur.NumeroAutorisation = numero;
    ASSERT_TRUE(professeurs.Modifier(FProfesseur, professeur));
  }

  uint32_t Service(uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe, uint32_t APere = 0) {
    auto& services = TableDeBase<TXiService>(*FBase);
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = AMatiere;
    service.NumeroProfesseur = FProfesseur;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    service.IdentServicePere = APere == 0 ? 0 : services.IdentDeNumero(APere);
    const uint32_t numero = services.Creer(service);
    if (APere == 0) {
      service = services.Donnees(numero);
      service.IdentServicePere = service.Ident;
      services.Modifier(numero, service);
    }
    return numero;
  }

  void ProfesseurPrincipal(uint32_t AClasse) {
    TableDeBase<TXiRelationClassePP>(*FBase).Creer(TypeRelationClassePP{0, AClasse, FProfesseur});
  }

  std::string Reponse() const {
    const std::string texte = FDocument.EnTexte();
    const size_t debut = texte.find("<R");
    const size_t fin = texte.find_last_not_of('\n');
    return texte.substr(debut, fin + 1 - debut);
  }
  std::string Onglet(O AOnglet) const {
    const std::string xpath = "Onglet[@G='" + std::to_string(static_cast<int>(AOnglet)) + "']";
    const TNoeudXml noeud = FRacine.SelectionnerNoeud(xpath);
    if (!noeud) return "absent";
    TDocumentXml copie;
    copie.SetElementDocument(copie.Noeud().ImporterCopie(noeud));
    const std::string texte = copie.EnTexte();
    const size_t debut = texte.find("<Onglet");
    return texte.substr(debut, texte.find_last_not_of('\n') + 1 - debut);
  }
  template <class X>
  std::string N(uint32_t ANumero) const {
    return std::to_string(TableDeBase<X>(*FBase).IdentDeNumero(ANumero));
  }
  std::string ClasseXml(uint32_t AClasse, const std::string& ANom) const {
    return "<Classe G=\"1\" N=\"" + N<TXiClasse>(AClasse) + "\" L=\"" + ANom + "\"/>";
  }
  std::string GroupeXml() const {
    return "<Classe G=\"2\" N=\"" + N<TXiGroupe>(FGroupe) + "\" L=\"ANG1\"/>";
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  TXmlDonnee FXml{*FBase};
  TRef<TUtilitaireDivers> FDivers = Creer<TUtilitaireDivers>(*FBase, FXml);
  TRef<TUtilitaireHttpListe> FListes = Creer<TUtilitaireHttpListe>(*FBase, *FDivers, FXml);
  TRef<TUtilitaireHttpListePeriodesNotation> FPeriodes =
      Creer<TUtilitaireHttpListePeriodesNotation>(*FBase, *FDivers, FXml);
  TRef<TUtilitaireListeDeProfesseur> FProfs =
      Creer<TUtilitaireListeDeProfesseur>(*FBase, *FListes, *FPeriodes, FXml);
  TDocumentXml FDocument;
  TNoeudXml FRacine = FDocument.Noeud().CreerElement("R");
  uint32_t FClasseA = 0;
  uint32_t FClasseB = 0;
  uint32_t FGroupe = 0;
  uint32_t FMaths = 0;
  uint32_t FAnglais = 0;
  uint32_t FProfesseur = 0;
  int FProfils = 0;
};

TEST_F(ListeDeProfesseurTest, TeacherWithoutClassesGetsTheBaseListAndEmptyTabs) {
  TypeEnsembleOngletsInternet onglets;
  onglets.Inclure(12);
  FProfs->RemplirListesProfesseur(FProfesseur, FRacine, onglets, Espace_Professeur);
  std::string attendu = "<R><ListeClassesBase>" + ClasseXml(FClasseA, "3A") +
                        ClasseXml(FClasseB, "4B") + GroupeXml() + "</ListeClassesBase>";
  for (int onglet : {17, 56, 45, 70, 50, 51, 23, 25, 30, 27, 13, 12,
                     34, 41, 53, 20, 42, 60, 62, 77, 83, 44, 64, 78})
    attendu += "<Onglet G=\"" + std::to_string(onglet) + "\"/>";
  EXPECT_EQ(Reponse(), attendu + "</R>");
  EXPECT_EQ(onglets, TypeEnsembleOngletsInternet());
}

TEST_F(ListeDeProfesseurTest, StaffSpaceWritesNoTabWrapperButThePillarTabs) {
  TypeEnsembleOngletsInternet onglets;
  FProfs->RemplirListesProfesseur(FProfesseur, FRacine, onglets, Espace_Etablissement);
  EXPECT_EQ(Reponse(), "<R><ListeClassesBase>" + ClasseXml(FClasseA, "3A") +
                           ClasseXml(FClasseB, "4B") + GroupeXml() +
                           "</ListeClassesBase><Onglet G=\"45\"/><Onglet G=\"70\"/></R>");
}

TEST_F(ListeDeProfesseurTest, TimetableTabListsEveryClassAndGroupWithTheRight) {
  Service(FMaths, FClasseB, 0);
  struct Cas {
    bool AccesZAVClasses;
    std::string Attendu;
  };
  const Cas cas[] = {{false, "<Onglet G=\"60\">" + ClasseXml(FClasseB, "4B") + "</Onglet>"},
                     {true, "<Onglet G=\"60\">" + ClasseXml(FClasseA, "3A") +
                                ClasseXml(FClasseB, "4B") + GroupeXml() + "</Onglet>"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.AccesZAVClasses);
    Droits([&](TypeAutorisationModeEnseignant& ADroits) {
      ADroits.AccesZAVClasses = c.AccesZAVClasses;
    });
    for (TNoeudXml fils : FRacine.Fils()) FRacine.RetirerFils(fils);
    EXPECT_TRUE(FProfs->AjouterOngletRessources(FProfesseur, O::Onglet_EmploiDuTempsClasse,
                                                Espace_Professeur, FRacine));
    EXPECT_EQ(Onglet(O::Onglet_EmploiDuTempsClasse), c.Attendu);
  }
}

TEST_F(ListeDeProfesseurTest, ReportCardTabsKeepTheMainTeachersClassesUnlessAllowedAll) {
  Service(FMaths, FClasseB, 0);
  Service(FAnglais, 0, FGroupe);
  ProfesseurPrincipal(FClasseA);
  struct Cas {
    bool AccesToutBulletin;
    std::string Attendu;
  };
  const Cas cas[] = {{false, "<Onglet G=\"13\">" + ClasseXml(FClasseA, "3A") + "</Onglet>"},
                     {true, "<Onglet G=\"13\">" + ClasseXml(FClasseA, "3A") +
                                ClasseXml(FClasseB, "4B") + "</Onglet>"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.AccesToutBulletin);
    Droits([&](TypeAutorisationModeEnseignant& ADroits) {
      ADroits.AccesToutBulletin = c.AccesToutBulletin;
    });
    for (TNoeudXml fils : FRacine.Fils()) FRacine.RetirerFils(fils);
    FProfs->AjouterOngletRessources(FProfesseur, O::Onglet_Bulletin, Espace_Professeur, FRacine);
    EXPECT_EQ(Onglet(O::Onglet_Bulletin), c.Attendu);
  }
  // The general appraisals stay with the main teacher whatever the rights; the groups of the
  // teacher's services appear where tabs hold groups.
  for (TNoeudXml fils : FRacine.Fils()) FRacine.RetirerFils(fils);
  FProfs->AjouterOngletRessources(FProfesseur, O::Onglet_Saisie_AppreciationsGenerales,
                                  Espace_Professeur, FRacine);
  FProfs->AjouterOngletRessources(FProfesseur, O::Onglet_Saisie_Notes, Espace_Professeur, FRacine);
  EXPECT_EQ(Onglet(O::Onglet_Saisie_AppreciationsGenerales),
            "<Onglet G=\"27\">" + ClasseXml(FClasseA, "3A") + "</Onglet>");
  EXPECT_EQ(Onglet(O::Onglet_Saisie_Notes), "<Onglet G=\"23\">" + ClasseXml(FClasseA, "3A") +
                                                ClasseXml(FClasseB, "4B") + GroupeXml() +
                                                "</Onglet>");
}

TEST_F(ListeDeProfesseurTest, PillarWithoutResourceIsRemovedAndTheTabStays) {
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(*FBase);
  TypePilierDeCompetence pilier = piliers.NouvelArticle();
  pilier.Code = "LANGFRANC";
  pilier.Libelle = "Maîtrise de la langue";
  pilier.Ordre = 1;
  const uint32_t francais = piliers.Creer(pilier);
  pilier.Code = "CSCT";
  pilier.Libelle = "Culture scientifique";
  pilier.Ordre = 2;
  const uint32_t sciences = piliers.Creer(pilier);
  Service(FMaths, FClasseB, 0);
  ProfesseurPrincipal(FClasseB);
  Droits([](TypeAutorisationModeEnseignant& ADroits) {
    ADroits.AutCompetence.SaisirPilier1 = true;
    ADroits.AutCompetence.SaisirPilier3 = true;
  });
  auto& relations = TableDeBase<TXiRelationClassePilierDeCompetence>(*FBase);
  EXPECT_FALSE(FProfs->AjouterOngletPiliers(FProfesseur, FRacine, O::Onglet_Competences_Releve));
  EXPECT_EQ(Onglet(O::Onglet_Competences_Releve), "<Onglet G=\"45\"/>");
  // Links without stage: only the page is under test.
  essai::CreerSansControle(relations,
                           TypeRelationClassePilierDeCompetence{0, FClasseB, francais, 0});
  essai::CreerSansControle(relations,
                           TypeRelationClassePilierDeCompetence{0, FClasseB, sciences, 0});
  for (TNoeudXml fils : FRacine.Fils()) FRacine.RetirerFils(fils);
  EXPECT_TRUE(FProfs->AjouterOngletPiliers(FProfesseur, FRacine, O::Onglet_Competences_Releve));
  // The "CSCT" pillar is never offered.
  EXPECT_EQ(Onglet(O::Onglet_Competences_Releve),
            "<Onglet G=\"45\"><Pilier N=\"" + N<TXiPilierDeCompetence>(francais) +
                "\" L=\"Maîtrise de la langue\" P=\"1\"><AvecService T=\"2\">false</AvecService>" +
                ClasseXml(FClasseB, "4B") + "</Pilier></Onglet>");
}

// The internship appraisal tab offers a class or group when the teacher may see one of its
// pupils' internships attached to a session: all of them when his rights are not limited or he
// is of the resource's teaching team (a main teacher is), else those he is a referent of.
TEST_F(ListeDeProfesseurTest, TheInternshipTabOffersTheResourcesWhoseInternshipsTheTeacherSees) {
  ProfesseurPrincipal(FClasseA);
  auto& sessions = TableDeBase<TXiSessionDeStage>(*FBase);
  TypeSessionDeStage session = sessions.NouvelArticle();
  session.Libelle = "Février";
  TypeTypeDeStage type = TableDeBase<TXiTypeDeStage>(*FBase).NouvelArticle();
  type.Libelle = "Observation";
  session.NumeroTypeDeStage = TableDeBase<TXiTypeDeStage>(*FBase).Creer(type);
  const uint32_t fevrier = sessions.Creer(session);
  auto eleveEnStage = [&](const std::string& ANom, uint32_t AClasse, uint32_t ASession) {
    const uint32_t eleve = FPersonnes.Eleve(ANom);
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(
        TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, AClasse, eleve, 0, DateInfinie});
    TypeStage stage = TableDeBase<TXiStage>(*FBase).NouvelArticle();
    stage.NumeroEleve = eleve;
    stage.NumeroSessionDeStage = ASession;
    return TableDeBase<TXiStage>(*FBase).Creer(stage);
  };
  // In 3A an internship of the session; in 4B only one of no session, which the tab's list of
  // pupils never shows.
  eleveEnStage("MARTIN", FClasseA, fevrier);
  const uint32_t stageB = eleveEnStage("DURAND", FClasseB, 0);
  const std::string classeA = ClasseXml(FClasseA, "3A");
  const struct {
    const char* Nom;
    bool Limite;
    uint32_t Referent;
    std::string Attendu;
  } cas[] = {
      {"rights not limited", false, 0, "<Onglet G=\"42\">" + classeA + GroupeXml() + "</Onglet>"},
      // A main teacher of 3A is of its team, not of the team of its group.
      {"limited, main teacher of 3A", true, 0, "<Onglet G=\"42\">" + classeA + "</Onglet>"},
      {"limited, referent of the internship of no session", true, stageB, "<Onglet G=\"42\"/>"},
  };
  auto& referents = TableDeBase<TXiRelationStageProfesseur>(*FBase);
  for (const auto& un : cas) {
    SCOPED_TRACE(un.Nom);
    Droits([&](TypeAutorisationModeEnseignant& ADroits) {
      ADroits.AutStage.ConsulterStage = true;
      ADroits.AutStage.LimiterConsultEleves = un.Limite;
    });
    for (uint32_t lien : referents.ListeNumeros()) referents.Supprimer(lien);
    if (un.Referent != 0)
      referents.Creer(TypeRelationStageProfesseur{0, un.Referent, FProfesseur, 0, ""});
    if (un.Limite && un.Referent != 0) {
      auto& principaux = TableDeBase<TXiRelationClassePP>(*FBase);
      for (uint32_t lien : principaux.ListeNumeros()) principaux.Supprimer(lien);
    }
    for (TNoeudXml fils : FRacine.Fils()) FRacine.RetirerFils(fils);
    FProfs->AjouterOngletRessources(FProfesseur, O::Onglet_Saisie_AppreciationDeFinDeStage,
                                    Espace_Professeur, FRacine);
    EXPECT_EQ(Onglet(O::Onglet_Saisie_AppreciationDeFinDeStage), un.Attendu);
  }
}

// Booklet disciplines: the services of a class whose pupils' course of study has booklet
// teachings.
class DisciplinesLivretTest : public ListeDeProfesseurTest {
 protected:
  DisciplinesLivretTest() {
    const uint32_t eleve = FPersonnes.Eleve("MARTIN");
    auto& filieres = TableDeBase<TXiFiliere>(*FBase);
    TypeFiliere filiere = filieres.NouvelArticle();
    filiere.LibelleCourt = "GENERALE";
    const uint32_t generale = filieres.Creer(filiere);
    auto& eleves = TableDeBase<TXiEleve>(*FBase);
    TypeEleve article = eleves.Donnees(eleve);
    article.NumeroFiliere = generale;
    eleves.Modifier(eleve, article);
    // A teaching without meta-subject, written without the checks of its references.
    essai::CreerSansControle(TableDeBase<TXiEnseignementLivretScolaire>(*FBase),
                             TypeEnseignementLivretScolaire{0, generale, 0, EnsCommun, 0});
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(
        TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, FClasseA, eleve, 0, DateInfinie});
    ProfesseurPrincipal(FClasseA);
  }
};

TEST_F(DisciplinesLivretTest, ServiceWithoutCorrespondenceIsOffBooklet) {
  const uint32_t service = Service(FMaths, FClasseA, 0);
  FProfs->AjouterDisciplinesLivret(FProfesseur, FRacine, FClasseA, 1);
  EXPECT_EQ(Reponse(),
            "<R><DisciplineLivret N=\"0\" L=\"MATHS - 3A/DUPONT [HORS LIVRET SCOLAIRE] \">"
            "<TypeEnseignement T=\"20\">0</TypeEnseignement>"
            "<HorsLivret T=\"2\">true</HorsLivret><Service N=\"" +
                N<TXiService>(service) +
                "\" L=\"3A/DUPONT\"/></DisciplineLivret>"
                "<avecFiliere T=\"2\">true</avecFiliere></R>");
}

TEST_F(DisciplinesLivretTest, CounterpartSuffixBelongsToItsServiceOnly) {
  // A group service, taught in the class through a class-and-group service, then a class
  // service of another subject: only the first carries the counterpart's label.
  const uint32_t groupe = Service(FMaths, 0, FGroupe);
  Service(FMaths, FClasseA, FGroupe, groupe);
  const uint32_t classe = Service(FAnglais, FClasseA, 0);
  FProfs->AjouterDisciplinesLivret(FProfesseur, FRacine, FClasseA, 1);
  std::vector<std::string> libelles;
  for (const TNoeudXml& noeud : FRacine.SelectionnerNoeuds("DisciplineLivret"))
    libelles.push_back(noeud.Attribut("L"));
  EXPECT_EQ(libelles,
            (std::vector<std::string>{"MATHS - ANG1/DUPONT [HORS LIVRET SCOLAIRE] <3A/ANG1/DUPONT>",
                                      "ANGLAIS - 3A/DUPONT [HORS LIVRET SCOLAIRE] "}));
  EXPECT_LT(groupe, classe);
}

TEST_F(ListeDeProfesseurTest, SubjectsAndLevelsMarkWhatTheTeacherTeachesInHisServices) {
  Service(FAnglais, FClasseB, 0);
  boost::json::object reponse;
  FProfs->AjouterListeMatieres(reponse, FProfesseur, true, false);
  std::vector<std::string> enseignees;
  for (const auto& element : reponse.at("listeMatieres").as_array())
    if (element.as_object().at("estEnseignee").as_bool())
      enseignees.push_back(std::string(element.as_object().at("code").as_string()));
  EXPECT_EQ(enseignees, (std::vector<std::string>{"AN"}));
  boost::json::object sansServices;
  FProfs->AjouterListeMatieres(sansServices, FProfesseur, false, false);
  for (const auto& element : sansServices.at("listeMatieres").as_array())
    EXPECT_FALSE(element.as_object().at("estEnseignee").as_bool());
}

}  // namespace
}  // namespace calvane
