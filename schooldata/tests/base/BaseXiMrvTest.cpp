#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TypeGenreEvaluation.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/cours/Requetes_CacheOccupation.h"
#include "schooldata/cours/Requetes_CacheRessourceOccupation.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/familles/TableMrv_Famille.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "schooldata/visu/RequetesVisu_Classe.h"

namespace calvane {
namespace {

struct IServiceEssaiBaseMrv : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9}");
};

// The orders in which the base makes its query objects, then its display
// formatters. A class still to come is missing from what the base makes,
// never out of its place.
constexpr std::string_view kOrdreRequetesMrv[] = {"TRequetesAlternance",
                                                  "TRequetesAppreciation",
                                                  "TRequetesAuthentifiantEleve",
                                                  "TRequetesAuthentifiantInspecteur",
                                                  "TRequetesAuthentifiantMaitreDeStage",
                                                  "TRequetesAuthentifiantPersonnel",
                                                  "TRequetesAuthentifiantProfesseur",
                                                  "TRequetesAuthentifiantResponsable",
                                                  "TRequetesCalculMoyenne",
                                                  "TRequetesCoefficient",
                                                  "TRequetesContraintes",
                                                  "TRequetesContrat",
                                                  "TRequetesConvocationVieScolaire",
                                                  "TRequetesCoordonnees",
                                                  "TRequetesCoursPrevisionnel",
                                                  "TRequetesDEP",
                                                  "TRequetesDevoir",
                                                  "TRequetesDomaines",
                                                  "TRequetesDossierMedicalEleve",
                                                  "TRequetesEleve",
                                                  "TRequetesActualite",
                                                  "TRequetesBulletin",
                                                  "TRequetesEffectif",
                                                  "TRequetesEtablissement",
                                                  "TRequetesEtablissementBase",
                                                  "TRequetesGroupe",
                                                  "TRequetesGAEV",
                                                  "TRequetesIndisponibiliteParticipantConseil",
                                                  "TRequetesInspecteur",
                                                  "TRequetesMatiere",
                                                  "TRequetesMemoEleve",
                                                  "TRequetesMessage",
                                                  "TRequetesModalite",
                                                  "TRequetesOrientation",
                                                  "TRequetesPartieDeClasse",
                                                  "TRequetesPartition",
                                                  "TRequetesPays",
                                                  "TRequetesPeriodeCalendrier",
                                                  "TRequetesPeriodeNotation",
                                                  "TRequetesPersonnel",
                                                  "TRequetesPlaces",
                                                  "TRequetesClasse",
                                                  "TRequetesCours",
                                                  "TRequetesJourFerie",
                                                  "TRequetesPrecisionDroit",
                                                  "TRequetesPrevisionnels",
                                                  "TRequetesProfesseur",
                                                  "TRequetesProfession",
                                                  "TRequetesRegimeEleve",
                                                  "TRequetesAbsenceRepas",
                                                  "TRequetesRelationElevePilierDeCompetence",
                                                  "TRequetesRelationMatiereMEF",
                                                  "TRequetesRessource",
                                                  "TRequetesAbsenceRessource",
                                                  "TRequetesCacheOccupation",
                                                  "TRequetesCoursDeRessource",
                                                  "TRequetesCacheRessourceOccupation",
                                                  "TRequetesDisponibilite",
                                                  "TRequetesModificationRessource",
                                                  "TRequetesNiveau",
                                                  "TRequetesRencontres",
                                                  "TRequetesSaisiePrecision",
                                                  "TRequetesSalle",
                                                  "TRequetesSconet",
                                                  "TRequetesServiceGEP",
                                                  "TRequetesSessionDeStage",
                                                  "TRequetesSessionsConseil",
                                                  "TRequetesConseils",
                                                  "TRequetesSite",
                                                  "TRequetesSousItem",
                                                  "TRequetesSousItemEleve",
                                                  "TRequetesStatsUtilisateurInternet",
                                                  "TRequetesStatutEleve",
                                                  "TRequetesStructuresGEP",
                                                  "TRequetesSubstituts",
                                                  "TRequetesAnnulationsCours",
                                                  "TRequetesCalculDisponibilite",
                                                  "TRequetesCoursDEleve",
                                                  "TRequetesDispense",
                                                  "TRequetesEmploiDuTemps",
                                                  "TRequetesEtiquetteCours",
                                                  "TRequetesObservationIndividuEleve",
                                                  "TRequetesPassageInfirmerie",
                                                  "TRequetesPunition",
                                                  "TRequetesRetard",
                                                  "TRequetesSanction",
                                                  "TRequetesServiceNotation",
                                                  "TRequetesBrevet",
                                                  "TRequetesCompetenceEleve",
                                                  "TRequetesEquipePedagogique",
                                                  "TRequetesAutorisation",
                                                  "TRequetesAgenda",
                                                  "TRequetesCahierDeTexte",
                                                  "TRequetesCompetence",
                                                  "TRequetesExecutionQCM",
                                                  "TRequetesLivretScolaire",
                                                  "TRequetesNotation",
                                                  "TRequetesStage",
                                                  "TRequetesAbsenceEleve",
                                                  "TRequetesElementDossier",
                                                  "TRequetesSuiviAbsenceRetard",
                                                  "TRequetesSuppressionArticleDalvarin"};

