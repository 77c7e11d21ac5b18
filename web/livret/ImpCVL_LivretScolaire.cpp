/*
 * Turns a list of pupils into the pages of their booklets. Init stores the class and the pupils;
 * InitialiserImpression then builds, for each pupil, the lists that his course of study and the
 * options call for. While printing, the printable forwards the drawing and measuring calls to the
 * current list. The lists work from the printable's options, current teacher and
 * TDonneesEnteteLivret, which reads names, dates, address and logo from the base. The pages
 * recorded in each list tell where one pupil's document ends and the next begins.
 */
#include "web/livret/ImpCVL_LivretScolaire.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Ressources.h"
#include "printing/moteur/ImpressionDocument.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/contacts/Requetes_Coordonnees.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/Requetes_EtablissementBase.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Classe.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "storage/images/UtilitaireGestionPhotos.h"
#include "web/impression/RapportMrv.h"
#include "web/impression/UtilitaireMrv_ImpressionCommun.h"
#include "web/livret/ImpCVL_LivretScolaireGene.h"
#include "web/livret/ImpCVL_LivretScolairePro.h"
#include "web/livret/ImpCVL_LivretScolaireProAvis.h"
#include "web/livret/ImpCVL_LivretScolaireProStages.h"
#include "web/livret/ImpCVL_LivretScolaireSansFiliere.h"
#include "web/livret/TableAffCvlLivretSansFiliere.h"

namespace calvane {

namespace {

int32_t AnneeDe(TDateTime ADate) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  return annee;
}

}  // namespace

std::string TDonneesEnteteLivret::NomEtablissement() {
  const auto* etablissements = FBase.Requetes<TRequetesEtablissementBase>();
  return etablissements != nullptr ? etablissements->NomEtablissement() : std::string();
}

// Takes the years of the first and last day of the school year: a year from September 2024 to July
// 2025 gives 2024 and 2025. The last argument asks for the current year and not the previous one.
std::string TDonneesEnteteLivret::TexteAnneeScolaire() {
  return TListeLivretScolaire::ChaineAnneeScolaire(AnneeDe(DebutAnneeScolaire()),
                                                   AnneeDe(FinAnneeScolaire()), false);
}

void TDonneesEnteteLivret::CodePostalEtVille(std::string& ACodePostal, std::string& AVille) {
  // Emptied before the early return, so the caller does not keep old text when the school's
  // requests are unavailable.
  ACodePostal.clear();
  AVille.clear();
  const auto* etablissements = FBase.Requetes<TRequetesEtablissementBase>();
  if (etablissements == nullptr) return;
  TypeInfosAdresse adresse;
  etablissements->InfosAdresseEtablissementBase(
      TableDeBase<TXiEtablissementBase>(FBase).EtablissementPrincipal(), adresse);
  ACodePostal = adresse.CodePostal;
  AVille = adresse.Ville;
}

std::string TDonneesEnteteLivret::TexteDateDuJour() {
  return FormaterDate("dd/mm/yyyy", FAujourdhui);
}

TDateTime TDonneesEnteteLivret::DebutAnneeScolaire() {
  return ParametresDeBase<TParametresAnnee>(FBase).GetPremiereDate();
}

TDateTime TDonneesEnteteLivret::FinAnneeScolaire() {
  return ParametresDeBase<TParametresAnnee>(FBase).GetDerniereDate();
}

// The pupil's existence is checked before his name is asked for, so an unknown number gives an
// empty text.
std::string TDonneesEnteteLivret::NomEleve(uint32_t ANumeroEleve) {
  const auto* eleves = FBase.Requetes<TRequetesVisuEleve>();
  return eleves != nullptr && TableDeBase<TXiEleve>(FBase).ArticleExiste(ANumeroEleve)
             ? eleves->Nom(ANumeroEleve, MNP_Nom_Prenom)
             : std::string();
}

// A date of 0 means that no date was given and selects the class of the pupil's whole year. The
// result is 0 when the pupil requests are unavailable.
uint32_t TDonneesEnteteLivret::ClasseEleve(uint32_t ANumeroEleve, TDateTime ADate) {
  TRequetesEleve* eleves = FBase.RequetesEleve();
  if (eleves == nullptr) return 0;
  // A document of a past period names the class the pupil was in then.
  return ADate != 0 ? eleves->ClasseDEleveALaDate(ANumeroEleve, ADate)
                    : eleves->ClasseDEleveSurAnnee(ANumeroEleve);
}

