/*
 * Builds the calendar text of a resource and either returns it in a vector or writes it to disk.
 * Both public entries store the course filter, then go through GenererTexte, which runs the
 * subclass's header and event steps between the opening and closing calendar lines. The text
 * buffer, the filter and the current resource are state of the object, so two generations must not
 * overlap. The remaining helpers give subclasses header lines, week ranges and names drawn from
 * the base.
 */
#include "web/ical/ExportIcalMrv.h"

#include <filesystem>
#include <system_error>

#include "foundation/objet/ProduitsQuelm.h"
#include "printing/ical/DatesIcal.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/Requetes_EtablissementBase.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/RequetesVisu_Personnel.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/RequetesVisu_Responsable.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "shared/administration/I_Progression.h"
#include "shared/application/InformationApplication.h"
#include "web/impression/UtilitaireMrv_ImpressionCommun.h"

namespace calvane {

TExportIcalMrv::TExportIcalMrv(TBaseXiMrv& ABaseXiMrv, TypeDomaine ADomaine,
                               const TRenduCoursMRV* ARenduCours, std::string ARepertoire,
                               bool AAvecDateCreation, bool AGestionFuseauHoraire,
                               bool AAvecCoursAnnules,
                               TRef<IInstanciateurProgression> AInstanciateurProgression,
                               bool AIgnorerCalendrierVide, bool AInterdireInterruption)
    : TExportIcal(ADomaine, std::move(ARepertoire), AAvecDateCreation, AGestionFuseauHoraire),
      FBaseXiMrv(ABaseXiMrv),
      FRenduCours(ARenduCours),
      FAvecCoursAnnules(AAvecCoursAnnules),
      FIgnorerCalendrierVide(AIgnorerCalendrierVide),
      FInterdireInterruption(AInterdireInterruption),
      FInstanciateurProgression(std::move(AInstanciateurProgression)) {}

TExportIcalMrv::~TExportIcalMrv() = default;

bool TExportIcalMrv::EstProduitCalvane() {
  return ImpressionPourProduitCalvane();
}

std::string TExportIcalMrv::NomRessource(const TypeRessourceImp& ARessource) const {
  return NomRessourceImp(FBaseXiMrv, ARessource, true);
}

std::string TExportIcalMrv::NomEtablissementPrincipal() const {
  const auto* etablissements = FBaseXiMrv.Requetes<TRequetesEtablissementBase>();
  // Without the establishment queries the name is empty, so callers get no error to handle.
  return etablissements ? etablissements->NomEtablissement() : std::string();
}

void TExportIcalMrv::EcrireEnteteCommun(const std::string& AProduit) {
  const auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXiMrv);
  const TDateTime premiereSemaine = annee.GetDateDebutPremiereSemaine();
  AjouterTexte("PRODID", AProduit + std::to_string(TDatesIcal::Decoder(Maintenant()).Annee));
  Ajouter("VERSION:2.0");
  Ajouter("METHOD:PUBLISH");
  // An empty week set falls back to week 1 for both bounds, which still gives a valid one-week
  // range.
  const int32_t premiere = FDomaine.EstVide() ? 1 : FDomaine.PremiereSemaine();
  const int32_t derniere = FDomaine.EstVide() ? 1 : FDomaine.DerniereSemaine();
  Ajouter("X-CALSTART:" + Horodatage(premiereSemaine + 7.0 * (premiere - 1)));
  // Weeks count from 1 and both bounds are inclusive. For weeks 3 to 5 the start is the first
  // week's date + 14 days and the end is + 34, the last day of week 5.
  Ajouter("X-CALEND:" + Horodatage(premiereSemaine + 7.0 * derniere - 1));
}

std::string TExportIcalMrv::DatesDesSemaines() const {
  const auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXiMrv);
  const auto& grille = ParametresDeBase<TParametresGrille>(FBaseXiMrv);
  // Day indexes start at 0, so 5 days per week give 4. A count of 0 gives -1, which the call below
  // replaces with 6, a full week.
  const auto dernierJour = static_cast<int32_t>(grille.GetJoursParSemaine()) - 1;
  return TMethodesDomaine::ToStrDate(FDomaine, annee.GetDateDebutPremiereSemaine(),
                                     annee.GetPremiereDate(), annee.GetDerniereDate(), 0,
                                     dernierJour < 0 ? 6 : dernierJour, "duau dd mm yyyy");
}