constexpr std::string_view kOrdreRequetesVisuMrv[] = {"TRequetesVisuAbsenceInternat",
                                                      "TRequetesVisuAbsenceRepas",
                                                      "TRequetesVisuAuthentifiant",
                                                      "TRequetesVisuAuthentifiantMaitreDeStage",
                                                      "TRequetesVisuAuthentifiantResponsable",
                                                      "TRequetesVisuCalculMoyenne",
                                                      "TRequetesVisuCivilite",
                                                      "TRequetesVisuContrainteMatiereClasse",
                                                      "TRequetesVisuCoursPrevisionnel",
                                                      "TRequetesVisuDepartement",
                                                      "TRequetesVisuDomaineProfessionnel",
                                                      "TRequetesVisuDossier",
                                                      "TRequetesVisuDossierMedicalEleve",
                                                      "TRequetesVisuEleveHistorique",
                                                      "TRequetesVisuEtablissement",
                                                      "TRequetesVisuEtablissementBase",
                                                      "TRequetesVisuExecutionQCM",
                                                      "TRequetesVisuFamille",
                                                      "TRequetesVisuGroupe",
                                                      "TRequetesVisuGroupeGEP",
                                                      "TRequetesVisuHoraireSession",
                                                      "TRequetesVisuConseilDeClasse",
                                                      "TRequetesVisuJour",
                                                      "TRequetesVisuLienParente",
                                                      "TRequetesVisuLivretScolaire",
                                                      "TRequetesVisuMEF",
                                                      "TRequetesVisuClassePrev",
                                                      "TRequetesVisuMetier",
                                                      "TRequetesVisuNiveau",
                                                      "TRequetesVisuOption",
                                                      "TRequetesVisuPays",
                                                      "TRequetesVisuCoordonnees",
                                                      "TRequetesVisuInspecteurPedagogique",
                                                      "TRequetesVisuPersonnel",
                                                      "TRequetesVisuCommunication",
                                                      "TRequetesVisuPersonnelHistorique",
                                                      "TRequetesVisuPlaces",
                                                      "TRequetesVisuProfesseurHistorique",
                                                      "TRequetesVisuProfession",
                                                      "TRequetesVisuProfils",
                                                      "TRequetesVisuProfesseur",
                                                      "TRequetesVisuClasse",
                                                      "TRequetesVisuAbsenceRessource",
                                                      "TRequetesVisuEtiquetteCours",
                                                      "TRequetesVisuPrecisionDroit",
                                                      "TRequetesVisuPublicationSurInternet",
                                                      "TRequetesVisuPunition",
                                                      "TRequetesVisuQCM",
                                                      "TRequetesVisuRegimes",
                                                      "TRequetesVisuRencontre",
                                                      "TRequetesVisuResponsable",
                                                      "TRequetesVisuRelationEleveResponsable",
                                                      "TRequetesVisuResponsableEntreprise",
                                                      "TRequetesVisuRessource",
                                                      "TRequetesVisuCahierDeTexte",
                                                      "TRequetesVisuCours",
                                                      "TRequetesVisuRetard",
                                                      "TRequetesVisuSanction",
                                                      "TRequetesVisuServiceNotation",
                                                      "TRequetesVisuCompetence",
                                                      "TRequetesVisuDevoir",
                                                      "TRequetesVisuEvaluation",
                                                      "TRequetesVisuInfosBrevetEleve",
                                                      "TRequetesVisuSessionConseil",
                                                      "TRequetesVisuSiegeSocial",
                                                      "TRequetesVisuEntreprise",
                                                      "TRequetesVisuMaitreDeStage",
                                                      "TRequetesVisuSituation",
                                                      "TRequetesVisuStage",
                                                      "TRequetesVisuVille",
                                                      "TRequetesVisuEleve",
                                                      "TRequetesVisuAbsenceEleve",
                                                      "TRequetesVisuConvocationVieScolaire",
                                                      "TRequetesVisuDispense",
                                                      "TRequetesVisuElementDossier",
                                                      "TRequetesVisuPassageInfirmerie",
                                                      "TRequetesVisuRessourceEx"};

