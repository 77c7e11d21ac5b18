// The teaching services' structure on a server-made base: the entry points the repair patches
// call mend parents, part services and teachers through the base's own teaching service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_Service.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

// Fixture whose builders write rows directly through TCustomXi, which lets a test store the
// inconsistent states that the checks must find. A test builds a faulty structure, runs one check
// or the whole verifier, then reads both the report and the rows. The builders return row numbers,
// whereas parent links between services hold Idents, so the two must not be mixed.
class ServicesVerifiesBase : public essai::TSuppressionRessourcesBase {
 protected:
  TXiService& Services() { return Table<TXiService>(); }
  // The code is the first three characters of the label, so FRANCAIS gives FRA and MATHEMATIQUES
  // gives MAT. A shorter label gives a shorter code, since substr stops at the end.
  uint32_t Matiere(const std::string& ALibelle) {
    TypeMatiere ligne = Table<TXiMatiere>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.Code = ALibelle.substr(0, 3);
    ligne.Libelle = ALibelle;
    return Table<TXiMatiere>().TCustomXi::Creer(&ligne);
  }
  // The fields are filled by position: Ident, mother subject, label. No search for an existing
  // label is made, so two calls with the same arguments ask for two rows.
  uint32_t SousMatiere(uint32_t AMatiere, const std::string& ALibelle) {
    TypeSousMatiere ligne{++FIdent, AMatiere, ALibelle};
    return Table<TXiSousMatiere>().TCustomXi::Creer(&ligne);
  }
  uint32_t Professeur(const std::string& ANom, const std::string& APrenom) {
    TypeProfesseur ligne = Table<TXiProfesseur>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.Nom = ANom;
    ligne.Prenom = APrenom;
    return Table<TXiProfesseur>().TCustomXi::Creer(&ligne);
  }
  // A row as a load finds it; a parent ident of 0 makes the service its own parent.
  uint32_t Service(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                   uint32_t AProfesseur, uint32_t AIdentPere = 0) {
    TypeService ligne = Services().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.GenreService = AGenre;
    ligne.NumeroMatiere = AMatiere;
    ligne.NumeroClasse = AClasse;
    ligne.NumeroGroupe = AGroupe;
    ligne.NumeroProfesseur = AProfesseur;
    // The link holds the Ident of the parent, not its row number, which is why callers pass
    // Ligne(x).Ident. Tests pass 999999 for a parent that does not exist.
    ligne.IdentServicePere = AIdentPere == 0 ? ligne.Ident : AIdentPere;
    const uint32_t numero = Services().TCustomXi::Creer(&ligne);
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    EXPECT_NE(numero, 0u);
    return numero;
  }
  // Gives a reference to the table's data. Tests that change a row, or compare it before and after
  // a check, take a copy first.
  const TypeService& Ligne(uint32_t AService) { return Services().Donnees(AService); }
  // The report of one entry point's run, empty when it found nothing.
  std::string Verifier(void (*AEntree)(TBaseXiMrv&, TRef<IErreur>&)) {
    // The reference starts null and is filled by the entry point if it has something to tell. An
    // empty string therefore means no finding, and several tests run the same check a second time
    // and expect it, to prove that the repair holds.
    TRef<IErreur> rapport;
    AEntree(static_cast<TBaseXiMrv&>(*FBase), rapport);
    return rapport ? Messages(rapport) : std::string();
  }

  // The whole verifier of the table, every check in its order.
  std::string VerifierTout() {
    // The report can mix messages of several checks, so tests that use it look for fragments and
    // do not compare the whole text.
    TRef<IErreur> rapport;
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurService>(
        static_cast<TBaseXiMrv&>(*FBase), std::vector<std::unique_ptr<TVerificationUnitaire>>{},
        rapport);
    return rapport ? Messages(rapport) : std::string();
  }
  uint32_t Relation(uint32_t AService, uint32_t APeriode, bool AActive) {
    TypeRelationPeriodeNotationService ligne =
        Table<TXiRelationPeriodeNotationService>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.NumeroService = AService;
    ligne.NumeroPeriodeNotation = APeriode;
    ligne.PeriodeActive = AActive;
    // A distinctive coefficient: the test that expects a relation to be copied from another finds
    // the same 3 * 256 in the new row.
    ligne.CoefficientService = 3 * 256;
    return Table<TXiRelationPeriodeNotationService>().TCustomXi::Creer(&ligne);
  }
  // The search resumes one character after each match, so overlapping matches count: "aa" is found
  // twice in "aaa".
  static size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
    size_t nombre = 0;
    for (size_t position = ATexte.find(AMotif); position != std::string::npos;
         position = ATexte.find(AMotif, position + 1))
      ++nombre;
    return nombre;
  }

  // These initialisers call the builders, which use the inherited FBase and FIdent. That works
  // because the base class is fully constructed before the members of this one. Both rows exist
  // before a test body starts.
  const uint32_t FFrancais = Matiere("FRANCAIS");
  const uint32_t FProfesseur = Professeur("DURAND", "Paul");
};

