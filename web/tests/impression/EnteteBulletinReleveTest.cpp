#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/serialisation/Flux.h"
#include "platform/images/ImageBitmap.h"
#include "printing/moteur/ImpressionBloc.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/tests/RapportEssai.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"
#include "transport/client/ProxyServiceLocal.h"
#include "web/impression/EnteteBulletinReleve.h"
#include "web/impression/ImprimableBulletinReleve.h"
#include "web/impression/RapportMrv.h"

namespace calvane {
namespace {

// A report-card printable printing in the orientation the test chooses.
class TImprimableOriente : public TImprimableBulletinReleve {
 public:
  using TImprimableBulletinReleve::TImprimableBulletinReleve;
  TPrinterOrientation GetOrientationCourante() override { return FOrientation; }
  // Public so that a test can switch it between two headers on the same printable; the override
  // reads the current value at each call.
  TPrinterOrientation FOrientation = TPrinterOrientation::poPortrait;
};

// Martin's first-term card of 3A.
class EnteteBulletinReleveTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  EnteteBulletinReleveTest()
      : FJournal(std::make_shared<essai::TypeJournal>()),
        FCanvas(FJournal),
        // The report frees its printables.
        FImprimable(
            *new TImprimableOriente(FRapport, *FBase, std::make_unique<TOptionsBulletin>(0))) {
    auto& relations = Table<TXiRelationPeriodeNotationClasse>();
    // The header finds its template through the relation between class and period, so the standard
    // template is attached to F3A for T(0), the same period that FInfos is initialised with below.
    FRelation = ReglagesClasse(F3A, T(0), N(1));
    TypeRelationPeriodeNotationClasse relation = relations.Donnees(FRelation);
    relation.NumeroBulletin = FBulletinStandard;
    relations.Modifier(FRelation, relation);
    Modele([](TypeBulletin& AModele) {
      AModele.Titre = "Bulletin du <<Période>>";
      AModele.AfficherEffectif = true;
    });
    FInfos.Init(*FBase, FEleve3A, F3A, NotationParDefaut, T(0), 0, 0);
    FInfos.FDestinataire.Genre = ED_Responsable;
    FInfos.FDestinataire.Nom = "MARTIN";
    FInfos.FDestinataire.Prenom = "Paul";
    FInfos.FDestinataire.Adresse1 = "3 rue des Lilas";
  }
  template <typename F>
  void Modele(F AModifier) {
    TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
    AModifier(modele);
    Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
    FModele = modele;
  }
  // Goes through the same static entry point for printing and measuring and returns the header's
  // height. By default there is no web user and no page-number reservation, and the title is
  // empty.
  int32_t Imprimer(bool APremierePage, bool ATest, const std::string& ATitre = "",
                   TypeHttpRessource AUtilisateur = TypeHttpRessource::HttpRessource_Aucune,
                   TReservationRectsNumeroPage* AReservation = nullptr) {
    return TEnteteBulletin::Imprimer(FImprimable, *FBase, FCanvas, FRect, FInfos, APremierePage,
                                     ATest, AReservation, ATitre, AUtilisateur, 0);
  }
  // True when some journal line ends with the text, whatever command and position come before it.
  // A match in mid-line is not enough: "Bulletin du 1" is not found in a line ending with
  // "Bulletin du 1er Trimestre". The length test comes first because the subtraction is unsigned
  // and would wrap on a shorter line.
  bool Ecrit(const std::string& ATexte) const {
    return std::any_of(FJournal->begin(), FJournal->end(), [&](const std::string& ALigne) {
      return ALigne.size() >= ATexte.size() &&
             ALigne.compare(ALigne.size() - ATexte.size(), ATexte.size(), ATexte) == 0;
    });
  }
  // The zones of a first-page header with those header options.
  std::unique_ptr<TEnteteBulletin> Zones(const TOptionEnteteBulletinReleve& AOptions) {
    // Builds the header from the options given instead of letting the entry point choose them, so
    // full and web options can be compared on one template. It really draws, so the journal fills
    // up as well, and the returned object still holds the rectangles of its zones.
    auto entete = std::make_unique<TEnteteBulletin>(
        FImprimable, *FBase, AOptions, FImprimable.GetOptionsBulletinReleve().FRenduEntete, FInfos,
        FRect, FCanvas);
    entete->FTitre = "Bulletin";
    entete->FTest = false;
    entete->ImprimerEnteteComplet();
    return entete;
  }

