// The printed booklet's choice of pages by the pupil's course of study, its options' presets,
// the booklet kind's parameters and the opinion shares of a class.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/texte/Ressources.h"
#include "platform/images/ImageBitmap.h"
#include "platform/processus/ProgrammeLance.h"
#include "printing/moteur/ImpressionBloc.h"
#include "printing/moteur/ImpressionDocument.h"
#include "printing/rapports/ImpressionCibleRapportGenerationPDF.h"
#include "printing/rapports/RessourcesImpression.h"
#include "printing/tests/RapportEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/parametres/ParametresIdentite.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/impression/RapportMrv.h"
#include "web/livret/CvlGestionGenerationPDF_LivretScolaire.h"
#include "web/livret/ImpCVL_LivretScolaire.h"
#include "web/livret/ImpCVL_LivretScolaireGene.h"
#include "web/livret/ImpCVL_LivretScolairePro.h"
#include "web/livret/ImpCVL_LivretScolaireSansFiliere.h"

namespace calvane {
namespace {

// Google Test builds a new fixture for each test, so the pupil counter starts again at zero every
// time. The helpers write rows through the tables, and the printables then read them through a
// report opened on FBase.
class ImprimableLivretScolaireTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // Creates the course alone, without any teaching. A test that wants the general pages must also
  // call Enseignement with the number returned here.
  uint32_t Filiere(TypeOrigineCreationFiliere AOrigine, const std::string& ALibelle) {
    auto& filieres = Table<TXiFiliere>();
    TypeFiliere filiere = filieres.NouvelArticle();
    filiere.OrigineCreation = AOrigine;
    filiere.LibelleCourt = ALibelle;
    return filieres.Creer(filiere);
  }
  // Passing 0 gives a pupil without a course of study. The number returned is the one that Init,
  // Membre and the lists take.
  uint32_t EleveDeFiliere(uint32_t AFiliere) {
    // Pupils of the same name are one pupil.
    const uint32_t eleve = NouvelEleve("ELEVE" + std::to_string(++FEleves));
    // The stored row is read whole, changed in one field and written back, so the name given by
    // NouvelEleve stays in place.
    auto& eleves = Table<TXiEleve>();
    TypeEleve article = eleves.Donnees(eleve);
    article.NumeroFiliere = AFiliere;
    eleves.Modifier(eleve, article);
    return eleve;
  }
  // Gives the course one booklet teaching. No service is attached to it, so the course counts as
  // having teachings while its inner pages have no discipline to show.
  void Enseignement(uint32_t AFiliere) {
    auto& enseignements = Table<TXiEnseignementLivretScolaire>();
    auto& metaMatieres = Table<TXiMetaMatiere>();
    TypeMetaMatiere meta = metaMatieres.NouvelArticle();
    meta.Libelle = "MATHEMATIQUES";
    TypeEnseignementLivretScolaire enseignement = enseignements.NouvelArticle();
    enseignement.NumeroFiliere = AFiliere;
    // The meta-subject is created first because the teaching stores its number.
    enseignement.NumeroMetaMatiere = metaMatieres.Creer(meta);
    enseignements.Creer(enseignement);
  }
  // Incremented before use: the first pupil of a test is ELEVE1 and the second ELEVE2. The PDF
  // test relies on these names to recognise its documents.
  int32_t FEleves = 0;
  // The class names of the page lists printed for the pupil.
  std::vector<std::string> Pages(uint32_t AEleve, bool APageDeGardeSeule = false,
                                 bool APageDeGardeSeulePro = false) {
    TRapportMrv rapport(*FBase);
    // Not deleted here, because the report takes charge of the printable. It stays valid as long
    // as the local report, which is why only names, and no list pointers, leave this method.
    auto* imprimable = new TImprimableLivretScolaire(rapport, 0, 0);
    // The options and the pupil are set first, then InitialiserImpression runs, and the page lists
    // are read last. An option set after that call would come too late for the lists read below.
    imprimable->OptionsLivret().FPageDeGardeSeule = APageDeGardeSeule;
    imprimable->OptionsLivret().FPageDeGardeSeulePro = APageDeGardeSeulePro;
    imprimable->Init(0, {AEleve});
    imprimable->InitialiserImpression();
    std::vector<std::string> pages;
    for (int32_t indice = 0; indice < imprimable->SourcesListes().Nombre(); ++indice) {
      const TListe& liste = imprimable->SourcesListes().Liste(indice);
      // The type found at run time gives the name, and the first cast that succeeds wins. A list
      // of some other type adds nothing, so it would not show in the result.
      if (dynamic_cast<const TLivretSansFiliere*>(&liste))
        pages.push_back("SansFiliere");
      else if (dynamic_cast<const TLivretProPageEntete*>(&liste))
        pages.push_back("ProEntete");
      else if (dynamic_cast<const TLivretProPageInterieure*>(&liste))
        pages.push_back("ProInterieure");
      else if (dynamic_cast<const TLivretGenePageEntete*>(&liste))
        pages.push_back("GeneEntete");
      else if (dynamic_cast<const TLivretGenePageInterieure*>(&liste))
        pages.push_back("GeneInterieure");
    }
    // The names keep the order of the source lists, so comparing whole vectors checks the order of
    // the pages as well as their choice.
    return pages;
  }
};

// The booklet's stamp is drawn 10 mm high where a list printable's is 25 mm; so are its
// signatures.
TEST_F(ImprimableLivretScolaireTest, TheBookletsStampAndSignaturesAreTenMillimetresHigh) {
  // The picture needs one value per pixel: 4 x 4 = 16. The stamp is stored before either printable
  // draws, so both print the same picture and only their heights can differ.
  ParametresDeBase<TParametresIdentite>(*FBase).SetContenuJpegCachet(
      TImageBitmap::DePixelsARGB(4, 4, std::vector<uint32_t>(16, 0xFF204080u),
                                 TypeFormatImage::Jpeg)
          ->Enregistrer());
  TRapportMrv rapport(*FBase);
  // The report frees its printables.
  TImprimableListeMrv* livret = new TImprimableLivretScolaire(rapport, 0, 0);
  // Both printables are held through the base type, so one lambda can measure them and the
  // difference comes from the objects themselves.
  TImprimableListeMrv* liste = new TImprimableListeMrv(rapport, true);
  // Draws the stamp on a canvas that writes each call to a journal, then takes the height from the
  // picture's rectangle in that journal. No real printer or pixel comparison is involved.
  const auto hauteurCachet = [](TImprimableListeMrv& AImprimable) {
    auto journal = std::make_shared<essai::TypeJournal>();
    essai::TCanvasEssai canvas(journal);
    TBlocImpression bloc;
    bloc.Reset(canvas, {0, 0, 5000, 5000});
    EXPECT_TRUE(AImprimable.ImprimerLeCachetEtablissement(bloc, {0, 0, 3000, 1000}, 0));
    // With bas at -1 and haut at 0, a journal without a picture gives a height of -1, which cannot
    // pass for a real one. An entry that does not start with "Jpeg" fails on the literal and
    // leaves the four values alone.
    int32_t gauche = 0, haut = 0, droite = 0, bas = -1;
    for (const std::string& appel : *journal)
      std::sscanf(appel.c_str(), "Jpeg %d,%d,%d,%d", &gauche, &haut, &droite, &bas);
    return bas - haut;
  };
  // The expected heights go through the same unit converter, so the test holds at any resolution:
  // 1.0 cm is the 10 mm of the booklet and 2.5 cm the 25 mm of the plain list.
  const int32_t dixMillimetres = ConvertisseurUnites().CentimetresEnPixelsY(1.0);
  // The picture keeps its margin inside that height.
  const int32_t marges = 2 * livret->FMargeAutourDUneImageEnPixel;
  EXPECT_EQ(hauteurCachet(*livret), dixMillimetres - marges);
  EXPECT_EQ(hauteurCachet(*liste), ConvertisseurUnites().CentimetresEnPixelsY(2.5) - marges);
  // The two getters give the full reserved height, so the margins are not taken off here as they
  // are for the drawn picture.
  EXPECT_EQ(livret->GetHauteurSignatureEnPixel(), dixMillimetres);
  EXPECT_EQ(livret->GetHauteurCachetEtablissementEnPixel(), dixMillimetres);
}

// The general cover: the two halves are eight rows of their large font high, and the pupil's
// name band starts twelve of those rows below their top.
TEST_F(ImprimableLivretScolaireTest, TheGeneralCoversNameBandStartsTwelveLargeRowsDown) {
  const uint32_t generale = Filiere(OCF_Pre_Lycee_1ereS, "1ERE S");
  // Without a teaching this course would print the page for pupils without a course, and there
  // would be no general cover to measure.
  Enseignement(generale);
  TRapportMrv rapport(*FBase);
  essai::TCibleEssai cible{rapport};
  // The test target stands in for a printer. It is set before the pages are generated, so that
  // their drawing calls can be read back from the page journal.
  rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
  auto* imprimable = new TImprimableLivretScolaire(rapport, 0, 0);
  // Only the cover is wanted, so that page 1 holds the rectangles searched below.
  imprimable->OptionsLivret().FPageDeGardeSeule = true;
  imprimable->Init(0, {EleveDeFiliere(generale)});
  rapport.GenererPages();
  std::vector<TRect> remplis;
  for (const std::string& appel : essai::JournalPage(rapport, 1)) {
    TRect rect;
    // Only a fill with all four coordinates read counts, which leaves out texts, lines and other
    // drawing calls. The rectangles stay in drawing order, and the search below depends on that.
    if (std::sscanf(appel.c_str(), "Remplir %d,%d,%d,%d", &rect.Left, &rect.Top, &rect.Right,
                    &rect.Bottom) == 4)
      remplis.push_back(rect);
  }
  // The rectangles have been copied out by now, so the pages can be released before they are
  // examined.
  rapport.LibererPages();
  // The two halves side by side, then the bands down the page.
  size_t moitie = 0;
  // Looks for the first two consecutive fills with the same top and the same height, the first
  // ending at or before the left edge of the second. Fills drawn before the halves, such as a
  // background, are passed over. The bound on moitie + 1 keeps both indices inside the vector.
  while (moitie + 1 < remplis.size() &&
         !(remplis[moitie].Top == remplis[moitie + 1].Top &&
           remplis[moitie].Height() == remplis[moitie + 1].Height() &&
           remplis[moitie].Right <= remplis[moitie + 1].Left))
    ++moitie;
  // Covers two failures: no pair found, where moitie stops on the last fill, and a pair with no
  // fill after it. Either would make the access to moitie + 2 run past the end.
  ASSERT_LT(moitie + 2, remplis.size());
  const TRect& gauche = remplis[moitie];
  const TRect& bande = remplis[moitie + 2];
  // The halves are eight rows high, so their height must divide exactly or the row height below
  // would be rounded. With a height of 400, a row is 50 and the band must start 600 below the top.
  ASSERT_EQ(gauche.Height() % 8, 0);
  EXPECT_EQ(bande.Top - gauche.Top, 12 * (gauche.Height() / 8));
}

TEST_F(ImprimableLivretScolaireTest, TheCourseOfStudyChoosesTheBookletsPages) {
  using V = std::vector<std::string>;
  const uint32_t generale = Filiere(OCF_Pre_Lycee_1ereS, "1ERE S");
  Enseignement(generale);
  // A general course as well, but without a call to Enseignement: its pupils get the same single
  // page as pupils with no course. The two vocational courses below have no teaching either and
  // still get their own pages.
  const uint32_t sansEnseignement = Filiere(OCF_Pre_Lycee_TerES, "TERM ES");
  // This course has the user's origin rather than a predefined one, and it must still lead to the
  // vocational pages.
  const uint32_t utilisateur = Filiere(OCF_Utilisateur, "2nde professionnelle vente");
  const uint32_t cap = Filiere(OCF_Pre_Pro_CAP2Services, "CAP2");
  EXPECT_EQ(Pages(EleveDeFiliere(0)), V{"SansFiliere"});
  EXPECT_EQ(Pages(EleveDeFiliere(sansEnseignement)), V{"SansFiliere"});
  EXPECT_EQ(Pages(EleveDeFiliere(generale)), (V{"GeneEntete", "GeneInterieure"}));
  // The second argument asks for the general cover alone and the third for the vocational cover
  // alone. Each one removes the inner page of its own stream only.
  EXPECT_EQ(Pages(EleveDeFiliere(generale), true), V{"GeneEntete"});
  EXPECT_EQ(Pages(EleveDeFiliere(utilisateur)), (V{"ProEntete", "ProInterieure"}));
  EXPECT_EQ(Pages(EleveDeFiliere(cap), false, true), V{"ProEntete"});
  // The vocational option does not touch the general stream, nor the general one a vocational.
  EXPECT_EQ(Pages(EleveDeFiliere(generale), false, true), (V{"GeneEntete", "GeneInterieure"}));
  EXPECT_EQ(Pages(EleveDeFiliere(cap), true), (V{"ProEntete", "ProInterieure"}));
}

// Runs an external program and returns what it wrote. The exit code is optional: a caller that
// only wants the text leaves ACode null.
std::string ExecuterLecteur(const std::vector<std::string>& AArguments, int* ACode = nullptr) {
  TProgrammeLance programme(AArguments, {});
  // A run that yields no exit code within two minutes is reported as -1, so it cannot be mistaken
  // for the 0 of a success.
  const int code = programme.AttendreFin(std::chrono::minutes(2)).value_or(-1);
  if (ACode) *ACode = code;
  return programme.Sortie();
}

// A document of a PDF run: its name and the text pdftotext reads from it.
struct TypeDocumentLivret {
  std::string Nom;
  std::string Texte;
};

// Inherits the database and the helpers that create courses and pupils, and adds a real PDF run
// whose files are read back by outside tools.
class LivretScolairePdfTest : public ImprimableLivretScolaireTest {
 protected:
  // Google Test calls this once before the first test of the suite, not before each test. The
  // resources and the printerless mode must be in place before a report generates its pages.
  static void SetUpTestSuite() {
    EnregistrerRessourcesImpression(TRessources::ModulePrincipal());
    SetImpressionSansImprimante(true);
  }