// The builder turns a parent of 0 into the service's own Ident, so it cannot store the fault. The
// test makes a correct service, then writes 0 over the link in a copy of the row and stores that
// copy.
TEST_F(ServicesVerifiesBase, AWholeClassServiceWithoutParentBecomesItsOwnParent) {
  const uint32_t service = Service(GS_Matiere, FFrancais, FClasse, 0, FProfesseur);
  TypeService ligne = Ligne(service);
  ligne.IdentServicePere = 0;
  Services().TCustomXi::Modifier(service, &ligne);

  const std::string rapport = Verifier(&TVerificateurService::VerifierServicePereDeService);

  EXPECT_EQ(Ligne(service).IdentServicePere, Ligne(service).Ident);
  EXPECT_THAT(rapport,
              HasSubstr(">" + std::to_string(service) +
                        "> Vérification : Erreur d'autoréférencement service père pour un "
                        "service classe / groupe entier(e) FRANCAIS (Matière) > 6A\r\nCorrection "
                        "de l'ident pére du service effectué¤"));
  // The repaired link equals the service's own Ident, so a second run has nothing left to report.
  EXPECT_EQ(Verifier(&TVerificateurService::VerifierServicePereDeService), "");
}

// The subject service the sub-service details is missing: it is made first, by the teaching
// service, and the sub-service is linked to it.
TEST_F(ServicesVerifiesBase, ASubServiceWithoutItsSubjectServiceGetsOneMadeThenLinked) {
  // For a service of kind GS_SousMatiere, NumeroMatiere holds the number of a sub-subject, not of
  // a subject. The subject is reached through the sub-subject's NumeroMatiereMere, here FFrancais.
  const uint32_t oral = SousMatiere(FFrancais, "Oral");
  const uint32_t sousService = Service(GS_SousMatiere, oral, FClasse, 0, FProfesseur, 999999);

  const std::string rapport = Verifier(&TVerificateurService::VerifierServicePereDeService);

  // The row number of the new service is not known to the test, so it is searched by kind,
  // subject, class, group and teacher. A result of 0 means none was found, and the assertion stops
  // before Ligne is called with it.
  const uint32_t pere = Services().ChercherService(GS_Matiere, FFrancais, FClasse, 0, FProfesseur);
  ASSERT_NE(pere, 0u) << rapport;
  EXPECT_EQ(Ligne(sousService).IdentServicePere, Ligne(pere).Ident);
  // The service made by the repair is a root: its parent link is its own Ident, the same rule as
  // for a whole class service.
  EXPECT_EQ(Ligne(pere).IdentServicePere, Ligne(pere).Ident);
  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(sousService) +
                                 "> Vérification : Erreur de référencement service père "
                                 "du sous-service en classe / groupe entier(e) Oral "
                                 "(Sous-Matière) > 6A\r\nCorrection de l'ident pére du "
                                 "service effectué¤"));
  EXPECT_EQ(Verifier(&TVerificateurService::VerifierServicePereDeService), "");
}

