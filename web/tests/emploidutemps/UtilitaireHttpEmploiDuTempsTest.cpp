#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <deque>

#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/espaces/TypeGenreOngletInternet.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/requetes/ParametresHttpConsultation.h"
#include "web/emploidutemps/UtilitaireHttpEmploiDuTemps.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {
namespace {

using R = TypeHttpRessource;

// Week 1 starts on Monday 1 September 2025; the year's last day, Friday 3 July 2026, is in
// week 44. Year places: ten a day over seven-day weeks (70 a week); week places count
// Monday to Friday only (Friday's last slot is 49).
class UtilitaireHttpEmploiDuTempsTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  UtilitaireHttpEmploiDuTempsTest() { FMaths = Matiere("Mathématiques"); }

  uint32_t CoursDeClasse(uint32_t APlace, int32_t ADebut, int32_t AFin) {
    const uint32_t cours = Cours(APlace, FMaths);
    TypeCours ligne = TableDeBase<TXiCours>(*FBase).Donnees(cours);
    ligne.DomaineCours.Vider();
    ligne.DomaineCours.AjouterIntervalle(ADebut, AFin);
    TableDeBase<TXiCours>(*FBase).Modifier(cours, ligne);
    Lien(cours, TypeGenreRessource::Classe, FClasseA);
    return cours;
  }
  void Annuler(uint32_t ACours, int32_t ASemaine) {
    TypeAnnulationCours annulation;
    annulation.NumeroCours = ACours;
    annulation.GenreCauseAnnulation = cacManuelle;
    annulation.DomaineAnnulation.AjouterSemaine(ASemaine);
    TableDeBase<TXiAnnulationCours>(*FBase).Creer(annulation);
  }
  std::unique_ptr<TParametresHttpConsultation> Appel(TypeGenreEspace AEspace,
                                                     const boost::json::object& ADonnees) {
    // Each call keeps its own session for the whole test.
    TRef<TParametresHttpSessionMrv>& session = FSessions.emplace_back();
    session = Creer<TParametresHttpSessionMrv>(1001, AEspace, nullptr,
                                               TypeEtatModeExclusifHttp::emeh_Normal, "", "",
                                               TRef<ICryptageXml>(), nullptr, FHorloge);
    FRacine = {{"donnees", ADonnees}};
    return std::make_unique<TParametresHttpConsultation>(
        *session, "PageEmploiDuTemps", FRacine, nullptr, FReponse, nullptr, nullptr, FHorloge);
  }
  boost::json::object RessourceClasse() {
    return {{"Ressource",
             {{"N", std::to_string(TableDeBase<TXiClasse>(*FBase).IdentDeNumero(FClasseA))},
              {"G", 1}}}};
  }

  THorlogeWebEssai FHorloge;
  TXmlDonnee FXmlDonnee{*FBase};
  TRef<TUtilitaireDivers> FDivers = Creer<TUtilitaireDivers>(*FBase, FXmlDonnee, FHorloge);
  TRef<TUtilitaireHttpEmploiDuTemps> FEmploiDuTemps =
      Creer<TUtilitaireHttpEmploiDuTemps>(*FBase, FXmlDonnee, *FDivers);
  std::deque<TRef<TParametresHttpSessionMrv>> FSessions;
  boost::json::object FRacine;
  boost::json::object FReponse;
  uint32_t FMaths = 0;
};

TEST_F(UtilitaireHttpEmploiDuTempsTest, DomaineDesSemainesOuLaClasseADesCours) {
  // Mondays of weeks 2 to 5: cancelled in week 3, bank holiday on Monday of week 5.
  const uint32_t lundi = CoursDeClasse(2, 2, 5);
  Annuler(lundi, 3);
  TableDeBase<TXiJourFerie>(*FBase).Creer(
      TypeJourFerie{0, LundiCahierDeTexteEssai(5), LundiCahierDeTexteEssai(5), "Férié"});
  // A class council in week 7 never counts.
  const uint32_t conseil = CoursDeClasse(12, 7, 7);
  TypeCours ligne = TableDeBase<TXiCours>(*FBase).Donnees(conseil);
  ligne.StatutCours = ConseilDeClasse;
  TableDeBase<TXiCours>(*FBase).Modifier(conseil, ligne);
  // The last slot of the year's last day, Friday 3 July 2026.
  CoursDeClasse(49, 44, 44);
  auto appel = Appel(Espace_Professeur, RessourceClasse());
  FEmploiDuTemps->RemplirDomainePresence(*appel, false);
  EXPECT_EQ(boost::json::value(FReponse),
            boost::json::parse(R"({"donnees":{"Domaine":{"_T":8,"V":"[2,4,44]"}}})"))
      << boost::json::serialize(FReponse);
}