  // Members are initialised in this declaration order, whatever the order of the constructor's
  // list: FCanvas needs FJournal, and FImprimable needs FRapport. Moving them would hand out
  // objects not yet built.
  std::shared_ptr<essai::TypeJournal> FJournal;
  essai::TCanvasEssai FCanvas;
  TRapportMrv FRapport{*FBase};
  TImprimableOriente& FImprimable;
  TRect FRect{0, 0, 4800, 3000};
  TypeInfosImpression FInfos;
  // Copy of the template as last stored by Modele. Options built from it do not follow later
  // changes, so tests call Modele first.
  TypeBulletin FModele;
  uint32_t FRelation = 0;
};

TEST_F(EnteteBulletinReleveTest, MeasuringGivesThePrintedHeightAndReservesNoPageNumber) {
  Modele([](TypeBulletin& AModele) {
    AModele.AjoutMentionNoDePage = true;
    AModele.AfficherDateDuJour = true;
    AModele.AfficherNaissance = true;
  });
  TReservationRectsNumeroPage reservation;
  reservation.AjouterPage(1);
  // Both forms of the header are tried, the first page's and the one for the following pages,
  // since each has its own height to agree on between measuring and printing.
  for (bool premiere : {true, false}) {
    const int32_t mesure =
        Imprimer(premiere, true, "", TypeHttpRessource::HttpRessource_Aucune, &reservation);
    EXPECT_TRUE(FJournal->empty()) << "measuring draws nothing";
    EXPECT_EQ(reservation.DernierRect(), TReservationRectsNumeroPage::RectParDefaut());
    EXPECT_GT(mesure, 0);
    EXPECT_EQ(Imprimer(premiere, false, "", TypeHttpRessource::HttpRessource_Aucune, &reservation),
              mesure)
        << premiere;
    EXPECT_NE(reservation.DernierRect(), TReservationRectsNumeroPage::RectParDefaut());
    EXPECT_FALSE(FJournal->empty());
    // The journal and the reserved rectangle are put back to their starting state; otherwise the
    // second round would find the first round's drawing and fail its "nothing drawn, nothing
    // reserved" checks.
    FJournal->clear();
    reservation.SetDernierRect(TReservationRectsNumeroPage::RectParDefaut());
  }
}

TEST_F(EnteteBulletinReleveTest, LandscapePutsTheClassBesideThePupilAndPortraitBelow) {
  // The recipient is switched off because it also moves the class zone, as the next test shows;
  // here the orientation alone must decide.
  Modele([](TypeBulletin& AModele) { AModele.AfficherDestinataire = AD_NePasAfficher; });
  const TOptionEnteteBulletin options(FModele);
  FImprimable.FOrientation = TPrinterOrientation::poLandscape;
  auto paysage = Zones(options);
  // Greater or equal lets the two zones touch while ruling out an overlap.
  EXPECT_GE(paysage->FRectInfosClasse.Left, paysage->FRectInfosEleve.Right);
  EXPECT_EQ(paysage->FRectInfosClasse.Top, paysage->FRectInfosEleve.Top);
  FImprimable.FOrientation = TPrinterOrientation::poPortrait;
  auto portrait = Zones(options);
  EXPECT_GE(portrait->FRectInfosClasse.Top, portrait->FRectInfosEleve.Bottom);
  EXPECT_EQ(portrait->FRectInfosClasse.Left, portrait->FRectInfosEleve.Left);
}

TEST_F(EnteteBulletinReleveTest, TheWebHeaderNeverDrawsARecipient) {
  Modele([](TypeBulletin& AModele) { AModele.AfficherDestinataire = AD_AfficherAdresse; });
  const TOptionEnteteBulletin plein(FModele);
  auto avec = Zones(plein);
  EXPECT_TRUE(Ecrit("3 rue des Lilas"));
  EXPECT_GE(avec->FRectInfosClasse.Top, avec->FRectAnneeDates.Bottom)
      << "with a recipient the class goes below the year";
  FJournal->clear();
  // Same template, which still asks for the address: the web option type by itself has to remove
  // the recipient.
  const TOptionEnteteBulletinTRV web(FModele);
  auto sans = Zones(web);
  EXPECT_FALSE(Ecrit("3 rue des Lilas"));
  // The zone still exists but has no height, so it takes up no room in the layout.
  EXPECT_EQ(sans->FRectDestinataire.Top, sans->FRectDestinataire.Bottom);
  EXPECT_EQ(sans->FRectInfosClasse.Top,
            sans->FRectInfosEleve.Bottom + ConvertisseurUnites().CentimetresEnPixelsX(0.2))
      << "without recipient the class goes right below the pupil";

  FJournal->clear();
  // The same rule through the entry point, where naming a web user's kind is enough to leave the
  // address out.
  Imprimer(true, false, "", TypeHttpRessource::HttpRessource_Enseignant);
  EXPECT_FALSE(Ecrit("3 rue des Lilas"));
}

TEST_F(EnteteBulletinReleveTest, TheClassCountSaysOneOrManyPupils) {
  Imprimer(true, false);
  EXPECT_TRUE(Ecrit("(1 élève)"));
  // FInfos is not initialised again after the second pupil joins, so the new count has to be found
  // when the header is printed.
  Membre(NouvelEleve("DUBOIS"), TypeGenreRessource::Classe, F3A);
  FJournal->clear();
  Imprimer(true, false);
  EXPECT_TRUE(Ecrit("(2 élèves)"));
}

TEST_F(EnteteBulletinReleveTest, ABlankTitleTakesTheTemplatesWithThePeriod) {
  // Two spaces count as no title. The template's "Bulletin du <<Période>>" is used instead, with
  // the marker replaced by the period's name.
  Imprimer(true, false, "  ");
  const std::string periode = FInfos.StrPeriodeNotation(*FBase, true);
  EXPECT_EQ(periode, "1er Trimestre");
  std::string exposant;
  // When the ordinal ending is raised, the title is written in pieces and each has to end its own
  // journal line: "Bulletin du 1", the ending, then " Trimestre". Otherwise it is a single text.
  // The call also fills in the ending to look for.
  if (FInfos.EstPeriodeEcriteAvecExposant(*FBase, exposant)) {
    EXPECT_TRUE(Ecrit("Bulletin du 1"));
    EXPECT_TRUE(Ecrit(exposant));
    EXPECT_TRUE(Ecrit(" Trimestre"));
  } else {
    EXPECT_TRUE(Ecrit("Bulletin du 1er Trimestre"));
  }
  FJournal->clear();
  Imprimer(true, false, "Relevé trimestriel");
  EXPECT_TRUE(Ecrit("Relevé trimestriel"));
}

TEST_F(EnteteBulletinReleveTest, ACouncilDateOfZeroPrintsNoCouncilLine) {
  Modele([](TypeBulletin& AModele) { AModele.AfficherDateConseil = true; });
  Imprimer(true, false);
  // Searches inside the lines and not with Ecrit, because a council line ends with its date and a
  // match on the ending would miss it.
  const bool sansDate = std::none_of(FJournal->begin(), FJournal->end(), [](const auto& ALigne) {
    return ALigne.find("Conseil de classe") != std::string::npos;
  });
  EXPECT_TRUE(sansDate);
  auto& relations = Table<TXiRelationPeriodeNotationClasse>();
  TypeRelationPeriodeNotationClasse relation = relations.Donnees(FRelation);
  // The date is stored on the relation of the class and period, not on the template. 4 December
  // 2025 must print as 04/12/2025, with leading zero and after two spaces.
  relation.DateConseilSaisie = EncoderDate(2025, 12, 4);
  relations.Modifier(FRelation, relation);
  FJournal->clear();
  Imprimer(true, false);
  EXPECT_TRUE(Ecrit("Conseil de classe du  04/12/2025"));
}

TEST_F(EnteteBulletinReleveTest, NoTemplateForTheClassAndPeriodPrintsNothing) {
  // The constructor attached the template to T(0). For a period without one the header must return
  // a height of 0, so the caller reserves no space, and draw nothing.
  FInfos.FNumeroPeriode = T(3);
  EXPECT_EQ(Imprimer(true, false), 0);
  EXPECT_TRUE(FJournal->empty());
}

// Each administrative detail of the pupil's zone is printed under his name when the template
// asks for it, and only then.
TEST_F(EnteteBulletinReleveTest, ThePupilsDetailsFollowHisNameAsTheTemplateAsks) {
  auto& regimes = Table<TXiRegimeEleve>();
  TypeRegimeEleve regime = regimes.NouvelArticle();
  regime.LibelleCourt = "DP";
  regime.LibelleLong = "Demi-pensionnaire";
  TypeEleve eleve = Table<TXiEleve>().Donnees(FEleve3A);
  // Capitals are stored on purpose: with one first name the header is expected to show
  // "Jean-Paul", while with the second name added it shows "JEAN-PAUL Émile", as stored.
  eleve.Prenom = "JEAN-PAUL";
  eleve.Prenom2 = "Émile";
  eleve.InfoNaissance.Date = EncoderDate(2011, 3, 14);
  eleve.NumeroNational = "071234567AB";
  eleve.ScolariteActive.Redoublant = true;
  eleve.ScolariteActive.NumeroRegimeEleve = regimes.Creer(regime);
  Table<TXiEleve>().Modifier(FEleve3A, eleve);
  // Each row ties a template option, held as a pointer to member, to the text it should bring out,
  // so a new detail is covered by adding one row.
  const struct {
    const char* Cas;
    bool TypeBulletin::*Option;
    const char* Texte;
  } cas[] = {
      {"naissance", &TypeBulletin::AfficherNaissance, "Né(e) le 14/03/2011"},
      {"numéro national", &TypeBulletin::AfficherNoNational, "N° national : 071234567AB"},
      {"redoublant", &TypeBulletin::AfficherRedoublant, "Redoublant"},
      {"régime", &TypeBulletin::AfficherRegime, "Demi-pensionnaire"},
      {"second prénom", &TypeBulletin::Afficher2ndPrenom, "MARTIN JEAN-PAUL Émile"},
  };
  // Turns on the option given and turns off the others of the table. No row equals nullptr, so
  // passing it switches all of them off.
  const auto imprimerAvec = [&](bool TypeBulletin::*AOption) {
    Modele([&](TypeBulletin& AModele) {
      for (const auto& un : cas) AModele.*un.Option = un.Option == AOption;
    });
    FJournal->clear();
    Imprimer(true, false);
  };
  imprimerAvec(nullptr);
  EXPECT_TRUE(Ecrit("MARTIN Jean-Paul")) << "the first first name as written, alone";
  for (const auto& un : cas) EXPECT_FALSE(Ecrit(un.Texte)) << un.Cas;
  for (const auto& un : cas) {
    SCOPED_TRACE(un.Cas);
    imprimerAvec(un.Option);
    // Checks every text for every option, 5 by 5: the one asked for must appear and the four
    // others must not, which catches an option wired to the wrong detail.
    for (const auto& autre : cas)
      EXPECT_EQ(Ecrit(autre.Texte), autre.Option == un.Option) << autre.Cas;
  }
  // Both asked: one line, the number first.
  Modele([](TypeBulletin& AModele) {
    // The two details share one line when both are on, which the loop above could not show since
    // it enables one at a time.
    AModele.AfficherNoNational = AModele.AfficherRedoublant = true;
  });
  FJournal->clear();
  Imprimer(true, false);
  EXPECT_TRUE(Ecrit("N° national : 071234567AB - Redoublant"));
}

// The transcript's header takes its details from the transcript template of the class.
TEST_F(EnteteBulletinReleveTest, ATranscriptsHeaderPrintsTheRegimeItsTemplateAsks) {
  auto& regimes = Table<TXiRegimeEleve>();
  TypeRegimeEleve regime = regimes.NouvelArticle();
  regime.LibelleLong = "Externe libre";
  TypeEleve eleve = Table<TXiEleve>().Donnees(FEleve3A);
  eleve.ScolariteActive.NumeroRegimeEleve = regimes.Creer(regime);
  Table<TXiEleve>().Modifier(FEleve3A, eleve);
  TypeMaquetteReleve maquette = Table<TXiMaquetteReleve>().NouvelArticle();
  maquette.TitreReleve = "Relevé";
  TypeClasse classe = Table<TXiClasse>().Donnees(F3A);
  // The template has to be created first, as the class refers to it by the number that Creer
  // returns.
  classe.NumeroMaquetteReleve = Table<TXiMaquetteReleve>().Creer(maquette);
  Table<TXiClasse>().Modifier(F3A, classe);
  maquette = Table<TXiMaquetteReleve>().Donnees(classe.NumeroMaquetteReleve);
  // The pupil has a regime in both rounds, so only the template's option changes. The title is
  // checked each time to show that a header was printed even when the regime is absent.
  for (const bool regimeAffiche : {false, true}) {
    maquette.AfficherRegime = regimeAffiche;
    Table<TXiMaquetteReleve>().Modifier(classe.NumeroMaquetteReleve, maquette);
    FJournal->clear();
    // This entry point takes no title argument; the expected "Relevé" comes from the class's
    // transcript template.
    TEnteteReleve::Imprimer(FImprimable, *FBase, FCanvas, FRect, FInfos, true, false, nullptr,
                            TypeHttpRessource::HttpRessource_Aucune);
    EXPECT_TRUE(Ecrit("Relevé"));
    EXPECT_EQ(Ecrit("Externe libre"), regimeAffiche);
  }
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The external files of the base: reading one gives its bytes; nothing else is used here.
class TFichiersPhotosEssai : public TObjetInterfacable, public virtual IServiceFichierExterne {
  CALVANE_CLASSE(TFichiersPhotosEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceFichierExterne)

 public:
  // A number without bytes throws, which plays the part of a file that is recorded in the base but
  // cannot be read. find is used so that a failed lookup does not add an empty entry to the map.
  void GetStreamFichier(uint32_t ANumero, std::unique_ptr<TMemoryStream>& AStream) override {
    const auto trouve = Fichiers.find(ANumero);
    if (trouve == Fichiers.end()) throw std::runtime_error("fichier absent");
    AStream = std::make_unique<TMemoryStream>(trouve->second);
  }
  void CreerFichier(const std::string&, uint32_t, const std::string&, uint32_t&) override { Non(); }
  void CreerEnregistrement(const std::string&, uint32_t, int64_t, const std::string&,
                           uint32_t&) override {
    Non();
  }
  void CreerEnregistrementFichier(const std::string&, uint32_t, const std::string&,
                                  uint32_t&) override {
    Non();
  }
  void ModifierNomFichier(uint32_t, const std::string&, bool) override { Non(); }
  void ModifierFichier(uint32_t, const std::string&, bool) override { Non(); }
  bool ModifierEnregistrement(uint32_t, const std::string&) override { return Non(); }
  bool RenommerFichierPhysique(const std::string&, const std::string&, uint32_t) override {
    return Non();
  }
  void GestionFichierPhysiqueAbsent(uint32_t) override { Non(); }
  void SupprimerFichier(uint32_t, bool) override { Non(); }
  bool SupprimerFichierPhysique(uint32_t) override { return Non(); }
  void SupprimerArticle(uint32_t) override { Non(); }
  void SupprimerFichiersObsoletes() override { Non(); }
  void SupprimerRollBackInformations() override { Non(); }
  void RollBack() override { Non(); }
  void SynchroniserAvecFichierPhysique() override { Non(); }

  // Contents by file number, the number being the one the external-file table gave. The fixture
  // fills it directly.
  std::map<uint32_t, std::string> Fichiers;

 private:
  // Declared to return bool so that the methods returning bool can write "return Non()"; it always
  // throws, so an unexpected call to the service does not pass for a success.
  static bool Non() { throw std::logic_error("non utilisé"); }
};

// Martin's photo file, read for the web user the card is made for.
class EntetePhotoTest : public EnteteBulletinReleveTest {
 protected:
  EntetePhotoTest() {
    // The local proxy leads calls on the service interface to FFichiers, so the header reads
    // photos through the base's services as usual while the bytes come from the map.
    const TRef<TProxyServiceLocal> proxy = Creer<TProxyServiceLocal>(IServiceFichierExterne::IID);
    proxy->SetImplementation(FFichiers);
    FServices.SetProxy(IServiceFichierExterne::IID, proxy);
    TSetupBaseXi::SetServices(*FBase, &FServices);
    // A real JPEG of 3 by 4, hence the 12 pixels. The proportions matter: the placement test
    // relies on the same size.
    const std::vector<uint8_t> jpeg =
        TImageBitmap::DePixelsARGB(3, 4, std::vector<uint32_t>(12, 0xFF336699u),
                                   TypeFormatImage::Jpeg)
            ->Enregistrer();
    FJpeg = Fichier("martin.jpg");
    FTexte = Fichier("martin.txt");
    // This file gets a record but no bytes below, so reading it throws. FTexte does have bytes,
    // but they are not an image.
    FIllisible = Fichier("perdu.jpg");
    FFichiers->Fichiers[FJpeg] = std::string(jpeg.begin(), jpeg.end());
    FFichiers->Fichiers[FTexte] = "pas une image";
    Photo(FJpeg);
    Modele([](TypeBulletin& AModele) { AModele.AfficherPhotoEleve = true; });
  }
  // The base lives in the parent fixture and outlives FServices, which is destroyed right after
  // this body. Resetting the pointer here keeps the base from holding the address of a dead
  // object.
  ~EntetePhotoTest() override { TSetupBaseXi::SetServices(*FBase, nullptr); }
  // Creates the table record alone and returns its number; the contents are put separately in the
  // service's map.
  uint32_t Fichier(const char* AChemin) {
    TypeFichierExterne fichier;
    fichier.CheminRelatif = AChemin;
    return Table<TXiFichierExterne>().Creer(fichier);
  }
  // Links the pupil to a file by number; 0 stands for no photo.
  void Photo(uint32_t AFichier) {
    TypeEleve martin = Table<TXiEleve>().Donnees(FEleve3A);
    martin.NumeroFichierExternePhoto = AFichier;
    Table<TXiEleve>().Modifier(FEleve3A, martin);
  }
  // FAutre with or without the profile's access to pupils' photos.
  void AccesPhotos(bool AAcces) {
    auto& profils = Table<TXiAutorisationProfesseur>();
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    // The counter makes each label different, since every call creates a new profile instead of
    // changing the previous one.
    profil.Libelle = "Photos " + std::to_string(++FProfils);
    // Both rights get the same value, so the result does not depend on which of the two the header
    // consults.
    profil.AutInternet.AccesPhotoEleve = profil.AutModeEnseignant.AccesPhotoEleve = AAcces;
    TypeProfesseur autre = Table<TXiProfesseur>().Donnees(FAutre);
    autre.NumeroAutorisation = profils.Creer(profil);
    Table<TXiProfesseur>().Modifier(FAutre, autre);
  }
  // The pictures the first-page header draws for that user.
  std::vector<std::string> Images(TypeHttpRessource AGenre, uint32_t ANumero) {
    // Clearing first means the lines returned belong to this print alone, even when the method is
    // called in a loop.
    FJournal->clear();
    TEnteteBulletin::Imprimer(FImprimable, *FBase, FCanvas, FRect, FInfos, true, false, nullptr, "",
                              AGenre, ANumero);
    std::vector<std::string> images;
    // rfind with position 0 can only match at the start of the line, so this keeps the lines that
    // begin with "Jpeg ".
    for (const std::string& ligne : *FJournal)
      if (ligne.rfind("Jpeg ", 0) == 0) images.push_back(ligne);
    return images;
  }

  TRef<TFichiersPhotosEssai> FFichiers = Creer<TFichiersPhotosEssai>();
  TListeProxiesServicesInvocables FServices;
  uint32_t FJpeg = 0;
  uint32_t FTexte = 0;
  uint32_t FIllisible = 0;
  int32_t FProfils = 0;
};

TEST_F(EntetePhotoTest, TheWebHeaderShowsThePhotoToWhomTheRightsAllow) {
  using R = TypeHttpRessource;
  struct TCas {
    const char* Nom;
    R Genre;
    bool AccesPhotos;
    uint32_t Fichier;
    bool Dessinee;
  };
  // Rights come first: parent and pupil see the photo without any profile right, a teacher only
  // with it. The last three rows use a parent, who is allowed, so a missing picture there comes
  // from the file. An absent, unsuitable or unreadable file must leave the header without a
  // picture and without an exception.
  const TCas cas[] = {
      {"un parent", R::HttpRessource_Responsable, false, FJpeg, true},
      {"l'élève", R::HttpRessource_Eleve, false, FJpeg, true},
      {"professeur sans le droit", R::HttpRessource_Enseignant, false, FJpeg, false},
      {"professeur avec le droit", R::HttpRessource_Enseignant, true, FJpeg, true},
      {"un personnel", R::HttpRessource_Personnel, true, FJpeg, false},
      {"pas de photo", R::HttpRessource_Responsable, false, 0, false},
      {"pas un JPEG", R::HttpRessource_Responsable, false, FTexte, false},
      {"fichier illisible", R::HttpRessource_Responsable, false, FIllisible, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    AccesPhotos(c.AccesPhotos);
    Photo(c.Fichier);
    // AccesPhotos gives the right to FAutre, so the teacher rows must print for that number; the
    // other kinds are passed the pupil's.
    const uint32_t numero = c.Genre == R::HttpRessource_Enseignant ? FAutre : FEleve3A;
    EXPECT_EQ(Images(c.Genre, numero).size(), c.Dessinee ? 1u : 0u);
  }
}

TEST_F(EntetePhotoTest, AStaffMemberSeesThePhotoWhenHisWebProfileAllowsThePhotoBoard) {
  auto personnel = [&](const char* ANom, bool ABureau, bool AWeb) {
    TypeAutorisationPersonnel profil{};
    // Gives 701, 702 and 703 over the three cases, so no two profiles or staff members share an
    // identifier.
    profil.Ident = static_cast<uint32_t>(700 + ++FProfils);
    profil.Libelle = ANom;
    // The two entries are set separately, the first for the desktop and the second for the web.
    // The case with only the desktop right must draw nothing, which proves that the web entry is
    // the one consulted.
    profil.Autorisations[0].AutEleve.ConsulterTrombinoscope = ABureau;
    profil.Autorisations[1].AutEleve.ConsulterTrombinoscope = AWeb;
    TypePersonnel ligne = Table<TXiPersonnel>().NouvelArticle();
    ligne.Ident = profil.Ident;
    ligne.Nom = ANom;
    ligne.NumeroAutorisation = Table<TXiAutorisationPersonnel>().TCustomXi::Creer(&profil);
    return Table<TXiPersonnel>().TCustomXi::Creer(&ligne);
  };
  const struct {
    const char* Nom;
    bool Bureau;
    bool Web;
    bool Dessinee;
  } cas[] = {
      {"the web profile allows it", false, true, true},
      {"only the desktop profile allows it", true, false, false},
      {"neither", false, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t numero = personnel(c.Nom, c.Bureau, c.Web);
    EXPECT_EQ(Images(TypeHttpRessource::HttpRessource_Personnel, numero).size(),
              c.Dessinee ? 1u : 0u);
  }
}

TEST_F(EntetePhotoTest, ThePhotoFitsItsZoneKeepingItsProportions) {
  const std::vector<std::string> images = Images(TypeHttpRessource::HttpRessource_Eleve, FEleve3A);
  // Fatal, because front() on an empty list below would be undefined.
  ASSERT_EQ(images.size(), 1u);
  // Images prints for a web user, so the zones must come from the web options too; the full header
  // could place the photo elsewhere.
  const TOptionEnteteBulletinTRV web(FModele);
  const auto zones = Zones(web);
  const TSize taille{3, 4};
  // The expected place is the 3 by 4 picture fitted into the photo zone. The width check after it
  // rules out an empty rectangle matching another empty one.
  const TRect attendu = TDessinImp::GetRectangleLimiteImage(zones->FRectPhotoEleve, &taille, 2);
  EXPECT_GT(attendu.Width(), 0);
  EXPECT_EQ(images.front(), "Jpeg " + std::to_string(attendu.Left) + "," +
                                std::to_string(attendu.Top) + "," + std::to_string(attendu.Right) +
                                "," + std::to_string(attendu.Bottom));
}

TEST_F(EntetePhotoTest, MeasuringDrawsNoPhoto) {
  FJournal->clear();
  // Same pupil and same file as the test that does get a picture; only the measuring flag differs,
  // so the missing "Jpeg" line is due to it.
  TEnteteBulletin::Imprimer(FImprimable, *FBase, FCanvas, FRect, FInfos, true, true, nullptr, "",
                            TypeHttpRessource::HttpRessource_Eleve, FEleve3A);
  EXPECT_TRUE(std::none_of(FJournal->begin(), FJournal->end(),
                           [](const std::string& ALigne) { return ALigne.rfind("Jpeg", 0) == 0; }));
}

}  // namespace
}  // namespace calvane