TEST_F(ServicesVerifiesBase, AnOrphanPartServiceWithoutGradesIsLeftAsItIs) {
  const uint32_t groupe = GroupeDeLaClasse("G1");
  // Class and group both set make this a part service: the share of group G1 that comes from 6A. A
  // service of the whole group has class 0, and there is none here to link to.
  const uint32_t partie = Service(GS_Matiere, FFrancais, FClasse, groupe, FProfesseur, 999999);
  // A copy, so that the comparison at the end is with the state before the check and not with the
  // row itself.
  const TypeService avant = Ligne(partie);

  const std::string rapport = Verifier(&TVerificateurService::VerifierServicePereDeService);

  // The fault is told, but the message says that the link was neither corrected nor the service
  // deleted. The row must still exist and keep its parent 999999.
  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(partie) +
                                 "> Vérification : Erreur de référencement service père "
                                 "du service partie FRANCAIS (Matière) > 6A > G1\r\nNon "
                                 "Correction et non suppression de l'ident pére du "
                                 "service¤"));
  ASSERT_TRUE(Services().ArticleExiste(partie));
  EXPECT_EQ(Ligne(partie).IdentServicePere, avant.IdentServicePere);
}

// A group over three classes whose service has a part service in one: the teaching service
// makes the two others.
TEST_F(ServicesVerifiesBase, AGroupServiceGetsAPartServiceInEachOtherClassOfItsGroup) {
  const uint32_t groupe = GroupeDeLaClasse("G3");
  const uint32_t troisieme = NouvelleClasse("6C");
  // The group already has FClasse as a component; two more relations bring it to three classes.
  for (const uint32_t classe : {FAutreClasse, troisieme})
    Table<TXiRelationGroupeComposante>().Creer(
        TypeRelationGroupeComposante{0, groupe, classe, TypeGenreRessource::Classe});
  // The parent service covers the whole group, hence class 0. Its one part service is in 6A, so
  // the check has 6B and 6C left to fill.
  const uint32_t service = Service(GS_Matiere, FFrancais, 0, groupe, FProfesseur);
  Service(GS_Matiere, FFrancais, FClasse, groupe, FProfesseur, Ligne(service).Ident);

  const std::string rapport =
      Verifier(&TVerificateurService::VerifierServicesPartiesDeServiceEnGroupe);

  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(service) +
                                 "> Service partie manquant pour le service FRANCAIS (Matière) > "
                                 "G3"));
  // Each new part service is searched by its class with the group, must point to the Ident of the
  // group service, and must be named in the report with its class and group.
  for (const auto& [classe, nom] : {std::pair{FAutreClasse, "6B"}, std::pair{troisieme, "6C"}}) {
    SCOPED_TRACE(nom);
    const uint32_t partie =
        Services().ChercherService(GS_Matiere, FFrancais, classe, groupe, FProfesseur);
    ASSERT_NE(partie, 0u) << rapport;
    EXPECT_EQ(Ligne(partie).IdentServicePere, Ligne(service).Ident);
    EXPECT_THAT(rapport, HasSubstr("Création du service partie depuis un service en groupe entier "
                                   "FRANCAIS (Matière) > " +
                                   std::string(nom) + " > G3"));
  }
  EXPECT_EQ(Verifier(&TVerificateurService::VerifierServicesPartiesDeServiceEnGroupe), "");
}

TEST_F(ServicesVerifiesBase, AClassServiceWithoutTeacherTakesTheMainTeacherFirstByName) {
  // The teachers are made and linked in an order that is not that of their names. Taking the first
  // linked would give MARTIN, and comparing surnames alone would leave the two BERNARD rows tied.
  // The first name decides, so Anne comes before Zoé.
  const uint32_t martin = Professeur("MARTIN", "Anne");
  const uint32_t bernardZoe = Professeur("BERNARD", "Zoé");
  const uint32_t bernardAnne = Professeur("BERNARD", "Anne");
  for (const uint32_t principal : {martin, bernardZoe, bernardAnne})
    Table<TXiRelationClassePP>().Creer(TypeRelationClassePP{++FIdent, FClasse, principal});
  // Teacher 0 is the fault to repair: the service has no teacher, while its class has three main
  // teachers to choose from.
  const uint32_t service = Service(GS_Matiere, FFrancais, FClasse, 0, 0);

  const std::string rapport = Verifier(&TVerificateurService::VerifierProfesseurDeService);

  EXPECT_EQ(Ligne(service).NumeroProfesseur, bernardAnne) << rapport;
  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(service) +
                                 "> Erreur de référencement sur le numéro "
                                 "professeur\r\nModification article effectuée"));
  // The service must be repaired in place, so no message of the report may speak of a deletion.
  EXPECT_THAT(rapport, Not(HasSubstr("Suppression")));
}

