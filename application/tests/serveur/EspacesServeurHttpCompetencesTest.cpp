// The web spaces published by the server program, reached through its listener: the competences and
// the evaluations.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"

namespace calvane::espaces_essai {
namespace {

// The demonstration base's first pillar, stage and evaluation, and the call of a pupil's
// competence page on them, which the teacher's and the parent's pages both send.
struct TCompetencesDemo {
  explicit TCompetencesDemo(TBaseXi& ABase) {
    const auto premier = [](auto& ATable) {
      for (uint32_t numero : ATable) return numero;
      return 0u;
    };
    Pilier = premier(TableDeBase<TXiPilierDeCompetence>(ABase));
    Palier = premier(TableDeBase<TXiPalier>(ABase));
    auto& evaluations = TableDeBase<TXiEvaluation>(ABase);
    Evaluation = premier(evaluations);
    Service = Evaluation != 0 ? evaluations.GetService(Evaluation) : 0;
  }
  bool Complet() const { return Pilier != 0 && Palier != 0 && Evaluation != 0 && Service != 0; }
  std::string XmlPageCompetences(TBaseXi& ABase, uint32_t AEleve) const {
    return "<PageCompetences><Eleve N=\"" + Ident<TXiEleve>(ABase, AEleve) +
           "\" G=\"4\"/><Pilier N=\"" + Ident<TXiPilierDeCompetence>(ABase, Pilier) +
           "\"/><Palier N=\"" + Ident<TXiPalier>(ABase, Palier) + "\"/><Service N=\"" +
           Ident<TXiService>(ABase, Service) + "\"/></PageCompetences>";
  }
  template <class TXi>
  static std::string Ident(TBaseXi& ABase, uint32_t ANumero) {
    return std::to_string(TableDeBase<TXi>(ABase).IdentDeNumero(ANumero));
  }
  uint32_t Pilier = 0, Palier = 0, Evaluation = 0, Service = 0;
};

// The demonstration base's teacher reads Léa's mathematics competences at the third stage, then
// the results of his mental-arithmetic evaluation of 4A, through the listener, the session's
// dispatch and the spaces' registry, the tabs published for him.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersCompetencePagesGoThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  auto& eleves = TableDeBase<TXiEleve>(*FBaseServeur);
  auto& paliers = TableDeBase<TXiPalier>(*FBaseServeur);
  auto& evaluations = TableDeBase<TXiEvaluation>(*FBaseServeur);
  const TCompetencesDemo competences(*FBaseServeur);
  const uint32_t palier = competences.Palier;
  const uint32_t evaluation = competences.Evaluation;
  ASSERT_TRUE(lea != 0 && competences.Complet());
  boost::json::object page, resultats;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Competences_Releve, boost::json::object());
    appel["xml"] = competences.XmlPageCompetences(*FBaseServeur, lea);
    page = AppelerRacine(navigateur, "PageCompetences", appel);
    appel = SigneeEleve(TypeGenreOngletInternet::Onglet_Evaluation, boost::json::object());
    appel["xml"] = "<PageCompetencesParEvaluation><Palier N=\"" +
                   std::to_string(paliers.IdentDeNumero(palier)) + "\"/><Evaluation N=\"" +
                   std::to_string(evaluations.IdentDeNumero(evaluation)) +
                   "\" G=\"29\"/><Ressource N=\"" +
                   std::to_string(TableDeBase<TXiClasse>(*FBaseServeur)
                                      .IdentDeNumero(evaluations.ClasseDeLEvaluation(evaluation))) +
                   "\" G=\"1\"/></PageCompetencesParEvaluation>";
    resultats = AppelerRacine(navigateur, "PageCompetencesParEvaluation", appel);
  });
  for (const boost::json::object* reponse : {&page, &resultats}) {
    ASSERT_FALSE(reponse->empty());
    EXPECT_FALSE(reponse->contains("_Signature_") &&
                 reponse->at("_Signature_").as_object().contains("Erreur"))
        << boost::json::serialize(*reponse);
  }
  const std::string xml = XmlDeReponse(page);
  EXPECT_NE(xml.find("<Eleve N=\"" + std::to_string(eleves.IdentDeNumero(lea)) + "\""),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("L=\"Calculer mentalement\""), std::string::npos) << xml;
  // The evaluation follows its competence, with Léa's result in it.
  EXPECT_NE(xml.find("L=\"Calcul mental\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("Très à l'aise"), std::string::npos) << xml;
  const std::string parEvaluation = XmlDeReponse(resultats);
  EXPECT_NE(parEvaluation.find("<Eleve N=\"" + std::to_string(eleves.IdentDeNumero(lea)) +
                               "\" L=\"PETIT Léa\"><Competence G=\"25\""),
            std::string::npos)
      << parEvaluation;
  EXPECT_NE(parEvaluation.find("Très à l'aise"), std::string::npos) << parEvaluation;
}

// Léa's father reads her mathematics competences through the listener, his call naming her as
// the pupil he follows: her validation on the pillar and her result in the evaluation.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       AParentReadsHisChildsCompetencesThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  auto& eleves = TableDeBase<TXiEleve>(*FBaseServeur);
  const TCompetencesDemo competences(*FBaseServeur);
  ASSERT_TRUE(lea != 0 && competences.Complet());
  boost::json::object page;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", "paul.petit", "paul.petitDemo2");
    boost::json::object appel =
        SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Competences_Releve);
    appel["xml"] = competences.XmlPageCompetences(*FBaseServeur, lea);
    page = AppelerRacine(navigateur, "PageCompetences", appel);
  });
  ASSERT_FALSE(page.empty());
  EXPECT_FALSE(page.contains("_Signature_") &&
               page.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(page);
  const std::string xml = XmlDeReponse(page);
  EXPECT_NE(xml.find("<Eleve N=\"" + std::to_string(eleves.IdentDeNumero(lea)) + "\""),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("L=\"Acquis\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("Très à l'aise"), std::string::npos) << xml;
}

// The demonstration base's teacher opens a pupil's follow-up over the years through the
// listener, the session's dispatch and the grades registry, the tab published for him: the base
// keeps no history, so the page says it is not available.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeachersMultiYearFollowUpGoesThroughTheListener) {
  ASSERT_TRUE(PublierOngletProfesseur(TypeGenreOngletInternet::Onglet_SuiviPluriannuel));
  const uint32_t lea = EleveDuServeur("PETIT");

  boost::json::object suivi;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_SuiviPluriannuel, boost::json::object());
    appel["xml"] = "<PageSuiviPluriannuel><Eleve N=\"" + std::to_string(lea) +
                   "\" G=\"4\"/></PageSuiviPluriannuel>";
    suivi = AppelerRacine(navigateur, "PageSuiviPluriannuel", appel);
  });
  ASSERT_FALSE(suivi.empty());
  EXPECT_FALSE(suivi.contains("_Signature_") &&
               suivi.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(suivi);
  EXPECT_NE(XmlDeReponse(suivi).find(
                ">Le suivi pluriannuel n'est pas disponible pour cet élève</Message>"),
            std::string::npos)
      << boost::json::serialize(suivi);
}