std::string TDonneesEnteteLivret::NomClasse(uint32_t ANumeroClasse) {
  const auto* classes = FBase.Requetes<TRequetesVisuClasse>();
  return classes != nullptr ? classes->NomClasse(ANumeroClasse) : std::string();
}

int32_t TDonneesEnteteLivret::NombreElevesDeClasse(uint32_t ANumeroClasse, TDateTime ADateDebut,
                                                   TDateTime ADateFin) {
  TRequetesEleve* eleves = FBase.RequetesEleve();
  return eleves != nullptr ? eleves->ElevesDontClasse(ANumeroClasse, ADateDebut, ADateFin).Count()
                           : 0;
}

std::string TDonneesEnteteLivret::DateNaissance(uint32_t ANumeroEleve) {
  const auto* eleves = FBase.Requetes<TRequetesVisuEleve>();
  return eleves != nullptr ? eleves->DateNaissance(ANumeroEleve) : std::string();
}

std::string TDonneesEnteteLivret::LieuNaissance(uint32_t ANumeroEleve) {
  const auto* eleves = FBase.Requetes<TRequetesVisuEleve>();
  return eleves != nullptr ? eleves->VilleNaissance(ANumeroEleve) : std::string();
}

bool TDonneesEnteteLivret::LogoEntete(uint32_t ANumeroLogo, std::vector<uint8_t>& AJpeg,
                                      TSize& ATaille) {
  AJpeg.clear();
  ATaille = {};
  auto& entetes = TableDeBase<TXiEntete>(FBase);
  // A logo number that is not in the table, for example that of a deleted heading, falls back to
  // the default heading.
  const uint32_t numero =
      entetes.ArticleExiste(ANumeroLogo) ? ANumeroLogo : entetes.EnteteParDefaut();
  // The default heading may not exist either, so the chosen number is checked again before its
  // data is read.
  if (!entetes.ArticleExiste(numero)) return false;
  const std::vector<uint8_t>& logo = entetes.Donnees(numero).Logo;
  std::unique_ptr<TImageJPEG> image;
  // A heading without a logo of its own takes the picture built into the program, which is
  // converted as a PNG while the stored ones are converted as JPEG. If that resource is missing
  // too, image stays null and the method answers false below.
  if (!logo.empty()) {
    image = ConvertirOctetsImageEnJPEG(logo, ".jpg");
  } else if (const std::optional<std::string_view> octets =
                 TRessources::DonneesBrutes(TRessources::ModulePrincipal(), "LogoParDefaut")) {
    image =
        ConvertirOctetsImageEnJPEG(std::vector<uint8_t>(octets->begin(), octets->end()), ".png");
  }
  // The outputs are filled after this test: on false they stay as cleared above, and on true both
  // dimensions are above zero, so a caller can divide by them to scale the logo.
  if (!image || image->Largeur() <= 0 || image->Hauteur() <= 0) return false;
  AJpeg = image->Octets();
  ATaille = {image->Largeur(), image->Hauteur()};
  return true;
}

// The list keeps references to the printable and its base, so it must not outlive the printable,
// which holds it in FSourcesListes.
TListeLivretScolaireMrv::TListeLivretScolaireMrv(TImprimableLivretScolaire& AImprimable,
                                                 uint32_t AEleve, uint32_t AClasse)
    : TListeLivretScolaire(AImprimable, AEleve, AClasse),
      FXi(AImprimable.GetBaseXiMrv()),
      FLivret(AImprimable) {}

std::vector<std::string> TListeLivretScolaireMrv::LignesRappelEleve() const {
  TDonneesEnteteLivret& donnees = FLivret.DonneesEntete();
  const std::string naissance = donnees.DateNaissance(FLEleve);
  return {donnees.NomEleve(FLEleve), "Né(e) le " + naissance};
}

std::string TListeLivretScolaireMrv::GetNomDocument() const {
  return TCleUnique::StrEleve(FXi, FLEleve, " ");
}

// Compares pupil numbers and not document names: two pupils with the same name get separate
// documents, while the cover, inner pages and other lists of one pupil stay in the same one. A
// list that is not a booklet list is a different document.
bool TListeLivretScolaireMrv::ListeDeDocumentIdentique(const TListe& AAutre) const {
  const auto* autre = dynamic_cast<const TListeLivretScolaire*>(&AAutre);
  return autre != nullptr && autre->FLEleve == FLEleve;
}

