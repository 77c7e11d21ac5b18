// The class council page, through the server's registry: its date, its mentions, its lines
// with the class's appraisal of each service, its absences footer, and its publication for
// families.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <string>
#include <vector>

#include "platform/xml/DocumentXml.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// 3A's first term on the standard report card; Martin has 10 in maths and the mention
// "Encouragements"; nobody has "Félicitations". Today is 9 December 2025.
class RequeteHttpConseilDeClasseTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  RequeteHttpConseilDeClasseTest() {
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(kIndiceTrimestre1)}),
         FEleve3A, N(10));
    FRelation = ReglagesClasse(F3A, T(kIndiceTrimestre1), N(1));
    Relation([&](TypeRelationPeriodeNotationClasse& ALigne) {
      ALigne.NumeroBulletin = FBulletinStandard;
    });
    FFelicitations = Table<TXiMention>().Creer(TypeMention{0, "Félicitations", OCMent_Utilisateur});
    FEncouragements =
        Table<TXiMention>().Creer(TypeMention{0, "Encouragements", OCMent_Utilisateur});
    Table<TXiRelationPeriodeNotationEleve>().Creer(
        TypeRelationPeriodeNotationEleve{0, T(kIndiceTrimestre1), FEleve3A, FEncouragements, ""});
  }
  template <class F>
  void Relation(F AChanger) {
    TypeRelationPeriodeNotationClasse ligne =
        Table<TXiRelationPeriodeNotationClasse>().Donnees(FRelation);
    AChanger(ligne);
    Table<TXiRelationPeriodeNotationClasse>().Modifier(FRelation, ligne);
  }
  template <class F>
  void Maquette(F AChanger) {
    TypeBulletin bulletin = Table<TXiBulletin>().Donnees(FBulletinStandard);
    AChanger(bulletin);
    Table<TXiBulletin>().Modifier(FBulletinStandard, bulletin);
  }
  static std::vector<std::string> Noms(const TNoeudXml& ANoeud) {
    std::vector<std::string> noms;
    for (const TNoeudXml& fils : ANoeud.Fils())
      if (fils.Type() == TypeNoeudXml::Element) noms.push_back(fils.Nom());
    return noms;
  }
  // AAccepte: the call passes the controls.
  TNoeudXml Conseil(TypeGenreEspace AEspace, bool AAvecEleve = true, uint32_t AClasse = 0,
                    uint32_t APeriode = 0, bool AAccepte = true) {
    const uint32_t utilisateur = AEspace == Espace_Professeur ? FTitulaire : FEleve3A;
    auto session = FRegistre.SessionWeb(AEspace, utilisateur, {O::Onglet_ConseilDeClasse});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_ConseilDeClasse);
    const std::string eleve =
        AAvecEleve ? "<Eleve N=\"" + std::to_string(FEleve3A) + "\" G=\"4\"/>" : std::string();
    donnees["xml"] = "<PageConseilDeClasse>" + eleve + "<Classe N=\"" +
                     std::to_string(AClasse != 0 ? AClasse : F3A) + "\"/><Periode N=\"" +
                     std::to_string(APeriode != 0 ? APeriode : T(kIndiceTrimestre1)) +
                     "\" G=\"2\"/></PageConseilDeClasse>";
    const auto appel = FRegistre.AppelWeb(*session, "PageConseilDeClasse", std::move(donnees));
    EXPECT_EQ(appel.Erreur(), !AAccepte) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    if (!xml) return {};
    FDocument = TDocumentXml::Charger(std::string(xml->at("V").as_string()));
    return FDocument.ElementDocument();
  }

  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge, true};
  TDocumentXml FDocument;
  uint32_t FRelation = 0, FFelicitations = 0, FEncouragements = 0;
};

