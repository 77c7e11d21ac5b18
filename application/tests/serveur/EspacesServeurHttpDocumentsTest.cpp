// The web spaces published by the server program, reached through its listener: the documents a
// user downloads: PDFs and pictures.

#include <functional>

#include "application/tests/serveur/EspacesServeurHttpEssai.h"
#include "platform/images/ImageBitmap.h"
#include "schooldata/courriers/TableMrv_Signature.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/releves/TableMrv_Bulletin.h"

namespace calvane::espaces_essai {
namespace {

// A document kind standing in for the timetable and report-card printables: one block whose
// styled text names the document's pupil.
class TImprimableDocumentEssai : public TImprimable {
 public:
  TImprimableDocumentEssai(TRapport& ARapport, std::string ATexte)
      : TImprimable(ARapport), FTexte(std::move(ATexte)) {}
  bool ImprimerBloc(TBlocImpression& ABloc, bool) override {
    int32_t statut = 0;
    DessinerTexteStyleDansRect(ABloc.Canvas(), ABloc.FRect, 0, FTexte, statut, false, "...");
    return true;
  }
  void CalculerTailleBloc(bool, bool, TSize& ATailleBloc,
                          TypePositionnementBloc& APositionnementBloc) override {
    APositionnementBloc = impActionForcerAGauche | impActionForcerUtilisationTotalBloc;
    ATailleBloc = {FRapport->DecoupageRegulierDeLaPage(1, 1, nullptr).cx, 600};
  }
  void InitialiserImpression() override {
    TImprimable::InitialiserImpression();
    FImprime = false;
  }
  void AvancerBloc() override { FImprime = true; }
  bool DonneesEpuisees() override { return FImprime; }
  void NouveauDocument(int32_t, std::string& ANomDocument) override { ANomDocument = "essai"; }

 private:
  std::string FTexte;
  bool FImprime = false;
};

class TGestionDocumentEssai : public TGestionGenerationPDF {
 public:
  using TGestionGenerationPDF::TGestionGenerationPDF;
  void Initialiser() override {
    new TImprimableDocumentEssai(FRapport, "Document de \a/B\b" + GetNomRessource() + "\a\\B\b");
  }
  std::string GetNomRessource() override {
    auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
    return FParametresPDF.NumeroRessource != 0
               ? eleves.Donnees(FParametresPDF.NumeroRessource).Nom.str()
               : std::string();
  }
};

// The parameters of the stand-in: the base's, then the pupil or class the request names.
class TParametresDocumentEssai : public TParametresGenerationPDF {
 public:
  void Lire(const TXmlDonnee& AXmlDonnee, const boost::json::object& AJSON) override {
    TParametresGenerationPDF::Lire(AXmlDonnee, AJSON);
    const bool classe = AJSON.contains("classe");
    GenreRessource = static_cast<uint8_t>(classe ? TypeHttpRessource::HttpRessource_Classe
                                                 : TypeHttpRessource::HttpRessource_Eleve);
  }
};

// A pupil's timetable PDF comes through the listener as a one-time download of the pupil's own
// document; a report card is refused in the pupils' space and stores nothing.
TEST_F(EspacesApplicationServeurHttpNumerosEnClair, APupilDownloadsItsTimetableAsAProtectedPdf) {
  TGestionnaireRequetesHttp* registre = FApplication->AnalyseRequete()->Registre();
  ASSERT_NE(registre, nullptr);
  auto* requete =
      dynamic_cast<TRequeteHttpGenerationPDF*>(registre->GetRequeteConsultation("GenerationPDF"));
  ASSERT_NE(requete, nullptr);
  const TGenreGenerationPDF essai{
      [] { return std::make_unique<TParametresDocumentEssai>(); },
      [](TBaseXiMrv& ABase, TParametresGenerationPDF& AParametres, uint32_t AUtilisateur,
         uint8_t AGenre, TRapport& ARapport) -> std::unique_ptr<TGestionGenerationPDF> {
        return std::make_unique<TGestionDocumentEssai>(ABase, AParametres, AUtilisateur, AGenre,
                                                       ARapport);
      }};
  requete->DefinirGenre(TypeHttpGenerationPDF::ZAV, essai);
  requete->DefinirGenre(TypeHttpGenerationPDF::Bulletin, essai);
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);

