// Where a teacher may move his lesson: who may ask, for which lessons, and the refusals.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/formatage/HttpChaine.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "storage/tests/ServiceSubstitutEssai.h"
#include "timetable/diagnostics/MrvDiagnostic.h"
#include "transport/client/ProxyServiceLocal.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/WebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Stands in for the substitutes' evaluation: each resource named is busy at its place.
class TSubstitutOccupe final : public TObjetInterfacable,
                               public virtual essai::TServiceSubstitutNeutre {
  CALVANE_CLASSE(TSubstitutOccupe, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSubstitut)

 public:
  // This operation and the other empty ones below have no effect: only EvaluerSubstitut does
  // something, so the base stays as the test filled it.
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {}
  void FairePlaceTousSubstituts(const TypeDomaine&) override {}
  void AnnulerCours(uint32_t, const TypeDomaine&, TypeCauseAnnulationCours, uint32_t,
                    TypeOptionsAnnulationCours) override {}
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>&, const TypeDomaine&,
                                     TypeCauseAnnulationCours, uint32_t,
                                     TypeOptionOperationTableau) override {
    return {};
  }
  void VerrouillerMajAnnulationsPourFairePlace() override {}
  void DeverrouillerMajAnnulationsPourFairePlace() override {}
  using essai::TServiceSubstitutNeutre::EvaluerSubstitut;
  // Ignores the lesson, the mode and the values of the places, and reports each occupation for the
  // weeks it was asked about. Only the first diagnostics receive them, and they must not be null
  // once Occupations has an entry. The using line above keeps the base's other overloads visible,
  // which this override would hide.
  void EvaluerSubstitut(uint32_t, TypeModeEvaluationCours, TValeursPlaces&,
                        TDiagnostics* ADiagnostics, TDiagnostics*, const TypeDiagnostics&, uint32_t,
                        const TypeDomaine& ADomaine) override {
    for (const auto& [genre, numero, place] : Occupations)
      ADiagnostics->AjouterPourRessource(genre, numero, ADomaine, place, DiagOccupe,
                                         DiagnoPourRessource);
  }
  // Kind of resource, row number and place, in that order: {Classe, FClasseA, 5} makes class 3A
  // busy at place 5. Filled by the test before the call; left empty, nobody is busy.
  std::vector<std::tuple<TypeGenreRessource, uint32_t, uint32_t>> Occupations;
};

// DUPONT teaches class 3A mathematics on Tuesdays at 11h00; MARTIN teaches 3B French on Mondays.
// DUPONT's profile lets him move his lessons unless a case takes it away.
class RequeteHttpEvaluationCoursTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // The profile is created first so that DUPONT's row can carry its number. FProfil is kept
  // because a test takes the right away by changing the profile, without touching the teacher.
  // MARTIN gets no profile here; he is only there to own a lesson that is not DUPONT's.
  RequeteHttpEvaluationCoursTest() {
    FProfesseur = Professeur("DUPONT", "Jean");
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.Libelle = "Déplacements";
    profil.AutInternet.AutGestionSemaine.DeplacerMesCours = true;
    FProfil = profils.Creer(profil);
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    // Donnees gives a row to work on; the change counts only once Modifier writes it back, and the
    // other fields keep their values.
    TypeProfesseur dupont = professeurs.Donnees(FProfesseur);
    dupont.NumeroAutorisation = FProfil;
    professeurs.Modifier(FProfesseur, dupont);
    FMaths = Cours(13, Matiere("MATHEMATIQUES"));
    Lien(FMaths, TypeGenreRessource::Classe, FClasseA);
    Lien(FMaths, TypeGenreRessource::Professeur, FProfesseur);
    FFrancais = Cours(1, Matiere("FRANCAIS"));
    Lien(FFrancais, TypeGenreRessource::Classe, FClasseB);
    Lien(FFrancais, TypeGenreRessource::Professeur, Professeur("MARTIN", "Anne"));
  }

  boost::json::object Element(uint32_t ACours) const {
    return {{"N", std::to_string(TableDeBase<TXiCours>(*FBase).IdentDeNumero(ACours))}};
  }
  // The refusal's text, as the exceptions journal keeps it; empty when the call went through.
  std::string Refus(const TRegistreWebEssai::TAppelWeb& AAppel, size_t ALignesAvant) const {
    // A call went through only if both places are free of error: the code in the parameters and
    // the reply itself.
    if (AAppel.Parametres.CodeErreur == TypeHttpErreurRequete::HttpErreurRequete_Aucune &&
        !AAppel.Erreur())
      return {};
    // The prefix keeps the text non-empty even when a refusal journals nothing, so it cannot be
    // taken for success. Only the lines from ALignesAvant on are added: with 2 lines before the
    // call and 3 after, just the third. The caller must therefore count right before calling.
    std::string lignes = "refus:";
    for (size_t i = ALignesAvant; i < FExceptions->Lignes.size(); ++i)
      lignes += FExceptions->Lignes[i];
    return lignes;
  }
  // The session is DUPONT's whatever the lesson asked about, which is how the French lesson
  // becomes a colleague's. The last argument is empty: no member is named.
  TRegistreWebEssai::TAppelWeb Evaluer(boost::json::object AParametres) {
    auto session = FRegistre.SessionWeb(Espace_Professeur, FProfesseur, {O::Onglet_EmploiDuTemps});
    return FRegistre.AppelWeb(
        *session, "EvaluationCours",
        TRegistreWebEssai::SigneeWeb(O::Onglet_EmploiDuTemps, std::move(AParametres), {}));
  }
  // Changes the status and the state only; the place, the weeks and the links of the lesson stay.
  void Modifier(uint32_t ACours, TypeStatutCours AStatut, TypeEtatCours AEtat) {
    auto& cours = TableDeBase<TXiCours>(*FBase);
    TypeCours ligne = cours.Donnees(ACours);
    ligne.StatutCours = AStatut;
    ligne.Etat = AEtat;
    cours.Modifier(ACours, ligne);
  }

  // Declared before the registry, so that the journal exists when the registry is built and is
  // still held when it is destroyed.
  TRef<TJournalWebEssai> FExceptions = Creer<TJournalWebEssai>("Exceptions");
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FProfesseur = 0;
  uint32_t FProfil = 0;
  uint32_t FMaths = 0;
  uint32_t FFrancais = 0;
};