TEST_F(RequeteHttpConseilDeClasseTest, TheCouncilsDateMentionsAndClassAppraisals) {
  TNoeudXml conseil = Conseil(Espace_Professeur);
  ASSERT_TRUE(conseil);
  // No council date, no "Date".
  EXPECT_FALSE(conseil.SelectionnerNoeud("Date")) << FDocument.EnTexte();
  const std::vector<TNoeudXml> mentions = conseil.SelectionnerNoeuds("ListeMentions/Mention");
  ASSERT_EQ(mentions.size(), 1u) << FDocument.EnTexte();
  EXPECT_EQ(mentions[0].Attribut("N"), std::to_string(FEncouragements));
  EXPECT_EQ(mentions[0].SelectionnerNoeud("Nombre").Texte(), "1");
  // The maths line carries the class's appraisal of the service.
  EXPECT_TRUE(conseil.SelectionnerNoeud("ListeServices/Service[@N='" + std::to_string(FServiceT) +
                                        "']/Appreciation[@G='9']"))
      << FDocument.EnTexte();

  Relation([](TypeRelationPeriodeNotationClasse& ALigne) {
    ALigne.DateConseilSaisie = EncoderDate(2025, 12, 4) + 0.75;
  });
  conseil = Conseil(Espace_Professeur);
  EXPECT_EQ(conseil.SelectionnerNoeud("Date").Texte().substr(0, 10), "04/12/2025")
      << FDocument.EnTexte();
}

// The second term's council counts, per orientation, how the council judged the families'
// first wishes of the term: Martin's first wish (general studies, favourable) and a 3A
// classmate's (the same, very favourable) count; Martin's second wish, a wish without opinion
// and a wish of the third term do not; nothing while the template hides the wishes, nor in the
// first term, which asks for none.
TEST_F(RequeteHttpConseilDeClasseTest, TheCouncilCountsTheFirstWishesByItsOpinion) {
  const uint32_t t2 = T(kIndiceTrimestre1 + 1);
  const uint32_t relationT2 = ReglagesClasse(F3A, t2, N(1));
  TypeRelationPeriodeNotationClasse ligne =
      Table<TXiRelationPeriodeNotationClasse>().Donnees(relationT2);
  ligne.NumeroBulletin = FBulletinStandard;
  Table<TXiRelationPeriodeNotationClasse>().Modifier(relationT2, ligne);
  const uint32_t camarade = NouvelEleve("Petit");
  Membre(camarade, TypeGenreRessource::Classe, F3A);
  const uint32_t sansAvis = NouvelEleve("Bernard");
  Membre(sansAvis, TypeGenreRessource::Classe, F3A);
  auto& orientations = Table<TXiOrientation>();
  const uint32_t generale =
      orientations.Creer(TypeOrientation{0, "2nde générale", CycleIndetermine});
  const uint32_t cap = orientations.Creer(TypeOrientation{0, "CAP", CycleIndetermine});
  const auto voeu = [&](uint32_t AEleve, TypeGenreOrientation AGenre, uint32_t AOrdre,
                        uint32_t AOrientation, TypeAvisOrientation AAvis) {
    TypeOrientationEleve ligneVoeu = Table<TXiOrientationEleve>().NouvelArticle();
    ligneVoeu.NumeroEleve = AEleve;
    ligneVoeu.GenreOrientation = AGenre;
    ligneVoeu.Ordre = AOrdre;
    ligneVoeu.NumeroOrientation = AOrientation;
    ligneVoeu.AvisConseil = AAvis;
    Table<TXiOrientationEleve>().Creer(ligneVoeu);
  };
  voeu(FEleve3A, CO_DemandeFamilleT2, 1, generale, AVO_Favorable);
  voeu(FEleve3A, CO_DemandeFamilleT2, 2, cap, AVO_Reserve);
  voeu(FEleve3A, CO_DemandeFamilleT3, 1, cap, AVO_Defavorable);
  voeu(camarade, CO_DemandeFamilleT2, 1, generale, AVO_TresFavorable);
  voeu(sansAvis, CO_DemandeFamilleT2, 1, cap, AVO_Aucun);
  const auto compteurs = [&](uint32_t APeriode) {
    std::vector<std::string> lignes;
    const TNoeudXml conseil = Conseil(Espace_Professeur, true, 0, APeriode);
    EXPECT_TRUE(conseil.SelectionnerNoeud("ListeOrientations")) << FDocument.EnTexte();
    for (const TNoeudXml& orientation :
         conseil.SelectionnerNoeuds("ListeOrientations/Orientation")) {
      std::string texte = orientation.Attribut("L");
      for (const TNoeudXml& nombre : orientation.SelectionnerNoeuds("Nombre"))
        texte += " " + nombre.Texte();
      lignes.push_back(texte);
    }
    return lignes;
  };
  Maquette([](TypeBulletin& ABulletin) {
    ABulletin.OrientationVisible[CO_DemandeFamilleT2] = false;
    ABulletin.OrientationVisible[CO_DemandeFamilleT3] = false;
  });
  EXPECT_EQ(compteurs(t2), std::vector<std::string>{});
  Maquette([](TypeBulletin& ABulletin) {
    ABulletin.OrientationVisible[CO_DemandeFamilleT2] = true;
    ABulletin.OrientationVisible[CO_DemandeFamilleT3] = true;
  });
  EXPECT_EQ(compteurs(t2), std::vector<std::string>{"2nde générale 1 0 0 1"});
  EXPECT_EQ(compteurs(T(kIndiceTrimestre1)), std::vector<std::string>{});
}