  auto demande = [&](TypeHttpGenerationPDF AGenre, TypeGenreOngletInternet AOnglet, bool AClasse) {
    boost::json::object donnees = SaisieSignee(lea, AOnglet);
    boost::json::object& parametres = donnees["donnees"].as_object();
    parametres["genreGenerationPDF"] = static_cast<int64_t>(AGenre);
    parametres["options"] = {{"portrait", false}, {"taillePolice", 10}, {"taillePoliceMin", 8}};
    if (AClasse) parametres["classe"] = boost::json::object{{"N", "1"}};
    return donnees;
  };
  boost::json::object bulletin, edt, edtRacine;
  TReponseClientHttp fichier, encore;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", kLoginEleve, kCleEleve);
    bulletin = AppelerRacine(
        navigateur, "GenerationPDF",
        demande(TypeHttpGenerationPDF::Bulletin, TypeGenreOngletInternet::Onglet_Releve, false));
    edtRacine = AppelerRacine(
        navigateur, "GenerationPDF",
        demande(TypeHttpGenerationPDF::ZAV, TypeGenreOngletInternet::Onglet_EmploiDuTemps, false));
    edt = TClientEssai::Reponse(edtRacine);
    ASSERT_TRUE(edt.contains("url")) << boost::json::serialize(edtRacine);
    // A raw string travels as its kind and value.
    const std::string url(edt.at("url").at("V").as_string());
    fichier = Requete("GET", "/calvane/" + url);
    encore = Requete("GET", "/calvane/" + url);
  });
  EXPECT_FALSE(TClientEssai::Reponse(bulletin).contains("url")) << boost::json::serialize(bulletin);
  EXPECT_NE(boost::json::serialize(bulletin).find("Erreur"), std::string::npos)
      << boost::json::serialize(bulletin);
  EXPECT_NE(TexteJournaux(std::filesystem::path(FApplication->DossierDonnees()) / "Journaux")
                .find("EExceptionSecuriteHttp - PDF bulletin non autorisé"),
            std::string::npos);
  const std::string url(edt.at("url").at("V").as_string());
  // The document's name is escaped in its address: the browser fetches it as it stands.
  EXPECT_EQ(url.rfind("UrlUnique/Emploi%20du%20temps%20de%20PETIT.pdf?S=", 0), 0u) << url;
  ASSERT_EQ(fichier.Statut, 200) << fichier.Raison;
  EXPECT_EQ(encore.Statut, 404);
  ASSERT_EQ(fichier.Corps.rfind("%PDF-", 0), 0u);
  const std::filesystem::path pdf = FEnvironnement.Dossier() / "edt.pdf";
  std::ofstream(pdf, std::ios::binary) << fichier.Corps;
  EXPECT_NE(ExecuterLecteurPdf({"/usr/bin/pdftotext", pdf.string(), "-"}).find("Document de PETIT"),
            std::string::npos);
  EXPECT_NE(ExecuterLecteurPdf({"/usr/bin/qpdf", "--check", pdf.string()})
                .find("No syntax or stream encoding errors found"),
            std::string::npos);
  // A4 in landscape, as the request did not ask for portrait.
  EXPECT_THAT(ExecuterLecteurPdf({"/usr/bin/pdfinfo", pdf.string()}),
              ::testing::ContainsRegex("Page size: +842 x 595 pts"));
  const std::string droits =
      ExecuterLecteurPdf({"/usr/bin/qpdf", "--show-encryption", pdf.string()});
  EXPECT_NE(droits.find("print high resolution: allowed"), std::string::npos) << droits;
  EXPECT_NE(droits.find("modify anything: not allowed"), std::string::npos) << droits;
}

// What a parent downloads through "GenerationPDF": the address, the PDF's bytes and the text
// pdftotext reads from it, the file kept among the build's artefacts.
struct TDocumentTelecharge {
  std::string Url;
  std::string Texte;
  std::filesystem::path Chemin;
  boost::json::object Reponse;
};

// The demonstration base's parent downloading Léa's documents of the first term.
class EspacesServeurHttpDocumentsParent
    : public EspacesApplicationServeurHttpBaseDemoNumerosEnClair {
 protected:
  // The document AGenre of pupil AEleve, with the report options AOptions, kept as AFichier.
  TDocumentTelecharge Telecharger(TClientEssai& ANavigateur, uint32_t AEleve,
                                  TypeHttpGenerationPDF AGenre, TypeGenreOngletInternet AOnglet,
                                  boost::json::object AOptions, const char* AFichier) {
    const TNotationDemo demo = NotationDemo(*FBaseServeur);
    boost::json::object donnees = SaisieSignee(AEleve, AOnglet);
    boost::json::object& parametres = donnees["donnees"].as_object();
    parametres["genreGenerationPDF"] = static_cast<int64_t>(AGenre);
    parametres["eleve"] = boost::json::object{{"N", std::to_string(AEleve)}};
    parametres["periode"] = boost::json::object{{"N", demo.Trimestre}};
    parametres["options"] = std::move(AOptions);
    TDocumentTelecharge document;
    document.Reponse = AppelerRacine(ANavigateur, "GenerationPDF", donnees);
    const boost::json::object reponse = TClientEssai::Reponse(document.Reponse);
    if (!reponse.contains("url")) return document;
    document.Url = std::string(reponse.at("url").at("V").as_string());
    const TReponseClientHttp fichier = Requete("GET", "/calvane/" + document.Url);
    if (fichier.Statut != 200 || fichier.Corps.rfind("%PDF-", 0) != 0) return document;
    document.Chemin = std::filesystem::path(CALVANE_ARTEFACTS_APPLICATION) / AFichier;
    std::ofstream(document.Chemin, std::ios::binary) << fichier.Corps;
    return document;
  }
  // Pupil AEleve's report card as her parent downloads it, with the report options AOptions.
  TDocumentTelecharge BulletinDuParent(uint32_t AEleve, boost::json::object AOptions,
                                       const char* AFichier) {
    TDocumentTelecharge document;
    AvecNavigateur([&] {
      TClientEssai navigateur;
      SeConnecter(navigateur, "parent.html", "paul.petit", "paul.petitDemo2");
      document =
          Telecharger(navigateur, AEleve, TypeHttpGenerationPDF::Bulletin,
                      TypeGenreOngletInternet::Onglet_Bulletin, std::move(AOptions), AFichier);
    });
    return document;
  }
  // Every report-card template of the server's base changed by AChangement.
  void ChangerModelesBulletin(const std::function<void(TypeBulletin&)>& AChangement) {
    auto& modeles = TableDeBase<TXiBulletin>(*FBaseServeur);
    for (const uint32_t numero : modeles) {
      TypeBulletin modele = modeles.Donnees(numero);
      AChangement(modele);
      modeles.Modifier(numero, modele);
    }
  }
  static boost::json::object OptionsBulletin(bool AAdapterHauteurService, int64_t AHauteurMin,
                                             int64_t AHauteurMax) {
    return {{"portrait", true},
            {"taillePolice", 9.5},
            {"taillePoliceMin", 7},
            {"taillePolicePied", 7.25},
            {"taillePolicePiedMin", 6},
            {"hauteurServiceMin", AHauteurMin},
            {"hauteurServiceMax", AHauteurMax},
            {"adapterHauteurService", AAdapterHauteurService}};
  }
};