  // Each document of the booklets of the pupils, as a web PDF run prints them.
  std::vector<TypeDocumentLivret> Documents(const std::vector<uint32_t>& AEleves) {
    namespace fs = std::filesystem;
    // The random part of the name keeps test runs that overlap from writing into each other's
    // directory.
    const fs::path dossier =
        fs::temp_directory_path() / ("livret_" + TQSFactoryGUID::CreateGUIDHexa());
    fs::create_directories(dossier);
    TRapportMrv rapport(*FBase);
    TCibleRapportGenerationPDF cible(rapport);
    // The target is initialised and attached to the report before the printable is built and the
    // pages generated.
    cible.InitPDF(false);
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
    auto* imprimable = new TImprimableLivretScolaire(rapport, 0, 0);
    // Applies the presets of a web request for a course of study. They replace option values, so
    // they come before Init and GenererPages.
    TGestionGenerationPDF_LivretScolaire::PreparerOptions(imprimable->OptionsLivret(), true);
    imprimable->Init(0, AEleves);
    rapport.GenererPages();
    std::vector<TypeDocumentLivret> documents;
    // The documents are read while the target and the report still hold their pages; both are
    // released only after this loop.
    for (int32_t indice = 0; indice < cible.ListeDocuments().Count(); ++indice) {
      const TDocument* document = cible.ListeDocuments().GetValeur(indice);
      std::vector<uint8_t> octets;
      // A document that cannot be produced is skipped here without a failure. The caller's check
      // on the number of documents is what reveals it.
      if (document == nullptr || !cible.GenererUnDocumentPDF(*document, &octets)) continue;
      const fs::path chemin = dossier / ("livret" + std::to_string(indice) + ".pdf");
      // The stream is a temporary, destroyed at the end of this statement. The file is therefore
      // flushed and closed before the two programs below open it.
      std::ofstream(chemin, std::ios::binary)
          .write(reinterpret_cast<const char*>(octets.data()),
                 static_cast<std::streamsize>(octets.size()));
      // qpdf exits with 0 only when it finds neither errors nor warnings, so a PDF that is merely
      // doubtful fails too. Its output is shown with the failure.
      int code = -1;
      const std::string controle =
          ExecuterLecteur({"/usr/bin/qpdf", "--check", chemin.string()}, &code);
      EXPECT_EQ(code, 0) << controle;
      // The final dash makes pdftotext write to its standard output, where ExecuterLecteur picks
      // the text up, instead of creating a file.
      documents.push_back(
          {document->FNom, ExecuterLecteur({"/usr/bin/pdftotext", chemin.string(), "-"})});
    }
    cible.LibererPDF();
    rapport.LibererPages();
    // With an error code, remove_all does not throw for a file system error, so a directory that
    // cannot be deleted does not fail the test.
    std::error_code erreur;
    fs::remove_all(dossier, erreur);
    return documents;
  }
};

// A general-stream pupil and a second-year CAP pupil: two documents, each named after its
// pupil, the first with the baccalaureate cover, the second with the CAP's. Their disciplines
// have no service: the inner pages leave them out.
TEST_F(LivretScolairePdfTest, TwoPupilsOfTwoStreamsGiveTwoDocumentsWithTheirCovers) {
  const uint32_t generale = Filiere(OCF_Pre_Lycee_TerST2S, "TERM ST2S");
  Enseignement(generale);
  const uint32_t cap = Filiere(OCF_Pre_Pro_CAP2Services, "CAP2");
  // The order of creation sets the names, ELEVE1 for the general pupil and ELEVE2 for the CAP one.
  // The documents are then expected in the order in which the pupils are passed.
  const uint32_t premier = EleveDeFiliere(generale);
  const uint32_t second = EleveDeFiliere(cap);
  const std::vector<TypeDocumentLivret> documents = Documents({premier, second});
  ASSERT_EQ(documents.size(), 2u);
  // Searching backwards from position 0 can only match at the very start, so this tests a prefix:
  // the document's name may go on after the pupil's.
  EXPECT_EQ(documents[0].Nom.rfind("ELEVE1", 0), 0u) << documents[0].Nom;
  EXPECT_EQ(documents[1].Nom.rfind("ELEVE2", 0), 0u) << documents[1].Nom;
  // The cover's texts are looked for piece by piece, so the test does not depend on where
  // pdftotext breaks the lines or in what order it gives the cells.
  for (const char* attendu :
       {"Livret", "pour l'examen", "du baccalauréat", "technologique", "de la santé et", "ST2S",
        "arrêté du 6 décembre 2012", "nom de l'élève"})
    EXPECT_NE(documents[0].Texte.find(attendu), std::string::npos) << attendu << "\n"
                                                                   << documents[0].Texte;
  // The CAP's cover names the candidate; the class's year titles the inner pages, which have
  // no line here.
  for (const char* attendu :
       {"CERTIFICAT D'APTITUDE PROFESSIONNELLE", "NOM DU CANDIDAT :", "ELEVE2", "Adresse :"})
    EXPECT_NE(documents[1].Texte.find(attendu), std::string::npos) << attendu << "\n"
                                                                   << documents[1].Texte;
  // The CAP document must carry neither the general stream's wording nor that of the other
  // vocational diploma.
  EXPECT_EQ(documents[1].Texte.find("baccalauréat"), std::string::npos);
  EXPECT_EQ(documents[1].Texte.find("BEP"), std::string::npos);
}

// One pupil of three received the opinion, two none: a third, then the remainder unfilled; when
// every pupil has one, no remainder.
TEST_F(ImprimableLivretScolaireTest, TheOpinionSharesOfTheClassEndWithTheUnfilledRemainder) {
  const uint32_t classe = NouvelleClasse("1A");
  auto& niveaux = Table<TXiNiveau>();
  TypeNiveau niveau = niveaux.NouvelArticle();
  niveau.Libelle = "PREMIERE";
  const uint32_t numeroNiveau = niveaux.Creer(niveau);
  // An opinion is stored by pupil and level, not by class. The class must therefore carry the
  // level before its pupils' opinions can be matched to it.
  TypeClasse article = Table<TXiClasse>().Donnees(classe);
  article.NumeroNiveau = numeroNiveau;
  Table<TXiClasse>().Modifier(classe, article);
  auto& avis = Table<TXiAvisChefDEtablissement>();
  TypeAvisChefDEtablissement favorable = avis.NouvelArticle();
  favorable.Libelle = "Favorable";
  favorable.OrigineCreation = OCACDE_Favorable;
  favorable.Actif = true;
  const uint32_t numeroAvis = avis.Creer(favorable);
  auto& infos = Table<TXiInfosLivretScolaireEleve>();
  std::vector<uint32_t> eleves;
  for (int rang = 0; rang < 3; ++rang) {
    eleves.push_back(EleveDeFiliere(0));
    Membre(eleves.back(), TypeGenreRessource::Classe, classe);
  }
  // Adds a new row for the pupil and the level. It is called once per pupil, so there is one
  // opinion row for each pair.
  const auto donnerAvis = [&](uint32_t AEleve) {
    TypeInfosLivretScolaireEleve info = infos.NouvelArticle();
    info.NumeroEleve = AEleve;
    info.NumeroNiveau = numeroNiveau;
    info.NumeroAvisChefDetablissement = numeroAvis;
    infos.Creer(info);
  };
  donnerAvis(eleves[0]);
  TRapportMrv rapport(*FBase);
  auto* imprimable = new TImprimableLivretScolaire(rapport, 0, 0);
  {
    // One pupil of three gives 33.33, and the two without an opinion give 66.67 on the closing
    // line. A new list is built after each change to the data, so an earlier list's state cannot
    // affect the lines.
    TLivretSansFiliere liste(*imprimable, eleves[0], classe, TPrinterOrientation::poPortrait);
    EXPECT_EQ(liste.LignesRepartitionAvis(),
              (std::vector<std::string>{"33.33  % Favorable", "66.67  % Avis non rempli"}));
  }
  donnerAvis(eleves[1]);
  // With the third pupil served, the share is 3 of 3, so 100.00, and the closing line disappears
  // instead of showing zero.
  donnerAvis(eleves[2]);
  {
    TLivretSansFiliere liste(*imprimable, eleves[0], classe, TPrinterOrientation::poPortrait);
    EXPECT_EQ(liste.LignesRepartitionAvis(), (std::vector<std::string>{"100.00  % Favorable"}));
  }
  // Three opinions, one pupil each: three thirds, whose rounded shares leave no pupil unfilled.
  for (size_t rang = 1; rang < 3; ++rang) {
    TypeAvisChefDEtablissement autre = avis.NouvelArticle();
    autre.Libelle = rang == 1 ? "Assez favorable" : "Doit faire ses preuves";
    autre.OrigineCreation = rang == 1 ? OCACDE_AssezFavorable : OCACDE_DoitFaireSesPreuves;
    autre.Actif = true;
    autre.Ordre = static_cast<int32_t>(rang);
    const uint32_t numero = avis.Creer(autre);
    // The pupil already has a row for this level, so it is found and modified. Creating another
    // would leave two opinions for the same pupil and level.
    const uint32_t ligne = infos.ChercherInfos(eleves[rang], numeroNiveau);
    TypeInfosLivretScolaireEleve info = infos.Donnees(ligne);
    info.NumeroAvisChefDetablissement = numero;
    infos.Modifier(ligne, info);
  }
  TLivretSansFiliere liste(*imprimable, eleves[0], classe, TPrinterOrientation::poPortrait);
  // The rounded shares add up to 99.99. The missing 0.01 must not bring back a line for unfilled
  // opinions, since no pupil is without one.
  EXPECT_EQ(liste.LignesRepartitionAvis(),
            (std::vector<std::string>{"33.33  % Favorable", "33.33  % Assez favorable",
                                      "33.33  % Doit faire ses preuves"}));
}

// A pupil who moved from 6A to 6B in February: a document dated in the autumn names 6A and counts
// him among its pupils then; one of the current situation names 6B and counts 6A's pupils whose
// class over the year is 6A.
TEST_F(ImprimableLivretScolaireTest, TheHeadersClassAndItsSizeFollowTheDocumentsDate) {
  const uint32_t sixiemeA = NouvelleClasse("6A");
  const uint32_t sixiemeB = NouvelleClasse("6B");
  // Records a stay in a class with its own first and last day. The pupils who do not move use
  // Membre instead, which takes no dates here.
  const auto inscrire = [&](uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin) {
    auto& relations = Table<TXiRelationRessourceEleve>();
    TypeRelationRessourceEleve relation = relations.NouvelArticle();
    relation.NumeroEleve = AEleve;
    relation.GenreRessource = TypeGenreRessource::Classe;
    relation.NumeroRessource = AClasse;
    relation.DateDebut = ADebut;
    relation.DateFin = AFin;
    relations.Creer(relation);
  };
  const uint32_t change = EleveDeFiliere(0);
  // The two stays touch without overlapping: 6A ends on 31 January and 6B begins on 1 February, so
  // each day belongs to one class.
  inscrire(change, sixiemeA, EncoderDate(2025, 9, 1), EncoderDate(2026, 1, 31));
  inscrire(change, sixiemeB, EncoderDate(2026, 2, 1), EncoderDate(2026, 7, 3));
  Membre(EleveDeFiliere(0), TypeGenreRessource::Classe, sixiemeA);
  Membre(EleveDeFiliere(0), TypeGenreRessource::Classe, sixiemeB);
  Membre(EleveDeFiliere(0), TypeGenreRessource::Classe, sixiemeB);
  TDonneesEnteteLivret donnees(*FBase, 0);
  const TDateTime automne = EncoderDate(2025, 11, 14);
  const TDateTime debut = donnees.DebutAnneeScolaire();
  const TDateTime fin = donnees.FinAnneeScolaire();
  // A Date of 0 asks for the current situation. The other fields are the class expected for the
  // pupil who moved and the expected size of 6A and 6B.
  struct TCas {
    TDateTime Date;
    uint32_t Classe;
    int32_t EffectifA;
    int32_t EffectifB;
  };
  // In the autumn he joins the one fixed pupil of 6A, which makes 2, against the 2 of 6B. Over the
  // whole year he counts in 6B alone: 1 and 3. His first stay does not make him count twice.
  for (const TCas& cas : {TCas{automne, sixiemeA, 2, 2}, TCas{0, sixiemeB, 1, 3}}) {
    SCOPED_TRACE(cas.Date);
    EXPECT_EQ(donnees.ClasseEleve(change, cas.Date), cas.Classe);
    // A dated document counts on a single day, so both ends are the same. Without a date, the
    // range is the whole school year.
    const TDateTime de = cas.Date != 0 ? cas.Date : debut;
    const TDateTime a = cas.Date != 0 ? cas.Date : fin;
    EXPECT_EQ(donnees.NombreElevesDeClasse(sixiemeA, de, a), cas.EffectifA);
    EXPECT_EQ(donnees.NombreElevesDeClasse(sixiemeB, de, a), cas.EffectifB);
  }
}

TEST_F(ImprimableLivretScolaireTest, ThePupilWithoutSubjectsPrintsNothing) {
  TRapportMrv rapport(*FBase);
  auto* imprimable = new TImprimableLivretScolaire(rapport, 0, 0);
  const uint32_t eleve = EleveDeFiliere(0);
  // The pupil has neither a course nor a class, so the list has nothing to gather. It must be
  // exhausted as soon as it is built, before any row is asked for.
  TLivretSansFiliere liste(*imprimable, eleve, 0, TPrinterOrientation::poLandscape);
  EXPECT_EQ(liste.FNombreElementsVertical, 0);
  EXPECT_TRUE(liste.EstEpuise());
}

TEST_F(ImprimableLivretScolaireTest, TheCoverTextsFollowTheStream) {
  using V = std::vector<std::string>;
  // A user's course labelled "X" names no known series, and the cover then shows the general
  // stream with the scientific series. The comparison covers all sixteen texts and so fixes their
  // positions for the checks below.
  EXPECT_EQ(TextesCouvertureGenerale(*FBase, Filiere(OCF_Utilisateur, "X")),
            (V{"Livret", "scolaire", "pour l'examen", "du baccalauréat", "général",
               "arrêté du 5 mars 2014", "série", "scientifique S", "sciences de la",
               "vie et de la terre", "sciences", "de l'ingénieur", "nom de l'élève", "prénoms",
               "date de naissance", "nom et adresse de l'établissement"}));
  // Only the positions that change are checked: 4 is the stream, 5 the decree and 11 the last of
  // the six places kept for the series.
  const V stmg = TextesCouvertureGenerale(*FBase, Filiere(OCF_Pre_Lycee_TermSTMG, "STMG"));
  EXPECT_EQ(stmg[4], "technologique");
  EXPECT_EQ(stmg[5], "arrêté du 6 décembre 2012");
  EXPECT_EQ(stmg[11], "STMG");
  const V l = TextesCouvertureGenerale(*FBase, Filiere(OCF_Pre_Lycee_TerL, "TL"));
  // The two iterators copy positions 6 to 11, the end being excluded. A short series fills its
  // unused places with empty strings, so the texts that follow keep their index.
  EXPECT_EQ((V{l.begin() + 6, l.begin() + 12}), (V{"série", "littéraire", "L", "", "", ""}));
  const V cap = TextesCouvertureProfessionnelle(*FBase, Filiere(OCF_Pre_Pro_CAP2Services, "C"));
  EXPECT_EQ(cap[1], "CERTIFICAT D'APTITUDE PROFESSIONNELLE");
  EXPECT_EQ(cap[2], "CLASSE DE DEUXIÈME ANNÉE DE CAP");
  // Passing true asks for the version without colour: black text on a white background.
  const TypeCouleursCouverture gris = CouleursCouverture(true);
  EXPECT_EQ(gris.Fond, clWhite);
  EXPECT_EQ(gris.Texte, clBlack);
}

TEST_F(ImprimableLivretScolaireTest, TheBookletsParametersReadThePupilAndAnOptionalOrientation) {
  const TXmlDonnee xml(*FBase);
  // The cases go from no options at all to options of the wrong type. A "portrait" that is a
  // string and not a boolean counts as absent, so the booklet stays in landscape.
  const struct {
    const char* Json;
    bool Portrait;
  } cas[] = {{R"({})", false},
             {R"({"options":{}})", false},
             {R"({"options":{"portrait":true}})", true},
             {R"({"options":{"portrait":"oui","taillePolice":99}})", false}};
  for (const auto& un : cas) {
    // New parameters for each case, so a value read from one JSON text cannot remain for the next.
    TParametresGenerationPDF_LivretScolaire parametres;
    parametres.Lire(xml, boost::json::parse(un.Json).as_object());
    EXPECT_EQ(parametres.Portrait, un.Portrait) << un.Json;
    // The resource kind is the pupil in every case, though none of the JSON texts mentions it.
    EXPECT_EQ(parametres.GenreRessource,
              static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Eleve));
    // The last case sends a size of 99, and it is ignored: the size stays 0 as when none is sent.
    EXPECT_EQ(parametres.TaillePolice, 0) << un.Json;
  }
}

