#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/formatage/DateHeure.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "sessions/ent/RequeteHttpAccueilENT.h"

namespace calvane {
namespace {

TDateTime JourAccueil(int AMois, int AJour, int AHeure = 0, int AMinute = 0) {
  return EncoderDateHeure(AMois >= 9 ? 2025 : 2026, AMois, AJour, AHeure, AMinute);
}

class TDonneesAccueilENTEssai : public TObjetInterfacable, public virtual IDonneesAccueilENT {
  CALVANE_INTERFACES(TObjetInterfacable, IDonneesAccueilENT)

 public:
  TDateTime PremiereDateAnnee() override { return JourAccueil(9, 1); }
  TDateTime DerniereDateAnnee() override { return JourAccueil(7, 3); }
  std::vector<TypeEnfantAccueilENT> Enfants(uint32_t AResponsable) override {
    return EnfantsParResponsable[AResponsable];
  }
  std::vector<TypeDevoirAccueilENT> Devoirs(uint32_t AEleve) override {
    return DevoirsParEleve[AEleve];
  }
  std::vector<TypeAcquisitionAccueilENT> Acquisitions(uint32_t) override { return Niveaux; }
  std::vector<TypeCahierDeTextesAccueilENT> CahiersDeTextesDesCours(uint32_t, TDateTime ADebut,
                                                                    TDateTime AFin) override {
    PeriodeCours = {ADebut, AFin};
    return Cahiers;
  }
  std::optional<TypeCahierDeTextesAccueilENT> CahierDeTextes(uint32_t ANumero) override {
    for (const auto& cahier : Cahiers)
      if (cahier.Numero == ANumero) return cahier;
    return std::nullopt;
  }
  std::vector<TypeTravailAFaireAccueilENT> TravauxAFaire(uint32_t, TDateTime ADebut,
                                                         TDateTime AFin) override {
    PeriodeTravaux = {ADebut, AFin};
    return Travaux;
  }
  TypeVieScolaireAccueilENT VieScolaire(uint32_t, TDateTime ADebut, TDateTime AFin) override {
    PeriodeVieScolaire = {ADebut, AFin};
    return Vie;
  }
  TypePublicationVieScolaireAccueilENT PublicationVieScolaire(TypeGenreEspace) override {
    return Publication;
  }
  TypeGenreOngletInternet OngletVieScolaire(const std::string&) override {
    return TypeGenreOngletInternet::Onglet_Accueil;
  }

  std::map<uint32_t, std::vector<TypeEnfantAccueilENT>> EnfantsParResponsable;
  std::map<uint32_t, std::vector<TypeDevoirAccueilENT>> DevoirsParEleve;
  std::vector<TypeAcquisitionAccueilENT> Niveaux;
  std::vector<TypeCahierDeTextesAccueilENT> Cahiers;
  std::vector<TypeTravailAFaireAccueilENT> Travaux;
  TypeVieScolaireAccueilENT Vie;
  TypePublicationVieScolaireAccueilENT Publication;
  std::pair<TDateTime, TDateTime> PeriodeCours, PeriodeTravaux, PeriodeVieScolaire;
};

class TOptionsAccueilENTEssai : public TObjetInterfacable, public virtual IOptionsProduitEspaces {
  CALVANE_INTERFACES(TObjetInterfacable, IOptionsProduitEspaces)

 public:
  bool Option(const std::string& ANom) override { return Options.count(ANom) != 0; }
  bool PrendreOption(const std::string& ANom) override { return Options.erase(ANom) != 0; }
  std::string Reglage(const std::string&) override { return {}; }
  std::set<std::string> Options;
};

size_t OccurrencesAccueilENT(const std::string& ATexte, const std::string& AMotif) {
  size_t nombre = 0;
  for (size_t position = ATexte.find(AMotif); position != std::string::npos;
       position = ATexte.find(AMotif, position + 1))
    ++nombre;
  return nombre;
}

class RequeteHttpAccueilENT : public ::testing::Test {
 protected:
  RequeteHttpAccueilENT() {
    FDossier =
        std::filesystem::temp_directory_path() /
        ("calvane_accueilent_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(FDossier);
    TSingletonDictionnaireExtensions::Ajouter<IOptionsProduitEspaces>(
        TRef<IOptionsProduitEspaces>(FOptions));
  }
  ~RequeteHttpAccueilENT() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IOptionsProduitEspaces::IID);
    std::filesystem::remove_all(FDossier);
  }
  std::string Composer(TypeGenreEspace AEspace, uint32_t AUtilisateur) {
    TRequeteHttpAccueilENT requete(
        TRef<IDonneesAccueilENT>(FDonnees.get()),
        [](const TypePageAccueilENT& APage) {
          if (APage.Onglet == TypeGenreOngletInternet::Onglet_Accueil) return std::string();
          return "o" + std::to_string(static_cast<int>(APage.Onglet)) + "m" +
                 std::to_string(APage.Membre) + "p" + std::to_string(APage.Periode);
        },
        FDossier.string(), [] { return JourAccueil(3, 10); });
    return requete.ComposerAccueilENT(AEspace, AUtilisateur);
  }