// A sub-service on a sub-subject of another subject is moved to a sub-subject of the same label
// under its parent's subject, made by the sub-subject service when there is none.
TEST_F(ServicesVerifiesBase, ASubServicesSubSubjectIsTakenUnderItsParentsSubject) {
  const uint32_t maths = Matiere("MATHEMATIQUES");
  const uint32_t service = Service(GS_Matiere, FFrancais, FClasse, 0, FProfesseur);
  // The fault is in the pairing: the sub-service hangs under the French service, but its
  // sub-subject "Oral" belongs to MATHEMATIQUES.
  const uint32_t sousService = Service(GS_SousMatiere, SousMatiere(maths, "Oral"), FClasse, 0,
                                       FProfesseur, Ligne(service).Ident);

  const std::string rapport = Verifier(&TVerificateurService::VerifierSousMatiereDeSousService);

  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(sousService) +
                                 "> La sous-matière n'existe pas dans la matière du service Oral "
                                 "(Sous-Matière) > 6A¤"));
  auto& sousMatieres = Table<TXiSousMatiere>();
  // Read again after the check, since the repair changes the sub-service's NumeroMatiere. It moves
  // from the "Oral" of MATHEMATIQUES to an "Oral" whose mother subject is FFrancais, which did not
  // exist before the run.
  const uint32_t sousMatiere = Ligne(sousService).NumeroMatiere;
  ASSERT_TRUE(sousMatieres.ArticleExiste(sousMatiere)) << rapport;
  EXPECT_EQ(sousMatieres.Donnees(sousMatiere).NumeroMatiereMere, FFrancais);
  EXPECT_EQ(sousMatieres.Donnees(sousMatiere).Libelle, "Oral");
  EXPECT_EQ(Verifier(&TVerificateurService::VerifierSousMatiereDeSousService), "");
}

// A co-taught group service: its sub-services are taught by several teachers, as co-teaching
// asks; the check of the teachers of its children leaves them, and the service stays co-taught.
// A sub-service of a group service that is not co-taught takes the group service's teacher.
TEST_F(ServicesVerifiesBase, OnlyTheSubServicesOfAServiceNotCoTaughtTakeItsTeacher) {
  const uint32_t autre = Professeur("BERNARD", "Anne");
  const uint32_t oral = SousMatiere(FFrancais, "Oral");
  const uint32_t ecrit = SousMatiere(FFrancais, "Ecrit");
  // One case per side of the rule. The flag CoEnseignement is stored in the service, and
  // GardeSonProfesseur says whether the sub-service of the second teacher must keep him.
  struct TCas {
    const char* Nom;
    bool CoEnseignement;
    bool GardeSonProfesseur;
  };
  for (const TCas& cas : {TCas{"CoEnseigne", true, true}, TCas{"Seul", false, false}}) {
    SCOPED_TRACE(cas.Nom);
    // Both cases share one base, so each has its own group, and its name is built from the name of
    // the case.
    const uint32_t groupe = GroupeDeLaClasse(std::string("G") + cas.Nom);
    const uint32_t service = Service(GS_Matiere, FFrancais, 0, groupe, FProfesseur);
    TypeService ligne = Ligne(service);
    // The builder has no argument for co-teaching, so the flag is written afterwards through a
    // copy of the row.
    ligne.EstEnCoEnseignement = cas.CoEnseignement;
    Services().TCustomXi::Modifier(service, &ligne);
    Service(GS_Matiere, FFrancais, FClasse, groupe, FProfesseur, Ligne(service).Ident);
    uint32_t deLAutre = 0;
    // Builds a complete tree, so that other checks do not change it for lack of part services.
    // Each sub-service of the group hangs under the group service, and its part service in FClasse
    // hangs under that sub-service. Oral goes to the service's own teacher, Ecrit to the other.
    for (const auto& [sousMatiere, professeur] :
         {std::pair{oral, FProfesseur}, std::pair{ecrit, autre}}) {
      const uint32_t sousService =
          Service(GS_SousMatiere, sousMatiere, 0, groupe, professeur, Ligne(service).Ident);
      Service(GS_SousMatiere, sousMatiere, FClasse, groupe, professeur, Ligne(sousService).Ident);
      if (professeur == autre) deLAutre = sousService;
    }

    const std::string rapport = VerifierTout();

    // The finding starts with the number of the service. The second run also goes over the rows of
    // the first case, and the number keeps a message on one from being taken for the other.
    const std::string constat =
        ">" + std::to_string(service) +
        "> Professeur différent du service en groupe pour le service partie";
    if (cas.GardeSonProfesseur) {
      EXPECT_EQ(Ligne(deLAutre).NumeroProfesseur, autre) << rapport;
      EXPECT_TRUE(Ligne(service).EstEnCoEnseignement) << rapport;
      EXPECT_THAT(rapport, Not(HasSubstr(constat)));
    } else {
      // Without co-teaching, the Ecrit sub-service passes from the second teacher to FProfesseur,
      // and the report tells it on the group service.
      EXPECT_EQ(Ligne(deLAutre).NumeroProfesseur, FProfesseur) << rapport;
      EXPECT_THAT(rapport, HasSubstr(constat));
    }
  }
}