// The demonstration base's parent downloads Léa's first-term report card and transcript as PDFs
// through the listener: the web report card of her class's template, with her name, both
// subjects, their grades and appraisals, and her transcript with each grade, its date and the
// transcript appraisals; the files pass qpdf's check and their first pages render.
TEST_F(EspacesServeurHttpDocumentsParent, AParentDownloadsHisChildsReportCardAndTranscriptAsPdfs) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  ASSERT_FALSE(NotationDemo(*FBaseServeur).Trimestre.empty());
  const std::filesystem::path artefacts = CALVANE_ARTEFACTS_APPLICATION;
  auto telecharger = [&](TClientEssai& ANavigateur, TypeHttpGenerationPDF AGenre,
                         TypeGenreOngletInternet AOnglet, const char* AFichier) {
    return Telecharger(ANavigateur, lea, AGenre, AOnglet, OptionsBulletin(false, 12, 20), AFichier);
  };
  TDocumentTelecharge bulletin, releve;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", "paul.petit", "paul.petitDemo2");
    bulletin = telecharger(navigateur, TypeHttpGenerationPDF::Bulletin,
                           TypeGenreOngletInternet::Onglet_Bulletin, "bulletin-demo.pdf");
    releve = telecharger(navigateur, TypeHttpGenerationPDF::ReleveDeNotes,
                         TypeGenreOngletInternet::Onglet_Releve, "releve-demo.pdf");
  });
  // The file passes qpdf's check, holds the texts and its first page renders as a picture.
  auto verifier = [&](const TDocumentTelecharge& ADocument, const char* AImage,
                      std::initializer_list<const char*> AAttendus) {
    EXPECT_NE(ExecuterLecteurPdf({"/usr/bin/qpdf", "--check", ADocument.Chemin.string()})
                  .find("No syntax or stream encoding errors found"),
              std::string::npos);
    const std::string texte =
        ExecuterLecteurPdf({"/usr/bin/pdftotext", ADocument.Chemin.string(), "-"});
    for (const char* attendu : AAttendus)
      EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    const std::filesystem::path image = artefacts / AImage;
    ExecuterLecteurPdf({"/usr/bin/pdftoppm", "-png", "-singlefile", "-f", "1", "-l", "1",
                        ADocument.Chemin.string(), image.string()});
    EXPECT_TRUE(std::filesystem::exists(image.string() + ".png"));
  };
  ASSERT_FALSE(bulletin.Chemin.empty()) << boost::json::serialize(bulletin.Reponse);
  EXPECT_EQ(bulletin.Url.rfind("UrlUnique/Bulletin%20de%20PETIT%20L", 0), 0u) << bulletin.Url;
  EXPECT_NE(bulletin.Url.find(".pdf?S="), std::string::npos) << bulletin.Url;
  verifier(bulletin, "bulletin-demo-page1",
           {"PETIT Léa", "MATHEMATIQUES", "Français", "15,00", "12,50", "Très bon trimestre",
            "Des progrès en rédaction"});
  ASSERT_FALSE(releve.Chemin.empty()) << boost::json::serialize(releve.Reponse);
  EXPECT_EQ(releve.Url.rfind("UrlUnique/Relev%C3%A9%20de%20notes%20de%20PETIT%20L", 0), 0u)
      << releve.Url;
  // One grade column: the grades' title is shortened.
  verifier(releve, "releve-demo-page1",
           {"PETIT Léa", "MATHEMATIQUES", "Français", "15,00", "12,50", "Résultats solides",
            "Lectures régulières", "Dev"});
}

