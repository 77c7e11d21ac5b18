/*
 * Serves one calendar request from start to end: fetch the base, decode the token into a resource
 * number and kind, read the link's options, check the rights, then build an agenda or a timetable
 * export and send its text. The rights depend on both the kind of resource and the object asked
 * for, so the two branches decide them separately. A missing base, an unusable number or an
 * unknown object is answered as not found, whereas a refused right ends the request with no reply
 * text set.
 */
#include "web/ical/TraitementRequeteFichierCalendrier.h"

#include <algorithm>
#include <vector>

#include "foundation/temps/CustomTime.h"
#include "http/cryptage/HttpCryptage.h"
#include "http/echanges/I_ConnexionHttp.h"
#include "http/echanges/SuiviConnexionHttp.h"
#include "printing/grille/scolaire/RenduCoursMRV.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/ical/ExportIcalAgenda.h"
#include "web/ical/ExportIcalEmploi.h"
#include "web/ical/ParametresLienCalendrier.h"

namespace calvane {

namespace {

using RHT = TypeHttpRessource;
using GIT = TypeGenreRessourceImp;

constexpr uint8_t kObjetEmploiDuTemps = 0;
constexpr uint8_t kObjetAgenda = 1;

// Sends the first text of the stream. When the export reports no text, or the stream is empty, the
// reply is an empty body that still has the calendar content type.
void Repondre(IConnexionHttp& AConnexion, const std::vector<std::string>& AFlux, bool AAvecTexte) {
  AConnexion.SetTexteReponse(AAvecTexte && !AFlux.empty() ? AFlux.front() : std::string());
  AConnexion.SetContentType("text/calendar");
  AConnexion.GetSuivi().NomAppel = "ical";
}

}  // namespace

TTraitementRequeteFichierCalendrier::TTraitementRequeteFichierCalendrier(
    std::function<TBaseXiMrv*()> ABase, TGUID ACleCalendrier,
    std::function<TDateTime()> AMaintenant)
    : FBase(std::move(ABase)),
      FCleCalendrier(ACleCalendrier),
      FMaintenant(AMaintenant ? std::move(AMaintenant) : std::function<TDateTime()>([] {
        // Stands in for an empty clock, so that FMaintenant can be called without a test further
        // down.
        return TUtilitaireDateTime::Maintenant();
      })) {}

void TTraitementRequeteFichierCalendrier::ComposerReponse(IConnexionHttp& AConnexion) {
  // The base is asked for at each request rather than kept, so a base that is absent now may be
  // served later.
  TBaseXiMrv* base = FBase ? FBase() : nullptr;
  if (base == nullptr) {
    AConnexion.RepondreNonTrouve();
    return;
  }
  int64_t numero = 0;
  uint8_t genre = 0;
  THttpCryptage::DeChiffrementICal(AConnexion.GetParametre("icalsecurise"), FCleCalendrier, numero,
                                   genre);
  TypeParametresLienCalendrier parametres =
      LireParametresLienCalendrier(AConnexion.GetChaineParametres());
  // Checked before the narrowing below, where 4294967297 would wrap to resource 1. The starting
  // value 0 is refused as well, so a number left unset by the decoding finds nothing.
  if (numero <= 0 || numero > UINT32_MAX) {
    AConnexion.RepondreNonTrouve();
    return;
  }
  const auto ressource = static_cast<uint32_t>(numero);
  const auto genreHttp = static_cast<RHT>(genre);
  const bool utc = parametres.FuseauHoraire == 1;
  auto& professeurs = TableDeBase<TXiProfesseur>(*base);
  // Kept as a lambda so that the rights row is read only when called. Both uses place it after
  // ArticleExiste and "&&", so it is not asked for a teacher who has no row.
  const auto droitsInternet = [&] {
    return professeurs.AutorisationDeProfesseur(ressource).AutInternet;
  };
  std::vector<std::string> flux;
  if (parametres.Objet == kObjetAgenda) {
    TypeRessourceImp exporte;
    bool autorise = false;
    if (genreHttp == RHT::HttpRessource_Enseignant) {
      exporte.Init(ressource, GIT::ProfesseurImp);
      autorise = professeurs.ArticleExiste(ressource) && droitsInternet().AccesExportICAL;
    } else if (genreHttp == RHT::HttpRessource_Eleve ||
               genreHttp == RHT::HttpRessource_Responsable) {
      exporte.Init(ressource, GIT::EleveImp);
      autorise = true;
    }
    // Leaves before any export is built; a kind that matched no branch above ends here too.
    if (!autorise) return;
    TExportIcalAgenda exportIcal(*base, parametres.Domaine, std::string(), false, utc, false, true,
                                 nullptr);
    exportIcal.SetMaintenant(FMaintenant);
    const bool avecTexte = exportIcal.GenererFluxICAL(exporte, 0, flux);
    Repondre(AConnexion, flux, avecTexte);
    return;
  }
  // Objet holds eight bits, so "o=2" and "o=-1" (255) are both turned away here.
  if (parametres.Objet != kObjetEmploiDuTemps) {
    AConnexion.RepondreNonTrouve();
    return;
  }
  TypeRessourceImp exporte;
  bool autorise = false;
  // Both flags start off and are raised by kind: a teacher gets cancelled courses and memos, a
  // pupil gets memos if the publication shows them.
  bool avecCoursAnnules = false;
  bool avecMemo = false;
  auto& publication = TableDeBase<TXiPublicationSurInternet>(*base);
  if (genreHttp == RHT::HttpRessource_Enseignant) {
    exporte.Init(ressource, GIT::ProfesseurImp);
    autorise = professeurs.ArticleExiste(ressource) &&
               droitsInternet().AutGestionSemaine.TelechargerZAVIcal;
    avecCoursAnnules = true;
    avecMemo = true;
  } else if (genreHttp == RHT::HttpRessource_Eleve) {
    exporte.Init(ressource, GIT::EleveImp);
    autorise = publication.PublierICALEmploiDuTemps();
    avecMemo = publication.PublierMemo();
    // The limit applies to the pupil branch alone; a teacher's weeks stay as the link asked.
    if (autorise && publication.LimiterConsultation()) {
      // Up to the week that today's, kept within the year, is plus the allowed duration.
      const auto& annee = ParametresDeBase<TParametresAnnee>(*base);
      const int32_t semaine =
          annee.NumeroSemaineAujourdhui(annee.DateBorneeDansAnnee(FMaintenant()));
      TypeDomaine limite;
      // With today in week 50 and a duration of 4, 54 is brought back to 52. The interval starts
      // at week 1, so past weeks stay visible and the intersection can only take weeks away from
      // the request.
      limite.AjouterIntervalle(1, std::clamp(semaine + publication.DureeConsultation(), 1, 52));
      parametres.Domaine.Intersecter(limite);
    }
  }
  if (!autorise) return;
  TRenduCoursMRV rendu;
  rendu.FProfesseur.Activer(true);
  rendu.MettreRenduProf(TRenduCoursMRV::impAffProfNom, true);
  rendu.MettreRenduProf(TRenduCoursMRV::impAffProfPrenom, true);
  rendu.MettreRenduProf(TRenduCoursMRV::impAffProfQueInitiale, true);
  rendu.MettreRenduClasseGroupePartie(TRenduCoursMRV::impAffAucunePartie, true);
  // The same rendering object is passed twice to the export below, so this switch has to be set
  // before that.
  rendu.FMemo.Activer(avecMemo);
  TExportIcalEmploi exportIcal(*base, parametres.Domaine, rendu, rendu, std::string(), false, utc,
                               avecCoursAnnules, false, nullptr, false);
  exportIcal.SetMaintenant(FMaintenant);
  const bool avecTexte =
      exportIcal.GenererFluxICAL(exporte,
                                 Filtre(impAvecClassePourClasse) | Filtre(impAvecPartiePourClasse) |
                                     Filtre(impAvecGroupePourClasse),
                                 flux);
  Repondre(AConnexion, flux, avecTexte);
}

}  // namespace calvane