TEST_F(UtilitaireHttpEmploiDuTempsTest, DomaineSansRessourceRefuse) {
  auto appel = Appel(Espace_Professeur, {});
  try {
    FEmploiDuTemps->RemplirDomainePresence(*appel, false);
    FAIL() << "no exception";
  } catch (const EExceptionConsultationHttp& exception) {
    EXPECT_STREQ(exception.what(), "Erreur Ressource");
  }
  EXPECT_FALSE(FReponse.at("donnees").as_object().contains("Domaine"));
}

TEST_F(UtilitaireHttpEmploiDuTempsTest, CoursParSemaineSelonLeFiltre) {
  const uint32_t cours = CoursDeClasse(2, 3, 4);
  Annuler(cours, 4);
  TypeFiltreCours garder;
  garder.GarderCoursAnnules = true;
  // Weeks 2 to 5: the first place of week 2 to the last of week 5.
  const uint32_t premiere = 70;
  const uint32_t derniere = 5 * 70 - 1;
  const TypeCoursParSemaines avecAnnules = FEmploiDuTemps->CoursDeRessourceParSemaine(
      FClasseA, R::HttpRessource_Classe, garder, premiere, derniere);
  ASSERT_EQ(avecAnnules.size(), 1u);
  TypeDomaine attendu;
  attendu.AjouterIntervalle(3, 4);
  EXPECT_EQ(avecAnnules.at(cours), attendu);
  const TypeCoursParSemaines sansAnnules = FEmploiDuTemps->CoursDeRessourceParSemaine(
      FClasseA, R::HttpRessource_Classe, TypeFiltreCours{}, premiere, derniere);
  EXPECT_EQ(sansAnnules.at(cours), SemaineSeuleEssai(3));
  // A range that stops before the course's slot in week 4 leaves week 4 out.
  EXPECT_EQ(FEmploiDuTemps
                ->CoursDeRessourceParSemaine(FClasseA, R::HttpRessource_Classe, garder, premiere,
                                             3 * 70 + 1)
                .at(cours),
            SemaineSeuleEssai(3));
  // Another subject in the filter: nothing.
  TypeFiltreCours autreMatiere = garder;
  autreMatiere.NumeroMatiere = Matiere("Physique");
  EXPECT_TRUE(FEmploiDuTemps
                  ->CoursDeRessourceParSemaine(FClasseA, R::HttpRessource_Classe, autreMatiere,
                                               premiere, derniere)
                  .empty());
}

TEST_F(UtilitaireHttpEmploiDuTempsTest, DomaineDePlacesDeLaPremiereALaDerniereSemaine) {
  TypeDomaine domaine;
  FEmploiDuTemps->DomaineDePlaces(70 + 7, 3 * 70 + 2, domaine);
  TypeDomaine attendu;
  attendu.AjouterIntervalle(2, 4);
  EXPECT_EQ(domaine, attendu);
  FEmploiDuTemps->DomaineDePlaces(3 * 70, 70, domaine);
  EXPECT_TRUE(domaine.EstVide());
}

// The class timetable of a teacher's request for class 3A, with the given dates.
class RemplirEmploiDuTempsTest : public UtilitaireHttpEmploiDuTempsTest {
 protected:
  boost::json::object Remplir(boost::json::object ADates, bool AAvecCoursAnnules) {
    FReponse.clear();
    boost::json::object donnees = RessourceClasse();
    for (auto& [nom, valeur] : ADates) donnees[nom] = valeur;
    auto appel = Appel(Espace_Professeur, donnees);
    appel->Onglet = static_cast<int32_t>(TypeGenreOngletInternet::Onglet_EmploiDuTempsClasse);
    FEmploiDuTemps->RemplirEmploiDuTemps(*appel, AAvecCoursAnnules);
    // The reply's data.
    return FReponse.contains("donnees") ? FReponse.at("donnees").as_object()
                                        : boost::json::object{};
  }
  static boost::json::object Domaine(const char* ASemaines) {
    return {{"Domaine", {{"_T", 8}, {"V", ASemaines}}}};
  }
  // The dates of the listed courses, in the order of the list.
  static std::vector<std::string> Dates(const boost::json::object& AReponse) {
    std::vector<std::string> dates;
    for (const auto& cours : AReponse.at("ListeCours").as_array())
      dates.emplace_back(cours.at("DateDuCours").at("V").as_string());
    return dates;
  }
};