TEST_F(RequeteHttpEvaluationCoursTest, WhatCannotBeEvaluatedIsRefusedWithItsReason) {
  // Each row spoils one point of a request that would otherwise be accepted, so the message can
  // come from that point alone; only the cancelled lesson differs in both status and state.
  struct Cas {
    const char* Nom;
    bool Droit;
    bool Semaine;
    bool AvecCours;
    bool SonCours;
    TypeStatutCours Statut;
    TypeEtatCours Etat;
    const char* Message;
  };
  const Cas cas[] = {
      {"sans droit", false, true, true, true, EnseignementNormal, Pose, "Droits insufisants"},
      {"sans semaine", true, false, true, true, EnseignementNormal, Pose,
       "numeroSemaine non trouvée"},
      {"sans cours", true, true, false, true, EnseignementNormal, Pose, "cours non trouvé"},
      {"conseil", true, true, true, true, ConseilDeClasse, Pose, "Le cours n'est pas modifiable"},
      {"à poser", true, true, true, true, EnseignementNormal, APoser,
       "Le cours n'est pas modifiable"},
      {"annulé", true, true, true, true, EnseignementAnnule, Impose,
       "Le cours n'est pas modifiable"},
      {"d'un collègue", true, true, true, false, EnseignementNormal, Pose,
       "Modification non autorisée"},
  };
  for (const Cas& c : cas) {
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.Donnees(FProfil);
    // Written for every case, because the first one takes the right away and the next ones need it
    // back.
    profil.AutInternet.AutGestionSemaine.DeplacerMesCours = c.Droit;
    profils.Modifier(FProfil, profil);
    const uint32_t cours = c.SonCours ? FMaths : FFrancais;
    Modifier(cours, c.Statut, c.Etat);
    boost::json::object parametres;
    // What is missing is left out of the request altogether, not sent as zero or null.
    if (c.Semaine) parametres["numeroSemaine"] = 15;
    if (c.AvecCours) parametres["cours"] = Element(cours);
    // The journal keeps the lines of the earlier cases, so the count is taken anew before each
    // call.
    const size_t avant = FExceptions->Lignes.size();
    const auto appel = Evaluer(parametres);
    EXPECT_FALSE(appel.Donnees().contains("places")) << c.Nom;
    const std::string refus = Refus(appel, avant);
    // A call wrongly accepted fails here too: Refus is then empty and the message is not found in
    // it.
    EXPECT_NE(refus.find(c.Message), std::string::npos)
        << c.Nom << " " << refus << boost::json::serialize(appel.Reponse);
    // Puts the lesson back as it was, so that no status leaks into the following cases.
    Modifier(cours, EnseignementNormal, Pose);
  }
}