// The footer counts the class's pupils: Martin missed a morning with an acceptable reason and
// one without in the term, which the class closes at the end of November, and was punished
// once in it and once in January; a 3B pupil's absence is not the class's.
TEST_F(RequeteHttpConseilDeClasseTest, TheFooterCountsTheClassesAbsencesAndPunishments) {
  uint32_t ident = 0;
  auto absence = [&](uint32_t AEleve, TDateTime AJour, bool ARecevable) {
    const auto place =
        static_cast<uint32_t>(FBase->Requetes<TRequetesPlaces>()->PremierePlaceDeDate(AJour));
    TypeAbsenceEleve ligne;
    ligne.Ident = ++ident;
    ligne.NumeroEleve = AEleve;
    ligne.PlaceDebut = ligne.PlaceFin = place;
    ligne.DemiJourneesBulletin = 100;
    ligne.MotifRecevable = ARecevable;
    Table<TXiAbsenceEleve>().TCustomXi::Creer(&ligne);
  };
  absence(FEleve3A, EncoderDate(2025, 9, 29), true);
  absence(FEleve3A, EncoderDate(2025, 9, 30), false);
  absence(FEleve3B, EncoderDate(2025, 10, 1), false);
  TypeNaturePunition nature = Table<TXiNaturePunition>().NouvelArticle();
  nature.Libelle = "Retenue";
  const uint32_t retenue = Table<TXiNaturePunition>().Creer(nature);
  for (const TDateTime date : {EncoderDate(2025, 10, 14), EncoderDate(2026, 1, 13)}) {
    TypePunition punition = Table<TXiPunition>().NouvelArticle();
    punition.NumeroEleve = FEleve3A;
    punition.NumeroNaturePunition = retenue;
    punition.DateDemande = date;
    Table<TXiPunition>().Creer(punition);
  }
  // The class's term ends with its school-life closing date.
  Relation([](TypeRelationPeriodeNotationClasse& ALigne) {
    ALigne.DateClotureVS = EncoderDate(2025, 11, 30);
  });
  Maquette([](TypeBulletin& ABulletin) {
    ABulletin.AffichageAbsenceBulletinClasse = {.AfficherAbsences = true,
                                                .PreciserAbsencesInjustifiees = true,
                                                .AfficherUniquementInjustifiees = true,
                                                .AfficherPunitions = true};
  });
  const TNoeudXml conseil = Conseil(Espace_Professeur);
  ASSERT_TRUE(conseil);
  const TNoeudXml pied = conseil.SelectionnerNoeud("ListeAbsences");
  ASSERT_TRUE(pied) << FDocument.EnTexte();
  EXPECT_EQ(Noms(pied), (std::vector<std::string>{"NombreAbsences", "NombreAbsencesInjustifiees",
                                                  "NombrePunitions", "DureeCoursManques",
                                                  "UniquementAbsInjustifiees"}));
  EXPECT_EQ(pied.SelectionnerNoeud("NombreAbsences").Texte(), "2") << FDocument.EnTexte();
  EXPECT_EQ(pied.SelectionnerNoeud("NombreAbsencesInjustifiees").Texte(), "1");
  EXPECT_EQ(pied.SelectionnerNoeud("NombrePunitions").Texte(), "1");
  EXPECT_EQ(pied.SelectionnerNoeud("UniquementAbsInjustifiees").Texte(), "true");
  // The footer comes last but for the general line.
  const std::vector<std::string> noms = Noms(conseil);
  const auto apres = std::find(noms.begin(), noms.end(), "ListeAbsences") + 1;
  EXPECT_TRUE(std::all_of(apres, noms.end(), [](const std::string& ANom) {
    return ANom == "General";
  })) << FDocument.EnTexte();

  // Precising the unjustified ones shows nothing by itself.
  Maquette([](TypeBulletin& ABulletin) {
    ABulletin.AffichageAbsenceBulletinClasse = {.PreciserAbsencesInjustifiees = true,
                                                .AfficherUniquementInjustifiees = true};
  });
  const TNoeudXml sansPied = Conseil(Espace_Professeur);
  ASSERT_TRUE(sansPied);
  EXPECT_FALSE(sansPied.SelectionnerNoeud("ListeAbsences")) << FDocument.EnTexte();
}

