#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <functional>
#include <string>
#include <vector>

#include "http/tests/EchangeEssai.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/authentification/GestionJetonConnexionUtilisateur.h"
#include "sessions/authentification/MiseEnPlaceEspace.h"
#include "sessions/authentification/RequetesEspacesBase.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/droits/DroitsMiseEnPlaceEspaceHttp.h"
#include "web/listes/ListesProfesseurMiseEnPlaceEspaceHttp.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/WebEssai.h"

namespace calvane {
namespace {

// Every tab published, so that the set-up keeps what the teacher's rights give (the timetable,
// which has no rule, at least).
class TRequetesToutPublieEssai : public TRequetesEspacesBase {
 public:
  using TRequetesEspacesBase::TRequetesEspacesBase;
  TypeEnsembleOnglets OngletsPublies(TypeGenreEspace) override {
    TypeEnsembleOnglets onglets;
    for (int onglet = 0; onglet <= TypeEnsembleOnglets::kMax; ++onglet)
      onglets.Inclure(static_cast<uint8_t>(onglet));
    return onglets;
  }
};

// A base with two classes (3A of level 3EME, 4B of level 4EME), a group of 3A (ANG1), their
// built-in empty rows, a predefined trimester and a period of the school's own, a French subject
// nobody teaches and a teacher who teaches maths in 4B and whose web rights each case sets; the
// teacher lists are registered as the server program does, and withdrawn at the end.
class ListesProfesseurMiseEnPlaceEspaceHttpTest : public ::testing::Test {
 protected:
  ListesProfesseurMiseEnPlaceEspaceHttpTest() {
    CreerLignesSpecialesWebEssai(*FBase);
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
    const uint32_t maths = matieres.Creer(matiere);
    FProfesseur = FPersonnes.Professeur("DUPONT");
    auto& services = TableDeBase<TXiService>(*FBase);
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = maths;
    service.NumeroProfesseur = FProfesseur;
    service.NumeroClasse = FClasseB;
    const uint32_t numero = services.Creer(service);
    service = services.Donnees(numero);
    service.IdentServicePere = service.Ident;
    services.Modifier(numero, service);
    TypeMatiere francais = matieres.NouvelArticle();
    francais.Libelle = "FRANCAIS";
    francais.Code = "FR";
    matieres.Creer(francais);
    auto& niveaux = TableDeBase<TXiNiveau>(*FBase);
    auto& classes = TableDeBase<TXiClasse>(*FBase);
    for (const auto& [classe, nom] : {std::pair{FClasseA, "3EME"}, std::pair{FClasseB, "4EME"}}) {
      TypeNiveau niveau = niveaux.NouvelArticle();
      niveau.Libelle = nom;
      TypeClasse ligne = classes.Donnees(classe);
      ligne.NumeroNiveau = niveaux.Creer(niveau);
      classes.Modifier(classe, ligne);
    }
    auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBase);
    TypePeriodeNotation trimestre = periodes.NouvelArticle();
    trimestre.Libelle = "1er trimestre";
    trimestre.OrigineCreation = static_cast<TypeOrigineCreationPeriodeNotation>(1);
    trimestre.InfosPeriodeNotation.GenreNotation = Trimestrielle;
    periodes.DefinirPeriodePredefinie(periodes.Creer(trimestre),
                                      static_cast<TypePeriodeNotationOfficielle>(0));
    TypePeriodeNotation brevet = periodes.NouvelArticle();
    brevet.Libelle = "Brevet blanc";
    brevet.Modifiable = true;
    periodes.Creer(brevet);
    EnregistrerDroitsMiseEnPlaceEspace();
    EnregistrerListesProfesseurMiseEnPlaceEspace();
  }
  ~ListesProfesseurMiseEnPlaceEspaceHttpTest() override {
    TMiseEnPlaceEspace::EnregistrerFabriqueListesProfesseur({});
    TRequetesEspacesBase::EnregistrerFabriqueDroits({});
  }