// Léa's maths appraisal made far longer than a 10 mm row: asking rows fitted to their appraisals,
// the parent's report card prints it whole, its last word included; with rows of their own height
// it is cut.
TEST_F(EspacesServeurHttpDocumentsParent, ARowFittedToItsAppraisalPrintsALongAppraisalWhole) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  auto& appreciations = TableDeBase<TXiAppreciation>(*FBaseServeur);
  uint32_t maths = 0;
  for (const uint32_t numero : appreciations)
    if (appreciations.Donnees(numero).Intitule == "Très bon trimestre") maths = numero;
  ASSERT_NE(maths, 0u);
  TypeAppreciation longue = appreciations.Donnees(maths);
  longue.Intitule.clear();
  for (int i = 0; i < 300; ++i) longue.Intitule += "travail ";
  longue.Intitule += "FINALE";
  appreciations.Modifier(maths, longue);
  TDocumentTelecharge adaptee, fixe;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", "paul.petit", "paul.petitDemo2");
    adaptee = Telecharger(navigateur, lea, TypeHttpGenerationPDF::Bulletin,
                          TypeGenreOngletInternet::Onglet_Bulletin, OptionsBulletin(true, 10, 10),
                          "bulletin-appreciation-adaptee.pdf");
    fixe = Telecharger(navigateur, lea, TypeHttpGenerationPDF::Bulletin,
                       TypeGenreOngletInternet::Onglet_Bulletin, OptionsBulletin(false, 10, 10),
                       "bulletin-appreciation-fixe.pdf");
  });
  for (const TDocumentTelecharge* document : {&adaptee, &fixe}) {
    ASSERT_FALSE(document->Chemin.empty()) << boost::json::serialize(document->Reponse);
    EXPECT_NE(ExecuterLecteurPdf({"/usr/bin/qpdf", "--check", document->Chemin.string()})
                  .find("No syntax or stream encoding errors found"),
              std::string::npos);
  }
  const std::string entiere =
      ExecuterLecteurPdf({"/usr/bin/pdftotext", adaptee.Chemin.string(), "-"});
  EXPECT_NE(entiere.find("MATHEMATIQUES"), std::string::npos) << entiere;
  EXPECT_NE(entiere.find("FINALE"), std::string::npos) << entiere;
  const std::string coupee = ExecuterLecteurPdf({"/usr/bin/pdftotext", fixe.Chemin.string(), "-"});
  EXPECT_NE(coupee.find("MATHEMATIQUES"), std::string::npos) << coupee;
  EXPECT_EQ(coupee.find("FINALE"), std::string::npos) << coupee;
}

// The templates ask for the signatory's picture: the parent's report card carries none while the
// base's first signature row has no picture, and one more picture once that row has one.
TEST_F(EspacesServeurHttpDocumentsParent, TheReportCardCarriesTheSchoolsSignaturePicture) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  ChangerModelesBulletin([](TypeBulletin& AModele) { AModele.AfficherSignature = true; });
  auto& signatures = TableDeBase<TXiSignature>(*FBaseServeur);
  uint32_t premiere = signatures.PremiereSignature();
  if (premiere == 0) {
    TypeSignatureCP signature = signatures.NouvelArticle();
    signature.Libelle = "Principal";
    premiere = signatures.Creer(signature);
  }
  TypeSignatureCP signature = signatures.Donnees(premiere);
  signature.Logo.clear();
  signatures.Modifier(premiere, signature);
  const auto images = [&](const char* AFichier) {
    const TDocumentTelecharge document =
        BulletinDuParent(lea, OptionsBulletin(false, 12, 20), AFichier);
    EXPECT_FALSE(document.Chemin.empty()) << boost::json::serialize(document.Reponse);
    if (document.Chemin.empty()) return -1;
    // pdfimages lists two header lines, then one line a picture.
    const std::string liste =
        ExecuterLecteurPdf({"/usr/bin/pdfimages", "-list", document.Chemin.string()});
    return static_cast<int>(std::count(liste.begin(), liste.end(), '\n')) - 2;
  };
  const int sans = images("bulletin-sans-signature.pdf");
  ASSERT_GE(sans, 0);
  signature.Logo = TImageBitmap::DePixelsARGB(30, 10, std::vector<uint32_t>(300, 0xFF204080u),
                                              TypeFormatImage::Jpeg)
                       ->Enregistrer();
  signatures.Modifier(premiere, signature);
  EXPECT_EQ(images("bulletin-signature.pdf"), sans + 1);
}

// The templates ask for page numbers and Léa's maths and French appraisals, each more than half a
// page long, have their rows fitted to them: the card the parent downloads reads "k/n" on each of
// its n pages, beside its title.
TEST_F(EspacesServeurHttpDocumentsParent, AReportCardOfSeveralPagesNumbersEachOfThem) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  ChangerModelesBulletin([](TypeBulletin& AModele) {
    AModele.AjoutMentionNoDePage = true;
    AModele.Titre = "Bulletin du trimestre";
  });
  auto& appreciations = TableDeBase<TXiAppreciation>(*FBaseServeur);
  for (const uint32_t numero : appreciations) {
    TypeAppreciation appreciation = appreciations.Donnees(numero);
    if (appreciation.Intitule != "Très bon trimestre" &&
        appreciation.Intitule != "Des progrès en rédaction")
      continue;
    appreciation.Intitule.clear();
    for (int i = 0; i < 900; ++i) appreciation.Intitule += "travail ";
    appreciations.Modifier(numero, appreciation);
  }
  const TDocumentTelecharge bulletin =
      BulletinDuParent(lea, OptionsBulletin(true, 10, 10), "bulletin-numerote.pdf");
  ASSERT_FALSE(bulletin.Chemin.empty()) << boost::json::serialize(bulletin.Reponse);
  EXPECT_NE(ExecuterLecteurPdf({"/usr/bin/qpdf", "--check", bulletin.Chemin.string()})
                .find("No syntax or stream encoding errors found"),
            std::string::npos);
  const std::string infos = ExecuterLecteurPdf({"/usr/bin/pdfinfo", bulletin.Chemin.string()});
  const size_t ligne = infos.find("Pages:");
  ASSERT_NE(ligne, std::string::npos) << infos;
  const int pages = std::stoi(infos.substr(ligne + 6));
  ASSERT_GE(pages, 2) << infos;
  for (int page = 1; page <= pages; ++page) {
    const std::string texte =
        ExecuterLecteurPdf({"/usr/bin/pdftotext", "-f", std::to_string(page), "-l",
                            std::to_string(page), bulletin.Chemin.string(), "-"});
    EXPECT_NE(texte.find(std::to_string(page) + "/" + std::to_string(pages)), std::string::npos)
        << texte;
    if (page == 1) EXPECT_NE(texte.find("Bulletin du trimestre"), std::string::npos) << texte;
  }
}