TEST(OptionsLivretWebTest, TheWebPresetsDependOnTheCourseOfStudy) {
  TOptionsLivretScolaire sans;
  // The second argument tells whether the pupils have a course of study. Without one, the general
  // average and the head's opinion are printed, but not the teacher's signature or the
  // internships' summary.
  TGestionGenerationPDF_LivretScolaire::PreparerOptions(sans, false);
  EXPECT_TRUE(sans.FAvecMoyenneGenerale);
  EXPECT_TRUE(sans.FAvecAvisCE);
  EXPECT_FALSE(sans.FAvecSignatureProf);
  EXPECT_FALSE(sans.FAvecRecapStagesPro);
  EXPECT_EQ(sans.FPolice.FTailleSouhaitee, 8);
  TOptionsLivretScolaire avec;
  // With a course the general average and the appraisals by period are turned off, and the booklet
  // gets a cover and no colour. This is the form that the PDF tests above use.
  TGestionGenerationPDF_LivretScolaire::PreparerOptions(avec, true);
  EXPECT_FALSE(avec.FAvecMoyenneGenerale);
  EXPECT_FALSE(avec.FAvecAppreciationsParPeriode);
  EXPECT_TRUE(avec.FSansCouleur);
  EXPECT_TRUE(avec.FAvecPageDeGarde);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Only the kind matters to the test: the description of the blocks shows a heading by its number,
// not by its label.
TypeLigneLivretFiliere Titre(TypeGenreEnseignement AGenre) {
  TypeLigneLivretFiliere ligne;
  ligne.EstTitre = true;
  ligne.Genre = AGenre;
  ligne.Libelle = "Titre " + std::to_string(static_cast<int>(AGenre));
  return ligne;
}

// The services are numbered from 1 to ANombreServices, and 0 gives a discipline without service.
// The test compares how many each block holds, not which ones.
TypeLigneLivretFiliere Discipline(const std::string& ALibelle, uint32_t ANombreServices) {
  TypeLigneLivretFiliere ligne;
  ligne.Libelle = ALibelle;
  for (uint32_t service = 1; service <= ANombreServices; ++service)
    ligne.Services.push_back(service);
  return ligne;
}

// Each case: the rows, then the blocks as "label:services" ("T" for a heading).
TEST(BlocsLivretFiliereTest, DisciplinesAreCutIntoBlocksOfFourAndHeadingsKeepTheirPlace) {
  const auto decrire = [](const std::vector<TypeLigneLivretFiliere>& ABlocs) {
    std::vector<std::string> textes;
    for (const TypeLigneLivretFiliere& bloc : ABlocs)
      textes.push_back(bloc.EstTitre ? "T" + std::to_string(static_cast<int>(bloc.Genre))
                                     : bloc.Libelle + ":" + std::to_string(bloc.Services.size()));
    return textes;
  };
  using V = std::vector<std::string>;
  // Eight services give 4 + 4 and five give 4 + 1, the label being repeated on each block. A
  // heading stays only if a block follows it before the next heading, so of two in a row the
  // second remains, and one at the end is dropped. A discipline without service goes too, unless
  // AvecSansService keeps it as one empty block.
  const struct {
    std::vector<TypeLigneLivretFiliere> Lignes;
    bool AvecSansService;
    V Attendu;
  } cas[] = {
      {{Titre(EnsCommun), Discipline("HUIT", 8)}, false, {"T0", "HUIT:4", "HUIT:4"}},
      {{Titre(EnsCommun), Discipline("CINQ", 5)}, false, {"T0", "CINQ:4", "CINQ:1"}},
      {{Titre(EnsCommun), Titre(EnsLV), Discipline("A", 1)}, false, {"T5", "A:1"}},
      {{Titre(EnsCommun), Discipline("A", 2), Titre(EnsLV)}, false, {"T0", "A:2"}},
      {{Titre(EnsCommun), Discipline("VIDE", 0), Discipline("A", 1)}, false, {"T0", "A:1"}},
      {{Titre(EnsCommun), Discipline("VIDE", 0)}, true, {"T0", "VIDE:0"}},
  };
  // The last expected block is shown on failure to tell which case it was.
  for (const auto& un : cas)
    EXPECT_EQ(decrire(ConstruireBlocsLivretFiliere(un.Lignes, un.AvecSansService)), un.Attendu)
        << un.Attendu.back();
  // Languages and the other teachings start a new page, while the common teachings go on where
  // they are.
  EXPECT_TRUE(GenreSurNouvellePage(EnsLV));
  EXPECT_TRUE(GenreSurNouvellePage(EnsAutres));
  EXPECT_FALSE(GenreSurNouvellePage(EnsCommun));
}

}  // namespace
}  // namespace calvane
