/*
 * Runs converters that work on a base once it has been read, and checks which calls they make on
 * the base's services. Most tests here fill the tables of a test base, register recording doubles
 * through TServicesBaseEssai, build a converter on that same base, call Executer and compare the
 * calls noted with an expected list. The doubles note a call without changing the tables, so the
 * rows stay as written and one base can serve several cases in a loop. Where two doubles share one
 * vector by reference, the order of calls between services is checked too. Row numbers come from
 * Creer at run time, so the expected texts are built from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/absences/CalculDemiJourneesBulletin.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/matieres/ServiceMetaMatiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/parametres/ServiceParametresConfigurationEssai.h"
#include "storage/bases/ConvertisseursBaseMrv.h"
#include "storage/cadre/ConvertisseursPostLectureMrv.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/competences/ServiceSousItem.h"
#include "storage/tables/contacts/ServiceCivilite.h"
#include "storage/tables/niveaux/ServiceExamenScolaire.h"
#include "storage/tables/niveaux/ServiceNiveau.h"
#include "storage/tables/niveaux/ServiceRelationExamenScolaireMetaMatiere.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The exam updates follow the version of the base read: a base of 23.9 gets
// both, one of 24.0.5.14 neither.
TEST(ConvertisseursBaseMrv, TheExamUpdatesFollowTheVersionRead) {
  struct TCas {
    TypeVersion Version;
    bool Brevet2013;
    bool Brevet2014;
  };
  const TCas cas[] = {
      {{23, 9, 0, 0}, true, true},
      {{24, 0, 0, 0}, false, true},
      {{24, 0, 5, 13}, false, true},
      {{24, 0, 5, 14}, false, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Version.EnChaine());
    const std::vector<std::string_view> noms =
        NomsConvertisseursPostLecture(PQS_CALVANE, c.Version);
    const auto present = [&](std::string_view ANom) {
      return std::find(noms.begin(), noms.end(), ANom) != noms.end();
    };
    EXPECT_EQ(present("MiseAJourBrevet2013"), c.Brevet2013);
    EXPECT_EQ(present("MiseAJourBrevet2014"), c.Brevet2014);
  }
  // A name in the list is of no use unless something can build the converter, so the factory table
  // must hold an entry of exactly that name with a creation function that is not null.
  const std::vector<TFabriqueConvertisseurPostLecture> fabriques = FabriquesConvertisseursBaseMrv();
  EXPECT_TRUE(std::any_of(fabriques.begin(), fabriques.end(), [](const auto& AFabrique) {
    return AFabrique.Nom == "MiseAJourBrevet2014" && AFabrique.Creer != nullptr;
  }));
}

// The links service of the base: each deletion asked for.
class TRelationsExamenEssai : public TObjetInterfacable,
                              public TServiceRelationExamenScolaireMetaMatiereNonApplicable {
  CALVANE_CLASSE(TRelationsExamenEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationExamenScolaireMetaMatiere)

 public:
  // The number is stored before the throw, so a refused deletion still shows in Suppressions. With
  // the two lines swapped, the test could not tell a refused link from one that was not asked for.
  void Supprimer(uint32_t ANumeroRelation) override {
    Suppressions.push_back(ANumeroRelation);
    if (ANumeroRelation == Refus) throw std::runtime_error("lien verrouillé");
  }
  // Number of the link whose deletion throws. The default 0 refuses nothing as long as no link
  // numbered 0 is deleted.
  uint32_t Refus = 0;
  std::vector<uint32_t> Suppressions;
};

// Every link of an exam to the school-life meta-subject is deleted through
// the service, one refusal skipping only its own link; the other links stay.
TEST(ConvertisseursBaseMrv, TheSchoolLifeMetaSubjectLeavesTheExams) {
  essai::TBaseXiMrvEssai essai;
  auto& metaMatieres = essai.Table<TXiMetaMatiere>();
  // Starts from the table's blank row and sets the origin beside the label, so that the two
  // subjects below differ in both.
  const auto meta = [&](TypeOrigineCreationMetaMatiere AOrigine, const char* ALibelle) {
    TypeMetaMatiere article = metaMatieres.NouvelArticle();
    article.OrigineCreation = AOrigine;
    article.Libelle = ALibelle;
    return metaMatieres.Creer(article);
  };
  const uint32_t vieScolaire = meta(OCMM_Pre_VieScolaire, "VIE SCOLAIRE");
  const uint32_t francais = meta(OCMM_Pre_Francais, "FRANÇAIS");
  auto& examens = essai.Table<TXiExamenScolaire>();
  const auto examen = [&](const char* AAbreviation) {
    TypeExamenScolaire article = examens.NouvelArticle();
    article.Abreviation = AAbreviation;
    return examens.Creer(article);
  };
  // An exam lists a meta-subject once.
  const uint32_t brevet = examen("DNB");
  const uint32_t cap = examen("CAP");
  auto& relations = essai.Table<TXiRelationExamenScolaireMetaMatiere>();
  const auto lien = [&](uint32_t AExamen, uint32_t AMeta, uint32_t AOrdre) {
    TypeRelationExamenScolaireMetaMatiere article = relations.NouvelArticle();
    article.NumeroExamenScolaire = AExamen;
    article.NumeroMetaMatiere = AMeta;
    article.Ordre = AOrdre;
    return relations.Creer(article);
  };
  // Two exams and two subjects make three links: school life is tied to both exams, French to one.
  // The number of the French link is not kept, because it must not appear among the deletions.
  const uint32_t premier = lien(brevet, vieScolaire, 1);
  lien(brevet, francais, 2);
  const uint32_t troisieme = lien(cap, vieScolaire, 3);

  // This run comes before any service is registered on the base: without the links service the
  // converter has to finish quietly, not throw.
  TConvertisseurMiseAJourBrevet2014 sansService(*essai.FBase);
  TRef<IErreur> erreur;
  EXPECT_NO_THROW(sansService.Executer(erreur));

  essai::TServicesBaseEssai services(*essai.FBase);
  const TRef<TRelationsExamenEssai> service = Creer<TRelationsExamenEssai>();
  // The refusal falls on the first link on purpose. If the exception ended the loop, troisieme
  // would be absent from Suppressions; refusing the last link would prove nothing about the ones
  // after it.
  service->Refus = premier;
  services.Ajouter<IServiceRelationExamenScolaireMetaMatiere>(service);
  TConvertisseurMiseAJourBrevet2014 convertisseur(*essai.FBase);
  convertisseur.Executer(erreur);
  EXPECT_EQ(service->Suppressions, (std::vector<uint32_t>{premier, troisieme}));
  // The same erreur went through both runs, so an empty one here means that neither the absent
  // service nor the refused link is reported as an error to the caller.
  EXPECT_FALSE(erreur);
}

// The pupil-absence service of the base: each change asked for.
class TAbsencesOuvertesEssai : public TObjetInterfacable, public TServiceAbsenceEleveNonApplicable {
  CALVANE_CLASSE(TAbsencesOuvertesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceAbsenceEleve)

 public:
  void Creer(TypeAbsenceEleve&, bool, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
  void ModifierPlaceFin(uint32_t ANumero, uint32_t APlaceFin) override {
    Appels.push_back("fin " + std::to_string(ANumero) + " " + std::to_string(APlaceFin));
  }
  // The mode is written as its integer value, so the expected texts depend on the enum: "300 0" is
  // 300 hundredths in mode DJBrute and "200 1" is 200 in mode DJCalculee. Renumbering the enum
  // would break the comparison.
  void ModifierDJBulletin(uint32_t ANumero, uint32_t ADJBulletin,
                          TypeModeCalculDJBulletin AMode) override {
    Appels.push_back("dj " + std::to_string(ANumero) + " " + std::to_string(ADJBulletin) + " " +
                     std::to_string(static_cast<int>(AMode)));
  }
  void ConvertirSuivantJoursOuvresEtFeries(bool) override {}
  std::vector<std::string> Appels;
};

// Gives fixed answers in place of a real calculation. The two figures differ, so the number that
// reaches ModifierDJBulletin reveals which count was asked for: 300 when ABrutes is true, 200 when
// it is false.
class TCalculDemiJourneesOuvertesEssai : public TCalculDemiJourneesBulletin {
  CALVANE_CLASSE(TCalculDemiJourneesOuvertesEssai, TCalculDemiJourneesBulletin)

 public:
  // Both counts in hundredths of a half-day.
  int32_t DemiJourneesBulletin(uint32_t, bool ABrutes) override { return ABrutes ? 300 : 200; }
};

// An open absence of a base read after the last date of its year ends on the
// last place of the day before; read during the year it only gets its
// report-card half-days computed again, in its own mode. Closed absences and
// personalised figures are left alone.
TEST(ConvertisseursBaseMrv, AnOpenAbsenceReadAfterTheYearsEndClosesTheDayBefore) {
  essai::TBaseXiMrvEssai essai;
  auto possede = CreerPossede<TCalculDemiJourneesOuvertesEssai>();
  // The double is filed under the class of its parent type, not its own, so that a lookup of
  // TCalculDemiJourneesBulletin finds it. After release() the local pointer is empty and no longer
  // frees the object.
  essai.FBase->AttacherObjet(TCalculDemiJourneesBulletin::ClasseStatique(), possede.release(),
                             true);
  auto& absences = essai.Table<TXiAbsenceEleve>();
  const uint32_t eleve = essai.NouvelEleve("Zoé");
  auto& motifs = essai.Table<TXiMotifAbsenceEleve>();
  TypeMotifAbsenceEleve nouveauMotif = motifs.NouvelArticle();
  nouveauMotif.Libelle = "Maladie";
  const uint32_t motif = motifs.Creer(nouveauMotif);
  // Subject, reason and parent reason are the same for all the rows; what varies is the start, the
  // end and the mode, the values the converter's choice is tested on.
  const auto absence = [&](uint32_t ADebut, uint32_t AFin, TypeModeCalculDJBulletin AMode) {
    TypeAbsenceEleve article = absences.NouvelArticle();
    article.NumeroEleve = eleve;
    article.NumeroMotif = motif;
    article.NumeroMotifParent = motif;
    article.PlaceDebut = ADebut;
    article.PlaceFin = AFin;
    article.ModeCalculDJBulletin = AMode;
    return absences.Creer(article);
  };
  constexpr uint32_t ouverte = TRequetesAbsenceEleve::kPlaceFinOuverte;
  // One open absence for each of the three modes used here, plus a closed one from place 30 to 35.
  // The closed row's number is not kept since no call is expected for it in either case.
  const uint32_t brute = absence(20, ouverte, TypeModeCalculDJBulletin::DJBrute);
  absence(30, 35, TypeModeCalculDJBulletin::DJBrute);
  const uint32_t calculee = absence(40, ouverte, TypeModeCalculDJBulletin::DJCalculee);
  const uint32_t personnalisee = absence(50, ouverte, TypeModeCalculDJBulletin::Personnalise);

  TRequetesPlaces& places = essai.Requetes<TRequetesPlaces>();
  // Must be the last date of the test base's year: the two moments below are counted from it, and
  // the expected end place is derived from the day before.
  const TDateTime derniere = EncoderDate(2026, 7, 3);
  // The last place of a day is its first place plus the places in a day, less one because the
  // first place counts. With a day starting at place 120 and 10 places a day, that would be 120 +
  // 10 - 1 = 129.
  const uint32_t veille =
      static_cast<uint32_t>(places.PremierePlaceDeDate(derniere - 1)) + places.PlacesParJour() - 1;
  struct TCas {
    const char* Nom;
    TDateTime Maintenant;
    std::vector<std::string> Appels;
  };
  // Dates count in days, so derniere + 0.5 is noon on the last day, which is already treated as
  // after the end, and derniere - 30 is 3 June. After the end, the personalised absence is closed
  // like the others; during the year it gets no call, because its half-days are not to be computed
  // again.
  const TCas cas[] = {
      {"apres la fin de l'annee",
       derniere + 0.5,
       {"fin " + std::to_string(brute) + " " + std::to_string(veille),
        "fin " + std::to_string(calculee) + " " + std::to_string(veille),
        "fin " + std::to_string(personnalisee) + " " + std::to_string(veille)}},
      {"pendant l'annee",
       derniere - 30,
       {"dj " + std::to_string(brute) + " 300 0", "dj " + std::to_string(calculee) + " 200 1"}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Services and double are made anew for each case so that Appels starts empty. The absences
    // themselves are still open in the second case because the double did not write the first
    // case's end places to the table.
    essai::TServicesBaseEssai services(*essai.FBase);
    const TRef<TAbsencesOuvertesEssai> service = Creer<TAbsencesOuvertesEssai>();
    services.Ajouter<IServiceAbsenceEleve>(service);
    TConvertisseurGestionAbsenceEleveOuverte convertisseur(*essai.FBase);
    // Replaces the clock, so the result does not depend on the day the test is run. The lambda
    // holds c by reference and must therefore be called within this turn of the loop, as Executer
    // does below.
    convertisseur.SetMaintenant([&] { return c.Maintenant; });
    TRef<IErreur> erreur;
    convertisseur.Executer(erreur);
    EXPECT_EQ(service->Appels, c.Appels);
    EXPECT_FALSE(erreur);
  }
  // The day before the last date is the year's last Thursday: its last place.
  EXPECT_EQ(places.DateDePlace(veille), derniere - 1);
}

// The deletion services of the base: each row they are asked to delete, as
// "table number".
class TCivilitesEssai : public TObjetInterfacable, public virtual IServiceCivilite {
  CALVANE_CLASSE(TCivilitesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCivilite)

 public:
  // Keeps a reference, not a copy: the vector belongs to the test and has to outlive this object.
  explicit TCivilitesEssai(std::vector<std::string>& AAppels) : FAppels(AAppels) {}
  void Supprimer(uint32_t ANumero) override {
    FAppels.push_back("civilite " + std::to_string(ANumero));
  }
  // The class implements the interface directly, with no ready-made parent answering for the
  // operations that do not matter here, so they are given empty bodies. Creations set the number
  // to 0 to leave the caller a defined value.
  void CreerSurModele(TypeCivilite&, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
  void Creer(const std::string&, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
  void ModifierNom(uint32_t, const std::string&) override {}
  void ModifierOrigineCreation(uint32_t, TypeOrigineCreationCivilite) override {}

 private:
  std::vector<std::string>& FAppels;
};

// Counterpart of TCivilitesEssai for levels. Given the same vector, the two doubles write into one
// list, which shows the civility being deleted before the level.
class TNiveauxEssai : public TObjetInterfacable, public TServiceNiveauNonApplicable {
  CALVANE_CLASSE(TNiveauxEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceNiveau)

 public:
  explicit TNiveauxEssai(std::vector<std::string>& AAppels) : FAppels(AAppels) {}
  void Supprimer(uint32_t ANumero) override {
    FAppels.push_back("niveau " + std::to_string(ANumero));
  }

 private:
  std::vector<std::string>& FAppels;
};

// Product 3 bases before 16 lose the civility and the level without a name;
// later bases, and bases of other products, keep them.
TEST(ConvertisseursBaseMrv, TheNamelessCivilityAndLevelOfOldBasesAreDeleted) {
  essai::TBaseXiMrvEssai essai;
  auto& civilites = essai.Table<TXiCivilite>();
  TypeCivilite civilite = civilites.NouvelArticle();
  civilite.Nom = "Madame";
  civilites.Creer(civilite);
  // The same variable is used for both rows: once stored as "Madame", its name is cleared and it
  // is stored again, so the second row differs from the first by its empty name. The level below
  // is made the same way.
  civilite.Nom.clear();
  const uint32_t civiliteVide = civilites.Creer(civilite);
  auto& niveaux = essai.Table<TXiNiveau>();
  TypeNiveau niveau = niveaux.NouvelArticle();
  niveau.Libelle = "6EME";
  niveaux.Creer(niveau);
  niveau.Libelle.clear();
  const uint32_t niveauVide = niveaux.Creer(niveau);
  struct TCas {
    uint8_t Produit;
    TypeVersion Version;
    bool Supprimes;
  };
  const TCas cas[] = {
      {PQS_CALVANE, {15, 9, 0, 0}, true},
      {PQS_CALVANE, {16}, false},
      {PQS_CALVANE, {16, 0, 0, 0}, false},
      {PQS_ZAV, {15, 0, 0, 0}, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Version.EnChaine());
    // Declared ahead of the services so that it is destroyed after them: both doubles hold a
    // reference to it.
    std::vector<std::string> appels;
    essai::TServicesBaseEssai services(*essai.FBase);
    services.Ajouter<IServiceCivilite>(Creer<TCivilitesEssai>(appels));
    services.Ajouter<IServiceNiveau>(Creer<TNiveauxEssai>(appels));
    TConvertisseurSuppressionArticlesVidesObsoletes convertisseur(*essai.FBase, c.Produit,
                                                                  c.Version);
    TRef<IErreur> erreur;
    convertisseur.Executer(erreur);
    const std::vector<std::string> attendus =
        c.Supprimes ? std::vector<std::string>{"civilite " + std::to_string(civiliteVide),
                                               "niveau " + std::to_string(niveauVide)}
                    : std::vector<std::string>{};
    EXPECT_EQ(appels, attendus);
  }
}

// Records the moves of sub-items as "number>competence", the competence being the one carried by
// the row passed in. The text is added before a refusal is thrown, so a refused move still appears
// in the list.
class TSousItemsEssai : public TObjetInterfacable, public TServiceSousItemNonApplicable {
  CALVANE_CLASSE(TSousItemsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSousItem)

 public:
  void Modifier(uint32_t ANumero, TypeSousItem& ASousItem) override {
    Appels.push_back(std::to_string(ANumero) + ">" + std::to_string(ASousItem.NumeroCompetence));
    if (ANumero == Refus) throw std::runtime_error("sous-item verrouillé");
  }
  uint32_t Refus = 0;
  std::vector<std::string> Appels;
};

// The certificate's sub-items move to their competence: a pair whose
// sub-item or competence is missing is skipped, a refusal stops only its own.
TEST(ConvertisseursBaseMrv, TheCertificatesSubItemsMoveToTheirCompetence) {
  essai::TBaseXiMrvEssai essai;
  auto& competences = essai.Table<TXiCompetence>();
  // A competence belongs to an element of a pillar at a stage.
  TypePilierDeCompetence pilier = essai.Table<TXiPilierDeCompetence>().NouvelArticle();
  pilier.Code = pilier.Libelle = "INFCOM";
  TypePalier palier;
  palier.Code = palier.Libelle = "P3";
  TypeElementPilierDeCompetence element;
  // The pillar and the stage are created first because the element stores their numbers, and the
  // competences in turn store the element's.
  element.NumeroPilierDeCompetence = essai.Table<TXiPilierDeCompetence>().Creer(pilier);
  element.NumeroPalier = essai.Table<TXiPalier>().Creer(palier);
  const uint32_t numeroElement = essai.Table<TXiElementPilierDeCompetence>().Creer(element);
  // Each row takes its own order and referential identifier, which are unique.
  int32_t ordre = 0;
  const auto competence = [&](const char* ACode) {
    TypeCompetence article = competences.NouvelArticle();
    article.NumeroElementPilierDeCompetence = numeroElement;
    article.CodeReference = ACode;
    article.IdCompetence = ACode;
    article.Ordre = ++ordre;
    return competences.Creer(article);
  };
  const uint32_t ic1 = competence("IC1");
  const uint32_t ic3 = competence("IC3");
  const uint32_t ic17 = competence("IC17");
  auto& sousItems = essai.Table<TXiSousItem>();
  // Shares the ordre counter with the competence lambda, by reference, so no order is used twice:
  // the three competences take 1 to 3 and the four sub-items 4 to 7.
  const auto sousItem = [&](const char* ACode, uint32_t ACompetence) {
    TypeSousItem article = sousItems.NouvelArticle();
    article.Code = ACode;
    article.Libelle = article.IdSousItem = ACode;
    article.Ordre = ++ordre;
    article.NumeroCompetence = ACompetence;
    return sousItems.Creer(article);
  };
  // Sub-items start under a competence other than their target, so that a move is visible: C1.4
  // goes from IC3 to IC1, C1.6 from IC1 to IC3 and C5.1 from IC1 to IC17. The number of C4.2 is
  // not kept, as no call is expected for it.
  const uint32_t c14 = sousItem("C1.4", ic3);
  const uint32_t c16 = sousItem("C1.6", ic1);
  sousItem("C4.2", ic1);  // its competence "IC12" is missing
  const uint32_t c51 = sousItem("C5.1", ic1);
  // "C4.5" is missing.
  essai::TServicesBaseEssai services(*essai.FBase);
  const TRef<TSousItemsEssai> service = Creer<TSousItemsEssai>();
  // C1.6 is the second of the three moves. Finding C5.1 after it in the list proves that the loop
  // went on past the refusal.
  service->Refus = c16;
  services.Ajouter<IServiceSousItem>(service);
  TConvertisseurSousItemB2ISelonConsignesNov2010 convertisseur(*essai.FBase);
  TRef<IErreur> erreur;
  EXPECT_NO_THROW(convertisseur.Executer(erreur));
  EXPECT_EQ(service->Appels,
            (std::vector<std::string>{std::to_string(c14) + ">" + std::to_string(ic1),
                                      std::to_string(c16) + ">" + std::to_string(ic3),
                                      std::to_string(c51) + ">" + std::to_string(ic17)}));
  EXPECT_FALSE(erreur);
}

// Every service the exam reform calls, each call one line of the journal.
class TServicesBrevetEssai : public TObjetInterfacable,
                             public TServiceEleveNonApplicable,
                             public TServiceClasseNonApplicable,
                             public TServiceExamenScolaireNonApplicable,
                             public TServiceMetaMatiereNonApplicable,
                             public TServiceParametresConfigurationSansEffet {
  CALVANE_CLASSE(TServicesBrevetEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceEleve, IServiceClasse, IServiceExamenScolaire,
                     IServiceMetaMatiere, IServiceParametresConfiguration)

 public:
  // The pupils' operations keep their overloads beside the ones this stand-in records.
  using TServiceClasseNonApplicable::Supprimer;
  using TServiceEleveNonApplicable::Creer;
  using TServiceEleveNonApplicable::Supprimer;
  using TServiceExamenScolaireNonApplicable::Creer;
  using TServiceExamenScolaireNonApplicable::Modifier;
  using TServiceExamenScolaireNonApplicable::Supprimer;
  // The journal is borrowed from the test and is also handed to TLiensBrevetEssai, so link
  // deletions take their place among the lines written here.
  explicit TServicesBrevetEssai(std::vector<std::string>& AJournal) : FJournal(AJournal) {}
  void ModifierNumeroFiliere(uint32_t, uint32_t) override {}
  TRef<IResultat> ModifierEmailAutoriseTableau(const std::vector<uint32_t>&, bool,
                                               TypeOptionOperationTableau) override {
    return nullptr;
  }
  void ModifierNom(uint32_t, const std::string&) override {}
  void ModifierPrenom(uint32_t, const std::string&) override {}
  // One override answers for both pupils and classes, so their lines have the same form and are
  // told apart by the numbers and by their position. The option is written as its integer value.
  TRef<IResultat> ModifierExamenScolaireTableau(const std::vector<uint32_t>& ATableau,
                                                uint32_t AExamen,
                                                TypeOptionOperationTableau AOption) override {
    FJournal.push_back("examen de " + Liste(ATableau) + " : " + std::to_string(AExamen) + " " +
                       std::to_string(AOption));
    return nullptr;
  }
  void Creer(const std::string&, bool, uint32_t&) override {}
  void InitialiserNiveau(uint32_t, bool) override {}
  void ModifierMaquetteReleve(uint32_t, uint32_t) override {}
  void Supprimer(uint32_t ANumero) override {
    FJournal.push_back("supprimer examen " + std::to_string(ANumero));
  }
  // The four labels are separated by bars, so an empty one still shows: an exam without an option
  // label ends with a bar, as in "G|générale|générale|".
  void Modifier(uint32_t ANumero, TypeExamenScolaire& AExamen) override {
    FJournal.push_back("examen " + std::to_string(ANumero) + " " + AExamen.Abreviation + "|" +
                       AExamen.LibelleCourt + "|" + AExamen.LibelleLong + "|" +
                       AExamen.LibelleOption);
  }
  void Creer(const std::string&, const std::string&, uint32_t, uint32_t&) override {}
  void ChercherOuCreerNonDesignee(uint32_t&) override {}
  // The suffix " force" appears when AForcer is true, which makes the flag part of what the test
  // compares.
  void Modifier(uint32_t ANumero, TypeMetaMatiere& AMeta, bool AForcer) override {
    FJournal.push_back("meta " + std::to_string(ANumero) + " " + AMeta.Libelle + "|" +
                       AMeta.LibelleLong + (AForcer ? " force" : ""));
  }
  void ModifierDomaineVerrouillageSemaines(const TypeDomaine&) override {}
  void ModifierTailleMaxDocJointEtablissement(int32_t) override {}
  // A bool given to to_string becomes an integer, so switching the update off is written as "mise
  // a jour brevet 0".
  void ModifierMiseAJourBrevet(bool AValeur) override {
    FJournal.push_back("mise a jour brevet " + std::to_string(AValeur));
  }

 private:
  // Joins the numbers with commas and no trailing one: 4 and 7 give "4,7", and an empty list gives
  // an empty text.
  static std::string Liste(const std::vector<uint32_t>& ANumeros) {
    std::string texte;
    for (uint32_t numero : ANumeros) texte += (texte.empty() ? "" : ",") + std::to_string(numero);
    return texte;
  }
  std::vector<std::string>& FJournal;
};

// Separate from TServicesBrevetEssai because both record a Supprimer with the same signature. In a
// single class one override would serve both, and the journal could not tell a deleted link from a
// deleted exam.
class TLiensBrevetEssai : public TObjetInterfacable,
                          public TServiceRelationExamenScolaireMetaMatiereNonApplicable {
  CALVANE_CLASSE(TLiensBrevetEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationExamenScolaireMetaMatiere)

 public:
  explicit TLiensBrevetEssai(std::vector<std::string>& AJournal) : FJournal(AJournal) {}
  void Supprimer(uint32_t ANumero) override {
    FJournal.push_back("supprimer lien " + std::to_string(ANumero));
  }

 private:
  std::vector<std::string>& FJournal;
};

// The exam reform of bases before 24, in its order: pupils and classes of an
// exam of the users' take the general series (a pupil of the predefined "SP"
// exam keeps it), every link goes, the users' exams go, the predefined exams
// and meta-subjects take their labels (a short label borne by another
// meta-subject is not given twice), and the update is switched off.
TEST(ConvertisseursBaseMrv, TheExamReformOfBasesBefore24RunsItsStepsInOrder) {
  essai::TBaseXiMrvEssai essai;
  auto& examens = essai.Table<TXiExamenScolaire>();
  const auto examen = [&](TypeOrigineCreationExamenScolaire AOrigine, const char* AAbreviation) {
    TypeExamenScolaire article = examens.NouvelArticle();
    article.OrigineCreation = AOrigine;
    article.Abreviation = AAbreviation;
    return examens.Creer(article);
  };
  const uint32_t generale = examen(OCES_Pre_SerieGenerale, "GEN");
  const uint32_t professionnelle = examen(OCES_Pre_SerieProfessionnelle, "PRO");
  const uint32_t utilisateur = examen(OCES_Utilisateur, "MON EXAMEN");
  auto& eleves = essai.Table<TXiEleve>();
  // Creates the pupil, then reads the row back, changes its exam and writes it again, so the other
  // fields set by NouvelEleve are kept.
  const auto eleveDExamen = [&](const char* ANom, uint32_t AExamen) {
    const uint32_t numero = essai.NouvelEleve(ANom);
    TypeEleve article = eleves.Donnees(numero);
    article.NumeroExamenScolaire = AExamen;
    eleves.Modifier(numero, article);
    return numero;
  };
  // Anne, on the users' exam, is the one pupil to be moved. Paul is already on a predefined exam
  // and Lou has none (0), so neither may appear in the journal and their numbers are not kept.
  const uint32_t aDeplacer = eleveDExamen("Anne", utilisateur);
  eleveDExamen("Paul", professionnelle);
  eleveDExamen("Lou", 0);
  const uint32_t classe = essai.NouvelleClasse("3A");
  auto& classes = essai.Table<TXiClasse>();
  TypeClasse articleClasse = classes.Donnees(classe);
  articleClasse.NumeroExamenScolaire = utilisateur;
  classes.Modifier(classe, articleClasse);
  auto& metaMatieres = essai.Table<TXiMetaMatiere>();
  const auto meta = [&](TypeOrigineCreationMetaMatiere AOrigine, const char* ALibelle) {
    TypeMetaMatiere article = metaMatieres.NouvelArticle();
    article.OrigineCreation = AOrigine;
    article.Libelle = ALibelle;
    article.LibelleLong = ALibelle;
    return metaMatieres.Creer(article);
  };
  const uint32_t francais = meta(OCMM_Pre_Francais, "FR");
  // This subject's short label should become "EPS", but the users' subject created next already
  // bears it. The expected line therefore keeps "SPORT" and changes the long label alone, while
  // French, with no such clash, gets both.
  const uint32_t eps = meta(OCMM_Pre_EPS, "SPORT");
  meta(OCMM_Utilisateur, "EPS");
  meta(OCMM_Pre_SVT, "SVT");  // not in the reform's table
  auto& liens = essai.Table<TXiRelationExamenScolaireMetaMatiere>();
  TypeRelationExamenScolaireMetaMatiere lien = liens.NouvelArticle();
  lien.NumeroExamenScolaire = utilisateur;
  lien.NumeroMetaMatiere = francais;
  const uint32_t lienUtilisateur = liens.Creer(lien);
  // The expected deletions are taken from what the table really holds, not from the one link
  // created above, so links already in the test base are covered too. ArticleExiste drops numbers
  // that have no row.
  std::vector<uint32_t> liensAvant;
  for (uint32_t numero : liens.ListeNumeros())
    if (liens.ArticleExiste(numero)) liensAvant.push_back(numero);
  // Stops the test if the new link is not in the list: the journal comparison would then say
  // nothing about its deletion.
  ASSERT_NE(std::find(liensAvant.begin(), liensAvant.end(), lienUtilisateur), liensAvant.end());

  std::vector<std::string> journal;
  essai::TServicesBaseEssai services(*essai.FBase);
  const TRef<TServicesBrevetEssai> brevet = Creer<TServicesBrevetEssai>(journal);
  // One object is registered under five interfaces, so calls made through different services reach
  // the same journal in the order they happen.
  services.Ajouter<IServiceEleve>(brevet);
  services.Ajouter<IServiceClasse>(brevet);
  services.Ajouter<IServiceExamenScolaire>(brevet);
  services.Ajouter<IServiceMetaMatiere>(brevet);
  services.Ajouter<IServiceParametresConfiguration>(brevet);
  services.Ajouter<IServiceRelationExamenScolaireMetaMatiere>(Creer<TLiensBrevetEssai>(journal));
  TConvertisseurMiseAJourBrevet2013 convertisseur(*essai.FBase);
  TRef<IErreur> erreur;
  convertisseur.Executer(erreur);
  EXPECT_FALSE(erreur);

  // The order of this list is the order of the steps: pupils, classes, links, users' exams,
  // predefined exams, subjects, then the setting. The whole journal is compared, so a swapped step
  // fails, and so does an extra call, for example one for Paul or for the SVT subject.
  std::vector<std::string> attendus = {
      "examen de " + std::to_string(aDeplacer) + " : " + std::to_string(generale) + " 1",
      "examen de " + std::to_string(classe) + " : " + std::to_string(generale) + " 1"};
  for (uint32_t numero : liensAvant) attendus.push_back("supprimer lien " + std::to_string(numero));
  attendus.push_back("supprimer examen " + std::to_string(utilisateur));
  attendus.push_back("examen " + std::to_string(generale) + " G|générale|générale|");
  attendus.push_back("examen " + std::to_string(professionnelle) +
                     " SP|professionnelle sans option|professionnelle sans option|");
  attendus.push_back("meta " + std::to_string(francais) + " FRANÇAIS|FRANÇAIS force");
  attendus.push_back("meta " + std::to_string(eps) + " SPORT|ÉDUCATION PHYSIQUE ET SPORTIVE force");
  attendus.push_back("mise a jour brevet 0");
  EXPECT_EQ(journal, attendus);
}

}  // namespace
}  // namespace calvane