  // The teacher's web profile: the space open, the rest as the case sets.
  void Droits(const std::function<void(TypeAutorisationModeEnseignant&)>& AReglage) {
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.Libelle = "Essai " + std::to_string(++FProfils);
    profil.AutInternet = TypeAutorisationModeEnseignant{};
    profil.AutInternet.SaisieNotes = true;
    AReglage(profil.AutInternet);
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur professeur = professeurs.Donnees(FProfesseur);
    professeur.NumeroAutorisation = profils.Creer(profil);
    ASSERT_TRUE(professeurs.Modifier(FProfesseur, professeur));
  }

  // The teacher is the main teacher of 3A, or of no class.
  void ProfesseurPrincipalDe3A(bool AProfesseurPrincipal) {
    auto& principaux = TableDeBase<TXiRelationClassePP>(*FBase);
    std::vector<uint32_t> liens;
    for (uint32_t lien : principaux) liens.push_back(lien);
    for (uint32_t lien : liens) principaux.Supprimer(lien);
    if (AProfesseurPrincipal) principaux.Creer(TypeRelationClassePP{0, FClasseA, FProfesseur});
  }

  // The teacher's nested description in the reply of his set-up in the space, the session's
  // identifiers enciphered as the requests of the base lend them.
  boost::json::object Ressource(TypeGenreEspace AEspace = TypeGenreEspace::Espace_Professeur) {
    FSession = Creer<TParametresHttpSessionMrv>(
        7, AEspace, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "ChallengeEssai16",
        "CleAESEssai12345", Creer<TCryptageXml>(7, false), nullptr, FHorloge);
    FSession->FNumeroUtilisateur = FProfesseur;
    FSession->FOngletsAutorises = FRequetes->OngletsPublies(AEspace);
    boost::json::object racine, nonChiffree, donnees;
    const boost::json::value fichiers;
    TParametresConsultationHttp consultation{
        *FSession, *FConnexion, racine, nonChiffree, fichiers, donnees, "Authentification"};
    TContexteRequetesAuthentification contexte{*FBase, FXmlDonnee, *FJetons, *FRequetes};
    TPretCryptageXml pret(FXmlDonnee, FSession->FCryptageXml.get());
    EXPECT_TRUE(TMiseEnPlaceEspace(contexte).MettreEnPlace(consultation))
        << boost::json::serialize(racine);
    const boost::json::object& reponse = consultation.ReponseAppel();
    FIdentifiants.clear();
    for (uint32_t classe : {FClasseA, FClasseB})
      FIdentifiants.push_back(
          FXmlDonnee.FClasse->ArticleToJSON(classe, {}, -1, -1, false).at("N").as_string().c_str());
    FIdentifiants.push_back(
        FXmlDonnee.FGroupe->ArticleToJSON(FGroupe, {}, -1, -1, false).at("N").as_string().c_str());
    FReponse = reponse;
    const boost::json::value* ressource = reponse.if_contains("Ressource");
    const boost::json::value* imbrique = ressource && ressource->is_object()
                                             ? ressource->as_object().if_contains("Ressource")
                                             : nullptr;
    return imbrique && imbrique->is_object() ? imbrique->as_object() : boost::json::object();
  }