TEST_F(RemplirEmploiDuTempsTest, ElementDUnCours) {
  const uint32_t cours = CoursDeClasse(2, 1, 52);
  const boost::json::object reponse = Remplir({{"NumeroSemaine", 0}}, false);
  const std::string ident = std::to_string(TableDeBase<TXiCours>(*FBase).IdentDeNumero(cours));
  const std::string matiere = std::to_string(TableDeBase<TXiMatiere>(*FBase).IdentDeNumero(FMaths));
  EXPECT_EQ(boost::json::value(reponse), boost::json::parse(R"({"ListeCours":[{"N":")" + ident +
                                                            R"(","G":0,
      "Debut":{"_T":20,"V":"2"},"Fin":{"_T":20,"V":"2"},
      "DateDuCours":{"_T":7,"V":"01/09/2025 10:00:00"},
      "CouleurFond":{"_T":4,"V":"#C0C0C0"},"CouleurTexte":{"_T":4,"V":"#000000"},
      "Contenus":[{"L":"Mathématiques","N":")" + matiere + R"(","G":16}]}]})"))
      << boost::json::serialize(reponse);
}

TEST_F(RemplirEmploiDuTempsTest, SemainesEtDatesDeLaRequete) {
  CoursDeClasse(2, 1, 52);
  struct Cas {
    boost::json::object Dates;
    std::vector<std::string> Attendues;
  };
  const Cas cas[] = {
      // Week 0 is read as week 1, a week after the year's last one as that last week.
      {{{"NumeroSemaine", 0}}, {"01/09/2025 10:00:00"}},
      {{{"NumeroSemaine", 60}}, {"29/06/2026 10:00:00"}},
      {Domaine("[3..4]"), {"15/09/2025 10:00:00", "22/09/2025 10:00:00"}},
      {{{"DateDebut", {{"_T", 7}, {"V", "08/09/2025"}}},
        {"DateFin", {{"_T", 7}, {"V", "16/09/2025"}}}},
       {"08/09/2025 10:00:00", "15/09/2025 10:00:00"}},
      {{{"DateDebut", {{"_T", 7}, {"V", "09/09/2025"}}}}, {}},
  };
  for (const Cas& c : cas) {
    const boost::json::object reponse = Remplir(c.Dates, false);
    EXPECT_EQ(Dates(reponse), c.Attendues) << boost::json::serialize(c.Dates);
  }
  // A date alone gives the current place of that date.
  EXPECT_TRUE(
      Remplir({{"DateDebut", {{"_T", 7}, {"V", "09/09/2025"}}}}, false).contains("PlaceCourante"));
  // Outside the year nothing is listed.
  EXPECT_FALSE(
      Remplir({{"DateDebut", {{"_T", 7}, {"V", "20/08/2025"}}}}, false).contains("ListeCours"));
}

TEST_F(RemplirEmploiDuTempsTest, CoursAnnulesFeriesEtConseils) {
  const uint32_t cours = CoursDeClasse(2, 3, 5);
  Annuler(cours, 3);
  TableDeBase<TXiJourFerie>(*FBase).Creer(
      TypeJourFerie{0, LundiCahierDeTexteEssai(5), LundiCahierDeTexteEssai(5), "Férié"});
  const uint32_t conseil = CoursDeClasse(12, 3, 5);
  TypeCours ligne = TableDeBase<TXiCours>(*FBase).Donnees(conseil);
  ligne.StatutCours = ConseilDeClasse;
  TableDeBase<TXiCours>(*FBase).Modifier(conseil, ligne);
  const boost::json::object gardes = Remplir(Domaine("[3..5]"), true);
  EXPECT_EQ(Dates(gardes),
            (std::vector<std::string>{"15/09/2025 10:00:00", "22/09/2025 10:00:00"}));
  EXPECT_EQ(gardes.at("ListeCours").at(0).at("G"), EnseignementAnnule);
  EXPECT_EQ(gardes.at("ListeCours").at(1).at("G"), EnseignementNormal);
  const boost::json::object sansAnnules = Remplir(Domaine("[3..5]"), false);
  EXPECT_EQ(Dates(sansAnnules), std::vector<std::string>{"22/09/2025 10:00:00"});
}

}  // namespace
}  // namespace calvane