// Both findings hold (its own teacher has no sub-service, one other teacher has them all): the
// single-teacher one is told; the teacher gets a sub-service of his own, the other becomes
// responsible and the service is no longer co-taught.
TEST_F(ServicesVerifiesBase, ACoTaughtServiceWhoseSubServicesAreAllAnothersBecomesHis) {
  const uint32_t autre = Professeur("BERNARD", "Anne");
  const uint32_t service = Service(GS_Matiere, FFrancais, FClasse, 0, FProfesseur);
  TypeService ligne = Ligne(service);
  ligne.EstEnCoEnseignement = true;
  Services().TCustomXi::Modifier(service, &ligne);
  const uint32_t oral = SousMatiere(FFrancais, "Oral");
  const uint32_t ecrit = SousMatiere(FFrancais, "Ecrit");
  // Both sub-services go to the second teacher, so FProfesseur is responsible for a co-taught
  // service in which he teaches no sub-service.
  for (const uint32_t sousMatiere : {oral, ecrit})
    Service(GS_SousMatiere, sousMatiere, FClasse, 0, autre, Ligne(service).Ident);

  const std::string rapport = VerifierTout();

  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(service) +
                                 "> Vérification : service en coenseignement incohérent "
                                 "FRANCAIS (Matière) > 6A > Service Mono-enseignant\r\nCorrection "
                                 "du service en co-enseignement FRANCAIS (Matière) > 6A¤"));
  // The same data also fits the finding on a missing sub-service. Its absence from the report
  // shows that one finding is told per service here, and which of the two comes first.
  EXPECT_THAT(rapport, Not(HasSubstr("Sous-service manquant")));
  EXPECT_EQ(Ligne(service).NumeroProfesseur, autre) << rapport;
  EXPECT_FALSE(Ligne(service).EstEnCoEnseignement);
  // Looks through the sub-services of the service for one taught by FProfesseur. He had none
  // before the run, so a match can only come from the repair.
  bool sienne = false;
  for (const uint32_t sousService : Services().ListerServicesDeSousMatiere(service))
    sienne = sienne || Ligne(sousService).NumeroProfesseur == FProfesseur;
  EXPECT_TRUE(sienne) << rapport;
}