// Checks the current teacher's right to read the appraisal of this service in the list's class,
// and gives a masked form of the text when he has none. Appraisals must pass through here before
// they are drawn, or they would be printed in clear.
std::string TListeLivretScolaireMrv::AppreciationLisible(uint32_t AService,
                                                         const std::string& ATexte) const {
  return AppreciationVisibleLivret(FXi, FLivret.FProfesseurCourant, AService, FLaClasse)
             ? ATexte
             : AppreciationMasquee(ATexte);
}

std::string TListeLivretScolaireMrv::ChaineAnnee(bool AAnneePrecedente) const {
  const auto& annee = ParametresDeBase<TParametresAnnee>(FXi);
  return ChaineAnneeScolaire(AnneeDe(annee.GetPremiereDate()), AnneeDe(annee.GetDerniereDate()),
                             AAnneePrecedente);
}

TImprimableLivretScolaire::TImprimableLivretScolaire(TRapport& ARapport,
                                                     uint32_t AProfesseurCourant,
                                                     TDateTime AAujourdhui)
    : TImprimableListeMrv(ARapport, false),
      FProfesseurCourant(AProfesseurCourant),
      FDonneesEntete(GetBaseXiMrv(), AAujourdhui) {
  // In a constructor a virtual call runs this class's own version, not that of a derived class.
  // The options must be set before the OptionsLivret call below, which casts them.
  SetOptions(CreerOptionsListe());
  // The booklet's signatures and stamp are smaller than a list's.
  FHauteurSignatureEnMM = 10;
  FHauteurCachetEtablissementEnMM = 10;
  DesactiverEnteteEtPiedRapport();
  // A starting value that the creator of the printable may change before printing, as the PDF
  // request does with 8.
  OptionsLivret().FPolice.FTailleSouhaitee = 6;
}

std::unique_ptr<TOptionsImprimableListe> TImprimableLivretScolaire::CreerOptionsListe() const {
  return std::make_unique<TOptionsLivretScolaire>();
}

// The reference can be modified although the method is const. Changes to the page options must be
// made before InitialiserImpression, which reads them to decide which lists to build.
TOptionsLivretScolaire& TImprimableLivretScolaire::OptionsLivret() const {
  auto* options = dynamic_cast<TOptionsLivretScolaire*>(&Options());
  if (options == nullptr) throw EInvalidCast("Les options ne sont pas celles d'un livret");
  return *options;
}

// Stores the request without building a page. The one class given here is used for the lists of
// every pupil passed, and the pupils are printed in the order of the vector.
void TImprimableLivretScolaire::Init(uint32_t AClasse, const std::vector<uint32_t>& AEleves) {
  FLaClasse = AClasse;
  FLesEleves = AEleves;
  DesactiverEnteteEtPiedRapport();
}

// These options belong to the report, not to this printable. They are switched off because the
// booklet's lists draw their own heading and foot, which the report's would otherwise be added to.
void TImprimableLivretScolaire::DesactiverEnteteEtPiedRapport() {
  TOptionsRapport& options = FRapport->Options();
  options.FAvecBase = false;
  options.FAvecEtablissement = false;
  options.FAvecPage = false;
  options.FAvecDate = false;
  options.FAvecPied = false;
  options.FAvecCopyright = false;
}