// The teacher's evaluations tab opens on a stage: the stages of his class, then the page of
// the first one for his class, without any error; the page without a stage is refused.
TEST_F(EspacesApplicationServeurHttpBaseDemo, TheTeachersEvaluationsOpenOnAStageOfHisClass) {
  using O = TypeGenreOngletInternet;
  boost::json::object paliers, evaluations, sansPalier;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    const boost::json::object parametres =
        SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::value classe;
    for (const auto& onglet : parametres.at("Ressource").at("Ressource").at("Onglet").as_array())
      if (onglet.at("G").as_int64() == NumeroOnglet(O::Onglet_Evaluation))
        classe = onglet.at("Classe").at(0);
    const std::string ressource =
        "<Ressource N=\"" + std::string(classe.at("N").as_string()) + "\" G=\"1\"/>";
    boost::json::object appel = SigneeEleve(O::Onglet_Evaluation, {});
    appel["xml"] = "<ListePaliers><Onglet G=\"56\"/>" + ressource + "</ListePaliers>";
    paliers = AppelerRacine(navigateur, "ListePaliers", appel);
    const std::string palier = Capture(XmlDeReponse(paliers), "<Palier[^>]* N=\"([0-9A-F]+)\"");
    appel["xml"] =
        "<PageEvaluations><Palier N=\"" + palier + "\"/>" + ressource + "</PageEvaluations>";
    evaluations = AppelerRacine(navigateur, "PageEvaluations", appel);
    appel["xml"] = "<PageEvaluations>" + ressource + "</PageEvaluations>";
    sansPalier = AppelerRacine(navigateur, "PageEvaluations", appel);
  });
  ASSERT_FALSE(AvecErreur(paliers)) << boost::json::serialize(paliers);
  EXPECT_NE(XmlDeReponse(paliers).find("Palier 3"), std::string::npos)
      << boost::json::serialize(paliers);
  EXPECT_FALSE(AvecErreur(evaluations)) << boost::json::serialize(evaluations);
  EXPECT_NE(XmlDeReponse(evaluations).find("PETIT"), std::string::npos)
      << boost::json::serialize(evaluations);
  EXPECT_TRUE(AvecErreur(sansPalier)) << boost::json::serialize(sansPalier);
}

}  // namespace
}  // namespace calvane::espaces_essai