// The demonstration base's pupil downloads her timetable of the third week as a PDF through the
// listener: one grid titled with her name and the week's dates, her Monday maths lesson in its
// cell; the file passes qpdf's check and its page renders.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair, APupilDownloadsHerWeeksTimetableAsPdf) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const std::filesystem::path artefacts = CALVANE_ARTEFACTS_APPLICATION;
  boost::json::object racine;
  TReponseClientHttp fichier;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object donnees = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_EmploiDuTemps);
    boost::json::object& parametres = donnees["donnees"].as_object();
    parametres["genreGenerationPDF"] = static_cast<int64_t>(TypeHttpGenerationPDF::ZAV);
    parametres["numeroSemaine"] = 3;
    parametres["options"] = {{"portrait", false},
                             {"taillePolice", 10},
                             {"taillePoliceMin", 6},
                             {"couleur", 1},
                             {"renvoi", 1}};
    racine = AppelerRacine(navigateur, "GenerationPDF", donnees);
    const boost::json::object reponse = TClientEssai::Reponse(racine);
    if (!reponse.contains("url")) return;
    fichier = Requete("GET", "/calvane/" + std::string(reponse.at("url").at("V").as_string()));
  });
  const boost::json::object reponse = TClientEssai::Reponse(racine);
  ASSERT_TRUE(reponse.contains("url")) << boost::json::serialize(racine);
  const std::string url(reponse.at("url").at("V").as_string());
  EXPECT_EQ(url.rfind("UrlUnique/Emploi%20du%20temps%20de%20PETIT%20L", 0), 0u) << url;
  ASSERT_EQ(fichier.Statut, 200) << fichier.Raison;
  ASSERT_EQ(fichier.Corps.rfind("%PDF-", 0), 0u);
  const std::filesystem::path pdf = artefacts / "emploi-du-temps-demo.pdf";
  std::ofstream(pdf, std::ios::binary) << fichier.Corps;
  EXPECT_NE(ExecuterLecteurPdf({"/usr/bin/qpdf", "--check", pdf.string()})
                .find("No syntax or stream encoding errors found"),
            std::string::npos);
  const std::string texte = ExecuterLecteurPdf({"/usr/bin/pdftotext", pdf.string(), "-"});
  // Week 3 of a year starting on 1 September: the week of the third Monday of the year.
  auto* base = dynamic_cast<TBaseXiMrv*>(&*FBaseServeur);
  ASSERT_NE(base, nullptr);
  const auto* places = base->Requetes<TRequetesPlaces>();
  ASSERT_NE(places, nullptr);
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(places->DateDuJourSemaine(0, 3), annee, mois, jour);
  for (const std::string& attendu : {std::string("PETIT Léa - du ") + std::to_string(jour),
                                     std::string("MATHEMATIQUES"), std::string("8h00")})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  const std::filesystem::path image = artefacts / "emploi-du-temps-demo-page1";
  ExecuterLecteurPdf({"/usr/bin/pdftoppm", "-png", "-singlefile", "-f", "1", "-l", "1",
                      pdf.string(), image.string()});
  EXPECT_TRUE(std::filesystem::exists(image.string() + ".png"));
}