// Co-taught by two other teachers: it stays co-taught, and its own teacher gets a sub-service on
// a sub-subject made from its subject.
TEST_F(ServicesVerifiesBase, ACoTaughtServiceOfTwoOthersGetsASubServiceForItsOwnTeacher) {
  const uint32_t bernard = Professeur("BERNARD", "Anne");
  const uint32_t martin = Professeur("MARTIN", "Luc");
  const uint32_t service = Service(GS_Matiere, FFrancais, FClasse, 0, FProfesseur);
  TypeService ligne = Ligne(service);
  ligne.EstEnCoEnseignement = true;
  Services().TCustomXi::Modifier(service, &ligne);
  // Two different teachers share the sub-services, so the single-teacher finding does not apply,
  // and the responsible teacher has none of his own.
  for (const auto& [libelle, professeur] : {std::pair{"Oral", bernard}, std::pair{"Ecrit", martin}})
    Service(GS_SousMatiere, SousMatiere(FFrancais, libelle), FClasse, 0, professeur,
            Ligne(service).Ident);

  const std::string rapport = VerifierTout();

  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(service) +
                                 "> Vérification : service en coenseignement incohérent "
                                 "FRANCAIS (Matière) > 6A > Sous-service manquant pour le "
                                 "professeur BERNARD\r\nCorrection du service en co-enseignement "
                                 "FRANCAIS (Matière) > 6A¤"));
  EXPECT_TRUE(Ligne(service).EstEnCoEnseignement);
  EXPECT_EQ(Ligne(service).NumeroProfesseur, FProfesseur);
  // Keeps the number of a sub-service taught by FProfesseur, or 0 if there is none. The number is
  // needed to follow the new row to its sub-subject and from there to the subject.
  uint32_t sien = 0;
  for (const uint32_t sousService : Services().ListerServicesDeSousMatiere(service))
    if (Ligne(sousService).NumeroProfesseur == FProfesseur) sien = sousService;
  ASSERT_NE(sien, 0u) << rapport;
  EXPECT_EQ(Table<TXiSousMatiere>().Donnees(Ligne(sien).NumeroMatiere).NumeroMatiereMere,
            FFrancais);
  // The whole verifier may still report other things, so the second run is tested for this finding
  // alone and not for an empty report.
  EXPECT_THAT(VerifierTout(), Not(HasSubstr("coenseignement incohérent")));
}

// A class of no level: the link of its level to the subject's meta-subject cannot be made; the
// refusal is told once and the service is not tested again by that check.
TEST_F(ServicesVerifiesBase, AClassOfNoLevelFailsTheMetaSubjectCheckOnceAndIsNotRetried) {
  // No level is given to FClasse in this test, so the check has no level to link to the
  // meta-subject.
  const uint32_t service = Service(GS_Matiere, FFrancais, FClasse, 0, FProfesseur);

  const std::string rapport = VerifierTout();

  // The expected text joins the name of the check, the table, the row number, the finding and the
  // start of the exception message. It shows that the failure was caught during the repair and
  // written into the report.
  const std::string constat =
      "TVerificateurExistenceRelationNiveauMetaMatiereDeService>TXiService>" +
      std::to_string(service) +
      "> RelationNiveauMetamatière manquante\r\nEXCEPTION SUR CORRECTION "
      "VÉRIFICATEUR : ";
  EXPECT_THAT(rapport, HasSubstr(constat));
  // The shorter phrase is counted over the whole report, so a second attempt on the service would
  // raise the count to 2 even if the rest of its message differed.
  EXPECT_EQ(Occurrences(rapport, "RelationNiveauMetamatière manquante"), 1u) << rapport;
}

// A sub-service graded on a period its subject service has no relation with: the subject
// service's relation is made from the sub-service's, settings and all.
TEST_F(ServicesVerifiesBase, ASubServicesPeriodMissingFromItsSubjectServiceIsMadeFromIt) {
  // The qualified name is needed: the Ligne declared in this fixture, which reads a service, hides
  // the inherited template that makes a row.
  const uint32_t periode = essai::TSuppressionRessourcesBase::Ligne<TXiPeriodeNotation>();
  const uint32_t service = Service(GS_Matiere, FFrancais, FClasse, 0, FProfesseur);
  const uint32_t sousService = Service(GS_SousMatiere, SousMatiere(FFrancais, "Oral"), FClasse, 0,
                                       FProfesseur, Ligne(service).Ident);
  // The relation is given to the sub-service alone, active and with a coefficient of 3 * 256. The
  // subject service has none for this period, which is the fault.
  Relation(sousService, periode, true);
  auto& relations = Table<TXiRelationPeriodeNotationService>();

  const std::string rapport = Verifier(&TVerificateurService::VerifierPeriodeNotationActive);

  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(sousService) +
                                 "> Période de notation éronnée pour le sous service\r\nCréations "
                                 "de 1 RelationPeriodeNotation. "));
  // The lookup takes the period first and the service second, the reverse of the Relation builder.
  // Both are plain numbers, so the compiler would not notice a swap.
  const uint32_t creee = relations.ChercherParPeriodeEtService(periode, service);
  ASSERT_NE(creee, 0u) << rapport;
  EXPECT_TRUE(relations.Donnees(creee).PeriodeActive);
  EXPECT_EQ(relations.Donnees(creee).CoefficientService, 3 * 256);
  EXPECT_EQ(Verifier(&TVerificateurService::VerifierPeriodeNotationActive), "");
}

