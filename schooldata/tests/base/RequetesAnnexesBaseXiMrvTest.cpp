#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/calendrier/Requetes_JourFerie.h"
#include "schooldata/calendrier/Requetes_PeriodeCalendrier.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/Requetes_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/cours/Requetes_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/dep/Requetes_DEP.h"
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"
#include "schooldata/droits/Requetes_PrecisionDroit.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/etablissements/Requetes_EtablissementBase.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/groupes/Requetes_Contrat.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/Requetes_Matiere.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/personnels/Requetes_Personnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/previsionnel/Requetes_Previsionnels.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/professeurs/Requetes_Inspecteur.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationInspecteurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/notes/NoteEssai.h"

namespace calvane {
namespace {

using essai::kLundiBaseXiMrv;
using essai::LundiBaseXiMrv;
using essai::SemainesBaseXiMrv;

// Class 3A with a Monday maths course on weeks 1 to 30.
class RequetesAnnexesBaseXiMrv : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // A teacher row written without the checks of its many references.
  uint32_t NouveauProfesseur(std::string ANom) {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = 300 + ++FCompteur;
    professeur.Nom = std::move(ANom);
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  uint32_t NouvelleVille(std::string ALibelle) {
    return Table<TXiVille>().Creer(TypeVille{0, std::move(ALibelle), 0, ""});
  }
  uint32_t NouvellesCoordonnees(std::string AAdresse, uint32_t AVille) {
    auto& coordonnees = Table<TXiCoordonnees>();
    TypeCoordonnees ligne = coordonnees.NouvelArticle();
    ligne.Adresse1 = std::move(AAdresse);
    ligne.NumeroVille = AVille;
    return coordonnees.Creer(ligne);
  }
  uint32_t EtablissementPrincipal() {
    auto& bases = Table<TXiEtablissementBase>();
    return bases.Donnees(bases.EtablissementPrincipal()).NumeroEtablissement;
  }

  int FCompteur = 0;
  const uint32_t FClasse = NouvelleClasse("3A");
  const uint32_t FMaths = NouvelleMatiere("Maths");
  const uint32_t FCours = NouveauCours(kLundiBaseXiMrv, SemainesBaseXiMrv(1, 30), FMaths);
};

TEST_F(RequetesAnnexesBaseXiMrv, TheBaseMakesEachOfThemUnderItsOwnClass) {
  const struct {
    const char* Nom;
    TRequetesXi* Requetes;
  } cas[] = {
      {"TRequetesAuthentifiantEleve", FBase->Requetes<TRequetesAuthentifiantEleve>()},
      {"TRequetesAuthentifiantInspecteur", FBase->Requetes<TRequetesAuthentifiantInspecteur>()},
      {"TRequetesAuthentifiantMaitreDeStage",
       FBase->Requetes<TRequetesAuthentifiantMaitreDeStage>()},
      {"TRequetesAuthentifiantPersonnel", FBase->Requetes<TRequetesAuthentifiantPersonnel>()},
      {"TRequetesAuthentifiantProfesseur", FBase->Requetes<TRequetesAuthentifiantProfesseur>()},
      {"TRequetesAuthentifiantResponsable", FBase->Requetes<TRequetesAuthentifiantResponsable>()},
      {"TRequetesCalculMoyenne", FBase->Requetes<TRequetesCalculMoyenne>()},
      {"TRequetesContrat", FBase->Requetes<TRequetesContrat>()},
      {"TRequetesCoordonnees", FBase->Requetes<TRequetesCoordonnees>()},
      {"TRequetesDEP", FBase->Requetes<TRequetesDEP>()},
      {"TRequetesEtablissement", FBase->Requetes<TRequetesEtablissement>()},
      {"TRequetesEtablissementBase", FBase->Requetes<TRequetesEtablissementBase>()},
      {"TRequetesInspecteur", FBase->Requetes<TRequetesInspecteur>()},
      {"TRequetesMatiere", FBase->Requetes<TRequetesMatiere>()},
      {"TRequetesPeriodeCalendrier", FBase->Requetes<TRequetesPeriodeCalendrier>()},
      {"TRequetesPeriodeNotation", FBase->Requetes<TRequetesPeriodeNotation>()},
      {"TRequetesPersonnel", FBase->Requetes<TRequetesPersonnel>()},
      {"TRequetesJourFerie", FBase->Requetes<TRequetesJourFerie>()},
      {"TRequetesPrecisionDroit", FBase->Requetes<TRequetesPrecisionDroit>()},
      {"TRequetesPrevisionnels", FBase->Requetes<TRequetesPrevisionnels>()},
      {"TRequetesEtiquetteCours", FBase->Requetes<TRequetesEtiquetteCours>()},
      {"TRequetesVisuCalculMoyenne", FBase->Requetes<TRequetesVisuCalculMoyenne>()},
  };
  for (const auto& un : cas) {
    ASSERT_NE(un.Requetes, nullptr) << un.Nom;
    // Each kind of account has its own object, not one shared entry.
    EXPECT_EQ(un.Requetes->Classe().Nom, un.Nom);
  }
}

// A pupil holding the fixture's account for the product and the ENT.
TEST_F(RequetesAnnexesBaseXiMrv, EachAccountQueryReadsItsOwnKindOfPerson) {
  const uint32_t eleve = NouvelEleve("Martin");
  auto& eleves = Requetes<TRequetesAuthentifiantEleve>();
  const struct {
    const char* Nom;
    TRequetesAuthentifiant& Requetes;
    TypeGenreAuthentifiant Genre;
    uint32_t Compte;
  } cas[] = {
      {"pupil, product account", eleves, GAut_Morvex, FCompte},
      {"pupil, ENT account", eleves, GAut_ENT, FCompte},
      {"pupil, no CAS account", eleves, GAut_CAS, 0},
      {"staff of that number: none", Requetes<TRequetesAuthentifiantPersonnel>(), GAut_Morvex, 0},
      {"guardian of that number: none", Requetes<TRequetesAuthentifiantResponsable>(), GAut_Morvex,
       0},
  };
  for (const auto& un : cas)
    EXPECT_EQ(un.Requetes.NumeroAuthentifiantDe(eleve, un.Genre), un.Compte) << un.Nom;
  EXPECT_EQ(eleves.PersonneDeAuthentifiant(FCompte, GAut_ENT), eleve);
  EXPECT_EQ(eleves.NomEtPrenom(eleve).first, "Martin");
  // A second pupil on the same account: no single owner.
  NouvelEleve("Durand");
  EXPECT_EQ(eleves.PersonneDeAuthentifiant(FCompte, GAut_ENT), 0u);
}

// Each kind of account is read from its own field of the pupil, and found back by that kind only.
TEST_F(RequetesAnnexesBaseXiMrv, APupilsAccountOfEachKindIsFoundByThatKind) {
  const uint32_t eleve = NouvelEleve("Martin");
  auto& comptes = Table<TXiAuthentifiant>();
  auto nouveauCompte = [&, rang = 0]() mutable {
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer("eleve" + std::to_string(++rang));
    return comptes.Creer(compte);
  };
  TypeEleve ligne = Table<TXiEleve>().Donnees(eleve);
  ligne.NumeroAuthentifiantCAS = nouveauCompte();
  ligne.NumeroAuthentifiantIManuel = nouveauCompte();
  ligne.NumeroAuthentifiantImportENT = nouveauCompte();
  Table<TXiEleve>().Modifier(eleve, ligne);
  auto& eleves = Requetes<TRequetesAuthentifiantEleve>();
  const struct {
    TypeGenreAuthentifiant Genre;
    uint32_t Compte;
  } cas[] = {
      {GAut_Morvex, FCompte},
      {GAut_CAS, ligne.NumeroAuthentifiantCAS},
      {GAut_Dalvarin, 0},
      {GAut_IManuel, ligne.NumeroAuthentifiantIManuel},
      {GAut_ImportENT, ligne.NumeroAuthentifiantImportENT},
  };
  for (const auto& un : cas) {
    EXPECT_EQ(eleves.NumeroAuthentifiantDe(eleve, un.Genre), un.Compte) << un.Genre;
    if (un.Compte != 0 && un.Compte != FCompte)
      EXPECT_EQ(eleves.PersonneDeAuthentifiant(un.Compte, un.Genre), eleve) << un.Genre;
  }
  EXPECT_EQ(eleves.PersonneDeAuthentifiant(ligne.NumeroAuthentifiantImportENT, GAut_IManuel), 0u)
      << "an account of one kind is no account of another";
  EXPECT_EQ(TRequetesAuthentifiantEleve::ChampCompte(GAut_ImportENT),
            &TypeEleve::NumeroAuthentifiantImportENT);
  EXPECT_EQ(TRequetesAuthentifiantEleve::ChampCompte(GAut_Dalvarin), nullptr);
}

// Staff, guardians and inspectors hold an imported ENT account too: it is theirs by that kind.
TEST_F(RequetesAnnexesBaseXiMrv, AnImportedENTAccountIsFoundForStaffGuardiansAndInspectors) {
  auto& comptes = Table<TXiAuthentifiant>();
  auto nouveauCompte = [&](const std::string& ALogin) {
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.GenreAuthentifiant = GAut_ImportENT;
    compte.Login.Creer(ALogin);
    return comptes.Creer(compte);
  };
  // Rows written without their references: only the account fields matter here.
  auto personne = [&](auto& ATable, const std::string& ANom, uint32_t ACompte) {
    auto ligne = ATable.NouvelArticle();
    ligne.Nom = ANom;
    ligne.NumeroAuthentifiantImportENT = ACompte;
    return ATable.TCustomXi::Creer(&ligne);
  };
  const uint32_t comptePersonnel = nouveauCompte("personnel");
  const uint32_t compteResponsable = nouveauCompte("responsable");
  const uint32_t compteInspecteur = nouveauCompte("inspecteur");
  const uint32_t personnel = personne(Table<TXiPersonnel>(), "Roux", comptePersonnel);
  const uint32_t responsable = personne(Table<TXiResponsable>(), "Blanc", compteResponsable);
  const uint32_t inspecteur = personne(Table<TXiInspecteurPedagogique>(), "Noir", compteInspecteur);
  const struct {
    const char* Nom;
    TRequetesAuthentifiant& Requetes;
    uint32_t Personne;
    uint32_t Compte;
  } cas[] = {
      {"staff", Requetes<TRequetesAuthentifiantPersonnel>(), personnel, comptePersonnel},
      {"guardian", Requetes<TRequetesAuthentifiantResponsable>(), responsable, compteResponsable},
      {"inspector", Requetes<TRequetesAuthentifiantInspecteur>(), inspecteur, compteInspecteur},
  };
  for (const auto& un : cas) {
    EXPECT_EQ(un.Requetes.NumeroAuthentifiantDe(un.Personne, GAut_ImportENT), un.Compte) << un.Nom;
    EXPECT_EQ(un.Requetes.PersonneDeAuthentifiant(un.Compte, GAut_ImportENT), un.Personne)
        << un.Nom;
    EXPECT_EQ(un.Requetes.PersonneDeAuthentifiant(un.Compte, GAut_ENT), 0u) << un.Nom;
  }
}

TEST_F(RequetesAnnexesBaseXiMrv, AnAddressTakesItsTownFromTheBase) {
  const uint32_t lyon = NouvelleVille("Lyon");
  const uint32_t coordonnees = NouvellesCoordonnees("1 rue Neuve", lyon);
  TypeInfosAdresse adresse;
  Requetes<TRequetesCoordonnees>().InfosAdresse(coordonnees, adresse);
  EXPECT_EQ(adresse.Adresse1, "1 rue Neuve");
  EXPECT_EQ(adresse.Ville, "Lyon");
  EXPECT_EQ(adresse.NumeroVille, lyon);
  // A missing row gives the new-row defaults.
  Requetes<TRequetesCoordonnees>().InfosAdresse(coordonnees + 10, adresse);
  EXPECT_EQ(adresse.Ville, "");
}

// The fixture's principal establishment, placed in Lyon with its national number.
TEST_F(RequetesAnnexesBaseXiMrv, ThePrincipalEstablishmentIsFoundThroughTheBase) {
  const uint32_t lyon = NouvelleVille("Lyon");
  const uint32_t paris = NouvelleVille("Paris");
  const uint32_t principal = EtablissementPrincipal();
  auto& etablissements = Table<TXiEtablissement>();
  TypeEtablissement ligne = etablissements.Donnees(principal);
  ligne.NumeroRNE = "0690001A";
  ligne.NumeroCoordonnees = NouvellesCoordonnees("2 place Bellecour", lyon);
  etablissements.Modifier(principal, ligne);

  auto& parVille = Requetes<TRequetesEtablissement>();
  EXPECT_EQ(parVille.EtablissementsDeVille(lyon), std::vector<uint32_t>{principal});
  EXPECT_TRUE(parVille.EtablissementsDeVille(paris).empty());
  auto& base = Requetes<TRequetesEtablissementBase>();
  EXPECT_EQ(base.NomEtablissement(), "Principal");
  EXPECT_EQ(base.NumeroRNEPrincipal(), "0690001A");
  TypeInfosAdresse adresse;
  base.InfosAdresseEtablissementBase(Table<TXiEtablissementBase>().EtablissementPrincipal(),
                                     adresse);
  EXPECT_EQ(adresse.Ville, "Lyon");
}

// The afternoon of Monday of week 3 is closed.
TEST_F(RequetesAnnexesBaseXiMrv, AClosedHalfDayIsClosedOnlyInsideTheYear) {
  auto& fermees = Table<TXiDemiJourneeFermeeDEP>();
  fermees.Creer(TypeDemiJourneeFermeeDEP{0, LundiBaseXiMrv(3), ApresMidi});
  const TDateTime avantAnnee = EncoderDate(2025, 8, 25);
  fermees.Creer(TypeDemiJourneeFermeeDEP{0, avantAnnee, Matin});
  const struct {
    const char* Nom;
    TypeDemiJournee DemiJournee;
    TDateTime Date;
    bool Fermee;
  } cas[] = {
      {"the afternoon, at 15:00", ApresMidi, LundiBaseXiMrv(3) + 0.625, true},
      {"the morning", Matin, LundiBaseXiMrv(3), false},
      {"the next afternoon", ApresMidi, LundiBaseXiMrv(3) + 1, false},
      {"a closed morning before the year", Matin, avantAnnee, false},
  };
  for (const auto& un : cas)
    EXPECT_EQ(Requetes<TRequetesDEP>().EstDemiJourneeFermee(un.DemiJournee, un.Date), un.Fermee)
        << un.Nom;
}

// The empty contract and the contract of code "3" are the base's own rows.
TEST_F(RequetesAnnexesBaseXiMrv, AGroupsContractIsCheckedAgainstTheBasesContracts) {
  auto& contrats = Table<TXiContrat>();
  const uint32_t prive = contrats.Creer(TypeContrat{0, "2", "2", "Privé", "Privé"});
  const uint32_t code3 = contrats.Creer(TypeContrat{0, "3", "3", "Mixte", "Mixte"});
  auto& divisions = Table<TXiDivisionGEP>();
  TypeDivisionGEP division = divisions.NouvelArticle();
  division.Nom = "3A";
  division.NumeroContrat = code3;
  auto& classes = Table<TXiClasse>();
  TypeClasse classe = classes.Donnees(FClasse);
  classe.NumeroDivisionGEP = divisions.Creer(division);
  classes.Modifier(FClasse, classe);
  auto& groupes = Table<TXiGroupe>();
  const auto groupe = [&](std::string ANom, uint32_t AContrat) {
    TypeGroupe ligne = groupes.NouvelArticle();
    ligne.NomZAV = ligne.NomCALVANE = std::move(ANom);
    ligne.NumeroContrat = AContrat;
    const uint32_t numero = groupes.Creer(ligne);
    Table<TXiRelationGroupeComposante>().Creer(
        TypeRelationGroupeComposante{0, numero, FClasse, Classe});
    return numero;
  };
  const struct {
    const char* Nom;
    uint32_t Groupe;
    bool Valide;
  } cas[] = {
      {"same contract as the division", groupe("G3", code3), true},
      {"another contract, the division's is code 3", groupe("G2", prive), true},
      {"the empty contract", groupe("G0", contrats.ContratVide()), false},
  };
  for (const auto& un : cas) {
    uint32_t contrat = 0;
    EXPECT_EQ(Requetes<TRequetesContrat>().ContratDeGroupeValide(un.Groupe, contrat), un.Valide)
        << un.Nom;
    EXPECT_EQ(contrat, code3) << un.Nom;
  }
}

// Disciplines A and B followed by the inspector, C not.
TEST_F(RequetesAnnexesBaseXiMrv, AnInspectorFollowsTheTeachersOfHisDisciplines) {
  auto& disciplines = Table<TXiDiscipline>();
  const auto discipline = [&](std::string ANom) {
    TypeDiscipline ligne = disciplines.NouvelArticle();
    ligne.Nom = std::move(ANom);
    return disciplines.Creer(ligne);
  };
  const uint32_t a = discipline("A");
  const uint32_t b = discipline("B");
  const uint32_t c = discipline("C");
  auto& enseignees = Table<TXiRelationProfesseurDiscipline>();
  const auto enseigne = [&](uint32_t AProfesseur, uint32_t ADiscipline) {
    TypeRelationProfesseurDiscipline ligne = enseignees.NouvelArticle();
    ligne.NumeroProfesseur = AProfesseur;
    ligne.NumeroDiscipline = ADiscipline;
    enseignees.Creer(ligne);
  };
  const uint32_t p1 = NouveauProfesseur("P1");
  const uint32_t p2 = NouveauProfesseur("P2");
  const uint32_t p3 = NouveauProfesseur("P3");
  enseigne(p2, b);
  enseigne(p1, a);
  enseigne(p2, a);
  enseigne(p3, c);
  auto& inspecteurs = Table<TXiInspecteurPedagogique>();
  TypeInspecteurPedagogique inspecteur = inspecteurs.NouvelArticle();
  inspecteur.Nom = "Inspecteur";
  inspecteur.NumeroAuthentifiant = FCompte;
  inspecteur.NumeroAuthentifiantENT = FCompte;
  const uint32_t numeroInspecteur = inspecteurs.Creer(inspecteur);
  auto& suivies = Table<TXiRelationInspecteurDiscipline>();
  for (uint32_t suivie : {b, a}) {
    TypeRelationInspecteurDiscipline ligne = suivies.NouvelArticle();
    ligne.NumeroInspecteur = numeroInspecteur;
    ligne.NumeroDiscipline = suivie;
    suivies.Creer(ligne);
  }
  auto& requetes = Requetes<TRequetesInspecteur>();
  EXPECT_EQ(requetes.ProfesseursDInspecteur(numeroInspecteur), (std::vector<uint32_t>{p1, p2}));
  EXPECT_FALSE(requetes.EstProfesseurDInspecteur(p3, numeroInspecteur));
}

TEST_F(RequetesAnnexesBaseXiMrv, TheSubjectQueriesHoldTheBasesTables) {
  const TTablesRequetesMatiere& tables = Requetes<TRequetesMatiere>().Tables();
  EXPECT_EQ(&tables.Matieres, &Table<TXiMatiere>());
  EXPECT_EQ(&tables.Cours, &Table<TXiCours>());
  EXPECT_EQ(tables.Services, &Table<TXiService>());
  // The tables named by their class are found in the base too.
  const struct {
    const char* Nom;
    TXiClientServeur_* Table;
  } cas[] = {
      {"TXiRelationMatiereMEF", tables.RelationsMatiereMEF},
      {"TXiRelationClasseMEF", tables.RelationsClasseMEF},
      {"TXiQCM", tables.QCM},
  };
  for (const auto& un : cas) {
    ASSERT_NE(un.Table, nullptr) << un.Nom;
    EXPECT_EQ(un.Table->Classe().Nom, un.Nom);
  }
}

// A Monday bank holiday in week 5.
TEST_F(RequetesAnnexesBaseXiMrv, APlaceFallsOnTheBasesBankHolidays) {
  TypeJourFerie ferie;
  ferie.DateDebut = ferie.DateFin = LundiBaseXiMrv(5);
  ferie.Libelle = "Férié";
  Table<TXiJourFerie>().Creer(ferie);
  const struct {
    const char* Nom;
    uint32_t Place;
    TypeDomaine Semaines;
    bool Ferie;
  } cas[] = {
      {"Monday, weeks 4 to 6", kLundiBaseXiMrv, SemainesBaseXiMrv(4, 6), true},
      {"Monday, weeks 6 to 8", kLundiBaseXiMrv, SemainesBaseXiMrv(6, 8), false},
      {"Tuesday, weeks 4 to 6", kLundiBaseXiMrv + 10, SemainesBaseXiMrv(4, 6), false},
  };
  for (const auto& un : cas) {
    TypePlaceEtDuree place;
    place.Place = un.Place;
    place.Duree = 2;
    place.Domaine = un.Semaines;
    EXPECT_EQ(Requetes<TRequetesJourFerie>().EstSurJourFerie(place, nullptr, false), un.Ferie)
        << un.Nom;
  }
}

TEST_F(RequetesAnnexesBaseXiMrv, TwoCoursesCarryTheSamePrecisionsOrNot) {
  const uint32_t autre = NouveauCours(kLundiBaseXiMrv + 10, SemainesBaseXiMrv(1, 30), FMaths);
  const uint32_t professeur = NouveauProfesseur("P");
  auto& requetes = Requetes<TRequetesPrecisionDroit>();
  EXPECT_TRUE(requetes.MemesPrecisionsDeCours(FCours, autre));
  auto& precisions = Table<TXiPrecisionDroit>();
  TypePrecisionDroit precision = precisions.NouvelArticle();
  precision.Genre = GPD_SuppressionCours;
  precision.Pour = {GPDP_Professeur, professeur};
  precision.Sur = {GPDS_Cours, FCours};
  precisions.Creer(precision);
  EXPECT_FALSE(requetes.MemesPrecisionsDeCours(FCours, autre));
  precision.Sur = {GPDS_Cours, autre};
  precisions.Creer(precision);
  EXPECT_TRUE(requetes.MemesPrecisionsDeCours(FCours, autre));
}

// Two aligned forecast services of classes of level 6e, then one of level 5e.
TEST_F(RequetesAnnexesBaseXiMrv, AnAlignmentHasTheLevelItsClassesShare) {
  auto& niveaux = Table<TXiNiveau>();
  const auto niveau = [&](std::string ALibelle) {
    TypeNiveau ligne = niveaux.NouvelArticle();
    ligne.Libelle = std::move(ALibelle);
    return niveaux.Creer(ligne);
  };
  const uint32_t sixieme = niveau("6e");
  const uint32_t cinquieme = niveau("5e");
  auto& alignements = Table<TXiAlignementPrevisionnel>();
  const uint32_t alignement =
      alignements.Creer(TypeAlignementPrevisionnel{0, FMaths, alignements.CouleurParDefaut()});
  const uint32_t matiereAlignee = Table<TXiAlignementMatierePrevisionnel>().Creer(
      TypeAlignementMatierePrevisionnel{0, FMaths, alignement});
  auto& services = Table<TXiServicePrevisionnel>();
  const auto service = [&](std::string AClasse, uint32_t ANiveau) {
    TypeServicePrevisionnel ligne = services.NouvelArticle();
    ligne.NumeroClassePrev =
        Table<TXiClassePrev>().Creer(TypeClassePrev{0, std::move(AClasse), ANiveau});
    ligne.NumeroMatiere = FMaths;
    ligne.NumeroAlignementMatiere = matiereAlignee;
    const uint32_t numero = services.Creer(ligne);
    // A top service is its own father.
    ligne = services.Donnees(numero);
    ligne.NumeroServicePere = numero;
    services.Modifier(numero, ligne);
  };
  auto& requetes = Requetes<TRequetesPrevisionnels>();
  service("6A", sixieme);
  service("6B", sixieme);
  EXPECT_EQ(requetes.NiveauDAlignement(alignement), sixieme);
  service("5A", cinquieme);
  EXPECT_EQ(requetes.NiveauDAlignement(alignement), 0u);
}

// The course is labelled in week 3 only.
TEST_F(RequetesAnnexesBaseXiMrv, ACoursesLabelOnAWeekGivesItsOrigin) {
  TypeEtiquetteCours etiquette;
  etiquette.OrigineCreation = OCEC_Pre_AbsenceClasse;
  etiquette.Raison = "Classe absente";
  const uint32_t numero = Table<TXiEtiquetteCours>().Creer(etiquette);
  Table<TXiRelationCoursEtiquette>().Creer(TypeRelationCoursEtiquette{0, FCours, numero, 3});
  auto& requetes = Requetes<TRequetesEtiquetteCours>();
  EXPECT_EQ(requetes.OrigineEtiquetteDeCours(FCours, 3), OCEC_Pre_AbsenceClasse);
  EXPECT_EQ(requetes.OrigineEtiquetteDeCours(FCours, 4), OCEC_Utilisateur);
}

// Grades of 5 out of 10 and 15 out of 20, averaged plainly.
TEST_F(RequetesAnnexesBaseXiMrv, TheAverageCalculatorFollowsTheGradingScale) {
  auto& calcul = Requetes<TRequetesCalculMoyenne>();
  EXPECT_EQ(calcul.BaremeCalcul(), N(20));
  TypeTableauDeNotes tableau;
  tableau.ViderTableauDeNotes();
  calcul.AjouterNote(tableau, N(5), N(1), false, false, false, N(10), false);
  calcul.AjouterNote(tableau, N(15), N(1), false, false, false, N(20), false);
  EXPECT_EQ(calcul.CalculerMoyenne(tableau, false, N(1), N(1), TypeArrondiNote::PasDArrondi),
            N(13, 33));

  ParametresDeBase<TParametresNotation>(*FBase).SetBaremeServiceNotation(N(10));
  EXPECT_EQ(calcul.BaremeCalcul(), N(10));
  EXPECT_EQ(calcul.DemiBareme(), N(5));
}

// The formatter explains an average with the base's calculator.
TEST_F(RequetesAnnexesBaseXiMrv, TheAverageFormatterDescribesWithTheBasesCalculator) {
  auto& calcul = Requetes<TRequetesCalculMoyenne>();
  TypeTableauDeNotes tableau;
  tableau.ViderTableauDeNotes();
  calcul.AjouterNote(tableau, N(12), N(1), false, false, false, N(20), false);
  calcul.AjouterNote(tableau, N(13), N(1), false, false, false, N(20), false);
  TDescriptionCalculMoyenne description;
  description.PourMoyenneNette = true;
  Requetes<TRequetesVisuCalculMoyenne>().DecrireCalculMoyenne(description, tableau, N(1), N(1), 0,
                                                              TypeArrondiNote::PointSuperieur);
  EXPECT_EQ(description.ChaineResultat, "12.50");
  EXPECT_EQ(description.ChaineNoteArrondie, "13.00");
}

}  // namespace
}  // namespace calvane