void TImprimableLivretScolaire::InitialiserImpression() {
  // Emptied first, so that a second initialisation does not print each booklet twice.
  FSourcesListes.Vider();
  TBaseXiMrv& base = GetBaseXiMrv();
  const TOptionsLivretScolaire& options = OptionsLivret();
  auto& filieres = TableDeBase<TXiFiliere>(base);
  auto& enseignements = TableDeBase<TXiEnseignementLivretScolaire>(base);
  const TPrinterOrientation orientation = FRapport->Options().FOrientation;
  for (const uint32_t eleve : FLesEleves) {
    const uint32_t filiere = TableDeBase<TXiEleve>(base).NumeroFiliere(eleve);
    // Ownership of the list passes to FSourcesListes. The order of the calls below is the order of
    // the lists in a pupil's booklet, so moving one moves its pages.
    auto ajouter = [&](std::unique_ptr<TListe> AListe) {
      FSourcesListes.AjouterListe(std::move(AListe), false);
    };
    const auto sansFiliere = [&] {
      ajouter(std::make_unique<TLivretSansFiliere>(*this, eleve, FLaClasse, orientation));
    };
    // The order of the tests matters. Existence comes first, because the next test reads the
    // course of study's record; a pupil with number 0 or a deleted course of study stops here. The
    // professional test precedes the one on teachings, so a professional course of study gets its
    // own pages even with no teaching listed.
    if (!filieres.ArticleExiste(filiere)) {
      sansFiliere();
    } else if (filieres.EstFiliereProfessionnelle(filiere)) {
      // The cover-alone option wins over the other page options, which are not read when it is on.
      if (options.FPageDeGardeSeulePro) {
        ajouter(std::make_unique<TLivretProPageEntete>(*this, eleve, FLaClasse));
      } else {
        if (options.FAvecPageDeGardePro)
          ajouter(std::make_unique<TLivretProPageEntete>(*this, eleve, FLaClasse));
        ajouter(std::make_unique<TLivretProPageInterieure>(*this, eleve, FLaClasse, orientation));
        if (options.FAvecAvisEquipePedaPro)
          ajouter(std::make_unique<TLivretProPageAvis>(*this, eleve, FLaClasse));
        if (options.FAvecRecapStagesPro)
          ajouter(std::make_unique<TLivretProPageStages>(*this, eleve, FLaClasse));
      }
    } else if (enseignements.ListerEnseignementsDeFiliere(filiere).empty()) {
      // Without booklet teachings the general pages would have no discipline to show, so the pupil
      // gets the same list as one without a course of study.
      sansFiliere();
    } else if (options.FPageDeGardeSeule) {
      ajouter(std::make_unique<TLivretGenePageEntete>(*this, eleve, FLaClasse));
    } else {
      // The inner pages are the one list added without a condition. With the PDF request's preset,
      // which turns off the schooling, career and opinion pages, a pupil gets these inner pages,
      // after a cover if FAvecPageDeGarde is on.
      if (options.FAvecPageDeGarde)
        ajouter(std::make_unique<TLivretGenePageEntete>(*this, eleve, FLaClasse));
      if (options.FAvecPageScolarite)
        ajouter(std::make_unique<TLivretGenePageScolarite>(*this, eleve, FLaClasse));
      ajouter(std::make_unique<TLivretGenePageInterieure>(*this, eleve, FLaClasse));
      if (options.FAvecPageParcours)
        ajouter(std::make_unique<TLivretGenePageParcours>(*this, eleve, FLaClasse));
      if (options.FAvecPageAvis)
        ajouter(std::make_unique<TLivretGenePageAvis>(*this, eleve, FLaClasse));
    }
  }
  // Called last, so that the base class starts with the lists already in place.
  TImprimableListeMrv::InitialiserImpression();
}

// Finds the list that holds the page, then compares it with the list that holds the page before.
// If pupil A has pages 1 and 2 and pupil B page 3, then page 2 answers false and page 3 true, with
// B's document name. A page that no list holds answers false with an empty name.
bool TImprimableLivretScolaire::EstNouveauDocument(int32_t ANumeroPage,
                                                   std::string& ANomDocument) const {
  const TListe* liste = nullptr;
  for (int32_t indice = 0; indice < FSourcesListes.Nombre() && liste == nullptr; ++indice)
    if (FSourcesListes.Liste(indice).FPages.contains(ANumeroPage))
      liste = &FSourcesListes.Liste(indice);
  ANomDocument.clear();
  if (liste == nullptr) return false;
  ANomDocument = liste->GetNomDocument();
  // The first page has no page before it to compare with and opens a document in any case.
  if (ANumeroPage == 1) return true;
  for (int32_t indice = 0; indice < FSourcesListes.Nombre(); ++indice) {
    const TListe& autre = FSourcesListes.Liste(indice);
    if (autre.FPages.contains(ANumeroPage - 1)) return !autre.ListeDeDocumentIdentique(*liste);
  }
  // Reached when no list holds the previous page, so there is no document that this page could
  // continue.
  return true;
}

// The answer is dropped on purpose: the call serves to fill in the name, which is empty when no
// list holds the page.
void TImprimableLivretScolaire::NouveauDocument(int32_t ANumeroPage, std::string& ANomDocument) {
  EstNouveauDocument(ANumeroPage, ANomDocument);
}

// Null when there is no current list or when it is not a booklet list. The methods below test for
// this and then answer 0 or false, draw nothing, or use the base class.
TListeLivretScolaire* TImprimableLivretScolaire::ListeLivret() const {
  return dynamic_cast<TListeLivretScolaire*>(GetListeCourante());
}