// The teacher opens the council of the class itself, no pupil named: the class's lines all
// the same, the maths line with its class average.
TEST_F(RequeteHttpConseilDeClasseTest, TheClassesCouncilWithoutPupilHasTheClassesLines) {
  const TNoeudXml conseil = Conseil(Espace_Professeur, false);
  ASSERT_TRUE(conseil);
  const TNoeudXml maths =
      conseil.SelectionnerNoeud("ListeServices/Service[@N='" + std::to_string(FServiceT) + "']");
  ASSERT_TRUE(maths) << FDocument.EnTexte();
  EXPECT_TRUE(maths.SelectionnerNoeud("Appreciation[@G='9']"));
  // 3B's service is not 3A's.
  for (const TNoeudXml& ligne : conseil.SelectionnerNoeuds("ListeServices/Service"))
    EXPECT_EQ(Table<TXiService>().Donnees(std::stoul(ligne.Attribut("N"))).NumeroClasse, F3A);
}

// Martin's space reads his class's council: naming 3B still gives 3A's; naming no pupil gives
// nothing.
TEST_F(RequeteHttpConseilDeClasseTest, AFamilyReadsTheCouncilOfItsPupilsClassOnly) {
  const TNoeudXml autre = Conseil(Espace_Eleve, true, F3B);
  ASSERT_TRUE(autre);
  EXPECT_EQ(autre.SelectionnerNoeud("Classe").Attribut("N"), std::to_string(F3A))
      << FDocument.EnTexte();
  const TNoeudXml sansEleve = Conseil(Espace_Eleve, false, F3B);
  EXPECT_FALSE(sansEleve && (sansEleve.SelectionnerNoeud("ListeServices") ||
                             sansEleve.SelectionnerNoeud("ListeMentions") ||
                             sansEleve.SelectionnerNoeud("General")))
      << FDocument.EnTexte();
  // The teacher names the class: his own, not a class he does not teach.
  EXPECT_TRUE(Conseil(Espace_Professeur, false, F3A).SelectionnerNoeud("ListeServices"))
      << FDocument.EnTexte();
  EXPECT_FALSE(Conseil(Espace_Professeur, false, F3B, 0, false)) << FDocument.EnTexte();
}

TEST_F(RequeteHttpConseilDeClasseTest, BeforeItsPublicationAFamilyGetsOnlyItsDate) {
  Relation([](TypeRelationPeriodeNotationClasse& ALigne) {
    ALigne.DatePublicationBulletin = EncoderDate(2025, 12, 20);
  });
  const TNoeudXml eleve = Conseil(Espace_Eleve);
  ASSERT_TRUE(eleve);
  EXPECT_EQ(eleve.SelectionnerNoeud("Message").Texte(),
            "Le conseil de classe sera publié à partir du 20/12/25.");
  EXPECT_FALSE(eleve.SelectionnerNoeud("ListeServices"));
  EXPECT_TRUE(Conseil(Espace_Professeur).SelectionnerNoeud("ListeServices"));
}

