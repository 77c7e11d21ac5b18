/*
 * Checks small query objects and the tables under them by writing a few rows and comparing what is
 * read back with known idents. A fixture is built for one test, so rows, counters and settings do
 * not pass from one test to the next. Ligne writes through the generic layer, which lets a row
 * name bare numbers such as pupil 7, while tests about refusals call the table's own Creer.
 * Derived fixtures write shared rows in their constructors and keep the idents in members, so the
 * order of creation there shows in the expected lists. The number 999 is used for a row that does
 * not exist.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/collections/MappingCardinalCardinal.h"
#include "foundation/serialisation/InfoType.h"
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/absences/Requetes_SuiviAbsenceRetard.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/cahierdetexte/GenreClasseurEdition.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/competences/Requetes_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/Requetes_SousItem.h"
#include "schooldata/competences/Requetes_SousItemEleve.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/contacts/Requetes_Pays.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/courriers/RequetesCP_Message.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/cours/Requetes_SaisiePrecision.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "schooldata/eleves/Requetes_DossierMedicalEleve.h"
#include "schooldata/eleves/Requetes_StatutEleve.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/eleves/TableMrv_StatutEleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/gep/Requetes_Sconet.h"
#include "schooldata/gep/Requetes_ServiceGEP.h"
#include "schooldata/gep/Requetes_StructuresGEP.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TableMrv_RelationCoursServiceGEP.h"
#include "schooldata/gep/TableMrv_RelationEleveGEPResponsableGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"
#include "schooldata/gep/TableMrv_RelationProfesseurGEPDisciplineGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/Requetes_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"
#include "schooldata/parametres/ParametresDalvarin.h"
#include "schooldata/parametres/Requetes_SuppressionArticleDalvarin.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/professeurs/Requetes_Professeur.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/rencontres/Requetes_Rencontres.h"
#include "schooldata/rencontres/TableMrv_RelationClasseSessionRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/responsables/Requetes_Profession.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/salles/Requetes_Salle.h"
#include "schooldata/salles/Requetes_Site.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/stages/Requetes_SessionDeStage.h"
#include "schooldata/stages/TableMrv_DatesSession.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/statistiques/Requetes_StatsUtilisateurInternet.h"
#include "schooldata/statistiques/TableMrv_StatsUtilisateurInternet.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/Requetes_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/Requetes_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/Requetes_Punition.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"
#include "schooldata/visu/RequetesVisu_DossierMedicalEleve.h"

namespace calvane {
namespace {

using essai::LundiBaseXiMrv;
using essai::SemainesBaseXiMrv;

// Common ground of the fixtures below, which derive from it to add their own rows. The two
// counters live here because helpers in several tests draw from them, and a counter restarts with
// the fixture of the next test.
class PetitesRequetesBaseXiMrv : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // A row written without the checks of its references, under a new ident
  // when it has none; 0 when an index refuses it.
  template <class X, class T>
  uint32_t Ligne(T AArticle) {
    // The member is looked for at compile time, so a row type without Ident still compiles and
    // goes in as given. An ident set by the caller is kept, as 501 for a teacher; 0 asks for a new
    // one.
    if constexpr (requires { AArticle.Ident; })
      if (AArticle.Ident == 0) AArticle.Ident = Table<X>().NouvelIdent();
    // The qualified name calls the generic Creer and bypasses the one declared by the table,
    // together with the checks made there. The row was taken by value, so the ident drawn above
    // stays in this copy and a caller can write its own article again as another row.
    return Table<X>().TCustomXi::Creer(&AArticle);
  }
  // Writes a guardian under a chosen ident, which the tests on private identifiers depend on.
  // AIdent must not be 0, or Ligne would replace it and the name built from it would no longer
  // agree. An AIdPrv of 0xFFFFFFFF stands for no private identifier.
  uint32_t Responsable(uint32_t AIdent, uint32_t AIdPrv) {
    TypeResponsable responsable = Table<TXiResponsable>().NouvelArticle();
    responsable.Ident = AIdent;
    responsable.Nom = "R" + std::to_string(AIdent);
    responsable.IdPrv = AIdPrv;
    return Ligne<TXiResponsable>(responsable);
  }

  // Subject-MEF links kept apart by their subject.
  uint32_t FLienSuivant = 1;
  // Number of the last meeting session labelled. It is raised before use, so the first label is
  // S1, the next S2, and sessions made by different helpers of one test keep distinct labels.
  uint32_t FSessionsRencontre = 0;
};

// A table is found from the enumeration's type together with the ordinal, since ordinals of two
// enumerations can coincide. Comparing addresses requires the base's own table object, not an
// equal one. A null table is a valid answer, given here for the common space and the mobile
// pupils.
TEST_F(PetitesRequetesBaseXiMrv, WebSpacesAndEditingBindersDesignateTheirTables) {
  auto table = [this](const TInfoType& AType, int64_t AOrdinal) {
    return FBase->AssocParGenre().Table(&AType, AOrdinal);
  };
  const auto& espace = InfoType<TypeGenreEspace>();
  const auto& classeur = InfoType<TypeGenreClasseurEdition>();
  const struct {
    const char* Nom;
    TXiClientServeur_* Table;
    TXiClientServeur_* Attendue;
  } cas[] = {
      {"teachers", table(espace, Espace_Professeur), &Table<TXiProfesseur>()},
      {"parents", table(espace, Espace_Parent), &Table<TXiResponsable>()},
      {"pupils", table(espace, Espace_Eleve), &Table<TXiEleve>()},
      {"companies", table(espace, Espace_Entreprise), &Table<TXiMaitreDeStage>()},
      {"academy", table(espace, Espace_Academie), &Table<TXiInspecteurPedagogique>()},
      {"school", table(espace, Espace_Etablissement), &Table<TXiPersonnel>()},
      {"common space", table(espace, Espace_Commun), nullptr},
      {"mobile pupils", table(espace, Mobile_Eleve), nullptr},
      {"homework book", table(classeur, GCE_CahierDeTexte), &Table<TXiCahierDeTexte>()},
      {"progression", table(classeur, GCE_Progression), &Table<TXiDossierProgression>()},
  };
  for (const auto& c : cas) EXPECT_EQ(c.Table, c.Attendue) << c.Nom;
}

TEST_F(PetitesRequetesBaseXiMrv, NationalDatabaseGuardiansStartWithoutPrivateIdentifier) {
  auto& responsables = Table<TXiResponsableGEP>();
  // The empty value has all bits set, so 0 must not be read as a guardian without identifier. The
  // Sconet query answers with the same value for a guardian that does not exist.
  EXPECT_EQ(responsables.NouvelArticle().IdPrv, 0xFFFFFFFFu);
  // Rows carry no identifier: two alike but for their civility both go in.
  TypeResponsableGEP responsable = responsables.NouvelArticle();
  responsable.Nom = "Durand";
  // This goes through the table's own Creer, unlike the rows written by Ligne, so the starting
  // article has to be acceptable to the table as it stands, with just a name added.
  const uint32_t premier = responsables.Creer(responsable);
  EXPECT_NE(premier, 0u);
  EXPECT_EQ(responsables.NumerosDeCivilite(0), std::vector<uint32_t>{premier});
}

// Rank 0 means no rank and sorts after the ranked guardians, not before them. The rows are entered
// with ranks 0, 2 and 1 and come back as 1, 2, 0; the row of pupil 8 must not slip in among those
// of pupil 7.
TEST_F(PetitesRequetesBaseXiMrv, APupilsNationalGuardiansComeByRankThenTheOthers) {
  auto& relations = Table<TXiRelationEleveGEPResponsableGEP>();
  auto relation = [this](uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    return Ligne<TXiRelationEleveGEPResponsableGEP>(
        TypeRelationEleveGEPResponsableGEP{AEleve, AResponsable, 0, ARang});
  };
  const uint32_t autre = relation(7, 1, 0);
  const uint32_t second = relation(7, 2, 2);
  const uint32_t premier = relation(7, 3, 1);
  relation(8, 4, 1);
  EXPECT_EQ(relations.RelationsDEleveGEPParRang(7),
            (std::vector<uint32_t>{premier, second, autre}));
  EXPECT_EQ(relations.RelationsDeResponsableGEP(2), std::vector<uint32_t>{second});
  // One row per pupil and guardian.
  EXPECT_EQ(relation(7, 1, 3), 0u);
}

// The order comes from the duration and not from the entry: the 2 hour row is written first, yet
// the 6 hour one leads. Looking up a pair needs both halves to match: teacher 6 exists and
// discipline 1 exists, but not together, so the answer is 0.
TEST_F(PetitesRequetesBaseXiMrv, ANationalTeachersDisciplinesComeLargestContributionFirst) {
  auto& relations = Table<TXiRelationProfesseurGEPDisciplineGEP>();
  const uint32_t petite = Ligne<TXiRelationProfesseurGEPDisciplineGEP>(
      TypeRelationProfesseurGEPDisciplineGEP{5, 1, TypeDuree::Heures(2)});
  const uint32_t grande = Ligne<TXiRelationProfesseurGEPDisciplineGEP>(
      TypeRelationProfesseurGEPDisciplineGEP{5, 2, TypeDuree::Heures(6)});
  const uint32_t autre = Ligne<TXiRelationProfesseurGEPDisciplineGEP>(
      TypeRelationProfesseurGEPDisciplineGEP{6, 2, TypeDuree::Heures(1)});
  EXPECT_EQ(relations.DisciplinesDeProfesseurGEP(5), (std::vector<uint32_t>{grande, petite}));
  EXPECT_EQ(relations.ProfesseursDeDisciplineGEP(2), (std::vector<uint32_t>{grande, autre}));
  EXPECT_EQ(relations.RelationProfesseurDiscipline(5, 2), grande);
  EXPECT_EQ(relations.RelationProfesseurDiscipline(6, 1), 0u);
}

// The site's name is reached in two hops, from the room to its site number and from there to the
// site. A break at either hop gives an empty name: room 999 has no row, and room S2 has a row
// whose site 999 is missing.
TEST_F(PetitesRequetesBaseXiMrv, TheSiteOfARoom) {
  const uint32_t salle = NouvelleSalle("S1");
  auto& requetes = Requetes<TRequetesSite>();
  EXPECT_EQ(requetes.NomSiteDeSalle(salle), "Site");
  EXPECT_EQ(requetes.NomSiteDeSalle(999), "");
  TypeSalle sansSite = Table<TXiSalle>().Donnees(salle);
  // The copy still bears the ident of S1. Setting it to 0 makes Ligne draw a new one, so that the
  // second row is a room of its own instead of one claiming the first room's ident.
  sansSite.Ident = 0;
  sansSite.Nom = "S2";
  sansSite.NumeroSite = 999;
  EXPECT_EQ(requetes.NomSiteDeSalle(Ligne<TXiSalle>(sansSite)), "");
}

// Periods entered out of order: the session lists them the latest-ending first, whatever order
// they were entered in.
TEST_F(PetitesRequetesBaseXiMrv, AnInternshipSessionsPeriodsComeTheLatestEndingFirst) {
  // The dates count in days from the Monday of week 1. The ends are entered as 20, 110 and 60 and
  // must come back as 110, 60 and 20, an order that neither the entry nor its reverse would give.
  const uint32_t session = Ligne<TXiSessionDeStage>(TypeSessionDeStage{0, "Printemps", 0});
  const TDateTime rentree = LundiBaseXiMrv(1);
  auto& dates = Table<TXiDatesSession>();
  dates.Creer({0, session, rentree + 10, rentree + 20});
  dates.Creer({0, session, rentree + 100, rentree + 110});
  dates.Creer({0, session, rentree + 50, rentree + 60});
  EXPECT_EQ(Requetes<TRequetesSessionDeStage>().PeriodesDeSession(session),
            (TTableauIntervalDateTime{{rentree + 100, rentree + 110},
                                      {rentree + 50, rentree + 60},
                                      {rentree + 10, rentree + 20}}));
}

TEST_F(PetitesRequetesBaseXiMrv, InternshipSessionsKeepOnlyThePeriodsOfTheYear) {
  auto& sessions = Table<TXiSessionDeStage>();
  const uint32_t ancienne = Ligne<TXiSessionDeStage>(TypeSessionDeStage{0, "Ancienne", 0});
  const uint32_t courante = Ligne<TXiSessionDeStage>(TypeSessionDeStage{0, "Courante", 0});
  ASSERT_TRUE(sessions.ArticleExiste(courante));
  const TDateTime rentree = LundiBaseXiMrv(1);
  auto& dates = Table<TXiDatesSession>();
  // Ends before the year's first date: dropped.
  dates.Creer({0, ancienne, rentree - 30, rentree - 20});
  dates.Creer({0, courante, rentree + 60, rentree + 70});
  dates.Creer({0, courante, rentree + 10, rentree + 20});
  auto& requetes = Requetes<TRequetesSessionDeStage>();
  EXPECT_TRUE(requetes.PeriodesDeSession(ancienne).empty());
  EXPECT_EQ(requetes.PeriodesDeSession(courante),
            (TTableauIntervalDateTime{{rentree + 60, rentree + 70}, {rentree + 10, rentree + 20}}));
  // The first date, 25 days before the year, falls inside the old session's period of 30 to 20
  // days before. Had that period been kept, the old session would appear as begun. At day 15 the
  // current session has begun and still has an end ahead; at day 80 both its periods are over.
  const struct {
    TDateTime Date;
    std::vector<uint32_t> CommencantAvant;
    std::vector<uint32_t> FinissantApres;
  } cas[] = {
      {rentree - 25, {}, {courante}},
      {rentree + 15, {courante}, {courante}},
      {rentree + 80, {courante}, {}},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(requetes.SessionsCommencantAvant(c.Date), c.CommencantAvant) << c.Date;
    EXPECT_EQ(requetes.SessionsFinissantApres(c.Date), c.FinissantApres) << c.Date;
  }
}

// Two readings of one element differ in their order. The items have orders 1 and 3 in the first
// competence and 2 in the second: the list goes competence by competence and gives 1, 3, 2, while
// the other sorts across competences and gives 1, 2, 3. The item of element 5 belongs to neither.
TEST_F(PetitesRequetesBaseXiMrv, SubItemsOfAnElementAndTheNextSubItemCode) {
  TypePilierDeCompetence pilier;
  pilier.Code = "C";
  const uint32_t numeroPilier = Ligne<TXiPilierDeCompetence>(pilier);
  auto& sousItems = Table<TXiSousItem>();
  TypeCompetence competence;
  competence.NumeroElementPilierDeCompetence = 4;
  competence.Ordre = 1;
  competence.IdCompetence = "C1";
  const uint32_t premiere = Ligne<TXiCompetence>(competence);
  competence.Ordre = 2;
  competence.IdCompetence = "C2";
  const uint32_t seconde = Ligne<TXiCompetence>(competence);
  competence.NumeroElementPilierDeCompetence = 5;
  competence.IdCompetence = "C3";
  const uint32_t ailleurs = Ligne<TXiCompetence>(competence);
  auto sousItem = [this](uint32_t ACompetence, int32_t AOrdre) {
    TypeSousItem article;
    article.NumeroCompetence = ACompetence;
    article.Ordre = AOrdre;
    // Label and referential identifier are unique: each item gets its own.
    article.Libelle = article.IdSousItem =
        "S" + std::to_string(ACompetence) + "." + std::to_string(AOrdre);
    return Ligne<TXiSousItem>(article);
  };
  const uint32_t p3 = sousItem(premiere, 3);
  const uint32_t p1 = sousItem(premiere, 1);
  const uint32_t s2 = sousItem(seconde, 2);
  sousItem(ailleurs, 0);
  auto& requetes = Requetes<TRequetesSousItem>();
  EXPECT_EQ(requetes.ListeSousItemsDElement(4), (std::vector<uint32_t>{p1, p3, s2}));
  EXPECT_EQ(requetes.SousItemsDElement(4), (std::vector<uint32_t>{p1, s2, p3}));
  EXPECT_TRUE(requetes.SousItemsDElement(6).empty());
  // Forcing the last ident to 41 frees the expected code from the number of items written above.
  // The code joins the pillar's own code, a dot and the next ident, hence C.42, so the pillar has
  // to exist and a missing one throws.
  sousItems.SetDernierIdent(41);
  EXPECT_EQ(requetes.ProchainCodeSousItem(numeroPilier), "C.42");
  EXPECT_THROW(requetes.ProchainCodeSousItem(999), EExceptionArticleInexistant);
}

// The flag decides whether a missing template shows as deleted or as an empty label, and
// LibelleLettreType lets its caller choose the text instead. A letter already sent carries the
// label in its own row: Relance is found although no template of that name was written.
TEST_F(PetitesRequetesBaseXiMrv, ADeletedLetterTemplateReadsDeletedOnlyWhenAsked) {
  TypeLettreTypeCP lettre;
  lettre.Libelle = "Convocation";
  const uint32_t numero = Ligne<TXiLettreType>(lettre);
  TypeLettreEnvoyeeCP envoyee{};
  envoyee.LibelleLettreType = "Relance";
  const uint32_t numeroEnvoyee = Ligne<TXiLettreEnvoyee>(envoyee);
  auto& requetes = Requetes<TRequetesMessage>();
  EXPECT_EQ(requetes.LibelleLettreTypeOuSupprime(numero, true), "Convocation");
  EXPECT_EQ(requetes.LibelleLettreTypeOuSupprime(999, true), "Supprimé");
  EXPECT_EQ(requetes.LibelleLettreTypeOuSupprime(999, false), "");
  EXPECT_EQ(requetes.LibelleLettreType(999, "?"), "?");
  EXPECT_EQ(requetes.LibelleLettreEnvoyee(numeroEnvoyee), "Relance");
  EXPECT_EQ(requetes.LibelleLettreEnvoyee(999), "");
}

// The two readings differ in order. Group indices come sorted, 1 then 2, whereas the precisions of
// the course come here as they were made, index 2 first. The weeks asked for act as a filter: week
// 5 lies in the course's weeks 1 to 10, weeks 20 to 25 do not.
TEST_F(PetitesRequetesBaseXiMrv, PrecisionsOfACourseOverItsWeeks) {
  const uint32_t classe = NouvelleClasse("3A");
  const uint32_t cours = NouveauCours(2, SemainesBaseXiMrv(1, 10));
  const uint32_t lien = Lien(cours, TypeGenreRessource::Classe, classe);
  auto precision = [this](uint32_t ALien, int32_t AIndice) {
    TypeSaisiePrecision article;
    article.NumeroRelationCoursRessource = ALien;
    article.IndiceGroupePrecision = AIndice;
    return Ligne<TXiSaisiePrecision>(article);
  };
  const uint32_t deux = precision(lien, 2);
  const uint32_t un = precision(lien, 1);
  // This row hangs on the link number that follows the course's own. It must not appear in the
  // lists below, which would happen if the search ran past the end of the link asked for.
  precision(lien + 1, 0);
  auto& requetes = Requetes<TRequetesSaisiePrecision>();
  EXPECT_EQ(requetes.IndicesDeGroupesDeRelation(lien), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(requetes.IndicesDeGroupesDeRelation(lien + 2).empty());
  EXPECT_EQ(requetes.PrecisionsDeCours(cours, SemainesBaseXiMrv(5, 5)),
            (std::vector<uint32_t>{deux, un}));
  EXPECT_TRUE(requetes.PrecisionsDeCours(cours, SemainesBaseXiMrv(20, 25)).empty());
}

// A new precision does not start from zeros: subject, alternation and weighting already point to
// reserved rows. That is what allows a caller to fill in just the link and the group and have the
// table accept the row, as the table's own Creer insists on the references.
TEST_F(PetitesRequetesBaseXiMrv, APrecisionIsOnePerLinkAndGroupAndStartsFromTheReservedRows) {
  auto& precisions = Table<TXiSaisiePrecision>();
  const TypeSaisiePrecision nouvelle = precisions.NouvelArticle();
  EXPECT_EQ(nouvelle.NumeroMatierePrecisee, Table<TXiMatiere>().MatiereVide());
  EXPECT_EQ(nouvelle.NumeroAlternancePrecisee,
            Table<TXiAlternance>().AlternancePredefinie(OCA_Vide));
  EXPECT_EQ(nouvelle.NumeroPonderationPrecisee, Table<TXiPonderation>().PonderationParDefaut());
  // The equalities above would also hold if both sides were 0. These three lines establish that
  // the reserved rows exist in the base and that the new article really designates them.
  EXPECT_NE(nouvelle.NumeroMatierePrecisee, 0u);
  EXPECT_NE(nouvelle.NumeroAlternancePrecisee, 0u);
  EXPECT_NE(nouvelle.NumeroPonderationPrecisee, 0u);

  const uint32_t classe = NouvelleClasse("3A");
  const uint32_t lien =
      Lien(NouveauCours(2, SemainesBaseXiMrv(1, 10)), TypeGenreRessource::Classe, classe);
  const uint32_t maths = NouvelleMatiere("Maths");
  TypeSaisiePrecision article = nouvelle;
  article.NumeroRelationCoursRessource = lien;
  article.IndiceGroupePrecision = 2;
  article.NumeroMatierePrecisee = maths;
  const uint32_t deux = precisions.Creer(article);
  article.IndiceGroupePrecision = 1;
  article.NumeroMatierePrecisee = nouvelle.NumeroMatierePrecisee;
  const uint32_t un = precisions.Creer(article);
  // The article is unchanged since the line that made the first group's row, so its link and group
  // 1 are already taken. The refusal is an exception here, where the generic write used by Ligne
  // reports it as 0.
  EXPECT_ANY_THROW(precisions.Creer(article));
  // Every reference but the imposed partition is required.
  TypeSaisiePrecision sansLien = nouvelle;
  sansLien.IndiceGroupePrecision = 3;
  EXPECT_ANY_THROW(precisions.Creer(sansLien));
  EXPECT_EQ(precisions.PrecisionDeRelationEtGroupe(lien, 2), deux);
  EXPECT_EQ(precisions.PrecisionDeRelationEtGroupe(lien, 3), 0u);
  // The list of a link follows the group index, 1 then 2, though group 2 was created first. The
  // lists by weighting and by partition below give the rows in the order they were made. Partition
  // 0 is a value like another there: it collects the precisions with no imposed partition.
  EXPECT_EQ(precisions.PrecisionsDeRelation(lien), (std::vector<uint32_t>{un, deux}));
  EXPECT_EQ(precisions.NumerosDeMatiere(maths), std::vector<uint32_t>{deux});
  EXPECT_EQ(precisions.NumerosDePonderation(nouvelle.NumeroPonderationPrecisee),
            (std::vector<uint32_t>{deux, un}));
  EXPECT_EQ(precisions.NumerosDePartition(0), (std::vector<uint32_t>{deux, un}));
  EXPECT_TRUE(precisions.NumerosDAlternance(999).empty());
}

// The walk must follow link then group, whatever the order of writing. The rows go in as C, B, A
// and the names joined along the walk read ABC, so one string shows both the rows visited and
// their order.
TEST_F(PetitesRequetesBaseXiMrv, PrecisionWalksCopyEachRowByLinkAndGroup) {
  const uint32_t classe = NouvelleClasse("3A");
  const uint32_t premier =
      Lien(NouveauCours(2, SemainesBaseXiMrv(1, 10)), TypeGenreRessource::Classe, classe);
  const uint32_t second =
      Lien(NouveauCours(3, SemainesBaseXiMrv(1, 10)), TypeGenreRessource::Classe, classe);
  auto& precisions = Table<TXiSaisiePrecision>();
  const auto precision = [&](uint32_t ALien, int32_t AIndice, const char* ANom) {
    TypeSaisiePrecision article = precisions.NouvelArticle();
    article.NumeroRelationCoursRessource = ALien;
    article.IndiceGroupePrecision = AIndice;
    article.NomGroupePrecise = ANom;
    return precisions.Creer(article);
  };
  precision(second, 1, "C");
  const uint32_t b = precision(premier, 2, "B");
  precision(premier, 1, "A");
  // Joins the names met along a walk. With a link given, the loop ends at the first row of another
  // link, so rows of the following link do not enter the text even if the walk goes on to them; 0
  // reads to the end.
  const auto noms = [](TXiSaisiePrecision::TParcours AParcours, uint32_t ALien) {
    std::string noms;
    TypeSaisiePrecision ligne;
    while (AParcours.Suivant(ligne) && (ALien == 0 || ligne.NumeroRelationCoursRessource == ALien))
      noms += ligne.NomGroupePrecise;
    return noms;
  };
  // The expected ABC holds only if the first link has the lower number, because the walk compares
  // link numbers. Stopping here tells a change in numbering apart from an error in the walk.
  ASSERT_LT(premier, second);
  EXPECT_EQ(noms(precisions.Parcours(), 0), "ABC");
  TypeSaisiePrecision cle;
  cle.NumeroRelationCoursRessource = premier;
  // The second argument is the number of leading key fields to use. With 1 the link alone
  // positions the walk, at its first group; with 2 the group counts as well, which lands straight
  // on B.
  EXPECT_EQ(noms(precisions.ParcoursSurCle(cle, 1), premier), "AB");
  cle.IndiceGroupePrecision = 2;
  TXiSaisiePrecision::TParcours surB = precisions.ParcoursSurCle(cle, 2);
  TypeSaisiePrecision ligne;
  ASSERT_TRUE(surB.Suivant(ligne));
  EXPECT_EQ(surB.Numero(), b);
  EXPECT_EQ(ligne.NomGroupePrecise, "B");
  cle.NumeroRelationCoursRessource = second + 1;
  EXPECT_FALSE(precisions.ParcoursSurCle(cle, 1).Suivant(ligne));
}

// A course may have several national services, and those standing for a division have no group to
// name. Course 2 is linked to the division's service first, so the query has to pass over it to
// reach G-LV2. A course with a division alone, or with no service, gives an empty name.
TEST_F(PetitesRequetesBaseXiMrv, TheNationalGroupOfACourseIsItsFirstGroupService) {
  auto& groupes = Table<TXiGroupeGEP>();
  TypeGroupeGEP groupe;
  groupe.Nom = "G-LV2";
  const uint32_t numeroGroupe = Ligne<TXiGroupeGEP>(groupe);
  ASSERT_TRUE(groupes.ArticleExiste(numeroGroupe));
  auto service = [this](TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe) {
    TypeServiceGEP article;
    article.GenreGroupe = AGenre;
    article.NumeroGroupe = AGroupe;
    // The kind is joined to the group number so that the two services keep different matricules
    // even when the group's ident equals the division number 1.
    article.Matricule = std::to_string(AGroupe) + std::to_string(static_cast<int>(AGenre));
    return Ligne<TXiServiceGEP>(article);
  };
  const uint32_t division = service(EstUneDivisionGEP, 1);
  const uint32_t duGroupe = service(EstUnGroupeGEP, numeroGroupe);
  auto relier = [this](uint32_t ACours, uint32_t AService) {
    Ligne<TXiRelationCoursServiceGEP>(TypeRelationCoursServiceGEP{0, ACours, AService});
  };
  relier(1, division);
  relier(2, division);
  relier(2, duGroupe);
  auto& requetes = Requetes<TRequetesServiceGEP>();
  EXPECT_EQ(requetes.NomGroupeGEPDeCours(1), "");
  EXPECT_EQ(requetes.NomGroupeGEPDeCours(2), "G-LV2");
  EXPECT_EQ(requetes.NomGroupeGEPDeCours(3), "");
}

// The kind belongs to the key: division 5 and group 5 share subject, modality and teacher and are
// still two services. The discipline does not: the row offered again with discipline 1 in place of
// 9 is refused as a duplicate.
TEST_F(PetitesRequetesBaseXiMrv, ANationalServiceIsOnePerKeyAndFoundByGroupKindAndSubject) {
  auto& services = Table<TXiServiceGEP>();
  auto service = [this](TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe, uint32_t AMatiere,
                        uint32_t ADiscipline, uint32_t AProfesseur) {
    TypeServiceGEP article;
    article.NumeroEtablissement = 1;
    article.GenreGroupe = AGenre;
    article.NumeroGroupe = AGroupe;
    article.NumeroMatiere = AMatiere;
    article.NumeroModalite = 4;
    article.NumeroDiscipline = ADiscipline;
    article.NumeroProfesseur = AProfesseur;
    return Ligne<TXiServiceGEP>(article);
  };
  const uint32_t division = service(EstUneDivisionGEP, 5, 2, 8, 3);
  const uint32_t groupe = service(EstUnGroupeGEP, 5, 2, 9, 3);
  const uint32_t autre = service(EstUnGroupeGEP, 6, 7, 0, 0);
  // The same key again is refused.
  EXPECT_EQ(service(EstUnGroupeGEP, 5, 2, 1, 3), 0u);
  // The arguments are the establishment, teacher, kind, group, subject and modality, then the
  // modality choice. Changing just that last one from SansModalite to Obligatoire finds nothing,
  // so it takes part in the search too.
  EXPECT_EQ(services.ServiceDeCle(1, 3, EstUnGroupeGEP, 5, 2, 4, SansModalite), groupe);
  EXPECT_EQ(services.ServiceDeCle(1, 3, EstUnGroupeGEP, 5, 2, 4, Obligatoire), 0u);
  EXPECT_EQ(services.ServicesDeGroupeGEP(5), std::vector<uint32_t>{groupe});
  EXPECT_EQ(services.ServicesDeDivisionGEP(5), std::vector<uint32_t>{division});
  EXPECT_EQ(services.ServicesDeMatiere(2), (std::vector<uint32_t>{division, groupe}));
  EXPECT_EQ(services.ServicesDeProfesseur(0), std::vector<uint32_t>{autre});
  EXPECT_EQ(services.ServicesDeDiscipline(9), std::vector<uint32_t>{groupe});
  EXPECT_EQ(services.ServicesDEtablissement(1).size(), 3u);
  EXPECT_EQ(services.ServicesDeModalite(4).size(), 3u);
  // The subject's first service in (subject, kind, group) order is the division's.
  EXPECT_EQ(services.DisciplineDeMatiere(2), 8u);
  EXPECT_EQ(services.DisciplineDeMatiere(99), 0u);
}

// A valid identifier lies below 100000 and its shadow is the same number plus 100000: 123 goes
// with 100123. Guardians 2 and 4 are there to hold the shadows of 123 and 789. Guardian 3 holds
// 100456, whose valid form 456 is free, and therefore receives it.
TEST_F(PetitesRequetesBaseXiMrv, PrivateIdentifiersOfGuardians) {
  auto& requetes = Requetes<TRequetesSconet>();
  const uint32_t valide = Responsable(1, 123);
  Responsable(2, 100123);
  const uint32_t provisoire = Responsable(3, 100456);
  const uint32_t sansIdPrv = Responsable(150000, 0xFFFFFFFF);
  const uint32_t identPris = Responsable(789, 0xFFFFFFFF);
  Responsable(4, 100789);
  bool deja = false;
  // A valid identifier stays, even when another row holds its shadow.
  EXPECT_EQ(requetes.IdPrvDeResponsable(valide, deja), 123u);
  EXPECT_TRUE(deja);
  // A provisional one gives its valid form when nobody else holds either.
  EXPECT_EQ(requetes.IdPrvDeResponsable(provisoire, deja), 456u);
  EXPECT_FALSE(deja);
  // An ident beyond the valid range, or whose shadow is held, gives a drawn one.
  for (uint32_t responsable : {sansIdPrv, identPris}) {
    // Guardian 150000 has an ident too large to serve as identifier, and guardian 789 has one
    // whose shadow 100789 is taken by guardian 4. Since the replacement is drawn, the test checks
    // its limits instead of a value: below 100000, and neither of the two numbers already spoken
    // for.
    const uint32_t tire = requetes.IdPrvDeResponsable(responsable, deja);
    EXPECT_LT(tire, 100000u);
    EXPECT_NE(tire, 789u);
    EXPECT_NE(tire, 123u);
    EXPECT_FALSE(deja);
  }
  EXPECT_EQ(requetes.IdPrvDeResponsable(999, deja), 0xFFFFFFFFu);
}

// The teacher owes 18 hours. With no discipline entered there is nothing to compare and the answer
// is true, so a true answer does not prove that hours were entered. Once there are some, the sum
// counts: 12 is not enough, 12 and 6 make 18.
TEST_F(PetitesRequetesBaseXiMrv, ATeachersDisciplineHoursMatchHisService) {
  auto& professeurs = Table<TXiProfesseur>();
  TypeProfesseur professeur = professeurs.NouvelArticle();
  professeur.Ident = 501;
  professeur.Nom = "Martin";
  professeur.QuotiteService = TypeDuree::Heures(18);
  const uint32_t numero = Ligne<TXiProfesseur>(professeur);
  auto& requetes = Requetes<TRequetesProfesseur>();
  EXPECT_TRUE(requetes.ApportsHorairesEgauxQuotite(numero));
  auto apport = [this, numero](uint32_t ADiscipline, double AHeures) {
    Ligne<TXiRelationProfesseurDiscipline>(
        TypeRelationProfesseurDiscipline{0, numero, ADiscipline, TypeDuree::Heures(AHeures)});
  };
  apport(1, 12);
  EXPECT_FALSE(requetes.ApportsHorairesEgauxQuotite(numero));
  apport(2, 6);
  EXPECT_TRUE(requetes.ApportsHorairesEgauxQuotite(numero));
}

// The refused links are built like the accepted one except for the point their name gives, so a
// wrong answer shows which condition failed. The accepted link is itself the child of another:
// having a mother does not bar it, having a child does.
TEST_F(PetitesRequetesBaseXiMrv, ALinkIsForecastableOnlyWithHoursALevelAndNoChild) {
  TypeMEF mef;
  mef.NumeroNiveau = 1;
  const uint32_t avecNiveau = Ligne<TXiMEF>(mef);
  mef.NumeroNiveau = 0;
  const uint32_t sansNiveau = Ligne<TXiMEF>(mef);
  auto lien = [this](uint32_t AMEF, double AHeures, bool ADesactivee) {
    TypeRelationMatiereMEF article;
    article.NumeroMEF = AMEF;
    // Drawing a new subject for each link keeps links of one MEF from sharing the same MEF and
    // subject pair. The ones written while the table of cases is being filled draw from the same
    // counter.
    article.NumeroMatiere = FLienSuivant++;
    article.DureeDedoubleeEtablissement = TypeDuree::Heures(AHeures);
    article.Desactivee = ADesactivee;
    return Ligne<TXiRelationMatiereMEF>(article);
  };
  const uint32_t bon = lien(avecNiveau, 2, false);
  const uint32_t mere = lien(avecNiveau, 2, false);
  Ligne<TXiRelationRelationsMatiereMEF>(TypeRelationRelationsMatiereMEF{0, mere, bon});
  const struct {
    const char* Nom;
    uint32_t Lien;
    bool Attendu;
  } cas[] = {
      {"with hours and a level", bon, true},
      {"with a child", mere, false},
      {"without hours", lien(avecNiveau, 0, false), false},
      {"deactivated", lien(avecNiveau, 2, true), false},
      {"MEF without level", lien(sansNiveau, 2, false), false},
      {"missing MEF", lien(999, 2, false), false},
      {"missing link", 999, false},
  };
  auto& requetes = Requetes<TRequetesRelationMatiereMEF>();
  for (const auto& c : cas) EXPECT_EQ(requetes.EstLienPrevisionnable(c.Lien), c.Attendu) << c.Nom;
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Classes A and B stand for the national divisions 100 and 200 (class parts
// 10 and 20); the national group 5 is made of both divisions.
class StructuresGEPBaseXiMrv : public PetitesRequetesBaseXiMrv {
 protected:
  // The path from a class to a national division has two steps: class A names class part 10, and
  // the relation of kind tgr_ClassePartie ties 10 to division 100. Group 5 is then tied to
  // divisions 100 and 200 directly. A class compares with a group only through the divisions found
  // this way.
  StructuresGEPBaseXiMrv() {
    FClasseA = ClasseDeDivision("A", 10);
    FClasseB = ClasseDeDivision("B", 20);
    Relation(tgr_ClassePartie, 10, 100);
    Relation(tgr_ClassePartie, 20, 200);
    Relation(tgr_GroupeComposante, 5, 100);
    Relation(tgr_GroupeComposante, 5, 200);
  }
  // Despite its name, ADivision receives a class part number, such as 10, not a national division
  // such as 100. The row is read back, changed and written through the generic Modifier, so a
  // class part unknown to the base, as 30 for class C, can be used.
  uint32_t ClasseDeDivision(std::string ANom, uint32_t ADivision) {
    const uint32_t classe = NouvelleClasse(std::move(ANom));
    TypeClasse article = Table<TXiClasse>().Donnees(classe);
    article.NumeroDivisionGEP = ADivision;
    Table<TXiClasse>().TCustomXi::Modifier(classe, &article);
    return classe;
  }
  // One table holds both kinds of relation, and the kind says what AGroupe is: a class part with
  // tgr_ClassePartie, a national group with tgr_GroupeComposante. ADivision is the national
  // division in both cases.
  void Relation(TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe, uint32_t ADivision) {
    Ligne<TXiRelationGroupeDivisionGEP>(
        TypeRelationGroupeDivisionGEP{0, AGenre, AGroupe, ADivision});
  }
  // A school group of the components given.
  uint32_t Groupe(std::initializer_list<TypeGenreRessourceEtNumero> AComposantes) {
    // No row is written for the group itself: its components name the number and that is enough
    // for the queries under test. The counter starts at 100, so the first group is 101.
    const uint32_t groupe = ++FGroupes;
    for (const auto& composante : AComposantes)
      Ligne<TXiRelationGroupeComposante>(
          TypeRelationGroupeComposante{0, groupe, composante.Numero, composante.Genre});
    return groupe;
  }
  // Leaves the part as NouvellePartie made it when ADivision is 0; another value is written over
  // its division field. The number 999 gives a part of class B that does not follow its class,
  // which the matching must leave out.
  uint32_t Partie(uint32_t AClasse, std::string ANom, uint32_t ADivision = 0) {
    const uint32_t partie = NouvellePartie(AClasse, std::move(ANom));
    if (ADivision != 0) {
      TypePartieDeClasse article = Table<TXiPartieDeClasse>().Donnees(partie);
      article.NumeroDivisionGEP = ADivision;
      Table<TXiPartieDeClasse>().TCustomXi::Modifier(partie, &article);
    }
    return partie;
  }
  // Turns the mapping into pairs in the order of the parts listed, so it can be compared with a
  // literal. Testing the key first matters: a part that was not mapped is simply absent from the
  // result instead of appearing with some value.
  static std::vector<std::pair<uint32_t, uint32_t>> Paires(
      const MappingCardinalCardinal& AMap, std::initializer_list<uint32_t> AParties) {
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    for (uint32_t partie : AParties)
      if (AMap.HasKey(partie)) paires.emplace_back(partie, AMap.GetValue(partie));
    return paires;
  }

  uint32_t FClasseA = 0;
  uint32_t FClasseB = 0;
  uint32_t FGroupes = 100;
};

// Whether the group matches and which parts are mapped are separate answers. Parts a1 and a2 of
// class A compete for division 100, so neither is mapped, yet the group still matches. Part b2 is
// left unmapped because of its own division 999, again without making the match fail.
TEST_F(StructuresGEPBaseXiMrv, AGroupMatchesANationalGroupPartByPart) {
  auto& requetes = Requetes<TRequetesStructuresGEP>();
  const uint32_t a1 = Partie(FClasseA, "A1");
  const uint32_t a2 = Partie(FClasseA, "A2");
  const uint32_t b1 = Partie(FClasseB, "B1");
  const uint32_t b2 = Partie(FClasseB, "B2", 999);
  MappingCardinalCardinal correspondance;
  correspondance.Init(false);
  const struct {
    const char* Nom;
    uint32_t Groupe;
    bool Attendu;
    std::vector<std::pair<uint32_t, uint32_t>> Paires;
  } cas[] = {
      {"two classes",
       Groupe({{TypeGenreRessource::Classe, FClasseA}, {TypeGenreRessource::Classe, FClasseB}}),
       true,
       {}},
      {"a part of each class",
       Groupe({{PartieDivision, a1}, {PartieDivision, b1}}),
       true,
       {{a1, 100}, {b1, 200}}},
      {"two parts of one class map neither",
       Groupe({{PartieDivision, a1}, {PartieDivision, a2}, {PartieDivision, b1}}),
       true,
       {{b1, 200}}},
      {"a part of another division is left out",
       Groupe({{PartieDivision, a1}, {PartieDivision, b2}}),
       true,
       {{a1, 100}}},
      {"one class for two divisions", Groupe({{TypeGenreRessource::Classe, FClasseA}}), false, {}},
  };
  // The same mapping serves every case and is not emptied in between, so the expected pairs also
  // show that a call clears what the previous one left. After the case that ends with b1 alone,
  // the next expects a1 alone.
  for (const auto& c : cas) {
    EXPECT_EQ(requetes.CorrespondanceGroupeDivisions(c.Groupe, 5, correspondance), c.Attendu)
        << c.Nom;
    EXPECT_EQ(Paires(correspondance, {a1, a2, b1, b2}), c.Paires) << c.Nom;
    EXPECT_EQ(requetes.GroupeCorrespondADivisions(c.Groupe, 5), c.Attendu) << c.Nom;
  }
  // Two classes against three divisions: the mapping of an earlier call goes too.
  for (uint32_t division : {100u, 200u, 300u}) Relation(tgr_GroupeComposante, 6, division);
  correspondance.SetValue(a1, 100);
  EXPECT_FALSE(requetes.CorrespondanceGroupeDivisions(
      Groupe({{TypeGenreRessource::Classe, FClasseA}, {TypeGenreRessource::Classe, FClasseB}}), 6,
      correspondance));
  EXPECT_EQ(correspondance.Count(), 0);
  // A class whose division is not one of the national group's.
  const uint32_t c = ClasseDeDivision("C", 30);
  // The numbers agree here, two classes against two divisions, so a comparison of counts would
  // accept the group. It fails because class C names class part 30, which no relation ties to a
  // division.
  EXPECT_FALSE(requetes.GroupeCorrespondADivisions(
      Groupe({{TypeGenreRessource::Classe, FClasseA}, {TypeGenreRessource::Classe, c}}), 5));
}

// A division held by two classes yields no class at all, instead of an arbitrary one of them. For
// group 6, division 100 gives class A, while 300 leads to class part 30, claimed by C and D: the
// list holds A alone and the flag drops to false.
TEST_F(StructuresGEPBaseXiMrv, TheClassesOfANationalGroupAndWhetherEachDivisionHasOne) {
  auto& requetes = Requetes<TRequetesStructuresGEP>();
  bool unique = false;
  EXPECT_EQ(requetes.ClassesDeGroupeGEP(5, unique), (std::vector<uint32_t>{FClasseA, FClasseB}));
  EXPECT_TRUE(unique);
  // Division 300 stands for class part 30, which two classes claim.
  Relation(tgr_ClassePartie, 30, 300);
  Relation(tgr_GroupeComposante, 6, 100);
  Relation(tgr_GroupeComposante, 6, 300);
  ClasseDeDivision("C", 30);
  ClasseDeDivision("D", 30);
  EXPECT_EQ(requetes.ClassesDeGroupeGEP(6, unique), std::vector<uint32_t>{FClasseA});
  EXPECT_FALSE(unique);
}

TEST_F(PetitesRequetesBaseXiMrv, AMeetingSessionLeftToTheContextTakesItsClassesByItsPeriod) {
  auto& requetes = Requetes<TRequetesRencontres>();
  auto session = [this](uint32_t APeriode, TypeGenreChoixClasseRencontre AChoix) {
    TypeSessionRencontre article;
    article.Libelle = "S" + std::to_string(++FSessionsRencontre);
    article.Jour = LundiBaseXiMrv(3);
    article.NumeroPeriodeCalendrier = APeriode;
    article.ChoixClasseRencontre = AChoix;
    return Ligne<TXiSessionRencontre>(article);
  };
  // Without any period, the context means the classes on the day.
  const uint32_t sansPeriode = session(0, GCCR_SelonContexte);
  EXPECT_EQ(requetes.ChoixClasseDeSession(sansPeriode, true), GCCR_ALaDateRencontre);
  auto& periodes = Table<TXiPeriodeCalendrier>();
  auto periode = [this](std::string ALibelle, int32_t ADebut, int32_t AFin) {
    TypePeriodeCalendrier article;
    article.Libelle = std::move(ALibelle);
    article.DomainePeriode = SemainesBaseXiMrv(ADebut, AFin);
    return Ligne<TXiPeriodeCalendrier>(article);
  };
  const uint32_t annee = periode("Année", 1, 44);
  const uint32_t trimestre = periode("T1", 1, 12);
  // Marks which period is the whole year. Both periods start in week 1 and differ by their end,
  // and it is this designation that separates them below: a session on the year takes the classes
  // of its day, one on the term takes them all.
  periodes.DefinirPeriodeAnneeComplete(annee);
  const uint32_t surAnnee = session(annee, GCCR_SelonContexte);
  const uint32_t surTrimestre = session(trimestre, GCCR_SelonContexte);
  const uint32_t imposee = session(trimestre, GCCR_ALaDateRencontre);
  // The second argument asks for the context to be resolved; without it the stored choice is
  // returned as it is. A choice made explicitly is kept even on a term period, and a missing
  // session reads as left to the context, resolved or not.
  const struct {
    const char* Nom;
    uint32_t Session;
    bool Resoudre;
    TypeGenreChoixClasseRencontre Attendu;
  } cas[] = {
      {"year period", surAnnee, true, GCCR_ALaDateRencontre},
      {"term period", surTrimestre, true, GCCR_Toutes},
      {"unresolved", surTrimestre, false, GCCR_SelonContexte},
      {"chosen", imposee, true, GCCR_ALaDateRencontre},
      {"missing session", 999, true, GCCR_SelonContexte},
  };
  for (const auto& c : cas)
    EXPECT_EQ(requetes.ChoixClasseDeSession(c.Session, c.Resoudre), c.Attendu) << c.Nom;
  EXPECT_EQ(requetes.DomaineDeSession(surTrimestre), SemainesBaseXiMrv(1, 12));
  EXPECT_EQ(requetes.DomaineDeSession(999), TypeDomaine());
  // The deletion comes after the cases, which still need this session. The domain asked for
  // afterwards must be the empty one, as for a number that never had a row, so the query may not
  // keep an answer from before.
  Table<TXiSessionRencontre>().Supprimer(surAnnee);
  EXPECT_EQ(requetes.DomaineDeSession(surAnnee), TypeDomaine());

  const uint32_t classe = NouvelleClasse("3A");
  const uint32_t eleve = NouvelEleve("Petit");
  Membre(eleve, TypeGenreRessource::Classe, classe);
  EXPECT_EQ(requetes.ClassesDEleveDansSession(eleve, surTrimestre), std::vector<uint32_t>{classe});
  EXPECT_EQ(requetes.ClassesDEleveDansSession(eleve, imposee), std::vector<uint32_t>{classe});
  EXPECT_TRUE(requetes.ClassesDEleveDansSession(eleve, 999).empty());
}

// A pupil moves from 3A to 3B on the Monday of week 13. A session of the first term's weeks that
// takes the classes of its day is held in week 20: its day is read within its weeks, at their last
// day, so the pupil meets for 3A, the class he was in for the term; without a period there are no
// weeks and no class.
TEST_F(PetitesRequetesBaseXiMrv, AMeetingSessionOnItsDayReadsTheDayWithinItsWeeks) {
  const uint32_t avant = NouvelleClasse("3A");
  const uint32_t apres = NouvelleClasse("3B");
  const uint32_t eleve = NouvelEleve("Petit");
  auto& relations = Table<TXiRelationRessourceEleve>();
  const auto membre = [&](uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
    TypeRelationRessourceEleve relation = relations.NouvelArticle();
    relation.NumeroEleve = eleve;
    relation.GenreRessource = TypeGenreRessource::Classe;
    relation.NumeroRessource = AClasse;
    relation.DateDebut = ADebut;
    relation.DateFin = AFin;
    relations.Creer(relation);
  };
  // The first membership ends the day before the second begins, so no day belongs to both classes
  // and a date designates one class at most. The second runs until the Friday of week 44, well
  // past the session held in week 20.
  membre(avant, LundiBaseXiMrv(1), LundiBaseXiMrv(13) - 1);
  membre(apres, LundiBaseXiMrv(13), LundiBaseXiMrv(44) + 4);
  TypePeriodeCalendrier periode;
  periode.Libelle = "T1";
  periode.DomainePeriode = SemainesBaseXiMrv(1, 12);
  const uint32_t trimestre = Ligne<TXiPeriodeCalendrier>(periode);
  const auto session = [this](uint32_t APeriode, int32_t ASemaine) {
    TypeSessionRencontre article;
    article.Libelle = "S" + std::to_string(++FSessionsRencontre);
    article.Jour = LundiBaseXiMrv(ASemaine);
    article.NumeroPeriodeCalendrier = APeriode;
    article.ChoixClasseRencontre = GCCR_ALaDateRencontre;
    return Ligne<TXiSessionRencontre>(article);
  };
  const struct {
    const char* Nom;
    uint32_t Session;
    std::vector<uint32_t> Attendu;
  } cas[] = {
      {"day within the weeks", session(trimestre, 5), {avant}},
      {"day after the weeks", session(trimestre, 20), {avant}},
      {"no period", session(0, 5), {}},
  };
  auto& requetes = Requetes<TRequetesRencontres>();
  for (const auto& c : cas)
    EXPECT_EQ(requetes.ClassesDEleveDansSession(eleve, c.Session), c.Attendu) << c.Nom;
}

TEST_F(PetitesRequetesBaseXiMrv, TheClassesInvitedToAMeetingSession) {
  TypeSessionRencontre article;
  article.Libelle = "S" + std::to_string(++FSessionsRencontre);
  article.Jour = LundiBaseXiMrv(3);
  const uint32_t session = Ligne<TXiSessionRencontre>(article);
  article.Libelle = "S" + std::to_string(++FSessionsRencontre);
  // The article written just above serves again with a new label. Ligne worked on its own copy, so
  // Ident is still 0 here and this session receives an ident of its own.
  const uint32_t autre = Ligne<TXiSessionRencontre>(article);
  const uint32_t quatriemeB = NouvelleClasse("4B");
  const uint32_t quatriemeA = NouvelleClasse("4A");
  auto& relations = Table<TXiRelationClasseSessionRencontre>();
  for (uint32_t classe : {quatriemeB, quatriemeA})
    Ligne<TXiRelationClasseSessionRencontre>(
        TypeRelationClasseSessionRencontre{0, classe, session});
  Ligne<TXiRelationClasseSessionRencontre>(
      TypeRelationClasseSessionRencontre{0, quatriemeA, autre});
  // By class number, whatever the order of invitation.
  EXPECT_EQ(
      relations.ClassesDeSession(session),
      (std::vector<uint32_t>{std::min(quatriemeA, quatriemeB), std::max(quatriemeA, quatriemeB)}));
  EXPECT_TRUE(relations.ClasseDansSession(quatriemeA, autre));
  EXPECT_FALSE(relations.ClasseDansSession(quatriemeB, autre));
  // Class 4A was invited to both sessions and so has two relations, whereas 4B has one. This reads
  // the table from the class's side, the calls above from the session's.
  EXPECT_EQ(relations.RelationsDeClasse(quatriemeA).size(), 2u);
  EXPECT_TRUE(relations.ClassesDeSession(999).empty());
  // A class is invited once to a session.
  EXPECT_EQ(Ligne<TXiRelationClasseSessionRencontre>(
                TypeRelationClasseSessionRencontre{0, quatriemeA, autre}),
            0u);
}

// The links give the meetings and the meetings give the session, so a link alone cannot answer.
// Guardian 7 has links to meetings 3, 1 and 2 and to 999, which has no row: the last is skipped,
// the one of session 2 is filtered out, and the rest come by meeting number.
TEST_F(PetitesRequetesBaseXiMrv, AGuardiansMeetingsOfOneSession) {
  auto rencontre = [this](uint32_t ASession) {
    TypeRencontre article;
    article.NumeroSessionRencontre = ASession;
    return Ligne<TXiRencontre>(article);
  };
  const uint32_t r1 = rencontre(1);
  const uint32_t r2 = rencontre(2);
  const uint32_t r3 = rencontre(1);
  auto participe = [this](uint32_t ARencontre, uint32_t AResponsable) {
    Ligne<TXiRelationRencontreResponsable>(
        TypeRelationRencontreResponsable{0, ARencontre, AResponsable});
  };
  participe(r3, 7);
  participe(r1, 7);
  participe(r2, 7);
  participe(r1, 8);
  participe(999, 7);
  auto& requetes = Requetes<TRequetesRencontres>();
  EXPECT_EQ(requetes.RencontresDeResponsableEnSession(7, 1), (std::vector<uint32_t>{r1, r3}));
  EXPECT_EQ(requetes.RencontresDeResponsableEnSession(8, 2), std::vector<uint32_t>{});
}

// Pupil 1 has legal guardians 7 and 8; pupil 2 only 7, pupil 3 is 8's child
// without legal rank, pupil 4 is 7's child of rank 2.
class RencontresResponsablesBaseXiMrv : public PetitesRequetesBaseXiMrv {
 protected:
  RencontresResponsablesBaseXiMrv() {
    Lien(1, 7, 1);
    Lien(1, 8, 2);
    Lien(1, 9, 0);
    Lien(2, 7, 1);
    Lien(3, 8, 0);
    Lien(4, 7, 2);
  }
  // A rank of 1 or 2 makes a legal guardian and 0 a plain link to the pupil. Inside this fixture
  // the name hides the inherited Lien that attaches resources to courses, so a test needing that
  // one would have to qualify it.
  void Lien(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    TypeRelationEleveResponsable relation;
    relation.NumeroEleve = AEleve;
    relation.NumeroResponsable = AResponsable;
    relation.ResponsableLegal = ARang;
    Ligne<TXiRelationEleveResponsable>(relation);
  }
  // Writes the meeting first, because its ident is needed by the attendance rows, then one such
  // row for each guardian. An empty list gives a meeting nobody attends, and a teacher left at 0 a
  // meeting without teacher.
  uint32_t Rencontre(uint32_t ASession, uint32_t AEleve, std::vector<uint32_t> AResponsables,
                     uint32_t AProfesseur = 0) {
    TypeRencontre article;
    article.NumeroSessionRencontre = ASession;
    article.NumeroEleve = AEleve;
    article.NumeroProfesseur = AProfesseur;
    const uint32_t rencontre = Ligne<TXiRencontre>(article);
    for (uint32_t responsable : AResponsables)
      Ligne<TXiRelationRencontreResponsable>(
          TypeRelationRencontreResponsable{0, rencontre, responsable});
    return rencontre;
  }
};

TEST_F(RencontresResponsablesBaseXiMrv,
       GuardiansComeTogetherOrApartOnlyForACoupleOfLegalGuardians) {
  Rencontre(1, 1, {7, 8});
  Rencontre(2, 1, {7});
  Rencontre(1, 2, {7, 9});
  Rencontre(3, 1, {});
  auto& requetes = Requetes<TRequetesRencontres>();
  // The two questions are not opposites, and both can be false. They apply to a pupil with two
  // legal guardians, as pupil 1 with 7 and 8. Pupil 2 has 7 alone, so neither holds even though
  // two people attend the meeting, 9 having no link to that pupil.
  const struct {
    const char* Nom;
    uint32_t Eleve;
    uint32_t Session;
    bool Plusieurs;
    bool UnSeul;
  } cas[] = {
      {"both guardians at one meeting", 1, 1, true, false},
      {"one guardian at the meeting", 1, 2, false, true},
      // A guardian's count of 0 is neither.
      {"nobody at the meeting", 1, 3, false, false},
      {"a single legal guardian", 2, 1, false, false},
      {"no meeting in the session", 1, 4, false, false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(requetes.UneRencontreAvecPlusieursResponsables(c.Eleve, c.Session), c.Plusieurs)
        << c.Nom;
    EXPECT_EQ(requetes.UneRencontreAvecUnSeulResponsable(c.Eleve, c.Session), c.UnSeul) << c.Nom;
  }
}

TEST_F(RencontresResponsablesBaseXiMrv, AnotherChildCountsOnlyWhenTheGuardianIsItsLegalGuardian) {
  Rencontre(1, 3, {8});
  Rencontre(2, 4, {7});
  Rencontre(2, 1, {7, 8});
  auto& requetes = Requetes<TRequetesRencontres>();
  // Pupil 3 is 8's child without rank: not another child of 8's.
  EXPECT_FALSE(requetes.AUnAutreEnfantEnRencontre(8, 1, 1));
  // The arguments are the guardian, the pupil to leave aside and the session. Guardian 7 attends
  // the meeting of pupil 4 in session 2 and is that pupil's guardian of rank 2, so with pupil 1
  // set aside there is still another child.
  EXPECT_TRUE(requetes.AUnAutreEnfantEnRencontre(7, 1, 2));
  // The pupil asked about is left out.
  EXPECT_FALSE(requetes.AUnAutreEnfantEnRencontre(7, 4, 1));
  EXPECT_TRUE(requetes.AUnAutreEnfantEnRencontre(8, 4, 2));
}

// Guardian 8 attends one meeting, that of pupil 1 with teacher 5 in session 1. The question about
// a teacher must therefore fail for teacher 6, whose meeting in the same session is attended by
// guardian 7 alone.
TEST_F(RencontresResponsablesBaseXiMrv, TheGuardiansMeetingTablesQuestions) {
  const uint32_t avecProfesseur = Rencontre(1, 1, {7, 8}, 5);
  const uint32_t autre = Rencontre(1, 2, {7}, 6);
  Rencontre(2, 1, {7}, 5);
  auto& relations = Table<TXiRelationRencontreResponsable>();
  EXPECT_EQ(relations.ResponsablesDeRencontre(avecProfesseur), (std::vector<uint32_t>{7, 8}));
  EXPECT_TRUE(relations.EstResponsableDeRencontre(autre, 7));
  EXPECT_FALSE(relations.EstResponsableDeRencontre(autre, 8));
  EXPECT_EQ(relations.RencontresDeResponsablePourEleve(7, 2, 1), std::vector<uint32_t>{autre});
  EXPECT_TRUE(relations.ARencontreAvecProfesseur(1, 8, 5, 1));
  EXPECT_FALSE(relations.ARencontreAvecProfesseur(1, 8, 6, 1));
  EXPECT_FALSE(relations.ARencontreAvecProfesseur(2, 8, 5, 1));
  // A guardian attends a meeting once.
  EXPECT_EQ(Ligne<TXiRelationRencontreResponsable>(TypeRelationRencontreResponsable{0, autre, 7}),
            0u);
}

TEST_F(PetitesRequetesBaseXiMrv, ATeacherAbsentOnTheSessionsDayCountsOnlyWhenTheSessionSparesThem) {
  auto session = [this](bool ASansProfesseurAbsent) {
    TypeSessionRencontre article;
    article.Libelle = "S" + std::to_string(++FSessionsRencontre);
    article.Jour = LundiBaseXiMrv(3);
    article.SansProfesseurAbsent = ASansProfesseurAbsent;
    return Ligne<TXiSessionRencontre>(article);
  };
  const uint32_t sansAbsents = session(true);
  const uint32_t avecAbsents = session(false);
  // Teacher 5 is away the whole of that Monday.
  const auto premiere =
      static_cast<uint32_t>(Requetes<TRequetesPlaces>().PremierePlaceDeDate(LundiBaseXiMrv(3)));
  TypeAbsenceRessource absence;
  absence.GenreRessource = TypeGenreRessource::Professeur;
  absence.NumeroRessource = 5;
  absence.PlaceDebut = premiere;
  // The end place is included: with ten places a day, the first place plus 9 is the last one of
  // that Monday.
  absence.PlaceFin = premiere + 9;
  // A refused absence would come back as 0, and the teacher would then count as present for a
  // reason foreign to the session. Two of the answers expected below are false and would not
  // reveal it.
  ASSERT_NE(Ligne<TXiAbsenceRessource>(absence), 0u);
  auto& requetes = Requetes<TRequetesRencontres>();
  EXPECT_TRUE(requetes.ProfesseurAbsentLeJourDeSession(5, sansAbsents));
  EXPECT_FALSE(requetes.ProfesseurAbsentLeJourDeSession(5, avecAbsents));
  EXPECT_FALSE(requetes.ProfesseurAbsentLeJourDeSession(6, sansAbsents));
  EXPECT_FALSE(requetes.ProfesseurAbsentLeJourDeSession(5, 999));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A schedulable detention of pupil 1 and a course exclusion of two places of
// pupil 2, with sessions around the period of days D to D + 2.
class PunitionsBaseXiMrv : public PetitesRequetesBaseXiMrv {
 protected:
  // The two postponed sessions cross the period in opposite ways: one is dated 10 days before it
  // and moved inside, the other is dated inside and moved 30 days on. A query reading the first
  // date instead of the postponed one would get both wrong. Each report is written before the
  // session that names it.
  PunitionsBaseXiMrv() {
    FRetenue = Nature(GP_Retenues, true);
    FExclusion = Nature(GP_ExclusionCours, false);
    FPunitionRetenue = Punition(1, FRetenue, 45);
    FPunitionExclusion = Punition(2, FExclusion, 2);
    FDansPeriode = Seance(FPunitionRetenue, FD, 0);
    FReporteeDedans = Seance(FPunitionExclusion, FD - 10, Report(FD + 1, 4));
    FExclusionDansPeriode = Seance(FPunitionExclusion, FD, 0);
    FReporteeDehors = Seance(FPunitionRetenue, FD + 1, Report(FD + 30, 1));
  }
  uint32_t Nature(TypeGenrePunition AGenre, bool AProgrammable) {
    TypeNaturePunition nature = Table<TXiNaturePunition>().NouvelArticle();
    nature.Libelle = "N" + std::to_string(static_cast<int>(AGenre));
    nature.GenrePunition = AGenre;
    nature.Programmable = AProgrammable;
    return Ligne<TXiNaturePunition>(nature);
  }
  // The unit of ADuree depends on the nature: 45 means minutes for the detention, 2 means places
  // of the grid for the course exclusion. The same column is thus read in two ways, and the length
  // in minutes cannot be known without the nature.
  uint32_t Punition(uint32_t AEleve, uint32_t ANature, uint32_t ADuree) {
    TypePunition punition;
    punition.NumeroEleve = AEleve;
    punition.NumeroNaturePunition = ANature;
    punition.DureePunition = ADuree;
    return Ligne<TXiPunition>(punition);
  }
  // The place is stored plus one, as it is for a session, so day place 4 goes in as 5 and must be
  // read back as 4. The ident returned is what the session keeps to refer to its postponement.
  uint32_t Report(TDateTime ADate, uint32_t APlace) {
    TypeReportPunition report;
    report.DateReport = ADate;
    report.PlaceReport = APlace + 1;
    return Ligne<TXiReportPunition>(report);
  }
  // With AReport at 0 the session is held on ADate. Otherwise the date and place of the report
  // take over, while the first ones remain in the row and can still be asked for.
  uint32_t Seance(uint32_t APunition, TDateTime ADate, uint32_t AReport) {
    TypeProgrammationPunition seance;
    seance.NumeroPunition = APunition;
    seance.DateExecution = ADate;
    // Day place 3, stored plus one.
    seance.PlaceExecution = 4;
    seance.DureeExecution = TypeDuree::Minutes(90);
    seance.NumeroReportPunition = AReport;
    return Ligne<TXiProgrammationPunition>(seance);
  }

  const TDateTime FD = LundiBaseXiMrv(3);
  uint32_t FRetenue = 0;
  uint32_t FExclusion = 0;
  uint32_t FPunitionRetenue = 0;
  uint32_t FPunitionExclusion = 0;
  uint32_t FDansPeriode = 0;
  uint32_t FReporteeDedans = 0;
  uint32_t FExclusionDansPeriode = 0;
  uint32_t FReporteeDehors = 0;
};

TEST_F(PunitionsBaseXiMrv, SessionsOfAPeriodFollowTheirPostponement) {
  auto& requetes = Requetes<TRequetesPunition>();
  // Genres is a mask with one bit per genre, and 0 asks for every genre. The session first dated
  // on the second day of the period is missing from all the lists because it was moved out of it.
  const struct {
    const char* Nom;
    uint8_t Genres;
    std::vector<uint32_t> Attendues;
  } cas[] = {
      {"every genre", 0, {FDansPeriode, FReporteeDedans, FExclusionDansPeriode}},
      // The postponed exclusion stays: the genre is not asked of postponed sessions.
      {"detentions", 1 << GP_Retenues, {FDansPeriode, FReporteeDedans}},
      {"genre above the byte", 1 << GP_Autre, {FReporteeDedans}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(requetes.SeancesDansPeriode(c.Genres, FD, FD + 2), c.Attendues) << c.Nom;
  EXPECT_EQ(requetes.SeancesDEleveDansPeriode(2, 0, FD, FD + 2),
            (std::vector<uint32_t>{FReporteeDedans, FExclusionDansPeriode}));
  // Without a supervisor, once per session held in the period.
  EXPECT_EQ(requetes.PunitionsAvecSeanceDansPeriode(0, true, FD, FD + 2),
            (std::vector<uint32_t>{FPunitionRetenue, FPunitionExclusion, FPunitionExclusion}));
  EXPECT_TRUE(requetes.PunitionsAvecSeanceDansPeriode(5, false, FD, FD + 2).empty());
}

// The flag chooses between the postponed date and place and the first ones. For the exclusion
// moved inside the period, that gives the second day at place 4 against ten days earlier at place
// 3. A session without postponement has the date 0, and a missing one lasts 0 minutes.
TEST_F(PunitionsBaseXiMrv, ASessionsEffectiveDateAndPlaceAndItsLength) {
  auto& requetes = Requetes<TRequetesPunition>();
  EXPECT_EQ(requetes.DateEffectiveDeSeance(FReporteeDedans, true), FD + 1);
  EXPECT_EQ(requetes.DateEffectiveDeSeance(FReporteeDedans, false), FD - 10);
  EXPECT_EQ(requetes.PlaceEffectiveDeSeance(FReporteeDedans, true), 4);
  EXPECT_EQ(requetes.PlaceEffectiveDeSeance(FReporteeDedans, false), 3);
  EXPECT_EQ(requetes.DateDeReportDeSeance(FDansPeriode), 0);
  EXPECT_EQ(requetes.DureeDeSeanceEnMinutes(FDansPeriode), 90);
  EXPECT_EQ(requetes.DureeDeSeanceEnMinutes(999), 0);
}

TEST_F(PunitionsBaseXiMrv, APunishmentsLengthAndWhatIsLeftToSchedule) {
  auto& requetes = Requetes<TRequetesPunition>();
  // The length of a place is a fraction of a day, so 1440 turns it into minutes. Adding 0.5 before
  // the floor rounds to the nearest minute; plain truncation could lose one when the fraction
  // falls just below a whole number.
  const int32_t minutesParPlace = static_cast<int32_t>(std::floor(
      static_cast<double>(ParametresDeBase<TParametresGrille>(*FBase).GetDureePlace()) * 1440 +
      0.5));
  // With a place of 0 minutes the exclusion would last 0, the very answer given for a missing
  // punishment, and the comparison that follows would show nothing.
  ASSERT_GT(minutesParPlace, 0);
  EXPECT_EQ(requetes.DureeDePunitionEnMinutes(FPunitionExclusion), 2 * minutesParPlace);
  EXPECT_EQ(requetes.DureeDePunitionEnMinutes(FPunitionRetenue), 45);
  EXPECT_EQ(requetes.DureeDePunitionEnMinutes(999), 0);
  EXPECT_TRUE(requetes.APourSeanceProgrammeeOuRealisee(FPunitionRetenue));
  // An exclusion is never scheduled, whatever its sessions.
  EXPECT_TRUE(requetes.ResteAProgrammer(FPunitionExclusion));
  EXPECT_EQ(requetes.SeancesDeNature(FExclusion),
            (std::vector<uint32_t>{FReporteeDedans, FExclusionDansPeriode}));
  // The choice rests on the Programmable mark of the nature, not on dates, so the detention
  // session postponed beyond the period is listed as well. The exclusion's two sessions belong to
  // a nature without the mark.
  EXPECT_EQ(requetes.SeancesDeNaturesProgrammables(true),
            (std::vector<uint32_t>{FDansPeriode, FReporteeDehors}));
}

TEST_F(PunitionsBaseXiMrv, ASessionsSlotRunsFromTheGridsStartAndStopsAtTheDaysEnd) {
  // The day starts at 8:00; slots last one hour, ten a day.
  TypeLibelleHoraire debut;
  debut.Horaire = 8.0 / 24;
  Ligne<TXiLibelleHoraire>(debut);
  auto& requetes = Requetes<TRequetesPunition>();
  auto seance = [this](uint32_t APlace, double AMinutes, TDateTime ADate) {
    TypeProgrammationPunition article;
    article.NumeroPunition = FPunitionRetenue;
    article.DateExecution = ADate;
    article.PlaceExecution = APlace + 1;
    article.DureeExecution = TypeDuree::Minutes(AMinutes);
    return Ligne<TXiProgrammationPunition>(article);
  };
  // The start is 8:00 plus one hour for each place. From place 9, at 17:00, 30 minutes stay in the
  // last slot, while 90 lead to 18:30 and end place 10. Places run from 0 to 9, so an end place of
  // 10 marks the session as outside the grid.
  const struct {
    const char* Nom;
    uint32_t Place;
    double Minutes;
    double HeureDebut;
    double HeureFin;
    uint32_t PlaceFin;
    bool HorsGrille;
  } cas[] = {
      // Day place 3 starts at 11:00; 90 minutes reach into the next slot.
      {"over two slots", 3, 90, 11, 12.5, 4, false},
      {"within the last slot", 9, 30, 17, 17.5, 9, false},
      {"past the grid's last slot", 9, 90, 17, 18.5, 10, true},
      {"after the last slot", 10, 30, 18, 18.5, 10, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeInfosProgrammationRetenue infos;
    // The session is dated with a time of day, 0.4 of a day after midnight. The date read back
    // must be the bare day, and the start must come from the place, not from that fraction.
    requetes.HorairesDeSeance(seance(c.Place, c.Minutes, FD + 0.4), false, infos);
    ASSERT_TRUE(infos.EstProgrammee());
    EXPECT_EQ(infos.Date, FD);
    EXPECT_EQ(infos.PlaceDebut, c.Place);
    EXPECT_NEAR(infos.HoraireDebut * 24, c.HeureDebut, 1e-9);
    EXPECT_NEAR(infos.HoraireFin * 24, c.HeureFin, 1e-9);
    EXPECT_EQ(infos.PlaceFin, c.PlaceFin);
    EXPECT_EQ(infos.HorsGrille, c.HorsGrille);
  }
  // A session running past midnight ends at 23:59:59.059.
  TypeInfosProgrammationRetenue infos;
  // Place 8 starts at 16:00 and 600 minutes would lead to 2:00 the next day. The end is held back
  // within the day of the session, so the real length is no longer the difference between the two
  // times.
  requetes.HorairesDeSeance(seance(8, 600, FD), false, infos);
  EXPECT_NEAR(infos.HoraireFin * 86400, 86399.059, 1e-6);
  // Undated, it has a slot only when forced; a course exclusion never has one.
  const uint32_t nonDatee = seance(2, 60, 0);
  // The same record still holds the slot of the previous session. The query has to reset it when
  // there is no slot to give, otherwise place 8 would remain instead of 0.
  requetes.HorairesDeSeance(nonDatee, false, infos);
  EXPECT_FALSE(infos.EstProgrammee());
  EXPECT_EQ(infos.PlaceDebut, 0u);
  requetes.HorairesDeSeance(nonDatee, true, infos);
  EXPECT_EQ(infos.PlaceDebut, 2u);
  EXPECT_NEAR(infos.HoraireDebut * 24, 10, 1e-9);
  requetes.HorairesDeSeance(FExclusionDansPeriode, true, infos);
  EXPECT_EQ(infos.PlaceDebut, 0u);
  EXPECT_EQ(infos.HoraireFin, 0);
}

TEST_F(PunitionsBaseXiMrv, APupilsSessionsOnASlotOverlapItStrictly) {
  TypeLibelleHoraire debut;
  debut.Horaire = 8.0 / 24;
  Ligne<TXiLibelleHoraire>(debut);
  auto& requetes = Requetes<TRequetesPunition>();
  auto heure = [](double AHeure) { return AHeure / 24; };
  // Pupil 1's detention of the day runs from 11:00 to 12:30.
  const struct {
    const char* Nom;
    double Debut;
    double Fin;
    bool Trouvee;
  } cas[] = {
      {"overlapping its end", 12, 13, true},
      {"touching its end", 12.5, 14, false},
      {"touching its start", 9, 11, false},
      {"inside it", 11.5, 12, true},
  };
  // The start is passed with its date and the end as a bare time of day, so the time part of the
  // start is what counts. The bounds are strict: from 12:30 onwards, or up to 11:00, a slot merely
  // touches the detention and finds nothing.
  for (const auto& c : cas)
    EXPECT_EQ(requetes.SeancesDEleveSurCreneau(1, FD, FD + heure(c.Debut), heure(c.Fin)),
              c.Trouvee ? std::vector<uint32_t>{FDansPeriode} : std::vector<uint32_t>{})
        << c.Nom;
  // Pupil 2 does have a session on that day, but it is a course exclusion. Such a session has no
  // times of its own, so even a slot from 8:00 to 18:00 does not meet it.
  EXPECT_TRUE(requetes.SeancesDEleveSurCreneau(2, FD, heure(8), heure(18)).empty());
}

// Pupil FEleve of class 3A has maths with a real teacher on Mondays, slots 2
// and 3, all year; course exclusions of that pupil in week 3.
class ExclusionsBaseXiMrv : public PetitesRequetesBaseXiMrv {
 protected:
  // The exclusions come last because they use the pupil and the nature set above, and the places
  // are read against the course. One covers just the second place of the course, the other lies on
  // places 6 and 7 where there is none, so the two situations are at hand in every test.
  ExclusionsBaseXiMrv() {
    const uint32_t classe = NouvelleClasse("3A");
    FEleve = NouvelEleve("Petit");
    FAutreEleve = NouvelEleve("Grand");
    Membre(FEleve, TypeGenreRessource::Classe, classe);
    FMaths = NouvelleMatiere("Maths");
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = "Martin";
    FProfesseur = Ligne<TXiProfesseur>(professeur);
    FCours = NouveauCours(essai::kLundiBaseXiMrv, SemainesBaseXiMrv(1, 40), FMaths);
    Lien(FCours, TypeGenreRessource::Classe, classe);
    Lien(FCours, TypeGenreRessource::Professeur, FProfesseur);
    TypeNaturePunition nature = Table<TXiNaturePunition>().NouvelArticle();
    nature.Libelle = "Exclusion de cours";
    // The predefined origin is what ties an exclusion to a course. A nature with the same genre
    // but without this origin is treated as excluding from no course, as the one labelled Renvoi
    // shows further on.
    nature.OrigineCreation = OCNP_Pre_ExclusionCours;
    nature.GenrePunition = GP_ExclusionCours;
    FNature = Ligne<TXiNaturePunition>(nature);
    // Only the course's second place.
    FPendantCours = Exclusion(Place(3, 3), 1);
    // Two places where the pupil has no course.
    FHorsCours = Exclusion(Place(3, 6), 2);
  }
  // Turns a place counted from the start of Monday into a place of the year. Note that the week
  // comes first here and second in PlaceAnnee; both are integers, so a swap would compile.
  uint32_t Place(int32_t ASemaine, uint32_t APlaceLundi) {
    return Requetes<TRequetesPlaces>().PlaceAnnee(APlaceLundi, ASemaine);
  }
  // The date of the request is derived from the place, which keeps the two in agreement; a query
  // may look by day or by place and has to find the same exclusion. ADuree is a number of places.
  uint32_t Exclusion(uint32_t APlace, uint32_t ADuree) {
    TypePunition punition;
    punition.NumeroEleve = FEleve;
    punition.NumeroNaturePunition = FNature;
    punition.PlaceDemandee = APlace;
    punition.DureePunition = ADuree;
    punition.DateDemande = Requetes<TRequetesPlaces>().DateDePlace(APlace);
    return Ligne<TXiPunition>(punition);
  }

  uint32_t FEleve = 0;
  uint32_t FAutreEleve = 0;
  uint32_t FMaths = 0;
  uint32_t FProfesseur = 0;
  uint32_t FCours = 0;
  uint32_t FNature = 0;
  uint32_t FPendantCours = 0;
  uint32_t FHorsCours = 0;
};

TEST_F(ExclusionsBaseXiMrv, ThePupilsCourseAtAPlaceAndWhatIsLeftOfIt) {
  auto& requetes = Requetes<TRequetesPunition>();
  const struct {
    const char* Nom;
    uint32_t Place;
    uint32_t Restantes;
    uint32_t Cours;
  } cas[] = {
      {"first place of the course", Place(3, 2), 2, FCours},
      {"last place of the course", Place(3, 3), 1, FCours},
      {"no course there", Place(3, 5), 1, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The three results start at 99 so that a value left unwritten is noticed, above all at the
    // place without a course, where 0 is expected. The count runs from the place to the end of the
    // course, that place included: 2 at its start, 1 at its end, and 1 where there is no course.
    uint32_t matiere = 99;
    uint32_t professeur = 99;
    uint32_t cours = 99;
    EXPECT_EQ(requetes.PlacesRestantesDuCoursDEleve(FEleve, c.Place, matiere, professeur, cours),
              c.Restantes);
    EXPECT_EQ(cours, c.Cours);
    EXPECT_EQ(matiere, c.Cours ? FMaths : 0);
    EXPECT_EQ(professeur, c.Cours ? FProfesseur : 0);
  }
  uint32_t cours = 0;
  EXPECT_EQ(requetes.CoursDExclusion(FPendantCours), FCours);
  EXPECT_EQ(requetes.MatiereDExclusion(FPendantCours, cours), FMaths);
  EXPECT_EQ(cours, FCours);
  EXPECT_EQ(requetes.CoursDExclusion(FHorsCours), 0u);
  EXPECT_EQ(requetes.MatiereDExclusion(FHorsCours, cours), 0u);
  EXPECT_EQ(cours, 0u);
  // A nature of the exclusions' genre that is not the predefined one excludes from no course.
  TypeNaturePunition autreNature = Table<TXiNaturePunition>().NouvelArticle();
  autreNature.Libelle = "Renvoi";
  autreNature.GenrePunition = GP_ExclusionCours;
  TypePunition renvoi = Table<TXiPunition>().Donnees(FPendantCours);
  // The rest of the row is that of the exclusion during the course, same pupil and same place, so
  // the nature is the one thing that can change the answer. The ident is cleared to obtain a
  // second row.
  renvoi.Ident = 0;
  renvoi.NumeroNaturePunition = Ligne<TXiNaturePunition>(autreNature);
  const uint32_t numeroRenvoi = Ligne<TXiPunition>(renvoi);
  // A refused row would give 0, and the answers of 0 expected below could then come from asking
  // about no punishment at all.
  ASSERT_NE(numeroRenvoi, 0u);
  EXPECT_EQ(requetes.CoursDExclusion(numeroRenvoi), 0u);
  cours = 99;
  EXPECT_EQ(requetes.MatiereDExclusion(numeroRenvoi, cours), 0u);
  EXPECT_EQ(cours, 0u);
}

TEST_F(ExclusionsBaseXiMrv, AnExclusionAtAPlaceIsTheCoursesOrOneWhosePlacesCoverIt) {
  auto& requetes = Requetes<TRequetesPunition>();
  const struct {
    const char* Nom;
    uint32_t Place;
    uint32_t Attendue;
    bool Couvre;
  } cas[] = {
      // The course's exclusion answers even where its places do not reach.
      {"course's first place", Place(3, 2), FPendantCours, false},
      {"course's second place", Place(3, 3), FPendantCours, true},
      {"asked for at the place", Place(3, 6), FHorsCours, true},
      {"covered by the day's exclusion", Place(3, 7), FHorsCours, true},
      {"after the exclusion's places", Place(3, 8), 0, false},
      {"the course another week", Place(4, 2), 0, false},
  };
  for (const auto& c : cas) {
    // The flag starts as the opposite of what is expected, so a call that does not set it fails
    // the case, including the cases where no exclusion is found.
    bool couvre = !c.Couvre;
    EXPECT_EQ(requetes.ExclusionDeCoursALaPlace(FEleve, c.Place, couvre), c.Attendue) << c.Nom;
    EXPECT_EQ(couvre, c.Couvre) << c.Nom;
  }
  EXPECT_EQ(requetes.ExclusionDeCoursPendantCours(FEleve, FCours, 3), FPendantCours);
  EXPECT_EQ(requetes.ExclusionDeCoursPendantCours(FEleve, FCours, 4), 0u);
  EXPECT_EQ(requetes.ExclusionDeCoursPendantCours(0, FCours, 3), 0u);
  // The last argument requires the exclusion to cover the place itself. At the first place of the
  // course the pupil's exclusion is known through the course but starts one place later, so the
  // answer is true without the requirement and false with it. One excluded pupil in the list is
  // enough.
  EXPECT_TRUE(requetes.UnDesElevesExcluALaPlace({FAutreEleve, FEleve}, Place(3, 2), false));
  EXPECT_FALSE(requetes.UnDesElevesExcluALaPlace({FAutreEleve, FEleve}, Place(3, 2), true));
  EXPECT_FALSE(requetes.UnDesElevesExcluALaPlace({FAutreEleve}, Place(3, 3), false));
}

TEST_F(ExclusionsBaseXiMrv, PlacesMissedPerSubjectCountOnlyCoursesThatWereHeld) {
  // Excluded from the whole course in weeks 4 and 5; the course is
  // cancelled in week 5.
  Exclusion(Place(4, 2), 2);
  Exclusion(Place(5, 2), 2);
  TypeAnnulationCours annulation;
  annulation.NumeroCours = FCours;
  annulation.GenreCauseAnnulation = cacManuelle;
  annulation.DomaineAnnulation = SemainesBaseXiMrv(5, 5);
  Ligne<TXiAnnulationCours>(annulation);
  auto& requetes = Requetes<TRequetesPunition>();
  // The map starts with an entry for subject 999 to show that the query replaces the contents
  // instead of adding to them. The second call relies on the same rule, being given the result of
  // the first.
  std::map<uint32_t, uint32_t> parMatiere{{999, 1}};
  requetes.DureesDExclusionParMatiere(FEleve, parMatiere, LundiBaseXiMrv(3), LundiBaseXiMrv(5) + 4);
  // Week 3 counts 1 place, the second of the course, and week 4 counts 2. Week 5 adds nothing
  // since the course is cancelled there, and the exclusion outside any course has no subject to
  // count for: 3 in all.
  EXPECT_EQ(parMatiere, (std::map<uint32_t, uint32_t>{{FMaths, 3}}));
  // The last day's places all count.
  requetes.DureesDExclusionParMatiere(FEleve, parMatiere, LundiBaseXiMrv(4), LundiBaseXiMrv(4));
  EXPECT_EQ(parMatiere, (std::map<uint32_t, uint32_t>{{FMaths, 2}}));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Forecast structures of level 1 for maths (mother subject) and algebra.
class StructuresPRVBaseXiMrv : public PetitesRequetesBaseXiMrv {
 protected:
  // The level and the MEF are real rows because a link reaches its structure through them: link to
  // MEF, MEF to level. The default weighting is kept in a member since it is part of a structure's
  // key and both sides must name the same one.
  StructuresPRVBaseXiMrv() {
    FMaths = NouvelleMatiere("Maths");
    FAlgebre = NouvelleMatiere("Algèbre");
    FPonderation = Table<TXiPonderation>().PonderationParDefaut();
    TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
    niveau.Libelle = "6e";
    FNiveau = Ligne<TXiNiveau>(niveau);
    TypeMEF mef;
    mef.NumeroNiveau = FNiveau;
    FMEF = Ligne<TXiMEF>(mef);
  }
  // Prepares a row without writing it, so that it can be given to Creer or used as the key to look
  // for. The hours are part of that key: the same call with 1 hour instead of 2 describes another
  // structure.
  TypeStructurePRV Structure(uint32_t ANiveau, uint32_t AMatiere, uint32_t ASousMatiere,
                             TypeGenreDureePrev AGenre, double AHeures) {
    TypeStructurePRV structure = Table<TXiStructurePRV>().NouvelArticle();
    structure.NumeroNiveau = ANiveau;
    structure.NumeroMatiere = AMatiere;
    structure.NumeroSousMatiere = ASousMatiere;
    structure.NumeroPonderation = FPonderation;
    structure.GenreDuree = AGenre;
    structure.DureeMEF = TypeDuree::Heures(AHeures);
    return structure;
  }

  uint32_t FMaths = 0;
  uint32_t FAlgebre = 0;
  uint32_t FPonderation = 0;
  uint32_t FNiveau = 0;
  uint32_t FMEF = 0;
};

TEST_F(StructuresPRVBaseXiMrv, AStructureIsFoundByItsEightKeyFieldsAndByEachReference) {
  auto& structures = Table<TXiStructurePRV>();
  const TypeStructurePRV cle = Structure(FNiveau, FMaths, FAlgebre, gdpDedoublee, 2);
  const uint32_t dedoublee = structures.Creer(cle);
  ASSERT_NE(dedoublee, 0u);
  const uint32_t classe = structures.Creer(Structure(FNiveau, FMaths, FMaths, gdpClasse, 3));
  const uint32_t autreNiveau = structures.Creer(Structure(0, FMaths, FAlgebre, gdpClasse, 3));
  EXPECT_EQ(structures.StructureDeCle(cle), dedoublee);
  EXPECT_EQ(structures.StructureDeCle(Structure(FNiveau, FMaths, FAlgebre, gdpDedoublee, 1)), 0u);
  // The eight fields are one key.
  EXPECT_THROW(structures.Creer(cle), Exception);
  // The level's list does not follow creation: the whole class structure, made second, comes
  // first. The lists by subject and by sub-subject do give the rows as they were made.
  EXPECT_EQ(structures.StructuresDeNiveau(FNiveau), (std::vector<uint32_t>{classe, dedoublee}));
  EXPECT_EQ(structures.StructuresDeMatiere(FMaths),
            (std::vector<uint32_t>{dedoublee, classe, autreNiveau}));
  EXPECT_EQ(structures.StructuresDeSousMatiere(FAlgebre),
            (std::vector<uint32_t>{dedoublee, autreNiveau}));
  EXPECT_EQ(structures.StructuresDeDiscipline(0).size(), 3u);
  EXPECT_EQ(structures.StructuresDePonderation(FPonderation).size(), 3u);
  // Neither subject may be the empty one.
  FBase->DeclarerValeursInterdites();
  // The ban has just been declared on the base, after the structures used above were written. The
  // two rows below have keys not seen before, so their refusal cannot come from a duplicate and
  // has to come from the empty subject.
  const uint32_t vide = Table<TXiMatiere>().MatiereVide();
  EXPECT_THROW(structures.Creer(Structure(FNiveau, vide, FAlgebre, gdpReduite, 1)), Exception);
  EXPECT_THROW(structures.Creer(Structure(FNiveau, FMaths, vide, gdpReduite, 1)), Exception);
}

TEST_F(StructuresPRVBaseXiMrv, ALinksStructureIsThatOfItsMotherSubjectAndItsDurationOfTheKind) {
  // Both durations are filled in, 3 hours for the whole class and 2 for the split one, so the kind
  // asked for decides which of them enters the key. AMere at 0 makes a root link.
  auto lien = [this](uint32_t AMatiere, uint32_t AMere) {
    TypeRelationMatiereMEF article;
    article.NumeroMEF = FMEF;
    article.NumeroMatiere = AMatiere;
    article.NumeroPonderation = FPonderation;
    article.NumeroRelationMere = AMere;
    article.DureeClasseEtablissement = TypeDuree::Heures(3);
    article.DureeDedoubleeEtablissement = TypeDuree::Heures(2);
    return Ligne<TXiRelationMatiereMEF>(article);
  };
  const uint32_t racine = lien(FMaths, 0);
  const uint32_t fille = lien(FAlgebre, racine);
  auto& structures = Table<TXiStructurePRV>();
  const uint32_t structureFille =
      structures.Creer(Structure(FNiveau, FMaths, FAlgebre, gdpDedoublee, 2));
  const uint32_t structureRacine =
      structures.Creer(Structure(FNiveau, FMaths, FMaths, gdpClasse, 3));
  auto& requetes = Requetes<TRequetesRelationMatiereMEF>();
  // For the algebra link the key takes maths, its mother's subject, as subject and algebra as
  // sub-subject; the root uses maths for both. Asking the child for the whole class looks for a 3
  // hour structure that was not written, so the answer is false and the number is set to 0.
  const struct {
    const char* Nom;
    uint32_t Lien;
    TypeGenreDureePrev Genre;
    bool Attendu;
    uint32_t Structure;
  } cas[] = {
      {"child by its mother's subject", fille, gdpDedoublee, true, structureFille},
      {"root, whole class", racine, gdpClasse, true, structureRacine},
      {"another duration kind", fille, gdpClasse, false, 0},
      {"missing link", 999, gdpClasse, false, 0},
  };
  for (const auto& c : cas) {
    // Starts at a number no structure is expected to have, so that the two refused cases prove the
    // result is reset to 0 and not merely left alone.
    uint32_t structure = 77;
    EXPECT_EQ(requetes.StructureDeLienParCle(c.Lien, c.Genre, structure), c.Attendu) << c.Nom;
    EXPECT_EQ(structure, c.Structure) << c.Nom;
  }
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The query objects without questions of their own hand their users the
// base's own tables and queries.
TEST_F(PetitesRequetesBaseXiMrv, HoldersGiveTheBasesOwnTables) {
  // Untyped addresses let tables, queries, settings and the base share one list. They are
  // comparable as long as both columns see the object through the same type, since converting to a
  // base class may shift the address.
  const struct {
    const char* Nom;
    const void* Tenue;
    const void* Attendue;
  } cas[] = {
      {"countries", &Requetes<TRequetesPays>().Pays(), &Table<TXiPays>()},
      {"pupils of countries", &Requetes<TRequetesPays>().ElevesGEP(), &Table<TXiEleveGEP>()},
      {"professions", &Requetes<TRequetesProfession>().ResponsablesGEP(),
       &Table<TXiResponsableGEP>()},
      {"rooms", &Requetes<TRequetesSalle>().RelationsSalles(), &Table<TXiRelationSalles>()},
      {"statuses", &Requetes<TRequetesStatutEleve>().Statuts(), &Table<TXiStatutEleve>()},
      {"follow-ups", &Requetes<TRequetesSuiviAbsenceRetard>().Suivis(),
       &Table<TXiSuiviAbsenceRetard>()},
      {"follow-ups' pupils", &Requetes<TRequetesSuiviAbsenceRetard>().RequetesEleve(),
       FBase->RequetesEleve()},
      {"statistics", &Requetes<TRequetesStatsUtilisateurInternet>().Statistiques(),
       &Table<TXiStatsUtilisateurInternet>()},
      {"sub-items of pupils", &Requetes<TRequetesSousItemEleve>().ElevesSousItems(),
       &Table<TXiRelationEleveSousItem>()},
      {"pillars of pupils", &Requetes<TRequetesRelationElevePilierDeCompetence>().Elements(),
       &Table<TXiElementPilierDeCompetence>()},
      {"medical files", &Requetes<TRequetesDossierMedicalEleve>().Dossiers(),
       &Table<TXiDossierMedical>()},
      {"medical formatter's query",
       &Requetes<TRequetesVisuDossierMedicalEleve>().RequetesDossierMedical(),
       &Requetes<TRequetesDossierMedicalEleve>()},
      {"convocations", &Requetes<TRequetesConvocationVieScolaire>().Evenements(),
       &Table<TXiConvocationVieScolaireEvenement>()},
      {"council unavailabilities",
       &Requetes<TRequetesIndisponibiliteParticipantConseil>().Indisponibilites(),
       &Table<TXiIndisponibiliteParticipantConseil>()},
      {"deletion settings", &Requetes<TRequetesSuppressionArticleDalvarin>().Parametres(),
       &ParametresDeBase<TParametresDalvarin>(*FBase)},
      {"deletion base", &Requetes<TRequetesSuppressionArticleDalvarin>().Base(), FBase.get()},
  };
  for (const auto& c : cas) EXPECT_EQ(c.Tenue, c.Attendue) << c.Nom;
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A table's position in the base is part of what is checked, not just its presence. Adding,
// removing or moving a table calls for changing the count, the positions listed here and the file
// of names together; 373 tables give positions 0 to 372.
TEST_F(PetitesRequetesBaseXiMrv, TheTablesAreMadeInTheBasesOrder) {
  ASSERT_EQ(FBase->NombreTables(), 373);
  auto nom = [this](int32_t APosition) {
    return FBase->GetTableFromIndex(APosition)->Classe().Nom;
  };
  const struct {
    int32_t Position;
    std::string_view Nom;
  } cas[] = {
      {0, "TXiLibelleHoraire"}, {1, "TXiSequenceHoraire"}, {2, "TXiActeMedical"},
      {13, "TXiCalendrier"},    {77, "TXiNiveau"},         {201, "TXiSiegeSocial"},
      {202, "TXiEntreprise"},   {203, "TXiMaitreDeStage"}, {372, "TXiVisaCahierDeTexte"},
  };
  for (const auto& c : cas) EXPECT_EQ(nom(c.Position), c.Nom) << c.Position;
  // The whole order, as the bases made before the tables held their ranks.
  std::ifstream fichier(std::string(CALVANE_TEST_DATA) + "/ordre_tables.txt");
  // Stops at once when the list cannot be opened, instead of comparing all the tables with an
  // empty list.
  ASSERT_TRUE(fichier);
  // One name is expected per line, in the order of the positions. An extra blank line would be
  // read as an empty name and make the comparison fail; the newline that ends the last name does
  // no harm.
  std::vector<std::string> attendus, faits;
  for (std::string ligne; std::getline(fichier, ligne);) attendus.push_back(ligne);
  for (int32_t i = 0; i < FBase->NombreTables(); ++i) faits.emplace_back(nom(i));
  EXPECT_EQ(faits, attendus);
}

}  // namespace
}  // namespace calvane