// A graded group service over classes of two levels whose teacher is linked to the subject's
// meta-subject at one of them: the link at the other is made; an ungraded service is not looked at.
TEST_F(ServicesVerifiesBase, AGradedServicesTeacherIsLinkedToItsMetaSubjectAtEachOfItsLevels) {
  // One builder for two tables, whose rows both have an Ident and a Libelle. It serves for the
  // meta-subject and for the two levels.
  const auto ligne = [&]<class T>(T& ATable, const std::string& ALibelle) {
    auto article = ATable.NouvelArticle();
    article.Ident = ++FIdent;
    article.Libelle = ALibelle;
    return ATable.TCustomXi::Creer(&article);
  };
  const uint32_t meta = ligne(Table<TXiMetaMatiere>(), "LETTRES");
  // The subject made by the fixture has no meta-subject set, so it is attached to LETTRES here;
  // the check reads the teacher's links through it.
  TypeMatiere matiere = Table<TXiMatiere>().Donnees(FFrancais);
  matiere.NumeroMetaMatiere = meta;
  Table<TXiMatiere>().TCustomXi::Modifier(FFrancais, &matiere);
  const uint32_t sixieme = ligne(Table<TXiNiveau>(), "6EME");
  const uint32_t cinquieme = ligne(Table<TXiNiveau>(), "5EME");
  const uint32_t classe5 = NouvelleClasse("5A");
  // Puts 6A at level 6EME and 5A at level 5EME, so that a group over both classes covers two
  // levels.
  for (const auto& [classe, niveau] :
       {std::pair{FClasse, sixieme}, std::pair{classe5, cinquieme}}) {
    TypeClasse ligneClasse = Table<TXiClasse>().Donnees(classe);
    ligneClasse.NumeroNiveau = niveau;
    Table<TXiClasse>().TCustomXi::Modifier(classe, &ligneClasse);
  }
  const uint32_t groupe = GroupeDeLaClasse("G2");
  Table<TXiRelationGroupeComposante>().Creer(
      TypeRelationGroupeComposante{0, groupe, classe5, TypeGenreRessource::Classe});
  // The teacher is linked to the meta-subject at 6EME alone. Of the two levels the group covers,
  // one link is missing, hence the count of 1 in the expected message.
  auto& liens = Table<TXiRelationProfMetaMatiere>();
  TypeRelationProfMetaMatiere lien = liens.NouvelArticle();
  lien.Ident = ++FIdent;
  lien.NumeroProfesseur = FProfesseur;
  lien.NumeroMetaMatiere = meta;
  lien.NumeroNiveau = sixieme;
  ASSERT_NE(liens.TCustomXi::Creer(&lien), 0u);
  // The service becomes a graded one through two rows: an assignment that names the service, and a
  // pupil's grade that names the assignment.
  const uint32_t note = Service(GS_Matiere, FFrancais, 0, groupe, FProfesseur);
  TypeDevoir devoir = Table<TXiDevoir>().NouvelArticle();
  devoir.Ident = ++FIdent;
  devoir.NumeroService = note;
  const uint32_t numeroDevoir = Table<TXiDevoir>().TCustomXi::Creer(&devoir);
  TypeNoteDEleve noteEleve{++FIdent, 1200, NouvelEleve(), numeroDevoir};
  ASSERT_NE(Table<TXiNoteDEleve>().TCustomXi::Creer(&noteEleve), 0u);
  const uint32_t autre = Professeur("BERNARD", "Anne");
  // This service also lacks its teacher's link at 5EME, but it has no assignment and no grade. It
  // must be neither reported nor repaired.
  const uint32_t sansNote = Service(GS_Matiere, FFrancais, classe5, 0, autre);

  const std::string rapport = Verifier(&TVerificateurService::VerifierRelationProfMetaMatiere);

  EXPECT_THAT(rapport, HasSubstr(">" + std::to_string(note) +
                                 "> Le professeur du service n'est pas lié à la méta-matière du "
                                 "service\r\nCréations de 1 relations prof-méta-matières¤"));
  EXPECT_NE(liens.ChercherRelation(meta, cinquieme, FProfesseur), 0u);
  // The row number is enclosed between two > signs, so that 12 is not found inside 123.
  EXPECT_THAT(rapport, Not(HasSubstr(">" + std::to_string(sansNote) + ">")));
  EXPECT_EQ(liens.ChercherRelation(meta, cinquieme, autre), 0u);
  EXPECT_EQ(Verifier(&TVerificateurService::VerifierRelationProfMetaMatiere), "");
}