// The demonstration base's school-life staff member downloads Léa's timetable of the third week
// as a PDF through the listener: the staff see the lessons' memos whether or not the school
// publishes them to families; the file passes qpdf's check and reads back with the memo.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       AStaffMemberDownloadsAPupilsTimetableWithTheLessonsMemos) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  ASSERT_TRUE(
      PublierOngletDEspace(Espace_Etablissement, TypeGenreOngletInternet::Onglet_EmploiDuTemps));
  auto& memos = TableDeBase<TXiMemoCours>(*FBaseServeur);
  for (const uint32_t cours : TableDeBase<TXiCours>(*FBaseServeur)) {
    TypeMemoCours memo = memos.NouvelArticle();
    memo.Libelle = "Apporter le compas";
    memo.NumeroCours = cours;
    memo.Domaine = TypeDomaine::Plein();
    memos.Creer(memo);
  }
  boost::json::object racine;
  TReponseClientHttp fichier;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "viescolaire.html", "claire.martin", "claire.martinDemo4");
    boost::json::object parametres{
        {"genreGenerationPDF", static_cast<int64_t>(TypeHttpGenerationPDF::ZAV)},
        {"ressource",
         {{"G", static_cast<int64_t>(TypeHttpRessource::HttpRessource_Eleve)},
          {"N", std::to_string(lea)}}},
        {"numeroSemaine", 3},
        {"options",
         {{"portrait", false},
          {"taillePolice", 10},
          {"taillePoliceMin", 6},
          {"couleur", 0},
          {"renvoi", 1}}}};
    racine = AppelerRacine(navigateur, "GenerationPDF",
                           SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps, parametres));
    const boost::json::object reponse = TClientEssai::Reponse(racine);
    if (!reponse.contains("url")) return;
    fichier = Requete("GET", "/calvane/" + std::string(reponse.at("url").at("V").as_string()));
  });
  ASSERT_TRUE(TClientEssai::Reponse(racine).contains("url")) << boost::json::serialize(racine);
  ASSERT_EQ(fichier.Statut, 200) << fichier.Raison;
  ASSERT_EQ(fichier.Corps.rfind("%PDF-", 0), 0u);
  const std::filesystem::path pdf =
      std::filesystem::path(CALVANE_ARTEFACTS_APPLICATION) / "emploi-du-temps-personnel-demo.pdf";
  std::ofstream(pdf, std::ios::binary) << fichier.Corps;
  EXPECT_NE(ExecuterLecteurPdf({"/usr/bin/qpdf", "--check", pdf.string()})
                .find("No syntax or stream encoding errors found"),
            std::string::npos);
  const std::string texte = ExecuterLecteurPdf({"/usr/bin/pdftotext", pdf.string(), "-"});
  for (const char* attendu : {"PETIT Léa - du ", "MATHEMATIQUES", "Apporter le compas"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

// The demonstration base's teacher downloads Léa's school record booklet as a PDF through the
// listener: her course of study has no booklet teachings, so it is the booklet without course of
// study, landscape without "portrait", headed by her name and class, with her maths lines per
// term and the year, her averages and the teachers' appraisals; the file passes qpdf's check and
// its first page renders.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeacherDownloadsAPupilsSchoolBookletAsAPdf) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const std::filesystem::path artefacts = CALVANE_ARTEFACTS_APPLICATION;
  boost::json::object racine;
  TReponseClientHttp fichier;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object donnees = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_LivretScolaire);
    boost::json::object& parametres = donnees["donnees"].as_object();
    parametres["genreGenerationPDF"] = static_cast<int64_t>(TypeHttpGenerationPDF::LivretScolaire);
    parametres["eleve"] = boost::json::object{{"N", std::to_string(lea)}};
    racine = AppelerRacine(professeur, "GenerationPDF", donnees);
    const boost::json::object reponse = TClientEssai::Reponse(racine);
    if (!reponse.contains("url")) return;
    fichier = Requete("GET", "/calvane/" + std::string(reponse.at("url").at("V").as_string()));
  });
  const boost::json::object reponse = TClientEssai::Reponse(racine);
  ASSERT_TRUE(reponse.contains("url")) << boost::json::serialize(racine);
  const std::string url(reponse.at("url").at("V").as_string());
  EXPECT_EQ(url.rfind("UrlUnique/Livret%20scolaire%20de%20PETIT%20L", 0), 0u) << url;
  ASSERT_EQ(fichier.Statut, 200) << fichier.Raison;
  ASSERT_EQ(fichier.Corps.rfind("%PDF-", 0), 0u);
  const std::filesystem::path pdf = artefacts / "livret-scolaire-demo.pdf";
  std::ofstream(pdf, std::ios::binary) << fichier.Corps;
  EXPECT_NE(ExecuterLecteurPdf({"/usr/bin/qpdf", "--check", pdf.string()})
                .find("No syntax or stream encoding errors found"),
            std::string::npos);
  const std::string texte = ExecuterLecteurPdf({"/usr/bin/pdftotext", pdf.string(), "-"});
  for (const char* attendu :
       {"PETIT Léa", "Classe de 4A", "MATHEMATIQUES", "Trim1", "Année", "15.00",
        "Très bon trimestre", "Moyennes générales", "Appréciations des professeurs", "100.0%"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  // Wider than tall.
  const std::string infos = ExecuterLecteurPdf({"/usr/bin/pdfinfo", pdf.string()});
  double largeur = 0, hauteur = 0;
  const size_t taille = infos.find("Page size:");
  ASSERT_NE(taille, std::string::npos) << infos;
  std::sscanf(infos.c_str() + taille, "Page size: %lf x %lf", &largeur, &hauteur);
  EXPECT_GT(largeur, hauteur) << infos;
  // The page header's logo: the default header's picture, the first page's only image.
  const std::string images =
      ExecuterLecteurPdf({"/usr/bin/pdfimages", "-list", "-f", "1", "-l", "1", pdf.string()});
  EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 3) << images;
  const std::filesystem::path image = artefacts / "livret-scolaire-demo-page1";
  ExecuterLecteurPdf({"/usr/bin/pdftoppm", "-png", "-singlefile", "-f", "1", "-l", "1",
                      pdf.string(), image.string()});
  EXPECT_TRUE(std::filesystem::exists(image.string() + ".png"));
}