std::string TExportIcalMrv::SemainesExportees() const {
  const auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXiMrv);
  return TMethodesDomaine::ToStrSemaineDomaine(FDomaine, annee.GetDateDebutPremiereSemaine(),
                                               false);
}

std::string TExportIcalMrv::GenererTexte(const TypeRessourceImp& ARessource) {
  // Set before any step runs, because EcrireEvenement and EcrireTexteEvenement receive only a
  // number and not the resource.
  FNumeroRessourcePrincipale = ARessource.Numero;
  FGenreRessourcePrincipale = ARessource.Genre;
  ViderCalendrier();
  DebuterGeneration();
  try {
    Ajouter("BEGIN:VCALENDAR");
    EcrireEntete(ARessource);
    EcrireEvenements(ARessource);
    Ajouter("END:VCALENDAR");
  } catch (...) {
    // Drops the half-built calendar before passing the exception on, so no partial text stays in
    // the object.
    ViderCalendrier();
    throw;
  }
  // The text must be taken before the buffer is emptied.
  std::string texte = TexteCalendrier();
  ViderCalendrier();
  return texte;
}

bool TExportIcalMrv::GenererFluxICAL(const TypeRessourceImp& ARessource,
                                     TypeOptionsFiltreCours AFiltreCours,
                                     std::vector<std::string>& ATabFlux) {
  FFiltreCours = AFiltreCours;
  // Replaces whatever the vector held, and does so even when the result is false.
  ATabFlux = {GenererTexte(ARessource)};
  return !(FAucunEvenement && FIgnorerCalendrierVide);
}

bool TExportIcalMrv::EcrireFichier(const TypeRessourceImp& ARessource) {
  const std::string texte = GenererTexte(ARessource);
  // Tested only after generation, since the events must have been gone through first. Nothing is
  // written for a skipped resource.
  if (FAucunEvenement && FIgnorerCalendrierVide) return false;
  std::string nom = NomFichier(ARessource);
  // The date goes before the extension, and the cleaning below then covers the complete name.
  if (FAvecDateCreation) nom += "_" + TDatesIcal::DateCourte(Maintenant(), '-');
  EcrireFichierTexte(NettoyerNomFichier(nom + ".ics"), texte);
  return true;
}

bool TExportIcalMrv::GenererICAL(TListeExportIcal* AListeAExporter,
                                 TypeOptionsFiltreCours AFiltreCours) {
  std::error_code erreur;
  // The existence test comes first because create_directories also returns false when the folder
  // is already there. The error code overloads report a failure as false instead of throwing.
  if (!std::filesystem::is_directory(FRepertoire, erreur) &&
      !std::filesystem::create_directories(FRepertoire, erreur))
    return false;
  // A null list or one of another type ends here with false, after the folder has been created.
  auto* liste = dynamic_cast<TListeExportIcalMrv*>(AListeAExporter);
  if (liste == nullptr) return false;
  FFiltreCours = AFiltreCours;
  TRef<IProgression> progression;
  // Without a factory the export runs with no progress display, and so cannot be interrupted.
  if (FInstanciateurProgression) {
    TQSPatienceOptions options;
    if (!FInterdireInterruption) options.Inclure(QSPOAvecInterruption);
    progression =
        FInstanciateurProgression->CreerProgression(ChaineRessource(kRSExportICALEnCours), options);
  }
  if (progression) {
    progression->SetValeurMax(static_cast<uint32_t>(liste->FListeAExporter.Count()));
    progression->Afficher();
  }
  bool ecrit = false;
  try {
    for (const TypeRessourceImp& ressource : liste->FListeAExporter.Items()) {
      // The call stands left of the || so that it runs for every resource reached; the other way
      // round, the first file written would stop all later ones.
      ecrit = EcrireFichier(ressource) || ecrit;
      if (progression) {
        // Checked between files, so an interruption leaves the current file complete and keeps the
        // earlier ones. The result still says whether anything was written.
        if (!FInterdireInterruption && progression->GetInterrompu()) break;
        progression->Progresser(1);
      }
    }
  } catch (...) {
    // The progress display is hidden on failure too, before the exception goes on to the caller.
    if (progression) progression->Masquer();
    throw;
  }
  if (progression) progression->Masquer();
  return ecrit;
}

}  // namespace calvane