  std::filesystem::path FDossier;
  TRef<TDonneesAccueilENTEssai> FDonnees = Creer<TDonneesAccueilENTEssai>();
  TRef<TOptionsAccueilENTEssai> FOptions = Creer<TOptionsAccueilENTEssai>();
};

TEST_F(RequeteHttpAccueilENT, UnEleveAvecUnDevoirDonneLeDocumentAttendu) {
  FDonnees->DevoirsParEleve[7] = {
      {"12,50", "20,00", "Maths & co", JourAccueil(3, 2), JourAccueil(3, 3), true, 2, true}};
  const std::string attendu =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<Eleve xmlns=\"http://www.quelm-sorbalint.fr/calvane/accueilENT\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xsi:schemaLocation=\"http://www.quelm-sorbalint.fr/calvane/accueilENT Eleve.xsd\">\n"
      "  <PageReleveDeNotes>\n"
      "    <Titre>Relevé de notes</Titre>\n"
      "    <Devoir page=\"o12m7p2\">\n"
      "      <Note>12,50</Note>\n"
      "      <Bareme>20,00</Bareme>\n"
      "      <Matiere>Maths &amp; co</Matiere>\n"
      "      <Date>2026-03-02</Date>\n"
      "    </Devoir>\n"
      "  </PageReleveDeNotes>\n"
      "  <PageCompetences>\n"
      "    <Titre>Compétences</Titre>\n"
      "  </PageCompetences>\n"
      "  <PageCahierDeTextes>\n"
      "    <Titre>Cahier de textes</Titre>\n"
      "  </PageCahierDeTextes>\n"
      "  <PageVieScolaire>\n"
      "    <Titre>Vie scolaire</Titre>\n"
      "  </PageVieScolaire>\n"
      "</Eleve>\n";
  EXPECT_EQ(Composer(Espace_Eleve, 7), attendu);
  EXPECT_FALSE(std::filesystem::exists(FDossier)) << "saved with the option off";
}

TEST_F(RequeteHttpAccueilENT, SeptDevoirsDonnentLesCinqPlusRecentsDuPlusNeufAuPlusAncien) {
  std::vector<TypeDevoirAccueilENT>& devoirs = FDonnees->DevoirsParEleve[7];
  for (int jour = 1; jour <= 7; ++jour)
    devoirs.push_back({std::to_string(jour), "20", "M", JourAccueil(3, jour), JourAccueil(3, jour),
                       true, 1, false});
  // Not yet published, and one the pupil has no grade in: both left out.
  devoirs.push_back({"99", "20", "M", JourAccueil(3, 11), JourAccueil(3, 11), true, 1, false});
  devoirs.push_back({"98", "20", "M", JourAccueil(3, 9), JourAccueil(3, 9), false, 1, false});
  const std::string texte = Composer(Espace_Eleve, 7);
  std::vector<std::string> notes;
  for (size_t position = texte.find("<Note>"); position != std::string::npos;
       position = texte.find("<Note>", position + 1))
    notes.push_back(texte.substr(position + 6, texte.find('<', position + 6) - position - 6));
  EXPECT_EQ(notes, (std::vector<std::string>{"7", "6", "5", "4", "3"}));
  // A period that is not one of the class's opens the home tab, which gives no link.
  EXPECT_EQ(OccurrencesAccueilENT(texte, "<Devoir>"), 5u);
}

TEST_F(RequeteHttpAccueilENT, UnParentSansEnfantDonneUneRacineVideQuiEstEnregistree) {
  FOptions->Options = {"AccueilENT"};
  const std::string texte = Composer(Espace_Parent, 10);
  EXPECT_NE(texte.find("<Parent xmlns="), std::string::npos);
  EXPECT_NE(texte.find("Parent.xsd\">\n</Parent>\n"), std::string::npos);
  std::ifstream fichier(FDossier / "wwwroot" / "AccueilENT" / "Parent.xml", std::ios::binary);
  ASSERT_TRUE(fichier.good());
  std::stringstream contenu;
  contenu << fichier.rdbuf();
  EXPECT_EQ(contenu.str(), texte);
}

TEST_F(RequeteHttpAccueilENT, UnParentVoitChaqueEnfantAvecSesPages) {
  FDonnees->EnfantsParResponsable[10] = {{7, "Durand", "Léa", "ldurand"},
                                         {8, "Durand", "Tom", "tdurand"}};
  FDonnees->DevoirsParEleve[8] = {
      {"15", "20", "Histoire", JourAccueil(3, 2), JourAccueil(3, 2), true, 3, true}};
  const std::string texte = Composer(Espace_Parent, 10);
  EXPECT_EQ(OccurrencesAccueilENT(texte, "<Eleve>"), 2u);
  EXPECT_EQ(OccurrencesAccueilENT(texte, "<PageVieScolaire>"), 2u);
  EXPECT_NE(texte.find("    <IdentifiantCalvane>tdurand</IdentifiantCalvane>\n"
                       "    <PageReleveDeNotes>\n"
                       "      <Titre>Relevé de notes</Titre>\n"
                       "      <Devoir page=\"o12m8p3\">\n"),
            std::string::npos);
}

TEST_F(RequeteHttpAccueilENT, SeulsLesEspacesParentEtEleveDonnentUnDocument) {
  const std::pair<TypeGenreEspace, bool> cas[] = {
      {Espace_Parent, true},      {Espace_Eleve, true},     {Espace_Professeur, false},
      {Mobile_Eleve, false},      {Mobile_Parent, false},   {Espace_Commun, false},
      {Espace_Entreprise, false}, {Espace_Academie, false},
  };
  for (const auto& [espace, document] : cas)
    EXPECT_EQ(!Composer(espace, 7).empty(), document) << "space " << espace;
}

TEST_F(RequeteHttpAccueilENT, LesObservationsNeSontMontreesQuAuxParents) {
  FDonnees->Publication.PublierObservations = true;
  FDonnees->Vie.Observations = {
      {JourAccueil(3, 9, 10, 5), "M. Blanc", "Anglais", "Bon travail", true, false},
      {JourAccueil(3, 9), "M. Blanc", "Anglais", "privée", true, true},
      {JourAccueil(3, 9), "M. Blanc", "Anglais", "non publiée", false, false},
  };
  FDonnees->EnfantsParResponsable[10] = {{7, "Durand", "Léa", "ldurand"}};
  EXPECT_EQ(OccurrencesAccueilENT(Composer(Espace_Eleve, 7), "<Demandeur>"), 0u);
  const std::string parent = Composer(Espace_Parent, 10);
  EXPECT_EQ(OccurrencesAccueilENT(parent, "<Demandeur>"), 1u);
  EXPECT_NE(parent.find("<Date>2026-03-09T10:05:00</Date>"), std::string::npos);
  EXPECT_EQ(parent.find("privée"), std::string::npos);
}

TEST_F(RequeteHttpAccueilENT, LaVieScolaireSuitLesReglagesDePublication) {
  FDonnees->Vie.Absences = {{JourAccueil(3, 2, 8), JourAccueil(3, 2, 12), false, true, "Malade"}};
  FDonnees->Vie.Retards = {{JourAccueil(3, 4, 8, 10), false, "Bus"}};
  FDonnees->Vie.PassagesInfirmerie = {{JourAccueil(3, 5, 9), true}, {JourAccueil(3, 6), false}};
  FDonnees->Vie.Punitions = {{JourAccueil(3, 5), "Retenue", "SVT", "Oubli", "", true},
                             {JourAccueil(3, 6), "Devoir", "SVT", "x", "", false}};
  FDonnees->Vie.Sanctions = {{JourAccueil(3, 7), "Exclusion", "Motif", "C", 2, true}};
  EXPECT_EQ(Composer(Espace_Eleve, 7).find("<Absence"), std::string::npos);
  FDonnees->Publication = {true, true, true, true, true, true};
  const std::string texte = Composer(Espace_Eleve, 7);
  EXPECT_NE(texte.find("      <DateDebut>2026-03-02T08:00:00</DateDebut>\n"
                       "      <DateFin>2026-03-02T12:00:00</DateFin>\n"
                       "      <EstOuverte>false</EstOuverte>\n"
                       "      <Justifie>true</Justifie>\n"
                       "      <Motif>Malade</Motif>\n"),
            std::string::npos);
  EXPECT_EQ(OccurrencesAccueilENT(texte, "<Retard>"), 1u);
  EXPECT_EQ(OccurrencesAccueilENT(texte, "<PassageInfirmerie>"), 1u);
  EXPECT_EQ(OccurrencesAccueilENT(texte, "<Punition>"), 1u);
  EXPECT_NE(texte.find("<Circonstances/>"), std::string::npos);
  EXPECT_NE(texte.find("<Duree>2</Duree>"), std::string::npos);
  // The last 30 days.
  EXPECT_EQ(FDonnees->PeriodeVieScolaire.first, JourAccueil(2, 8));
  EXPECT_EQ(FDonnees->PeriodeVieScolaire.second, JourAccueil(3, 10));
}

TEST_F(RequeteHttpAccueilENT, LesCompetencesGardentLesCinqPlusRecentesRangeesParGenre) {
  const auto niveau = [](int32_t AGenre, int AJour, const char* AIntitule, bool ADate = true,
                         const char* AMatiere = "") {
    TypeAcquisitionAccueilENT acquisition;
    acquisition.GenreElement = AGenre;
    acquisition.Intitule = AIntitule;
    acquisition.Matiere = AMatiere;
    acquisition.Date = AJour > 0 ? JourAccueil(3, AJour) : EncoderDateHeure(2025, 8, 20);
    acquisition.Niveau = {1, "Acquis", ADate};
    return acquisition;
  };
  FDonnees->Niveaux = {niveau(2, 1, "D-ancien"),
                       niveau(2, 8, "D1"),
                       niveau(3, 7, "I1", false),
                       niveau(5, 6, "E1", true, "Maths"),
                       niveau(4, 9, "S1", true, "SVT"),
                       niveau(5, 2, "E-ancien"),
                       niveau(1, 9, "autre"),
                       niveau(5, 0, "avant l'année"),
                       niveau(2, 5, "D2")};
  const std::string texte = Composer(Espace_Eleve, 7);
  std::vector<std::string> intitules;
  for (size_t position = texte.find("<Intitule>"); position != std::string::npos;
       position = texte.find("<Intitule>", position + 1))
    intitules.push_back(
        texte.substr(position + 10, texte.find('<', position + 10) - position - 10));
  EXPECT_EQ(intitules, (std::vector<std::string>{"E1", "S1", "I1", "D1", "D2"}));
  // An item without service has no "Matiere", and an undated level no "Date".
  EXPECT_NE(texte.find("    <Item page=\"o45m7p0\">\n"
                       "      <Competence/>\n"
                       "      <Intitule>I1</Intitule>\n"
                       "      <NiveauDAcquisition>\n"
                       "        <Genre>1</Genre>\n"
                       "        <Libelle>Acquis</Libelle>\n"
                       "      </NiveauDAcquisition>\n"
                       "    </Item>\n"),
            std::string::npos);
  EXPECT_NE(texte.find("<Evaluation page=\"o45m7p0\">\n      <Competence/>\n      <Item/>\n"),
            std::string::npos);
}

TEST_F(RequeteHttpAccueilENT, UneEvaluationPriveeOuPasEncorePublieeResteHorsDuResume) {
  const auto niveau = [](int32_t AGenre, int AJour, const char* AIntitule, bool APrive,
                         TDateTime APublication) {
    TypeAcquisitionAccueilENT acquisition;
    acquisition.GenreElement = AGenre;
    acquisition.Intitule = AIntitule;
    acquisition.Date = JourAccueil(3, AJour);
    acquisition.Niveau = {1, "Acquis", true};
    acquisition.Prive = APrive;
    acquisition.DatePublication = APublication;
    return acquisition;
  };
  // Today is the 10th; "demain" is published tomorrow, "prive" is private.
  FDonnees->Niveaux = {
      niveau(5, 9, "prive", true, 0), niveau(5, 8, "demain", false, JourAccueil(3, 11)),
      niveau(5, 7, "ce-soir", false, JourAccueil(3, 10) + 0.75),
      niveau(5, 6, "sans-date", false, 0), niveau(3, 5, "item", true, JourAccueil(3, 11))};
  const std::string texte = Composer(Espace_Eleve, 7);
  EXPECT_EQ(texte.find("<Intitule>prive<"), std::string::npos);
  EXPECT_EQ(texte.find("<Intitule>demain<"), std::string::npos);
  EXPECT_NE(texte.find("<Intitule>ce-soir<"), std::string::npos);
  EXPECT_NE(texte.find("<Intitule>sans-date<"), std::string::npos);
  // Only an assessment carries the evaluation's visibility.
  EXPECT_NE(texte.find("<Intitule>item<"), std::string::npos);
}

TEST_F(RequeteHttpAccueilENT, LeCahierDeTextesPrendLaSemaineEcouleeEtLeTravailAVenir) {
  TypeCahierDeTextesAccueilENT lundi{1, "Français", JourAccueil(3, 9, 8), true, {}};
  lundi.Contenus = {{"Chapitre 2", "", "Lecture", {{"cours.pdf", 1}, {"https://x", 2}}}};
  TypeCahierDeTextesAccueilENT avant{2, "Maths", JourAccueil(3, 3), true, {}};
  TypeCahierDeTextesAccueilENT cache{3, "SVT", JourAccueil(3, 9), false, {}};
  TypeCahierDeTextesAccueilENT jeudi{4, "Anglais", JourAccueil(3, 5), true, {}};
  FDonnees->Cahiers = {lundi, avant, cache, lundi, jeudi};
  FDonnees->Travaux = {{4, "Exercice 3", JourAccueil(3, 12), {}},
                       {9, "sans ligne", JourAccueil(3, 12), {}},
                       {4, "", JourAccueil(3, 13), {{"fiche.pdf", 1}}}};
  const std::string texte = Composer(Espace_Eleve, 7);
  EXPECT_EQ(FDonnees->PeriodeCours, std::make_pair(JourAccueil(3, 4), JourAccueil(3, 10)));
  EXPECT_EQ(FDonnees->PeriodeTravaux, std::make_pair(JourAccueil(3, 10), JourAccueil(3, 16)));
  const std::string attendu =
      "  <PageCahierDeTextes>\n"
      "    <Titre>Cahier de textes</Titre>\n"
      "    <CahierDeTextes>\n"
      "      <Matiere>Français</Matiere>\n"
      "      <Date>2026-03-09</Date>\n"
      "      <ContenuDeCours page=\"o89m7p0\">\n"
      "        <Titre>Chapitre 2</Titre>\n"
      "        <Descriptif>Lecture</Descriptif>\n"
      "        <PieceJointe>cours.pdf</PieceJointe>\n"
      "        <SiteInternet>https://x</SiteInternet>\n"
      "      </ContenuDeCours>\n"
      "    </CahierDeTextes>\n"
      "    <CahierDeTextes>\n"
      "      <Matiere>Anglais</Matiere>\n"
      "      <Date>2026-03-05</Date>\n"
      "    </CahierDeTextes>\n"
      "    <CahierDeTextes>\n"
      "      <Matiere>Anglais</Matiere>\n"
      "      <Date>2026-03-05</Date>\n"
      "      <TravailAFaire page=\"o88m7p0\">\n"
      "        <Descriptif>Exercice 3</Descriptif>\n"
      "        <PourLe>2026-03-12</PourLe>\n"
      "      </TravailAFaire>\n"
      "      <TravailAFaire page=\"o88m7p0\">\n"
      "        <PourLe>2026-03-13</PourLe>\n"
      "        <PieceJointe>fiche.pdf</PieceJointe>\n"
      "      </TravailAFaire>\n"
      "    </CahierDeTextes>\n"
      "  </PageCahierDeTextes>\n";
  EXPECT_NE(texte.find(attendu), std::string::npos) << texte;
}

}  // namespace
}  // namespace calvane