// Opens the results graph in the pupils' space and publishes its radar and evolution; false when
// the base has no pupils' tabs to open it in.
template <class TBase>
bool PublierGraphesResultats(TBase& ABase) {
  auto& publication = TableDeBase<TXiPublicationSurInternet>(ABase);
  const auto noeud = [&](uint32_t APere, const char* ANom, uint32_t AIndice, uint8_t AType,
                         const char* AValeur) {
    TypePublicationSurInternet ligne;
    ligne.IdentPere = APere;
    ligne.Nom = ANom;
    ligne.Indice = AIndice;
    ligne.TypeVariable = AType;
    ligne.Valeur = AValeur;
    ligne.Publie = true;
    return publication.Donnees(publication.Creer(ligne)).Ident;
  };
  const uint32_t graphique = NumeroOnglet(TypeGenreOngletInternet::Onglet_GraphiqueResultat);
  uint32_t ongletsEleve = 0, parametres = 0;
  for (uint32_t numero : publication) {
    const TypePublicationSurInternet& ligne = publication.Donnees(numero);
    if (ligne.IdentPere == 0 && ligne.Nom == "Espace" && ligne.Indice == Espace_Eleve)
      for (uint32_t fils : publication)
        if (publication.Donnees(fils).IdentPere == ligne.Ident &&
            publication.Donnees(fils).Nom == "Onglet")
          ongletsEleve = publication.Donnees(fils).Ident;
    if (ligne.IdentPere == 0 && ligne.Nom == "Onglets") parametres = ligne.Ident;
  }
  if (ongletsEleve == 0) return false;
  noeud(ongletsEleve, "Onglet", graphique, TXiPublicationSurInternet::KTypeCategorie, "");
  if (parametres == 0)
    parametres = noeud(0, "Onglets", 0, TXiPublicationSurInternet::KTypeCategorie, "");
  const uint32_t parametresGraphique =
      noeud(parametres, "Onglet", graphique, TXiPublicationSurInternet::KTypeCategorie, "");
  for (const uint32_t genre : {uint32_t{impAraignee}, uint32_t{impHistogrammeEvolution}})
    noeud(parametresGraphique, "Graphe", genre, TXiPublicationSurInternet::KTypeBooleen, "True");
  return true;
}

// The subjects of that label become a meta-subject of that colour: the graphs draw only the
// services of a meta-subject.
template <class TBase>
void RangerEnMetaMatiere(TBase& ABase, const char* ALibelle, TColor ACouleur) {
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(ABase);
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  TypeMetaMatiere meta = metaMatieres.NouvelArticle();
  meta.Libelle = ALibelle;
  meta.CouleurMeta = ACouleur;
  const uint32_t numeroMeta = metaMatieres.Creer(meta);
  for (uint32_t numero : matieres) {
    TypeMatiere matiere = matieres.Donnees(numero);
    if (matiere.Libelle != ALibelle) continue;
    matiere.NumeroMetaMatiere = numeroMeta;
    matieres.Modifier(numero, matiere);
  }
}

// A signed call of the results graph asking for the radar at that size.
boost::json::object AppelRadar(boost::json::object ASignee, int ALargeur, int AHauteur) {
  boost::json::object& parametres = ASignee["donnees"].as_object();
  parametres["typeGraphe"] = 0;
  parametres["largeur"] = ALargeur;
  parametres["hauteur"] = AHauteur;
  return ASignee;
}

// The demonstration base's pupil, once her space opens the results graph and the radar and the
// evolution are published, downloads her first term's radar through the listener, a PNG of the
// asked size whose maths axis carries the meta-subject's colour, and the evolution of her year;
// the deviations kind is drawn as her radar.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair, APupilDownloadsHerRadarAsAPicture) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  const TNotationDemo demo = NotationDemo(*FBaseServeur);
  ASSERT_FALSE(demo.Trimestre.empty());
  constexpr TColor KCouleurMaths = 0x22AA22;
  ASSERT_TRUE(PublierGraphesResultats(*FBaseServeur));
  // Maths and French become meta-subjects of their own colours.
  RangerEnMetaMatiere(*FBaseServeur, "MATHEMATIQUES", KCouleurMaths);
  RangerEnMetaMatiere(*FBaseServeur, "Français", TColor{0x2266DD});
  boost::json::object racine, evolution, ecart;
  TReponseClientHttp fichier, fichierEvolution, fichierEcart;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object donnees =
        AppelRadar(SaisieSignee(lea, TypeGenreOngletInternet::Onglet_GraphiqueResultat), 640, 480);
    boost::json::object& parametresAppel = donnees["donnees"].as_object();
    parametresAppel["periode"] = boost::json::object{{"N", demo.Trimestre}, {"G", 1}};
    racine = AppelerRacine(navigateur, "Graphique", donnees);
    const boost::json::object reponse = TClientEssai::Reponse(racine);
    if (reponse.contains("url"))
      fichier = Requete("GET", "/calvane/" + std::string(reponse.at("url").at("V").as_string()));
    // The evolution over the year; the session keeps one file for download at a time.
    parametresAppel["typeGraphe"] = 3;
    parametresAppel.erase("periode");
    evolution = AppelerRacine(navigateur, "Graphique", donnees);
    const boost::json::object reponseEvolution = TClientEssai::Reponse(evolution);
    if (reponseEvolution.contains("url"))
      fichierEvolution =
          Requete("GET", "/calvane/" + std::string(reponseEvolution.at("url").at("V").as_string()));
    // The deviations kind, drawn as the radar.
    parametresAppel["typeGraphe"] = 2;
    parametresAppel["periode"] = boost::json::object{{"N", demo.Trimestre}, {"G", 1}};
    ecart = AppelerRacine(navigateur, "Graphique", donnees);
    const boost::json::object reponseEcart = TClientEssai::Reponse(ecart);
    if (reponseEcart.contains("url"))
      fichierEcart =
          Requete("GET", "/calvane/" + std::string(reponseEcart.at("url").at("V").as_string()));
  });
  ASSERT_EQ(fichierEcart.Statut, 200) << boost::json::serialize(ecart);
  const std::unique_ptr<TImageBitmap> imageEcart = TImageBitmap::Charger(
      std::vector<uint8_t>(fichierEcart.Corps.begin(), fichierEcart.Corps.end()), 10'000'000);
  ASSERT_NE(imageEcart, nullptr);
  EXPECT_EQ(imageEcart->Largeur(), 640);
  EXPECT_EQ(imageEcart->Hauteur(), 480);
  ASSERT_EQ(fichierEvolution.Statut, 200) << boost::json::serialize(evolution);
  const std::unique_ptr<TImageBitmap> imageEvolution = TImageBitmap::Charger(
      std::vector<uint8_t>(fichierEvolution.Corps.begin(), fichierEvolution.Corps.end()),
      10'000'000);
  ASSERT_NE(imageEvolution, nullptr);
  EXPECT_EQ(imageEvolution->Largeur(), 640);
  const boost::json::object reponse = TClientEssai::Reponse(racine);
  ASSERT_TRUE(reponse.contains("url")) << boost::json::serialize(racine);
  ASSERT_EQ(fichier.Statut, 200) << fichier.Raison;
  const std::vector<uint8_t> octets(fichier.Corps.begin(), fichier.Corps.end());
  const std::filesystem::path artefacts = CALVANE_ARTEFACTS_APPLICATION;
  std::ofstream(artefacts / "radar-demo.png", std::ios::binary) << fichier.Corps;
  const std::unique_ptr<TImageBitmap> image = TImageBitmap::Charger(octets, 10'000'000);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Largeur(), 640);
  EXPECT_EQ(image->Hauteur(), 480);
  int32_t pixels = 0;
  for (const uint32_t pixel : image->PixelsARGB()) {
    const int rouge = static_cast<int>((pixel >> 16) & 0xFF) - (KCouleurMaths & 0xFF);
    const int vert = static_cast<int>((pixel >> 8) & 0xFF) - ((KCouleurMaths >> 8) & 0xFF);
    const int bleu = static_cast<int>(pixel & 0xFF) - ((KCouleurMaths >> 16) & 0xFF);
    if (std::abs(rouge) + std::abs(vert) + std::abs(bleu) < 90) ++pixels;
  }
  EXPECT_GT(pixels, 20);
}