// The principal teacher's appraisal of the class is his to enter when he holds the right to
// enter general appraisals.
TEST_F(RequeteHttpConseilDeClasseTest, ThePrincipalTeachersAppraisalNeedsHisRight) {
  Maquette([](TypeBulletin& ABulletin) { ABulletin.AppreciationProfPrincipal.Affiche = true; });
  struct TCas {
    bool Principal;
    bool Droit;
  };
  for (const TCas& cas : {TCas{false, true}, TCas{true, false}, TCas{true, true}}) {
    const bool principal = cas.Principal, droit = cas.Droit;
    SCOPED_TRACE(std::string(principal ? "principal" : "not principal") +
                 (droit ? ", with the right" : ", without the right"));
    auto& principaux = Table<TXiRelationClassePP>();
    for (const uint32_t lien : principaux.RelationsDeClasse(F3A)) principaux.Supprimer(lien);
    if (principal) principaux.Creer(TypeRelationClassePP{0, F3A, FTitulaire});
    DroitsWebDe(FTitulaire, [&](TypeAutorisationModeEnseignant& AWeb) {
      AWeb.AutProfPrincipal.SaisieAppGenerale = droit;
    });
    const TNoeudXml conseil = Conseil(Espace_Professeur);
    const std::string attendu = principal && droit ? "true" : "false";
    EXPECT_EQ(conseil.SelectionnerNoeud("ListeAppreciations/Editable").Texte(), attendu)
        << FDocument.EnTexte();
    EXPECT_EQ(conseil.SelectionnerNoeud("ListeAppreciations/Appreciation/Editable").Texte(),
              attendu);
  }
}

// With the template's distribution, a council line counts the class's averages below 8, from
// 8 to below 12 and from 12 to 20: Martin's 10, and two classmates' 7.99 and 12 on either side.
TEST_F(RequeteHttpConseilDeClasseTest, ALineCountsTheClassesAveragesInTheThreeBands) {
  const uint32_t devoir =
      Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 13), .Principale = T(kIndiceTrimestre1)});
  for (const auto& [nom, note] :
       {std::pair{"LEROY", ComposerNote(7, 99)}, std::pair{"PETIT", ComposerNote(12, 0)}}) {
    const uint32_t eleve = NouvelEleve(nom);
    Membre(eleve, TypeGenreRessource::Classe, F3A);
    Note(devoir, eleve, note);
  }
  const auto bandes = [&] {
    std::vector<std::string> nombres;
    const TNoeudXml maths =
        Conseil(Espace_Professeur)
            .SelectionnerNoeud("ListeServices/Service[@N='" + std::to_string(FServiceT) + "']");
    if (!maths) return nombres;
    for (const TNoeudXml& nombre : maths.SelectionnerNoeuds("NombreNotesEntre"))
      nombres.push_back(nombre.Texte());
    return nombres;
  };
  EXPECT_TRUE(bandes().empty()) << FDocument.EnTexte();
  Maquette([](TypeBulletin& ABulletin) { ABulletin.AfficherRepartitionMoyenne_Classe = true; });
  EXPECT_EQ(bandes(), (std::vector<std::string>{"1", "1", "1"})) << FDocument.EnTexte();
}

// The council's lines count the service's assessments of the term, not a pupil's.
TEST_F(RequeteHttpConseilDeClasseTest, ALineCountsTheServicesAssessments) {
  Devoir(FServiceT, {.Date = EncoderDate(2025, 11, 17), .Principale = T(kIndiceTrimestre1)});
  const auto devoirs = [&] {
    const TNoeudXml nombre = Conseil(Espace_Professeur)
                                 .SelectionnerNoeud("ListeServices/Service[@N='" +
                                                    std::to_string(FServiceT) + "']/NombreDevoirs");
    return nombre ? nombre.Texte() : std::string("none");
  };
  EXPECT_EQ(devoirs(), "none") << FDocument.EnTexte();
  Maquette([](TypeBulletin& ABulletin) { ABulletin.AfficherNombreDevoirs = true; });
  EXPECT_EQ(devoirs(), "2") << FDocument.EnTexte();
}

}  // namespace
}  // namespace calvane