// A base without its substitute service cannot evaluate: the teacher reads the evaluation's
// failure, not the service's.
TEST_F(RequeteHttpEvaluationCoursTest, AnEvaluationThatFailsAnswersItsOwnError) {
  const size_t avant = FExceptions->Lignes.size();
  // The request is complete, for his own lesson, with the right granted by the constructor. It
  // gets past the refusals of the test above, and only the evaluation itself is left to fail.
  const auto appel = Evaluer({{"numeroSemaine", 15}, {"cours", Element(FMaths)}, {"duree", 2}});
  const std::string refus = Refus(appel, avant);
  EXPECT_NE(refus.find("Erreur evaluation"), std::string::npos)
      << refus << boost::json::serialize(appel.Reponse);
  EXPECT_FALSE(appel.Donnees().contains("places"));
}

// A part of the lesson's class busy elsewhere blocks the place as the class does: each is named
// at its place with its web kind and what blocks it.
TEST_F(RequeteHttpEvaluationCoursTest, EachBusyResourceOfTheLessonIsNamedAtItsPlace) {
  auto& parties = TableDeBase<TXiPartieDeClasse>(*FBase);
  TypePartieDeClasse partie;
  partie.Nom = "3A groupe 1";
  partie.NumeroClasse = FClasseA;
  const uint32_t groupe1 = parties.Creer(partie);
  // The lesson now has three resources: class 3A, DUPONT and this part of 3A. The same row number
  // serves for the link, for the occupation and for the ident expected in the reply.
  Lien(FMaths, TypeGenreRessource::PartieDivision, groupe1);
  const TRef<TSubstitutOccupe> substitut = Creer<TSubstitutOccupe>();
  // Place 4, between the two busy ones, is left free on purpose: it is checked at the end to name
  // nobody.
  substitut->Occupations = {{TypeGenreRessource::PartieDivision, groupe1, 3},
                            {TypeGenreRessource::Classe, FClasseA, 5}};
  // The proxy and the list entry must carry the same interface identifier, as it is by this that
  // the service is registered.
  TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServiceSubstitut::IID);
  proxy->SetImplementation(substitut);
  TListeProxiesServicesInvocables services;
  services.SetProxy(IServiceSubstitut::IID, proxy);
  // The base is handed the address of a local list. It is taken back right after the call and
  // before the first assertion, since a failed ASSERT leaves the function and would let the base
  // keep a pointer to a destroyed list.
  TSetupBaseXi::SetServices(*FBase, &services);
  const auto appel = Evaluer({{"numeroSemaine", 15}, {"cours", Element(FMaths)}, {"duree", 1}});
  TSetupBaseXi::SetServices(*FBase, nullptr);
  // Kept in a variable of its own because places, below, refers to an array inside it.
  const boost::json::object donnees = appel.Donnees();
  ASSERT_TRUE(donnees.contains("places")) << boost::json::serialize(appel.Reponse);
  const boost::json::array& places = donnees.at("places").as_array();
  // A place is its index in the array, so places 3, 4 and 5 need at least six elements.
  ASSERT_GT(places.size(), 5u);
  // The resources a place names busy, each as its web kind and row.
  const auto occupees = [&](size_t APlace) {
    // A set, so that neither the order of the resources nor a repeated one matters. A place
    // without diagRess gives an empty set.
    std::set<std::pair<int64_t, std::string>> noms;
    const boost::json::object& place = places.at(APlace).as_object();
    if (!place.contains("diagRess")) return noms;
    for (const boost::json::value& ressource : place.at("diagRess").as_array()) {
      TypeEnsembleCardinal raisons;
      // Expectations here, because an ASSERT returns without a value and this lambda has one to
      // return.
      EXPECT_TRUE(THttpChaine::StringToEnsembleCardinal(
          ressource.at("diag").at("V").as_string().c_str(), raisons))
          << boost::json::serialize(ressource);
      // The place may have other reasons as well; being busy has to be among them.
      EXPECT_TRUE(raisons.Contains(static_cast<uint32_t>(DiagOccupe)))
          << boost::json::serialize(ressource);
      noms.emplace(ressource.at("G").as_int64(), ressource.at("N").as_string());
    }
    return noms;
  };
  // Built in the form that occupees reads: the web kind as a number, the ident as text.
  const std::pair<int64_t, std::string> classe{
      static_cast<int64_t>(TypeHttpRessource::HttpRessource_Classe),
      std::to_string(TableDeBase<TXiClasse>(*FBase).IdentDeNumero(FClasseA))};
  const std::pair<int64_t, std::string> partieOccupee{
      static_cast<int64_t>(TypeHttpRessource::HttpRessource_PartieDeClasse),
      std::to_string(parties.IdentDeNumero(groupe1))};
  // A busy part keeps its class busy too.
  EXPECT_EQ(occupees(3), (std::set{classe, partieOccupee}));
  EXPECT_EQ(occupees(5), (std::set{classe}));
  // The free places name nobody.
  EXPECT_FALSE(places.at(4).as_object().contains("diagRess")) << boost::json::serialize(places);
}

}  // namespace
}  // namespace calvane