// Her radar of the whole year, asked without a period, is refused while a term's transcript of
// her class is not published, and drawn once the three are.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       TheYearRadarWaitsForEveryTermsTranscriptThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  ASSERT_TRUE(PublierGraphesResultats(*FBaseServeur));
  RangerEnMetaMatiere(*FBaseServeur, "MATHEMATIQUES", TColor{0x22AA22});
  auto& classes = TableDeBase<TXiClasse>(*FBaseServeur);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBaseServeur);
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(*FBaseServeur);
  const uint32_t classe = classes.NumeroDIdent(std::stoul(NotationDemo(*FBaseServeur).Classe));
  ASSERT_NE(classe, 0u);
  ASSERT_EQ(classes.GenreNotation(classe), Trimestrielle);
  // Each term's transcript of her class, published or not.
  const auto publierTrimestres = [&](bool APublie) {
    for (uint32_t periode : periodes) {
      const TypeOrigineCreationPeriodeNotation origine = periodes.Donnees(periode).OrigineCreation;
      if (origine != OCPN_Pre_Trimestre1 && origine != OCPN_Pre_Trimestre2 &&
          origine != OCPN_Pre_Trimestre3)
        continue;
      // The first term stays published: only the two others change.
      const bool publie = APublie || origine == OCPN_Pre_Trimestre1;
      TypeRelationPeriodeNotationClasse relation = relations.NouvelArticle();
      const uint32_t existante = relations.ChercherParClasseEtPeriode(classe, periode);
      if (existante != 0) relation = relations.Donnees(existante);
      relation.NumeroClasse = classe;
      relation.NumeroPeriodeNotation = periode;
      relation.RelevePublie = publie;
      relation.DatePublicationReleve = 0;
      if (existante != 0)
        relations.Modifier(existante, relation);
      else
        relations.Creer(relation);
    }
  };
  // The tables change on the main thread, between the browser's two visits.
  const auto radar = [&] {
    boost::json::object reponse;
    AvecNavigateur([&] {
      TClientEssai navigateur;
      SeConnecter(navigateur, "eleve.html", "lea.petit", "lea.petitDemo1");
      boost::json::object donnees = AppelRadar(
          SaisieSignee(lea, TypeGenreOngletInternet::Onglet_GraphiqueResultat), 320, 240);
      donnees["donnees"].as_object()["accepteBase64"] = true;
      reponse = TClientEssai::Reponse(AppelerRacine(navigateur, "Graphique", donnees));
    });
    return reponse;
  };
  publierTrimestres(false);
  const boost::json::object avant = radar();
  publierTrimestres(true);
  const boost::json::object apres = radar();
  ASSERT_TRUE(avant.contains("Message")) << boost::json::serialize(avant);
  EXPECT_EQ(avant.at("Message").at("V"), "Non publié") << boost::json::serialize(avant);
  EXPECT_FALSE(avant.contains("imageBase64"));
  EXPECT_FALSE(apres.contains("Message")) << boost::json::serialize(apres);
  EXPECT_TRUE(apres.contains("imageBase64")) << boost::json::serialize(apres);
}

}  // namespace
}  // namespace calvane::espaces_essai
