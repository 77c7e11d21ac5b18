#include "web/notation/RequeteHttpGraphique.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "foundation/serialisation/Flux.h"
#include "printing/engine/ImpressionExceptions.h"
#include "printing/reports/ImpressionCibleRapportImage.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/dialogue/HorlogeSessions.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/requetes/ParametresHttpConsultation.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "shared/internet/Type_UrlDecomposee.h"
#include "web/impression/RapportMrv.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

// Grades from 0xFFF3 up are codes, not averages.
constexpr TypeNote KNoteNumeriqueMax = 0xFFF2;

bool EstNumerique(TypeNote ANote) {
  return ANote <= KNoteNumeriqueMax;
}

int64_t EntierJSON(const boost::json::object& AJSON, const char* ACle, int64_t ADefaut) {
  const boost::json::value* valeur = AJSON.if_contains(ACle);
  return valeur != nullptr && valeur->is_int64() ? valeur->as_int64() : ADefaut;
}

std::string DateJourMois(TDateTime ADate) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d/%02d", jour, mois);
  return texte;
}

// The class's transcript for the period: published from its date on, or no row for it.
bool RelevePublie(TBaseXiMrv& ABase, uint32_t AClasse, uint32_t APeriode, TDateTime AAujourdhui,
                  TDateTime* ADate = nullptr) {
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  const uint32_t numero = relations.ChercherParClasseEtPeriode(AClasse, APeriode);
  if (numero == 0) return true;
  const TypeRelationPeriodeNotationClasse& relation = relations.Donnees(numero);
  if (ADate != nullptr) *ADate = relation.RelevePublie ? relation.DatePublicationReleve : 0;
  return relation.RelevePublie &&
         std::floor(AAujourdhui) >= std::floor(relation.DatePublicationReleve);
}

}  // namespace