// The orientation is asked of the current list, so it can change within one booklet: some lists
// are created with the report's orientation and others, such as the covers, without it.
TPrinterOrientation TImprimableLivretScolaire::GetOrientationCourante() {
  TListeLivretScolaire* liste = ListeLivret();
  return liste != nullptr ? liste->GetOrientationCourante()
                          : TImprimableListeMrv::GetOrientationCourante();
}

void TImprimableLivretScolaire::InitialiserColonnes(TBlocImpression& ABloc) {
  if (TListeLivretScolaire* liste = ListeLivret()) liste->InitialiserColonnes(ABloc);
}

void TImprimableLivretScolaire::ImprimerEntete(TBlocImpression& ABloc, TPoint& AOriginePage,
                                               TSize& ATaillePage) {
  if (TListeLivretScolaire* liste = ListeLivret())
    liste->ImprimerEntete(ABloc, AOriginePage, ATaillePage);
}

// The height given here and the drawing in ImprimerTitreListe come from the same list, so a change
// to one has to be matched in the other. The same goes for the foot and the reserve under the
// list.
int32_t TImprimableLivretScolaire::HauteurTitreListe(TBlocImpression& ABloc, bool) {
  TListeLivretScolaire* liste = ListeLivret();
  return liste != nullptr ? liste->HauteurTitreListe(ABloc) : 0;
}

bool TImprimableLivretScolaire::ImprimerTitreListe(TBlocImpression& ABloc, bool) {
  TListeLivretScolaire* liste = ListeLivret();
  return liste != nullptr && liste->ImprimerTitreListe(ABloc);
}

int32_t TImprimableLivretScolaire::HauteurLigneCourante(TBlocImpression& ABloc) {
  TListeLivretScolaire* liste = ListeLivret();
  // An exhausted list has no current line to measure, so it must be tested before its height is
  // asked for.
  if (liste == nullptr || liste->EstEpuise()) return 0;
  return liste->HauteurLigneCourante(ABloc, ABloc.FTaille.cx);
}

bool TImprimableLivretScolaire::ImprimerPiedDeListe(TBlocImpression& ABloc, bool) {
  TListeLivretScolaire* liste = ListeLivret();
  return liste != nullptr && liste->ImprimerPiedDeListe(ABloc);
}

int32_t TImprimableLivretScolaire::HauteurPiedDeListe(TBlocImpression& ABloc, bool) {
  TListeLivretScolaire* liste = ListeLivret();
  return liste != nullptr ? liste->HauteurPiedDeListe(ABloc) : 0;
}

int32_t TImprimableLivretScolaire::GetTailleReserveSousListe(TBlocImpression& ABloc, bool) {
  TListeLivretScolaire* liste = ListeLivret();
  return liste != nullptr ? liste->TailleReserveSousListe(ABloc) : 0;
}

bool TImprimableLivretScolaire::ImprimerReserveSousListe(TBlocImpression& ABloc) {
  TListeLivretScolaire* liste = ListeLivret();
  if (liste == nullptr) return false;
  // A page joins its document once it is finished: the page being printed is the next one.
  // Each booklet of a course of study opens on its unnumbered cover, so the current document
  // is already the pupil's when a number is printed.
  int32_t pages = 0;
  // With two finished pages in the pupil's document, the number printed is 3. Without a report
  // target there is no document to count and the text passed on is "0".
  if (TCibleRapport* cible = FRapport->CibleRapport())
    pages = cible->ListeDocuments().NombrePagesDocumentCourant() + 1;
  return liste->ImprimerReserveSousListe(ABloc, std::to_string(pages));
}

bool TImprimableLivretScolaire::ImprimerListe(TBlocImpression& ABloc, bool) {
  TListeLivretScolaire* liste = ListeLivret();
  if (liste == nullptr) return false;
  // Noted before printing, because the result says whether lines were left on entry, not on exit.
  // With five lines and room for three per page, the first call prints three and the second two,
  // both answering true; a third call would print none and answer false.
  const bool restait = !liste->EstEpuise();
  // The end of the list is tested before the height, since there is no line to measure after the
  // last one. Height and room are worked out again at each turn, as lines differ in height and
  // each one printed uses up space. A line that does not fit stays current for the next page.
  while (!liste->EstEpuise() &&
         PlaceDisponible(ABloc, liste->HauteurLigneCourante(ABloc, ABloc.FTaille.cx))) {
    liste->ImprimerLigne(ABloc);
    liste->Avancer();
  }
  // Done at each call, so the part of the list on this page is closed even when lines remain for
  // the next page.
  liste->ImprimerCloreListe(ABloc);
  return restait;
}

}  // namespace calvane