  // The resources of a list as "G:label:identifier" texts, in order.
  static std::vector<std::string> Classes(const boost::json::object& AListe) {
    std::vector<std::string> classes;
    if (const boost::json::value* liste = AListe.if_contains("Classe"))
      for (const boost::json::value& classe : liste->as_array())
        classes.push_back(std::to_string(classe.at("G").as_int64()) + ":" +
                          classe.at("L").as_string().c_str() + ":" +
                          classe.at("N").as_string().c_str());
    return classes;
  }
  // The resources of a tab's "Onglet"; {"absent"} when the tab has none.
  static std::vector<std::string> Onglet(const boost::json::object& ARessource, int AOnglet) {
    if (const boost::json::value* onglets = ARessource.if_contains("Onglet"))
      for (const boost::json::value& onglet : onglets->as_array())
        if (onglet.at("G").as_int64() == AOnglet) return Classes(onglet.as_object());
    return {"absent"};
  }
  std::string A() const { return "1:3A:" + FIdentifiants[0]; }
  std::string B() const { return "1:4B:" + FIdentifiants[1]; }
  std::string Groupe() const { return "2:ANG1:" + FIdentifiants[2]; }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  TXmlDonnee FXmlDonnee{*FBase};
  THorlogeWebEssai FHorloge;
  TRef<TGestionJetonconnexionUtilisateur> FJetons =
      Creer<TGestionJetonconnexionUtilisateur>(FHorloge);
  TRef<TRequetesToutPublieEssai> FRequetes = Creer<TRequetesToutPublieEssai>(*FBase);
  TRef<TEchangeConnexionHttp> FConnexion = EchangeEssai({});
  TRef<TParametresHttpSessionMrv> FSession;
  std::vector<std::string> FIdentifiants;
  boost::json::object FReponse;
  uint32_t FClasseA = 0;
  uint32_t FClasseB = 0;
  uint32_t FGroupe = 0;
  uint32_t FProfesseur = 0;
  int FProfils = 0;
};

// The teacher's description lists every class and group of the base, then for each tab the
// classes and groups his rights and services give there, identifiers enciphered as the rest of
// the reply.
TEST_F(ListesProfesseurMiseEnPlaceEspaceHttpTest, ATeachersReplyListsHisClassesAndGroupsPerTab) {
  struct Cas {
    const char* Nom;
    bool AccesZAVClasses;
    bool AccesToutBulletin;
    bool ProfesseurPrincipal;
    int Onglet;
    std::function<std::vector<std::string>()> Attendu;
  };
  const Cas cas[] = {
      {"notes: the class of his service", false, false, false, 23,
       [&] { return std::vector{B()}; }},
      {"timetable: his class", false, false, false, 60, [&] { return std::vector{B()}; }},
      {"timetable with the right: all", true, false, false, 60,
       [&] {
         return std::vector{A(), B(), Groupe()};
       }},
      {"report card: none but main teacher", false, false, false, 13,
       [] { return std::vector<std::string>{}; }},
      {"report card of a main teacher", false, false, true, 13, [&] { return std::vector{A()}; }},
      {"report card with the right", false, true, false, 13, [&] { return std::vector{B()}; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Droits([&](TypeAutorisationModeEnseignant& ADroits) {
      ADroits.AccesZAVClasses = c.AccesZAVClasses;
      ADroits.AccesToutBulletin = c.AccesToutBulletin;
    });
    ProfesseurPrincipalDe3A(c.ProfesseurPrincipal);
    const boost::json::object ressource = Ressource();
    EXPECT_EQ(ressource.at("L").as_string(), "DUPONT");
    const boost::json::value* base = ressource.if_contains("ListeClassesBase");
    ASSERT_TRUE(base && base->is_array() && base->as_array().size() == 1);
    EXPECT_EQ(Classes(base->as_array()[0].as_object()),
              (std::vector<std::string>{A(), B(), Groupe()}));
    EXPECT_EQ(Onglet(ressource, c.Onglet), c.Attendu());
    EXPECT_NE(FIdentifiants[1],
              std::to_string(TableDeBase<TXiClasse>(*FBase).IdentDeNumero(FClasseB)));
  }
}

// A tab in which the teacher finds no class or group is switched off and leaves his session:
// the report card without the right to every report card, unless he is a main teacher; the grade
// entry of his service's class and the timetable, which has no list, stay.
TEST_F(ListesProfesseurMiseEnPlaceEspaceHttpTest, ATabWithoutClassOfTheTeacherIsSwitchedOff) {
  struct Cas {
    const char* Nom;
    bool AccesToutBulletin;
    bool ProfesseurPrincipal;
    bool AvecBulletin;
  };
  const Cas cas[] = {
      {"no class in the report card", false, false, false},
      {"the right to every report card", true, false, true},
      {"a main teacher", false, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Droits([&](TypeAutorisationModeEnseignant& ADroits) {
      ADroits.AccesNotesEtDevoirs = true;
      ADroits.AccesToutBulletin = c.AccesToutBulletin;
    });
    ProfesseurPrincipalDe3A(c.ProfesseurPrincipal);
    Ressource();
    std::vector<int64_t> inactifs;
    if (const boost::json::value* liste = FReponse.if_contains("OngletInactif"))
      for (const boost::json::value& onglet : liste->as_array())
        inactifs.push_back(onglet.at("G").as_int64());
    const auto inactif = [&](int64_t AOnglet) {
      return std::find(inactifs.begin(), inactifs.end(), AOnglet) != inactifs.end();
    };
    EXPECT_EQ(inactif(13), !c.AvecBulletin);
    EXPECT_EQ(FSession->FOngletsAutorises.Contient(13), c.AvecBulletin);
    for (const uint8_t onglet : {16, 23}) {
      EXPECT_FALSE(inactif(onglet)) << int(onglet);
      EXPECT_TRUE(FSession->FOngletsAutorises.Contient(onglet)) << int(onglet);
    }
  }
}

// The description also lists every grading period of the base with its kind, and the reply the
// subjects and levels of the base marked with what the teacher teaches.
TEST_F(ListesProfesseurMiseEnPlaceEspaceHttpTest, ATeachersReplyListsPeriodsSubjectsAndLevels) {
  Droits([](TypeAutorisationModeEnseignant&) {});
  const boost::json::object ressource = Ressource();
  // The labelled rows of a list (built-in rows have none) as "label:member" texts (the members "G"
  // or the taught mark).
  const auto lignes = [](const boost::json::object& AObjet, const char* AListe,
                         const char* AMembre) {
    std::vector<std::string> textes;
    if (const boost::json::value* liste = AObjet.if_contains(AListe); liste && liste->is_array())
      for (const boost::json::value& ligne : liste->as_array()) {
        const boost::json::object& objet = ligne.as_object();
        const boost::json::value* texte = objet.if_contains("L");
        if (!texte || texte->as_string().empty() || texte->as_string() == kLibelleNiveauNonDesigne)
          continue;
        const std::string libelle = texte->as_string().c_str();
        const boost::json::value& membre = objet.at(AMembre);
        textes.push_back(libelle + ":" +
                         (membre.is_bool() ? (membre.as_bool() ? "oui" : "non")
                                           : std::to_string(membre.as_int64())));
      }
    return textes;
  };
  struct Cas {
    const char* Nom;
    const boost::json::object& Objet;
    const char* Liste;
    const char* Membre;
    std::vector<std::string> Attendu;
  };
  const Cas cas[] = {
      {"periods: predefined, then the school's own",
       ressource,
       "Periode",
       "G",
       {"1er trimestre:2", "Brevet blanc:4"}},
      {"subjects: maths taught",
       FReponse,
       "listeMatieres",
       "estEnseignee",
       {"MATHS:oui", "FRANCAIS:non"}},
      {"levels: that of 4B taught",
       FReponse,
       "listeNiveaux",
       "estEnseigne",
       {"3EME:non", "4EME:oui"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<std::string> obtenu = lignes(c.Objet, c.Liste, c.Membre);
    std::vector<std::string> attendu = c.Attendu;
    if (std::string(c.Liste) != "Periode") {
      // The tables' sort orders are theirs: only membership and marks are compared.
      std::sort(obtenu.begin(), obtenu.end());
      std::sort(attendu.begin(), attendu.end());
    }
    EXPECT_EQ(obtenu, attendu);
  }
}

// Without the registered lists the teacher's description holds the teacher alone.
TEST_F(ListesProfesseurMiseEnPlaceEspaceHttpTest, WithoutTheListsTheDescriptionHoldsTheTeacher) {
  Droits([](TypeAutorisationModeEnseignant&) {});
  TMiseEnPlaceEspace::EnregistrerFabriqueListesProfesseur({});
  const boost::json::object ressource = Ressource();
  std::vector<std::string> membres;
  for (const auto& membre : ressource) membres.emplace_back(membre.key());
  EXPECT_EQ(membres, (std::vector<std::string>{"L", "N", "G"}));
  EXPECT_EQ(ressource.at("L").as_string(), "DUPONT");
}

}  // namespace
}  // namespace calvane