std::unique_ptr<TGrapheAraignee> GrapheAraigneeEleve(TBaseXiMrv& ABase, uint32_t AEleve,
                                                     uint32_t APeriode, TDateTime AAujourdhui,
                                                     bool AControlerPublication) {
  auto graphe = std::make_unique<TGrapheAraignee>();
  TRequetesEleve* eleves = ABase.RequetesEleve();
  const uint32_t classe = eleves != nullptr ? eleves->ClasseDEleveSurAnnee(AEleve) : 0;
  const auto* visu = ABase.Requetes<TRequetesVisuEleve>();
  graphe->FNomRessource = visu != nullptr ? visu->Nom(AEleve, MNP_Nom_Prenom) : std::string();
  graphe->FTitre = graphe->FNomRessource;
  graphe->FBareme = static_cast<int32_t>(std::floor(NoteEnReel(static_cast<TypeNote>(
      ParametresDeBase<TParametresNotation>(ABase).GetBaremeServiceNotation()))));
  if (classe == 0) return graphe;
  if (AControlerPublication && APeriode != 0 && !RelevePublie(ABase, classe, APeriode, AAujourdhui))
    return graphe;
  auto& services = TableDeBase<TXiService>(ABase);
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(ABase);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  const TDateTime debut = APeriode != 0 ? periodes.GetDateDebut(APeriode) : annee.GetPremiereDate();
  const TDateTime fin = APeriode != 0 ? periodes.GetDateFin(APeriode) : annee.GetDerniereDate();
  TypeEnsembleCardinal deLaClasse;
  for (const uint32_t service : services.ListerServicesDeClasse(classe, true))
    deLaClasse.Add(service);
  auto* requetes = ABase.Requetes<TRequetesServiceNotation>();
  if (requetes == nullptr) return graphe;
  // Per meta-subject, in the order of the meta-subjects' rows: the sums and counts of the pupil's
  // and the class's service averages.
  struct TypeCumul {
    double Eleve = 0, Classe = 0;
    int32_t NombreEleve = 0, NombreClasse = 0;
  };
  std::map<uint32_t, TypeCumul> cumuls;
  for (const uint32_t service : requetes->ListerServicesDeLEleve(AEleve, debut, fin).Items()) {
    if (!deLaClasse.Contains(service) || !services.EstUnServiceDeMatiere(service)) continue;
    const uint32_t meta = services.GetMetaMatiere(service);
    if (meta == 0 || !metaMatieres.ArticleExiste(meta)) continue;
    TypeNote hyper = KNoteSansValeur, eleve = KNoteSansValeur, brute = KNoteSansValeur;
    TypeNote nette = KNoteSansValeur;
    TypeTableauDeNotes table;
    int32_t rang = 0;
    if (APeriode != 0) {
      CalculerMoyennesEleveServiceDePeriode(ABase, AEleve, service, 0, classe, 0, hyper, eleve,
                                            brute, ParPeriode, APeriode);
      CalculerMoyennesClasseServicePourClasse(ABase, classe, service, APeriode, 0, &table, rang,
                                              AEleve, hyper, nette, brute, ParPeriode);
    } else {
      CalculerMoyennesEleveServiceAnnee(ABase, AEleve, service, 0, hyper, eleve, brute, nullptr,
                                        classe);
      CalculerMoyennesClasseServiceAnnee(ABase, classe, service, AEleve, &table, rang, hyper, nette,
                                         brute, true, true);
    }
    TypeCumul& cumul = cumuls[meta];
    if (EstNumerique(eleve)) {
      cumul.Eleve += NoteEnReel(eleve);
      ++cumul.NombreEleve;
    }
    if (EstNumerique(nette)) {
      cumul.Classe += NoteEnReel(nette);
      ++cumul.NombreClasse;
    }
  }
  for (const auto& [meta, cumul] : cumuls) {
    const TypeMetaMatiere& article = metaMatieres.Donnees(meta);
    TypeAxeAraignee axe;
    axe.Libelle = article.Libelle;
    axe.Couleur = article.CouleurMeta;
    if (cumul.NombreEleve > 0) axe.Valeur = cumul.Eleve / cumul.NombreEleve;
    if (cumul.NombreClasse > 0) axe.ValeurClasse = cumul.Classe / cumul.NombreClasse;
    graphe->FAxes.push_back(std::move(axe));
  }
  TypeNote hyper = KNoteSansValeur, moyenne = KNoteSansValeur, brute = KNoteSansValeur;
  if (APeriode != 0)
    CalculerMoyennesGeneralesEleveDePeriode(ABase, AEleve, 0, classe, APeriode, hyper, moyenne,
                                            brute);
  else
    CalculerMoyennesGeneralesAnnuellesDeLEleve(ABase, AEleve, 0, classe, nullptr, hyper, moyenne,
                                               brute, 0);
  if (EstNumerique(moyenne)) graphe->FMoyenneGeneraleEleve = NoteEnReel(moyenne);
  return graphe;
}

bool TRequeteHttpGraphique::GenererImage(TBaseXiMrv& ABase,
                                         std::unique_ptr<TGrapheAraignee> AGraphe, int32_t ALargeur,
                                         int32_t AHauteur, bool AAvecMoyGeneraleEleve,
                                         bool AAvecMoyGeneraleClasse,
                                         std::vector<uint8_t>& AImage) {
  TRapportMrv rapport(ABase);
  TOptionsRapport& options = rapport.Options();
  options.FAvecDate = options.FAvecPage = options.FAvecBase = false;
  options.FAvecEtablissement = options.FAvecPied = false;
  options.FIgnorerQSMessages = true;
  options.FMargesPage = TMarges{0, 0, 0, 0};
  TCibleRapportImage cible(rapport);
  TRenduImage& rendu = cible.OptionsImage().FRenduImage;
  rendu.FFormatDocument = TypeFormatDocument::impPersonnalise;
  rendu.SetTailleDocumentPersonnaliseX(ALargeur);
  rendu.SetTailleDocumentPersonnaliseY(AHauteur);
  rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePublication);
  // The printable registers itself with the report, which owns it.
  auto* imprimable = new TImprimableGrapheAraignee(rapport, std::make_unique<TSourcesGraphes>());
  TOptionsImprimableGrapheResultat& graphe = imprimable->OptionsResultat();
  graphe.FPolice.FTailleSouhaitee = 10;
  graphe.FAvecMoyenneClasse = true;
  graphe.FAvecMoyGeneraleEleve = AAvecMoyGeneraleEleve;
  graphe.FAvecMoyGeneraleClasse = AAvecMoyGeneraleClasse;
  std::vector<std::unique_ptr<TGrapheAraignee>> graphes;
  graphes.push_back(std::move(AGraphe));
  imprimable->SetGraphes(std::move(graphes));
  if (imprimable->SourcesGraphes().RemplirSourcesGraphes(graphe) == 0) return false;
  bool produite = false;
  try {
    rapport.GenererPages();
    produite = rapport.AffecterPageDansStreamImage(1, AImage, false) && !AImage.empty();
  } catch (...) {
    rapport.LibererPages();
    throw;
  }
  rapport.LibererPages();
  return produite;
}