// The positions in AOrdre of the names made, which must rise.
template <size_t N>
void VerifierOrdre(const std::vector<std::string_view>& AFaits,
                   const std::string_view (&AOrdre)[N]) {
  size_t precedent = 0;
  for (size_t i = 0; i < AFaits.size(); ++i) {
    const auto trouve = std::find(std::begin(AOrdre), std::end(AOrdre), AFaits[i]);
    ASSERT_NE(trouve, std::end(AOrdre)) << AFaits[i];
    const auto position = static_cast<size_t>(trouve - std::begin(AOrdre));
    if (i > 0) {
      EXPECT_GT(position, precedent) << AFaits[i] << " after " << AFaits[i - 1];
    }
    precedent = position;
  }
}

class BaseXiMrv : public ::testing::Test {
 protected:
  template <class X>
  X& Table() {
    return TableDeBase<X>(*FBase);
  }
  // A pupil with its own account (and contact details and medical file when given).
  uint32_t Eleve(std::string ANom, uint32_t ACoordonnees, uint32_t ADossier) {
    auto& comptes = Table<TXiAuthentifiant>();
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer(ANom);
    TypeEleve eleve = Table<TXiEleve>().NouvelArticle();
    eleve.Nom = std::move(ANom);
    eleve.NumeroAuthentifiant = comptes.Creer(compte);
    eleve.NumeroAuthentifiantENT = eleve.NumeroAuthentifiant;
    eleve.NumeroCoordonnees = ACoordonnees;
    eleve.NumeroDossierMedical = ADossier;
    return Table<TXiEleve>().Creer(eleve);
  }
  uint32_t Coordonnees() {
    return Table<TXiCoordonnees>().Creer(Table<TXiCoordonnees>().NouvelArticle());
  }
  uint32_t Dossier() {
    return Table<TXiDossierMedical>().Creer(Table<TXiDossierMedical>().NouvelArticle());
  }
  // The rows a new course points to.
  void LignesDuCours() {
    auto& alternances = Table<TXiAlternance>();
    alternances.DefinirAlternancePredefinie(
        OCA_Vide, alternances.Creer(TypeAlternance{0, OCA_Vide, "", 0, {}, {}}));
    auto& matieres = Table<TXiMatiere>();
    matieres.SetMatiereVide(matieres.Creer(matieres.NouvelArticle()));
    Table<TXiModalite>().SetModaliteCG(
        Table<TXiModalite>().Creer(TypeModalite{0, OCMod_Pre_CG, 0, "CG", "CG"}));
    Table<TXiPonderation>().SetPonderationParDefaut(
        Table<TXiPonderation>().Creer(TypePonderation{0, 1, 1, false}));
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
};

TEST_F(BaseXiMrv, CreatesItsBlocksAndTablesInTheirOrders) {
  ASSERT_EQ(FBase->Parametres().size(), kBlocsBaseXiMrv.size());
  for (size_t i = 0; i < kBlocsBaseXiMrv.size(); ++i)
    EXPECT_EQ(FBase->Parametres()[i]->Classe().Nom, kBlocsBaseXiMrv[i]) << i;
  const auto& entrees = CatalogueTablesMrv().Entrees();
  ASSERT_EQ(FBase->NombreTables(), static_cast<int32_t>(entrees.size()));
  EXPECT_EQ(FBase->NombreTables(), 373);
  for (size_t i = 0; i < entrees.size(); ++i)
    EXPECT_EQ(FBase->GetTableFromIndex(static_cast<int32_t>(i))->Classe().Nom, entrees[i].Nom);
}

TEST_F(BaseXiMrv, MakesItsQueryObjectsThenItsFormattersInTheirOrders) {
  std::vector<std::string_view> requetes;
  std::vector<std::string_view> formateurs;
  for (const TClasse* classe : FBase->ClassesRequetes()) {
    const bool formateur =
        std::find(std::begin(kOrdreRequetesVisuMrv), std::end(kOrdreRequetesVisuMrv),
                  classe->Nom) != std::end(kOrdreRequetesVisuMrv);
    // No query object after the first formatter.
    if (!formateur) {
      EXPECT_TRUE(formateurs.empty()) << classe->Nom;
    }
    (formateur ? formateurs : requetes).push_back(classe->Nom);
  }
  VerifierOrdre(requetes, kOrdreRequetesMrv);
  // Every query object is made, none left out.
  EXPECT_EQ(requetes.size(), std::size(kOrdreRequetesMrv));
  VerifierOrdre(formateurs, kOrdreRequetesVisuMrv);
  // Every formatter is made.
  EXPECT_EQ(formateurs.size(), std::size(kOrdreRequetesVisuMrv));
  // Each is registered under its class, once.
  EXPECT_EQ(std::set<std::string_view>(formateurs.begin(), formateurs.end()).size(),
            formateurs.size());
  EXPECT_EQ(FBase->Requetes<TRequetesVisuClasse>()->Classe().Nom, "TRequetesVisuClasse");
}

TEST_F(BaseXiMrv, KindsDesignateTheirTables) {
  const struct {
    TXiClientServeur_* table;
    TXiClientServeur_* attendue;
  } cas[] = {
      {FBase->TableDeGenreRessource(PartieDivision), &Table<TXiPartieDeClasse>()},
      {FBase->TableDeGenreRessource(Salle), &Table<TXiSalle>()},
      {FBase->TableDeGenreRessourceEx(EleveEx), &Table<TXiEleve>()},
      {FBase->TableDeGenreRessourceEx(MatiereEx), nullptr},
      {FBase->TableDeGenreRessourceEx(200), nullptr},
      {FBase->TableDeGenreIndividu(GI_Responsable), &Table<TXiResponsable>()},
      {FBase->TableDeGenreGenerationAutomatiquePartie(GAPMatiere), &Table<TXiMatiere>()},
      {FBase->TableDeGenreGenerationAutomatiquePartie(GAPAucun), nullptr},
  };
  for (size_t i = 0; i < std::size(cas); ++i) EXPECT_EQ(cas[i].table, cas[i].attendue) << i;
}

// Two values of one kind may share a table; a value left out has none.
TEST_F(BaseXiMrv, PeopleCouncilAndSchoolLifeKindsDesignateTheirTables) {
  auto genre = [this](const TInfoType& AType, int64_t AOrdinal) {
    return FBase->AssocParGenre().Table(&AType, AOrdinal);
  };
  const struct {
    const char* Nom;
    TXiClientServeur_* Table;
    TXiClientServeur_* Attendue;
  } cas[] = {
      {"tutor", FBase->TableDeGenreIndividu(GI_MaitreDeStage), &Table<TXiMaitreDeStage>()},
      {"company staff", FBase->TableDeGenreIndividu(GI_PersonnelEntreprise),
       &Table<TXiMaitreDeStage>()},
      {"company head", FBase->TableDeGenreIndividu(GI_ResponsableEntreprise),
       &Table<TXiEntreprise>()},
      {"staff", FBase->TableDeGenreIndividu(GI_Personnel), &Table<TXiPersonnel>()},
      {"academy", FBase->TableDeGenreIndividu(GI_Academie), nullptr},
      {"council president", FBase->TableDeGenreConvocationConseil(GCC_President),
       &Table<TXiPersonnel>()},
      {"other council staff", FBase->TableDeGenreConvocationConseil(GCC_AutrePersonnel),
       &Table<TXiPersonnel>()},
      {"council pupil", FBase->TableDeGenreConvocationConseil(GCC_Eleve), &Table<TXiEleve>()},
      {"council participant", FBase->TableDeParticipantConseil(PC_Personnel),
       &Table<TXiPersonnel>()},
      {"family of courses", FBase->TableDeGenreFamille(FAM_Cours), &Table<TXiCours>()},
      {"no family", FBase->TableDeGenreFamille(FAM_Aucun), nullptr},
      {"meeting session", FBase->TableDeGenreRencontre(GR_Session), &Table<TXiSessionRencontre>()},
      {"meeting", FBase->TableDeGenreRencontre(GR_Rencontre), &Table<TXiRencontre>()},
      {"no meeting", FBase->TableDeGenreRencontre(GR_Aucun), nullptr},
      {"file element of a summons", genre(InfoType<TypeGenreElementDossier>(), GE_ConvocationVS),
       &Table<TXiConvocationVieScolaire>()},
      {"file element of a visit", genre(InfoType<TypeGenreElementDossier>(), GE_PassageInfirmerie),
       nullptr},
      {"summons for behaviour",
       genre(InfoType<TypeGenreConvocationVieScolaire>(), CVS_Comportement), nullptr},
      {"event of a memo", genre(InfoType<TypeGenreEvenementVS>(), GEVS_MemoEleve),
       &Table<TXiMemoEleve>()},
      {"national group", genre(InfoType<TypeGenreRelationRessourceGEP>(), tgr_GroupeComposante),
       &Table<TXiGroupeGEP>()},
      {"timetable room", genre(InfoType<TypeCorrespondanceRessourceZav>(), SalleZav), nullptr},
      {"lunch absence", genre(InfoType<TypeGenreAbsenceRetard>(), GAR_AbsenceRepas),
       &Table<TXiAbsenceRepas>()},
      {"past evaluation", genre(InfoType<TypeGenreEvaluation>(), tGE_EvaluationHistorique),
       &Table<TXiEvaluationHistorique>()},
  };
  for (const auto& un : cas) EXPECT_EQ(un.Table, un.Attendue) << un.Nom;
}

TEST_F(BaseXiMrv, PurgeDropsRowsNobodyReferencesAndMedicalFilesWithoutPupil) {
  auto& regimes = Table<TXiRegimeSortie>();
  regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
  const uint32_t adresseEleve = Coordonnees();
  const uint32_t adresseOrpheline = Coordonnees();
  const uint32_t dossierEleve = Dossier();
  const uint32_t dossierOrphelin = Dossier();
  auto& comptes = Table<TXiAuthentifiant>();
  TypeAuthentifiant compte = comptes.NouvelArticle();
  compte.Login.Creer("seul");
  const uint32_t compteOrphelin = comptes.Creer(compte);
  const uint32_t eleve = Eleve("Martin", adresseEleve, dossierEleve);
  TypeInfoMedicale info = Table<TXiInfoMedicale>().NouvelArticle();
  info.Libelle = "Asthme";
  const uint32_t numeroInfo = Table<TXiInfoMedicale>().Creer(info);
  auto& informations = Table<TXiRelationDossierInfoMedical>();
  const uint32_t informationEleve =
      informations.Creer(TypeRelationDossierInfoMedical{0, dossierEleve, numeroInfo, 0, false});
  const uint32_t informationOrpheline =
      informations.Creer(TypeRelationDossierInfoMedical{0, dossierOrphelin, numeroInfo, 0, false});
  auto& contraintes = Table<TXiContraintesClasse>();
  const uint32_t contraintesOrphelines = contraintes.Creer(contraintes.NouvelArticle());
  const uint32_t contraintesDeClasse = contraintes.Creer(contraintes.NouvelArticle());
  TypeClasse classe = Table<TXiClasse>().NouvelArticle();
  classe.Nom = "3A";
  classe.NumeroContraintes = contraintesDeClasse;
  // The class row is written without the checks of its other references.
  Table<TXiClasse>().TCustomXi::Creer(&classe);
  FBase->SupprimerArticlesOrphelins();
  EXPECT_TRUE(informations.ArticleExiste(informationEleve));
  EXPECT_FALSE(informations.ArticleExiste(informationOrpheline));
  EXPECT_TRUE(contraintes.ArticleExiste(contraintesDeClasse));
  EXPECT_FALSE(contraintes.ArticleExiste(contraintesOrphelines));
  EXPECT_TRUE(Table<TXiCoordonnees>().ArticleExiste(adresseEleve));
  EXPECT_FALSE(Table<TXiCoordonnees>().ArticleExiste(adresseOrpheline));
  EXPECT_TRUE(Table<TXiDossierMedical>().ArticleExiste(dossierEleve));
  EXPECT_FALSE(Table<TXiDossierMedical>().ArticleExiste(dossierOrphelin));
  EXPECT_FALSE(comptes.ArticleExiste(compteOrphelin));
  EXPECT_TRUE(comptes.ArticleExiste(Table<TXiEleve>().Donnees(eleve).NumeroAuthentifiant));
}

TEST_F(BaseXiMrv, AfterAReadACancelledCourseLosesBothFlags) {
  LignesDuCours();
  auto& cours = Table<TXiCours>();
  auto creer = [&](TypeStatutCours AStatut, bool AAutomatique, bool ADansDomaine) {
    TypeCours article = cours.NouvelArticle();
    article.StatutCours = AStatut;
    article.Duree = 2;
    article.AlternanceAutomatique = AAutomatique;
    article.DansDomaine = ADansDomaine;
    return cours.Creer(article);
  };
  const uint32_t annule = creer(EnseignementAnnule, true, true);
  const uint32_t normal = creer(EnseignementNormal, false, false);
  const uint32_t autreAlternance = creer(EnseignementNormal, true, true);
  const uint32_t alternance = cours.Donnees(normal).NumeroAlternance;
  FBase->SetAlternanceDeCours(
      [&](uint32_t ACours) { return ACours == autreAlternance ? alternance + 1 : alternance; });
  FBase->CorrigerApresLecture();
  EXPECT_FALSE(cours.Donnees(annule).AlternanceAutomatique);
  EXPECT_FALSE(cours.Donnees(annule).DansDomaine);
  EXPECT_TRUE(cours.Donnees(normal).AlternanceAutomatique);
  EXPECT_TRUE(cours.Donnees(normal).DansDomaine);
  EXPECT_FALSE(cours.Donnees(autreAlternance).AlternanceAutomatique);
  EXPECT_TRUE(cours.Donnees(autreAlternance).DansDomaine);
}

TEST_F(BaseXiMrv, AnAbsenceCancellationNamesAnAbsenceTheOtherCausesNothing) {
  LignesDuCours();
  auto& cours = Table<TXiCours>();
  const uint32_t numero = cours.Creer(cours.NouvelArticle());
  auto& motifs = Table<TXiMotifAbsenceRessource>();
  TypeMotifAbsenceRessource motif = motifs.NouvelArticle();
  motif.Libelle = "Stage";
  TypeSite site = Table<TXiSite>().NouvelArticle();
  site.Nom = "Site";
  TypeSalle salle = Table<TXiSalle>().NouvelArticle();
  salle.Nom = "Salle";
  salle.NumeroSite = Table<TXiSite>().Creer(site);
  const uint32_t absence = Table<TXiAbsenceRessource>().Creer(
      {0, 10, 12, motifs.Creer(motif), Salle, Table<TXiSalle>().Creer(salle), ""});
  auto& annulations = Table<TXiAnnulationCours>();
  EXPECT_ANY_THROW(annulations.Creer({0, numero, cacAbsence, absence + 1, {}}));
  EXPECT_ANY_THROW(annulations.Creer({0, numero, cacAbsence, 0, {}}));
  EXPECT_NE(annulations.Creer({0, numero, cacAbsence, absence, {}}), 0u);
  EXPECT_NE(annulations.Creer({0, numero, cacManuelle, 0, {}}), 0u);
  EXPECT_NE(annulations.Creer({0, numero, cacHistorique, 7, {}}), 0u);
  // Every cancellation names an existing course.
  EXPECT_ANY_THROW(annulations.Creer({0, numero + 1, cacManuelle, 0, {}}));
}

TEST_F(BaseXiMrv, ThePupilQueriesAreMadeWithTheBaseAndTheirSnapshotGoesWithTransactions) {
  ASSERT_NE(FBase->RequetesEleve(), nullptr);
  TypeTableauInfosTransaction infos = FBase->InfosRollbackCaches();
  ASSERT_EQ(infos.size(), 3u);
  EXPECT_NE(dynamic_cast<TInfosRollbackCachePartiesLiees*>(infos[0].get()), nullptr);
  // The two occupation caches of the timetable engine come with them.
  EXPECT_NE(dynamic_cast<TInfosRollbackCacheOccupation*>(infos[1].get()), nullptr);
  EXPECT_NE(dynamic_cast<TInfosRollbackCacheRessourceOccupation*>(infos[2].get()), nullptr);
}

TEST_F(BaseXiMrv, AServiceWithoutProxyIsNotRegistered) {
  const std::string attendu = "Service non recensé " + IServiceEssaiBaseMrv::IID.Texte();
  for (bool avecListe : {false, true}) {
    TListeProxiesServicesInvocables liste;
    if (avecListe) TSetupBaseXi::SetServices(*FBase, &liste);
    try {
      FBase->ServiceParInterface<IServiceEssaiBaseMrv>();
      ADD_FAILURE() << "no failure";
    } catch (const Exception& erreur) {
      EXPECT_EQ(std::string(erreur.what()), attendu);
    }
    TSetupBaseXi::SetServices(*FBase, nullptr);
  }
}

}  // namespace
}  // namespace calvane
