/*
 * Checks which services are called, and in what order, when the dated pupil and group intervals
 * handed to a converter are turned into memberships. Two fakes stand in for the services and write
 * to one shared journal of strings, which the tests compare whole with an expected list. The base
 * is filled first, the fakes are then registered with TServicesBaseEssai, and the converter or
 * TServicesGroupesElevesAvant22 runs last, because the services found at that moment decide which
 * steps take place. Refusals are set up through fields of the fakes before the run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/tests/parametres/ServiceParametresConfigurationEssai.h"
#include "storage/tables/calendrier/ServiceGestionFrequences.h"
#include "storage/tables/eleves/ServiceContrainteMatiereClasse.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "storage/tables/eleves/ServicesGroupesElevesAvant22.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServiceSubstitutEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/VerificateursEssai.h"

namespace calvane {
namespace {

using JournalGroupes = std::vector<std::string>;

// 3 Sep, 30 Sep, 1 Oct and 31 Oct 2025; 4 Jul 2026.
constexpr TDateTime kSga3Sep = 45903, kSga30Sep = 45930, kSga1Oct = 45931, kSga31Oct = 45961,
                    kSga4Jul = 46207;

// The cast drops the fraction of the date, so kSga3Sep is noted as 45903 and the journal strings
// compare without decimals.
std::string JourEntier(TDateTime ADate) {
  return std::to_string(static_cast<int64_t>(ADate));
}

// The services of the base, each call noted in one journal; the membership
// of a pupil of Refuses is refused.
class TServicesBaseGroupesEssai : public TObjetInterfacable,
                                  public virtual essai::TServiceSubstitutNeutre,
                                  public TServiceContrainteMatiereClasseNonApplicable,
                                  public TServiceGestionRessourcesDeleveNonApplicable {
  CALVANE_CLASSE(TServicesBaseGroupesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSubstitut, IServiceContrainteMatiereClasse,
                     IServiceGestionRessourcesDeleve)

 public:
  JournalGroupes Appels;
  // Row numbers, not idents: the pupils with idents 601 and 602 are known to the services as 1 and
  // 2.
  std::set<uint32_t> Refuses;
  // When set, the unlocking call is noted and then throws, so a test can see both the attempt and
  // what follows its failure.
  bool RefuserDeverrouillage = false;

  void AnnulerCours(uint32_t ACours, const TypeDomaine& ADomaine, TypeCauseAnnulationCours ACause,
                    uint32_t ANumeroCause, TypeOptionsAnnulationCours) override {
    Appels.push_back("AnnulerCours " + std::to_string(ACours) + " " + ADomaine.ToString() + " " +
                     std::to_string(ACause) + " " + std::to_string(ANumeroCause));
  }
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>& ACours,
                                     const TypeDomaine& ADomaine, TypeCauseAnnulationCours ACause,
                                     uint32_t ANumeroCause,
                                     TypeOptionOperationTableau AOption) override {
    std::string appel = "AnnulerOuSupprimer";
    // The courses are joined into one entry, so one call on several courses cannot be mistaken for
    // several calls on one course.
    for (uint32_t cours : ACours) appel += " " + std::to_string(cours);
    Appels.push_back(appel + " " + ADomaine.ToString() + " " + std::to_string(ACause) + " " +
                     std::to_string(ANumeroCause) + " " + std::to_string(AOption));
    return {};
  }
  // These two calls leave no trace in the journal, so a test here cannot tell whether they were
  // made.
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {}
  void FairePlaceTousSubstituts(const TypeDomaine&) override {}
  void VerrouillerMajAnnulationsPourFairePlace() override { Appels.push_back("Verrouiller"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override {
    Appels.push_back("Deverrouiller");
    if (RefuserDeverrouillage) throw std::runtime_error("refus");
  }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& AContraintes, bool ASymetrique,
                                   TypeOptionOperationTableau AOption) override {
    std::string appel = "SupprimerContraintes";
    for (uint32_t contrainte : AContraintes) appel += " " + std::to_string(contrainte);
    // Both flags are written as numbers after the constraints: "SupprimerContraintes 2 3 1 1"
    // means constraints 2 and 3, ASymetrique true and option 1.
    Appels.push_back(appel + " " + std::to_string(ASymetrique) + " " + std::to_string(AOption));
    return {};
  }
  void AffecterLEleveAuGroupeEntreLesDates(uint32_t AEleve, uint32_t AGroupe, TDateTime AEntree,
                                           TDateTime ASortie, bool APartiel, bool AParties,
                                           bool ANotes, bool ASubstituts) override {
    // The four flags are written without separators, in parameter order: "1100" means APartiel and
    // AParties true, ANotes and ASubstituts false.
    Appels.push_back("Affecter " + std::to_string(AEleve) + " " + std::to_string(AGroupe) + " " +
                     JourEntier(AEntree) + "-" + JourEntier(ASortie) + " " +
                     std::to_string(APartiel) + std::to_string(AParties) + std::to_string(ANotes) +
                     std::to_string(ASubstituts));
    // The refusal comes after the note, so a refused request still shows in the journal and a
    // second attempt shows as a second identical entry.
    if (Refuses.contains(AEleve)) throw std::runtime_error("refus");
  }
};

// The configuration, frequency and group services, each call noted in the
// journal of the other services; the frequency service answers Deposes.
class TServicesCalendrierGroupesEssai : public TObjetInterfacable,
                                        public TServiceParametresConfigurationSansEffet,
                                        public virtual IServiceGestionFrequences,
                                        public TServiceGroupeNonApplicable {
  CALVANE_CLASSE(TServicesCalendrierGroupesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresConfiguration, IServiceGestionFrequences,
                     IServiceGroupe)

 public:
  // The journal belongs to the other fake and is held by reference, so that fake must still be
  // alive when this one is called. Sharing it is what lets a test check the order of calls across
  // both fakes.
  explicit TServicesCalendrierGroupesEssai(JournalGroupes& AAppels) : FAppels(AAppels) {}
  // Copied to the ADeposes output of the frequency call, to simulate courses that lost their
  // place.
  bool Deposes = false;
  bool RefuserGenre = false;

  void ModifierMiseAJourBrevet(bool) override {}
  void ModifierTailleMaxDocJointEtablissement(int32_t) override {}
  void ModifierDomaineVerrouillageSemaines(const TypeDomaine& ADomaine) override {
    FAppels.push_back("Verrou " + ADomaine.ToString());
  }
  // This call is not part of the expected conversion; throwing makes it visible instead of letting
  // it pass unrecorded.
  void AffecterDomainesFrequences(const TypeDomainesFrequences&, bool, bool&) override {
    throw std::runtime_error("AffecterDomainesFrequences non attendu");
  }
  void MajDomainesFrequencesApresModifSemainesFeriees(const TypeDomaine& AAnciennes,
                                                      const TypeDomaine& ANouvelles,
                                                      bool ARepercussion, bool ASupprimer,
                                                      bool& ADeposes) override {
    // The old weeks come first, then the new ones, then the two flags: "01" means ARepercussion
    // false and ASupprimer true.
    FAppels.push_back("Frequences " + AAnciennes.ToString() + " " + ANouvelles.ToString() + " " +
                      std::to_string(ARepercussion) + std::to_string(ASupprimer));
    ADeposes = Deposes;
  }
  void ActualiserGenreNotation(uint32_t AGroupe) override {
    FAppels.push_back("Genre " + std::to_string(AGroupe));
    // Thrown after the note, so the journal shows whether the next group is still handled once one
    // has been refused.
    if (RefuserGenre) throw std::runtime_error("refus");
  }

 private:
  JournalGroupes& FAppels;
};

// A year 3 Sep–4 Jul; pupils 1 and 2 entered before it; constraints 1 (two
// subjects), 2 (no first subject) and 3 (no second subject).
template <class B>
void RemplirBaseGroupesEssai(B& ABase) {
  auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  annee.SetPremiereDate(kSga3Sep);
  annee.SetDerniereDate(kSga4Jul);
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  for (uint32_t ident : {601u, 602u}) {
    TypeEleve eleve = eleves.NouvelArticle();
    eleve.Ident = ident;
    eleve.Nom = "E" + std::to_string(ident);
    // Ten days before the year starts, 45893 for a year starting on 45903, so the intervals used
    // by the tests begin after the pupil's entry.
    eleve.DateEntreeEtablissement = kSga3Sep - 10;
    ASSERT_NE(eleves.TCustomXi::Creer(&eleve), 0u);
  }
  auto& contraintes = TableDeBase<TXiContrainteMatiereClasse>(ABase);
  uint32_t identContrainte = 801;
  // Zero stands for a subject that is not set. The pairs get idents 801 to 803 and rows 1 to 3, so
  // rows 2 and 3 are the incomplete constraints that the conversion is expected to delete.
  for (const auto& [premiere, seconde] :
       {std::pair{1u, 2u}, std::pair{0u, 2u}, std::pair{1u, 0u}}) {
    TypeContrainteMatiereClasse contrainte = contraintes.NouvelArticle();
    contrainte.Ident = identContrainte++;
    contrainte.NumeroMatiere1 = premiere;
    contrainte.NumeroMatiere2 = seconde;
    ASSERT_NE(contraintes.TCustomXi::Creer(&contrainte), 0u);
  }
}

// With the substitution service registered but no membership service, Disponibles is false. The
// converter must then leave the journal empty, without even taking the lock, and report no error.
TEST(ServicesGroupesElevesAvant22, SansLeServiceDAffectationLeConvertisseurNeFaitRien) {
  auto base = CreerBaseXi<essai::TBaseMrvEssai>();
  RemplirBaseGroupesEssai(*base);
  essai::TServicesBaseEssai services(*base);
  const TRef<TServicesBaseGroupesEssai> faux = Creer<TServicesBaseGroupesEssai>();
  services.Ajouter<IServiceSubstitut>(faux);
  EXPECT_FALSE(TServicesGroupesElevesAvant22::Disponibles(*base));
  auto convertisseur = CreerPossede<TConvertisseurRelationGroupeEleveCVLAvant22>(*base);
  // An interval is queued so that the empty journal proves the run was skipped, not that there was
  // nothing to convert.
  convertisseur->AjouterDatesGroupe(1, 1, kSga3Sep, kSga30Sep);
  TRef<IErreur> erreur;
  convertisseur->Executer(erreur);
  EXPECT_TRUE(faux->Appels.empty());
  EXPECT_FALSE(erreur);
}

// The converter made without services uses those of the base: the
// timetable is prepared, each interval asked for in order (a refused one a
// second time), the lock lifted at the end; the refusals are reported.
TEST(ServicesGroupesElevesAvant22, LeConvertisseurPasseParLesServicesDeLaBase) {
  auto base = CreerBaseXi<essai::TBaseMrvEssai>();
  RemplirBaseGroupesEssai(*base);
  essai::TServicesBaseEssai services(*base);
  const TRef<TServicesBaseGroupesEssai> faux = Creer<TServicesBaseGroupesEssai>();
  // Pupil 2 is refused at each attempt, so the retry fails as well and the refusal has to reach
  // the error report.
  faux->Refuses = {2};
  services.Ajouter<IServiceSubstitut>(faux);
  services.Ajouter<IServiceContrainteMatiereClasse>(faux);
  services.Ajouter<IServiceGestionRessourcesDeleve>(faux);
  ASSERT_TRUE(TServicesGroupesElevesAvant22::Disponibles(*base));
  auto convertisseur = CreerPossede<TConvertisseurRelationGroupeEleveCVLAvant22>(*base);
  // October is added before September on purpose. The two intervals of pupil 1 touch, 45903 to
  // 45930 and 45931 to 45961, and are expected to come out as the single request 45903-45961.
  convertisseur->AjouterDatesGroupe(1, 1, kSga1Oct, kSga31Oct);
  convertisseur->AjouterDatesGroupe(1, 1, kSga3Sep, kSga30Sep);
  convertisseur->AjouterDatesGroupe(2, 1, kSga3Sep + 1, kSga30Sep);
  TRef<IErreur> erreur;
  convertisseur->Executer(erreur);
  // The lock comes first and the incomplete constraints go before the first membership. Pupil 2
  // appears twice because of the retry, and the lock is still lifted after the refusals.
  const JournalGroupes attendus = {
      "Verrouiller",
      "SupprimerContraintes 2 3 1 1",
      "Affecter 1 1 " + JourEntier(kSga3Sep) + "-" + JourEntier(kSga31Oct) + " 1100",
      "Affecter 2 1 " + JourEntier(kSga3Sep + 1) + "-" + JourEntier(kSga30Sep) + " 1100",
      "Affecter 2 1 " + JourEntier(kSga3Sep + 1) + "-" + JourEntier(kSga30Sep) + " 1100",
      "Deverrouiller"};
  EXPECT_EQ(faux->Appels, attendus);
  EXPECT_NE(essai::Messages(erreur).find("totalement incompatible"), std::string::npos)
      << essai::Messages(erreur);
  // The services of the base were lent for the run only.
  faux->Appels.clear();
  // Registering a null reference withdraws the membership service. If the converter had kept the
  // service from its first run, this second run would write to the cleared journal.
  services.Ajouter<IServiceGestionRessourcesDeleve>(TRef<TServicesBaseGroupesEssai>());
  convertisseur->Executer(erreur);
  EXPECT_TRUE(faux->Appels.empty());
}

// The overlaps found by the verifier are cancelled, or deleted for
// substitution courses, before the holidays' cancellations are checked.
TEST(ServicesGroupesElevesAvant22, SuperpositionsAnnuleesAvantLesAffectations) {
  auto base = CreerBaseXi<TBaseXiMrv>();
  RemplirBaseGroupesEssai(*base);
  essai::TServicesBaseEssai services(*base);
  const TRef<TServicesBaseGroupesEssai> faux = Creer<TServicesBaseGroupesEssai>();
  // Builds a set of weeks with both ends included, so semaines(7, 7) is the single week 7.
  const auto semaines = [](int32_t ADebut, int32_t AFin) {
    TypeDomaine domaine;
    domaine.AjouterIntervalle(ADebut, AFin);
    return domaine;
  };
  const TRef<essai::TVerificateursEssai> verificateurs = Creer<essai::TVerificateursEssai>();
  // Each list gets its own course number, so the journal shows which list an entry came from: 5
  // and 9 normal, 6 historical, 7 cancellable, 8 a substitution to delete.
  verificateurs->Superpositions.CoursNormaux = {{5, semaines(1, 2)}, {9, semaines(7, 7)}};
  verificateurs->Superpositions.CoursNormauxHistoriques = {{6, semaines(3, 3)}};
  verificateurs->Superpositions.CoursAnnulables = {{7, semaines(4, 4)}};
  verificateurs->Superpositions.CoursSubstitutionASupprimer = {{8, semaines(5, 6)}};
  // The verifier goes into a process-wide dictionary, so it has to be removed at the end of the
  // test or later tests would find it there.
  TSingletonDictionnaireExtensions::Ajouter<IVerificateursDonnees>(verificateurs);
  // The second pass withdraws the substitution service: the verifier must still be asked, but
  // nothing may be cancelled.
  for (bool avecSubstitut : {true, false}) {
    faux->Appels.clear();
    verificateurs->Trace.clear();
    if (avecSubstitut)
      services.Ajouter<IServiceSubstitut>(faux);
    else
      services.Ajouter<IServiceSubstitut>(TRef<TServicesBaseGroupesEssai>());
    TServicesGroupesElevesAvant22 servicesGroupes(*base);
    TRef<IErreur> erreur;
    servicesGroupes.PreparerEmploiDuTemps(erreur);
    const std::string c = std::to_string(cacCalvaneSuperposition);
    // The first three lists lead to AnnulerCours in the order normal, historical, cancellable, and
    // the substitution list to AnnulerOuSupprimer. Neither an unlocking nor a constraint deletion
    // is expected, since only the preparation has run and no constraint service is registered
    // here.
    const JournalGroupes attendus =
        avecSubstitut
            ? JournalGroupes{"Verrouiller",
                             "AnnulerCours 5 " + semaines(1, 2).ToString() + " " + c + " 0",
                             "AnnulerCours 9 " + semaines(7, 7).ToString() + " " + c + " 0",
                             "AnnulerCours 6 " + semaines(3, 3).ToString() + " " + c + " 0",
                             "AnnulerCours 7 " + semaines(4, 4).ToString() + " " + c + " 0",
                             "AnnulerOuSupprimer 8 " + semaines(5, 6).ToString() + " " + c + " 0 " +
                                 std::to_string(OOT_AnnulerSiErreur)}
            : JournalGroupes{};
    EXPECT_EQ(faux->Appels, attendus) << avecSubstitut;
    // The trace is the same in both passes: overlaps are looked for before the cancellations under
    // holidays are checked, whether or not they could be cancelled.
    EXPECT_EQ(verificateurs->Trace,
              (essai::Noms{"TrouverSuperpositionCours", "VerifierAnnulationsSousFerie"}));
    EXPECT_EQ(verificateurs->NbErreursDemandees, 300);
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IVerificateursDonnees::IID);
}

// The locked weeks are lifted before the courses' week sets are redone after
// the complete holiday weeks, and given back after the memberships; each
// group's grading kind is refreshed, a refusal going unnoticed; courses that
// lost their place are reported under the overlaps.
TEST(ServicesGroupesElevesAvant22, SemainesVerrouilleesLeveesPuisRendues) {
  // The base is rebuilt for each pass, so weeks locked or lifted in the first one cannot affect
  // the second.
  for (const bool deposes : {false, true}) {
    auto base = CreerBaseXi<TBaseXiMrv>();
    RemplirBaseGroupesEssai(*base);
    TypeDomaine verrou;
    verrou.AjouterIntervalle(10, 12);
    ParametresDeBase<TParametresConfiguration>(*base).SetDomaineVerrouSemaines(verrou);
    TypeDomaine fermees;
    // The closed weeks are asked of the base itself, so the expected text follows its calendar and
    // is not a fixed list.
    base->Requetes<TRequetesDomaines>()->DomaineSemainesFermees(fermees);
    essai::TServicesBaseEssai services(*base);
    const TRef<TServicesBaseGroupesEssai> faux = Creer<TServicesBaseGroupesEssai>();
    const TRef<TServicesCalendrierGroupesEssai> calendrier =
        Creer<TServicesCalendrierGroupesEssai>(faux->Appels);
    calendrier->Deposes = deposes;
    // Both groups are refused, yet "Genre 3" is expected after "Genre 2": one refusal must not
    // stop the following groups or the final unlocking.
    calendrier->RefuserGenre = true;
    services.Ajouter<IServiceSubstitut>(faux);
    services.Ajouter<IServiceGestionRessourcesDeleve>(faux);
    services.Ajouter<IServiceParametresConfiguration>(calendrier);
    services.Ajouter<IServiceGestionFrequences>(calendrier);
    services.Ajouter<IServiceGroupe>(calendrier);
    auto convertisseur = CreerPossede<TConvertisseurRelationGroupeEleveCVLAvant22>(*base);
    // Group 3 is queued before group 2, while the requests are expected in the order 2, 3, so the
    // order of insertion does not decide.
    convertisseur->AjouterDatesGroupe(1, 3, kSga3Sep, kSga30Sep);
    convertisseur->AjouterDatesGroupe(1, 2, kSga3Sep, kSga30Sep);
    TRef<IErreur> erreur;
    convertisseur->Executer(erreur);
    const std::string affecter = " " + JourEntier(kSga3Sep) + "-" + JourEntier(kSga30Sep) + " 1100";
    // The empty set lifts the week lock before the frequencies are redone. The original weeks come
    // back last, after the cancellation updates are unlocked.
    const JournalGroupes attendus = {
        "Verrouiller",
        "Verrou " + TypeDomaine{}.ToString(),
        "Frequences " + TypeDomaine{}.ToString() + " " + fermees.ToString() + " 01",
        "Affecter 1 2" + affecter,
        "Affecter 1 3" + affecter,
        "Genre 2",
        "Genre 3",
        "Deverrouiller",
        "Verrou " + verrou.ToString()};
    EXPECT_EQ(faux->Appels, attendus) << deposes;
    const std::string messages = essai::Messages(erreur);
    // Comparing with deposes checks both directions: the heading must be there when courses were
    // displaced and absent when none were.
    EXPECT_EQ(messages.find("**** SUPERPOSITION DE COURS") != std::string::npos, deposes)
        << messages;
    EXPECT_EQ(messages.find("La correction des domaines fréquences a déposé des cours") !=
                  std::string::npos,
              deposes)
        << messages;
  }
}

// The locked weeks are given back even when unlocking the cancellation
// updates fails.
TEST(ServicesGroupesElevesAvant22, VerrouRenduMemeSiLeDeverrouillageEchoue) {
  auto base = CreerBaseXi<TBaseXiMrv>();
  RemplirBaseGroupesEssai(*base);
  TypeDomaine verrou;
  verrou.AjouterIntervalle(3, 4);
  ParametresDeBase<TParametresConfiguration>(*base).SetDomaineVerrouSemaines(verrou);
  essai::TServicesBaseEssai services(*base);
  const TRef<TServicesBaseGroupesEssai> faux = Creer<TServicesBaseGroupesEssai>();
  // The exception of the unlocking call falls between the two steps of the ending, which is where
  // the return of the locked weeks could be lost.
  faux->RefuserDeverrouillage = true;
  const TRef<TServicesCalendrierGroupesEssai> calendrier =
      Creer<TServicesCalendrierGroupesEssai>(faux->Appels);
  services.Ajouter<IServiceSubstitut>(faux);
  services.Ajouter<IServiceParametresConfiguration>(calendrier);
  TServicesGroupesElevesAvant22 servicesGroupes(*base);
  TRef<IErreur> erreur;
  servicesGroupes.PreparerEmploiDuTemps(erreur);
  // The failure must stay inside the method. The journal below then shows the failed attempt
  // followed by weeks 3 to 4 being locked again; no frequency entry appears because that service
  // is not registered.
  EXPECT_NO_THROW(servicesGroupes.TerminerEmploiDuTemps());
  EXPECT_EQ(faux->Appels, (JournalGroupes{"Verrouiller", "Verrou " + TypeDomaine{}.ToString(),
                                          "Deverrouiller", "Verrou " + verrou.ToString()}));
}

}  // namespace
}  // namespace calvane