void TRequeteHttpGraphique::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const boost::json::object vide;
  const boost::json::object& json =
      AParametres.FJSONParametres ? *AParametres.FJSONParametres : vide;
  const auto largeur = static_cast<int32_t>(
      std::clamp<int64_t>(EntierJSON(json, "largeur", 600), 1, KLargeurMaxGraphique));
  const auto hauteur = static_cast<int32_t>(
      std::clamp<int64_t>(EntierJSON(json, "hauteur", 400), 1, KHauteurMaxGraphique));
  const int64_t type = EntierJSON(json, "typeGraphe", impAraignee);
  // Only the radar is drawn here; any other kind asks for it.
  const TypeImpGrapheResultat genre = impAraignee;
  (void)type;
  const boost::json::value* base64 = json.if_contains("accepteBase64");
  const bool accepteBase64 = base64 != nullptr && base64->is_bool() && base64->as_bool();
  uint32_t periode = 0;
  if (const boost::json::value* valeur = json.if_contains("periode");
      valeur != nullptr && FUtilitaires.XmlDonnee().FPeriodeNotation != nullptr)
    FUtilitaires.XmlDonnee().FPeriodeNotation->GetNumeroJSON(valeur->if_object(), periode);
  const uint32_t eleve = AParametres.NumeroMembre;
  auto& publication = TableDeBase<TXiPublicationSurInternet>(base);
  if (!publication.PublierGraphe(genre)) {
    TJSONUtilitaire::SetStringBrute(&AParametres.FJSONReponse, "Message",
                                    "Le graphique n'est pas publié");
    return;
  }
  const TDateTime aujourdhui = FUtilitaires.Horloge().Maintenant();
  TRequetesEleve* eleves = base.RequetesEleve();
  const uint32_t classe = eleves != nullptr ? eleves->ClasseDEleveSurAnnee(eleve) : 0;
  if (periode != 0) {
    TDateTime date = 0;
    if (!RelevePublie(base, classe, periode, aujourdhui, &date)) {
      TJSONUtilitaire::SetStringBrute(
          &AParametres.FJSONReponse, "Message",
          date != 0 ? "Les notes seront publiées à partir du " + DateJourMois(date)
                    : std::string("Non publié"));
      return;
    }
  }
  std::vector<uint8_t> image;
  bool produite = false;
  try {
    produite = GenererImage(base, GrapheAraigneeEleve(base, eleve, periode, aujourdhui, true),
                            largeur, hauteur, publication.PublierMoyGeneraleEleve(),
                            publication.PublierMoyGeneraleClasse(), image);
  } catch (const EExceptionImpressionAucuneDonnee&) {
    produite = false;
  }
  if (!produite) {
    TJSONUtilitaire::SetStringBrute(&AParametres.FJSONReponse, "Message",
                                    "Il n'y a aucun résultat pour la période sélectionnée");
    return;
  }
  const std::string_view octets(reinterpret_cast<const char*>(image.data()), image.size());
  if (accepteBase64) {
    AParametres.FJSONReponse["imageBase64"] =
        AParametres.CreerJSONFichierBase64(EncoderBase64(octets));
    return;
  }
  std::string url;
  AParametres.FParametresSession.CreerUrlUnique(std::make_unique<TMemoryStream>(octets),
                                                "image.png", "image/png", "", url);
  TJSONUtilitaire::SetStringBrute(&AParametres.FJSONReponse, "url", url);
}

}  // namespace calvane