// A subject service with a relation for one period lacks the whole year and a second period; its
// sub-service has none: the subject service's new period is active, the sub-service's follow
// their parent's activity and its only-grades-above-ten setting.
TEST_F(ServicesVerifiesBase, MissingPeriodRelationsAreMadeAndASubServiceFollowsItsParent) {
  auto& periodes = Table<TXiPeriodeNotation>();
  std::vector<uint32_t> numeros;
  // Two periods are made, "Trimestre 1" and "Trimestre 2", and their numbers are kept in that
  // order: numeros[0] has a relation from the start, numeros[1] does not.
  for (int32_t rang = 0; rang < 2; ++rang) {
    TypePeriodeNotation periode = periodes.NouvelArticle();
    periode.Ident = ++FIdent;
    periode.Libelle = "Trimestre " + std::to_string(rang + 1);
    numeros.push_back(periodes.TCustomXi::Creer(&periode));
    ASSERT_NE(numeros.back(), 0u);
  }
  const uint32_t service = Service(GS_Matiere, FFrancais, FClasse, 0, FProfesseur);
  auto& relations = Table<TXiRelationPeriodeNotationService>();
  // The builder does not set UniquementNotesSupA10, so the new relation is copied, changed and
  // stored again. Its row number was used up in the call to Donnees, so it is looked up by period
  // and service for the update.
  TypeRelationPeriodeNotationService premiere =
      relations.Donnees(Relation(service, numeros[0], true));
  premiere.UniquementNotesSupA10 = true;
  relations.TCustomXi::Modifier(relations.ChercherParPeriodeEtService(numeros[0], service),
                                &premiere);
  // The sub-service starts with no relation at all, so what it ends up with comes from the check.
  const uint32_t sousService = Service(GS_SousMatiere, SousMatiere(FFrancais, "Oral"), FClasse, 0,
                                       FProfesseur, Ligne(service).Ident);

  const std::string rapport =
      Verifier(&TVerificateurService::VerifierRelationPeriodeNotationService);

  // Both services get two relations, but not the same two. The subject service already has the
  // first period and lacks the whole year and the second. The sub-service gets the first and the
  // second.
  for (const auto& [numero, creees] : {std::pair{service, 2}, std::pair{sousService, 2}})
    EXPECT_THAT(
        rapport,
        HasSubstr(">" + std::to_string(numero) +
                  "> Il manque au moins une relation période notation service\r\nCreation "
                  "de " +
                  std::to_string(creees) + " relation(s) périodes(s) notation(s) service(s)¤"));
  // Period number 0 stands for the whole year. The subject service receives that relation, and the
  // sub-service must not.
  EXPECT_NE(relations.ChercherParPeriodeEtService(0, service), 0u);
  EXPECT_EQ(relations.ChercherParPeriodeEtService(0, sousService), 0u);
  const uint32_t seconde = relations.ChercherParPeriodeEtService(numeros[1], service);
  ASSERT_NE(seconde, 0u);
  EXPECT_TRUE(relations.Donnees(seconde).PeriodeActive);
  for (const uint32_t periode : numeros) {
    SCOPED_TRACE(periode);
    const uint32_t relation = relations.ChercherParPeriodeEtService(periode, sousService);
    ASSERT_NE(relation, 0u);
    EXPECT_TRUE(relations.Donnees(relation).PeriodeActive);
    // The setting follows the parent period by period. It is true for numeros[0], where the
    // parent's relation was changed above, and false for numeros[1], where the parent's relation
    // was made by the check.
    EXPECT_EQ(relations.Donnees(relation).UniquementNotesSupA10, periode == numeros[0]);
  }
  // The sub-service still has no whole-year relation, and the second run must not take that for a
  // fault.
  EXPECT_EQ(Verifier(&TVerificateurService::VerifierRelationPeriodeNotationService), "");
}

}  // namespace
}  // namespace calvane
