/*
 * Turns a browser's request for one resource's timetable into a printable placed in a report. Lire
 * fills the parameters from the JSON, the manager's constructor recovers their concrete type, and
 * Initialiser translates them into print options handed, with a one-resource source, to the
 * printable. Two genres steer the result: that of the resource shown and that of the user asking.
 * The manager keeps a reference to the parameters, so they must outlive it.
 */
#include "web/notation/CvlGestionGenerationPDF_ZAV.h"

#include <cmath>
#include <limits>
#include <memory>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/grille/scolaire/OptionsImprimableEmploiMrv.h"
#include "printing/grille/scolaire/RenduCoursMRV.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/impression/GrilleEmploiMrv.h"
#include "web/impression/ImprimableEmploiMrv.h"
#include "web/impression/OptionsGrilleMrvDeBase.h"
#include "web/impression/RessourcesGrillesMrv.h"
#include "web/impression/UtilitaireMrv_ImpressionCommun.h"

namespace calvane {

namespace {

using R = TypeHttpRessource;
using GIE = TypeGenreRessourceImp;

// The pointer form of the cast yields null on a mismatch, which lets the error name the class
// actually received; a reference cast would raise std::bad_cast instead.
TParametresGenerationPDF_ZAV& ParametresZAV(TParametresGenerationPDF& AParametres) {
  auto* parametres = dynamic_cast<TParametresGenerationPDF_ZAV*>(&AParametres);
  if (parametres == nullptr)
    throw EInvalidCast("TGestionGenerationPDF_ZAV : paramètres " + AParametres.NomClasse());
  return *parametres;
}

// Genres without a case here, HttpRessource_Aucune among them, become AutreImp, so a request
// without a resource still gives a defined value.
GIE GenreImp(uint8_t AGenre) {
  switch (static_cast<R>(AGenre)) {
    case R::HttpRessource_Classe:
      return GIE::ClasseImp;
    case R::HttpRessource_Groupe:
      return GIE::GroupeImp;
    case R::HttpRessource_Enseignant:
      return GIE::ProfesseurImp;
    case R::HttpRessource_Eleve:
      return GIE::EleveImp;
    case R::HttpRessource_Responsable:
      return GIE::ResponsableImp;
    case R::HttpRessource_Matiere:
      return GIE::MatiereImp;
    case R::HttpRessource_Salle:
      return GIE::SalleImp;
    case R::HttpRessource_MaitreDeStage:
      return GIE::MaitreDeStageImp;
    case R::HttpRessource_Personnel:
      return GIE::PersonnelImp;
    case R::HttpRessource_PartieDeClasse:
      return GIE::PartieImp;
    default:
      return GIE::AutreImp;
  }
}

}  // namespace

void TParametresGenerationPDF_ZAV::Lire(const TXmlDonnee& AXmlDonnee,
                                        const boost::json::object& AJSON) {
  // The base reads the required orientation and font sizes first, so an error in those is raised
  // before any timetable member is looked at.
  TParametresGenerationPDF::Lire(AXmlDonnee, AJSON);
  NumeroRessource = 0;
  GenreRessource = static_cast<uint8_t>(R::HttpRessource_Aucune);
  if (const boost::json::value* ressource = AJSON.if_contains("ressource")) {
    uint32_t numero = 0;
    R genre = R::HttpRessource_Aucune;
    // Number and genre are taken together, when the lookup succeeds; otherwise the pair stays at 0
    // and HttpRessource_Aucune. A "ressource" that is not an object is passed as null.
    if (AXmlDonnee.GetNumeroEtGenreJSON(ressource->if_object(), numero, genre)) {
      NumeroRessource = numero;
      GenreRessource = static_cast<uint8_t>(genre);
    }
  }
  NumeroSemaine = 0;
  if (const boost::json::value* semaine = AJSON.if_contains("numeroSemaine");
      semaine != nullptr && semaine->is_number()) {
    // Boost.JSON stores a number as int64, uint64 or double, each with its own getter. A fraction
    // is cut, so 12.7 gives week 12. NaN, infinities and magnitudes from 9.2e18 leave week 0,
    // because converting a double beyond the int64 range, about 9.22e18, is undefined.
    if (semaine->is_int64())
      NumeroSemaine = static_cast<uint32_t>(semaine->get_int64());
    else if (semaine->is_uint64())
      NumeroSemaine = static_cast<uint32_t>(semaine->get_uint64());
    else if (const double nombre = semaine->get_double();
             std::isfinite(nombre) && std::fabs(nombre) < 9.2e18)
      NumeroSemaine = static_cast<uint32_t>(static_cast<int64_t>(nombre));
  }
  const boost::json::value* annules = AJSON.if_contains("avecCoursAnnules");
  AvecCoursAnnule = annules != nullptr && annules->is_bool() && annules->get_bool();
  const boost::json::object* options = Options(AJSON);
  // The whole int32 range is accepted, so an unknown colour raises nothing and ends in the default
  // case of Initialiser; a missing or non-integer one still raises.
  Couleur = LireEntier(options, "couleur", "couleur", std::numeric_limits<int32_t>::min(),
                       std::numeric_limits<int32_t>::max());
  // Bounded before the cast, so a number from the browser outside 0 to 3 does not become an enum
  // value.
  Renvoi = static_cast<TypeGestionRenvoisImp>(LireEntier(options, "renvoi", "renvoi", 0, 3));
}

TGestionGenerationPDF_ZAV::TGestionGenerationPDF_ZAV(TBaseXiMrv& ABase,
                                                     TParametresGenerationPDF& AParametres,
                                                     uint32_t ANumeroUtilisateur,
                                                     uint8_t AGenreUtilisateur, TRapport& ARapport)
    : TGestionGenerationPDF(ABase, AParametres, ANumeroUtilisateur, AGenreUtilisateur, ARapport),
      FParametres(ParametresZAV(AParametres)) {}

// Computed from the parameters alone, so it gives its result before or after Initialiser, which
// itself calls it for the title.
std::string TGestionGenerationPDF_ZAV::GetNomRessource() {
  TypeRessourceImp ressource;
  ressource.Init(FParametres.NumeroRessource, GenreImp(FParametres.GenreRessource));
  return NomRessourceImp(FBaseXi, ressource, false);
}

void TGestionGenerationPDF_ZAV::Initialiser() {
  TypeRessourceImp ressource;
  ressource.Init(FParametres.NumeroRessource, GenreImp(FParametres.GenreRessource));
  TypeListeRessourceImp ressources;
  ressources.Append(ressource);
  auto source = std::make_unique<TRessourcesGrillesMrv>(FBaseXi);
  source->SetInfosSources(ressources);

  auto options = std::make_unique<TOptionsImprimableEmploiMrv>(
      std::make_unique<TOptionsTitreEmploiMrv>(FBaseXi));
  InitialiserOptionsGrilleMrvDeBase(*options, FBaseXi);
  options->FGrilleAImprimer = impUneGrillePourDomaine;
  options->FImprimerEmploisModifies = false;
  options->FNbGrillesMaxParPage = 1;
  options->FIgnorerGrillesVides = true;
  options->FNoPeriodeActive = TableDeBase<TXiPeriodeCalendrier>(FBaseXi).PeriodeAnneeComplete();
  options->FEstZAVParSemaine = true;
  options->FOptimiserNbTranchesParPage = false;
  options->FOptimiserNbGrillesParPage = false;
  options->FAvecCoursAnnules = FParametres.AvecCoursAnnule;
  // The domain starts empty and receives at most one week: 12 gives week 12 alone, while 0, the
  // value of an absent or non-numeric week, leaves it empty.
  options->FDomaineActif = TypeDomaine();
  if (FParametres.NumeroSemaine >= 1 && FParametres.NumeroSemaine <= KDerniereSemaineEmploi)
    options->FDomaineActif.AjouterSemaine(static_cast<int32_t>(FParametres.NumeroSemaine));
  const auto utilisateur = static_cast<R>(FGenreUtilisateur);
  options->FSaufRecouvrementPartiel = utilisateur == R::HttpRessource_Eleve ||
                                      utilisateur == R::HttpRessource_Responsable ||
                                      utilisateur == R::HttpRessource_MaitreDeStage;
  options->FRenduTitre.FPolice = TPoliceImpression("Arial", 12, 6);
  // Sizes are cut, not rounded: 8.9 becomes 8. Lire keeps the minimum at or below the wanted size
  // and cutting preserves that order.
  options->FPolice.FTailleSouhaitee = static_cast<TypePica>(std::trunc(FParametres.TaillePolice));
  options->FPolice.FTailleMin = static_cast<TypePica>(std::trunc(FParametres.TaillePoliceMin));
  switch (FParametres.Couleur) {
    case 1:
      options->FCouleurCours = impCouleurFondMatiere;
      break;
    case 2:
      options->FCouleurCours = impCouleurTexteMatiere;
      break;
    default:
      options->FCouleurCours = impCouleurSans;
      break;
  }
  options->FGestionRenvois = FParametres.Renvoi;
  // The grid's days are the working days, by their rank among them.
  const auto& grille = ParametresDeBase<TParametresGrille>(FBaseXi);
  TRenduGrille& rendu = *options->FRenduGrille;
  rendu.FJoursUtiles.clear();
  // With seven days of which 2 and 6 are off, the list becomes 0, 1, 2, 3, 4: day 3 is stored as 3
  // - 1 = 2 and day 5 as 5 - 1 = 4. The ranks therefore have no gaps.
  int32_t chomes = 0;
  for (int32_t jour = 0; jour < static_cast<int32_t>(grille.GetJoursParSemaine()); ++jour) {
    if (grille.GetJoursOuvres(jour))
      rendu.FJoursUtiles.push_back(jour - chomes);
    else
      ++chomes;
  }
  rendu.FSeulementTranchesUtiles = false;

  const std::string nom = GetNomRessource();
  // A resource without a name gets neither the title text nor the date tag; the two are set
  // together because the text contains that tag.
  if (!nom.empty()) {
    options->FOptionsTitre->FTexteTitre =
        nom + " - " + TImpBaliseListe::GetTexteBaliseType(BaliseImpDate);
    options->FOptionsTitre->FBalisesTitre.Add(GenreDomaineImp, BaliseImpDate);
  }

  TRenduCoursMRV& cours = options->RenduCoursMrv();
  // The user asking, not the resource shown, decides on memos: a teacher printing a class gets
  // them, a pupil gets them if PublierMemo says so, and a genre not listed gets none.
  switch (utilisateur) {
    case R::HttpRessource_Eleve:
    case R::HttpRessource_Responsable:
      cours.FMemo.Actif = TableDeBase<TXiPublicationSurInternet>(FBaseXi).PublierMemo();
      break;
    case R::HttpRessource_Enseignant:
    case R::HttpRessource_Personnel:
      cours.FMemo.Actif = true;
      break;
    default:
      cours.FMemo.Actif = false;
      break;
  }
  // Here the resource's genre counts instead: a teacher's timetable leaves out the teacher,
  // whoever asks for it.
  cours.FProfesseur.Actif =
      static_cast<R>(FParametres.GenreRessource) != R::HttpRessource_Enseignant;
  // The enumerators are bit positions, so each is shifted into the mask; combining them unshifted
  // would select other bits.
  cours.FRenduProf = static_cast<TRenduCoursMRV::TypeRenduProf>(
      (1u << TRenduCoursMRV::impAffProfNom) | (1u << TRenduCoursMRV::impAffProfPrenom) |
      (1u << TRenduCoursMRV::impAffProfQueInitiale));

  // The printable registers itself with the report, which owns it.
  new TImprimableEmploiMrv(FRapport, FBaseXi, std::move(options), std::move(source));
}

// CreerGestion must receive parameters made by this same kind's CreerParametres, already filled by
// Lire; those of another kind make the manager's constructor raise EInvalidCast.
TGenreGenerationPDF GenreGenerationPDFZAV() {
  return {[] { return std::make_unique<TParametresGenerationPDF_ZAV>(); },
          [](TBaseXiMrv& ABase, TParametresGenerationPDF& AParametres, uint32_t AUtilisateur,
             uint8_t AGenre, TRapport& ARapport) -> std::unique_ptr<TGestionGenerationPDF> {
            return std::make_unique<TGestionGenerationPDF_ZAV>(ABase, AParametres, AUtilisateur,
                                                               AGenre, ARapport);
          }};
}

}  // namespace calvane
