/*
 * Builds the family's orientation page for one pupil as JSON. The pupil's class gives the calendar
 * and the publication switches, and the class's level gives the limits and options. Phase turns
 * the calendar into a step number, from which Traiter derives the flags that govern the rest. The
 * answer is either a single "Message", or the parameters, the pupil's visible rows and, while
 * wishes are being entered, the catalogue of possible choices. That catalogue is a tree holding
 * identifiers only, with flat lists beside it giving the label of each item once.
 */
#include "web/listes/RequeteHttpOrientations.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_Nature.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_RelationOptionEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/listes/LieuEtablissementHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"
#include "web/utilitaires/UtilitaireHttpOrientations.h"

namespace calvane {

namespace {

constexpr const char* KMembreNonEleveOrientation = "Le membre n'est pas un eleve";
constexpr const char* KSansOrientationPubliee =
    "Il n'est pas possible de saisir des orientations\r\n"
    "ou de consulter l'avis et la décision du conseil de classe pour cette classe";
constexpr const char* KDebutDemandesFamilles =
    "Les demandes des familles pourront être saisies à partir du :";
constexpr int64_t KGenreNiveauOrientation = 6;

// The dates the class stores, in their order.
enum TIndiceDateOrientation : size_t { D0, D1, D2, D3, D4, D5 };

// The option bits of a shown row.
enum TMasqueLigneOrientation : uint32_t {
  // These bits are tested against the mask filled by GetOptionsOrientation, so their values must
  // stay in step with that method.
  KAvecSpecialite = 1,
  KAvecOption = 2,
  KAvecEtablissement = 4,
  KAvecCommentaire = 8,
  KAvecAvis = 16,
  KAvecAvisDetaille = 32,
  KAvecReponseParent = 64
};

// An unlisted value gives an empty text; the caller leaves out AVO_Aucun before calling.
const char* TexteAvisOrientation(TypeAvisOrientation AAvis) {
  switch (AAvis) {
    case AVO_Favorable:
      return "Avis favorable";
    case AVO_Reserve:
      return "Avis réservé";
    case AVO_Defavorable:
      return "Avis défavorable";
    case AVO_TresFavorable:
      return "Avis très favorable";
    default:
      return "";
  }
}

// Separates the family's own requests, which have a rank, from the other rows, for which a nature
// is looked up.
bool EstDemandeFamille(TypeGenreOrientation AGenre) {
  return AGenre == CO_DemandeFamilleT2 || AGenre == CO_DemandeFamilleT3;
}

// The bits of an option set as the set value of the protocol.
boost::json::object EnsembleOptionsOrientation(uint8_t AOptions) {
  TypeEnsembleCardinal ensemble;
  // Each set bit becomes its position: the value 5 (bits 0 and 2) gives the set {0, 2}.
  for (uint32_t bit = 0; bit < 8; ++bit)
    if (AOptions & (1u << bit)) ensemble.Add(bit);
  return TJSONUtilitaire::CreerEnsembleNombre(ensemble);
}

// The distinct rows met, in increasing row number.
using TOrientationsRencontrees = std::set<uint32_t>;

}  // namespace

// Gives the step of the calendar, from 0 before the first entry opens to 6 once D5 is reached.
// Entry is open in steps 1 and 4; the steps between and after are waiting or publication times.
int32_t TRequeteHttpOrientations::Phase(const TypeClasse& AClasse, TDateTime ADate) {
  // Both sides are cut to whole days, so a time of day stored with a date cannot open or close a
  // step in the middle of the day.
  const TDateTime jour = std::floor(ADate);
  const auto date = [&AClasse](size_t AIndice) {
    return std::floor(AClasse.DatesSaisieOrientations[AIndice]);
  };
  int32_t phase = 6;
  // The tests follow the calendar order D0, D1, D4, D2, D3, D5, not the storage order. The last
  // days of entry, D1 and D3, are included, while D4, D2 and D5 each start a new step. With days
  // 100, 110, 120, 130, 140 and 150 in calendar order, day 110 gives 1, 111 gives 2, 120 gives 3,
  // 130 and 140 give 4, 141 gives 5 and 150 gives 6.
  if (jour < date(D0))
    phase = 0;
  else if (jour <= date(D1))
    phase = 1;
  else if (jour < date(D4))
    phase = 2;
  else if (jour < date(D2))
    phase = 3;
  else if (jour <= date(D3))
    phase = 4;
  else if (jour < date(D5))
    phase = 5;
  // A class graded by the year has no first round: steps 1 to 3 fall back to 0, so it goes
  // straight from waiting to step 4 on D2.
  if (AClasse.GenreNotation == Annuelle && phase >= 1 && phase <= 3) phase = 0;
  return phase;
}

// Works from the general to the particular: member, class and level, step and flags, then the
// parts of the answer. A message or a missing row ends the method early, so the later parts can
// rely on an existing class and level and on at least one published part.
void TRequeteHttpOrientations::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const uint32_t eleve = AParametres.NumeroMembre;
  if (AParametres.GenreMembre != GenreMembreHttp_Eleve) {
    FUtilitaires.Divers().TraiterException(EExceptionConsultationHttp(KMembreNonEleveOrientation),
                                           AParametres);
    return;
  }
  auto& classes = TableDeBase<TXiClasse>(base);
  auto& niveaux = TableDeBase<TXiNiveau>(base);
  TRequetesEleve* requetesEleve = base.RequetesEleve();
  const uint32_t classe = requetesEleve ? requetesEleve->ClasseDEleveSurAnnee(eleve) : 0;
  // Without a class for the year, or without a level for that class, the answer is left untouched.
  if (!classes.ArticleExiste(classe)) return;
  const TypeClasse& ligneClasse = classes.Donnees(classe);
  const uint32_t niveau = ligneClasse.NumeroNiveau;
  if (!niveaux.ArticleExiste(niveau)) return;
  const TypeNiveau& ligneNiveau = niveaux.Donnees(niveau);

  const auto& annee = ParametresDeBase<TParametresAnnee>(base);
  // Today is brought inside the school year: a day before it counts as its first day and a day
  // after it as its last, so the step stays meaningful during the holidays.
  const TDateTime aujourdhui =
      std::clamp(std::floor(FUtilitaires.Divers().Horloge().Maintenant()),
                 std::floor(annee.GetPremiereDate()), std::floor(annee.GetDerniereDate()));
  const int32_t phase = Phase(ligneClasse, aujourdhui);
  // Three switches of the class: the first opens the entry of wishes, the second the council's
  // opinions, the third its decisions.
  const bool* publier = ligneClasse.PublierSaisieOrientations;
  // The two entry flags cannot both be true, as each needs a different step; the catalogue below
  // relies on this to choose its round.
  const bool saisieT2 = publier[0] && phase == 1;
  const bool avis = publier[1] && phase > 1;
  const bool saisieT3 = publier[0] && phase == 4;
  const bool decision = publier[2] && phase > 4;
  // The family can answer a decision only from step 6, one step after decisions start to show.
  const bool reponseParent = decision && phase > 5;

  boost::json::object& reponse = AParametres.FJSONReponse;
  // The opinion and decision flags already include the step, so a class that publishes only
  // opinions still gets this message up to the end of step 1.
  if (!publier[0] && !avis && !decision) {
    reponse["Message"] = KSansOrientationPubliee;
    return;
  }
  // Entry is published but not yet open. The date announced is D0, or D2 for a class graded by the
  // year, whose first round does not exist. Beyond this point the step is at least 1.
  if (publier[0] && phase == 0) {
    const TDateTime debut =
        ligneClasse.DatesSaisieOrientations[ligneClasse.GenreNotation == Annuelle ? D2 : D0];
    reponse["Message"] =
        std::string(KDebutDemandesFamilles) + " " + FormaterDate("dd/mm/yyyy", debut);
    return;
  }

  boost::json::object parametres{{"Affichage", phase},
                                 {"Notation", static_cast<int>(ligneClasse.GenreNotation)}};
  // A flag is written only when true; the page must read a missing one as false.
  const auto drapeau = [&parametres](const char* ANom, bool AValeur) {
    if (AValeur) parametres[ANom] = true;
  };
  drapeau("AvecSaisieT2", saisieT2);
  drapeau("AvecAvis", avis);
  drapeau("AvecSaisieT3", saisieT3);
  drapeau("AvecDecision", decision);
  drapeau("AvecSaisieReponseParent", reponseParent);
  const auto& dates = ligneClasse.DatesSaisieOrientations;
  // The council dates are D4 and D5, which do not follow each other in the calendar: the second
  // round of entry, D2 to D3, lies between them.
  parametres["Date1erConseil"] = TJSONUtilitaire::CreerDateTime(false, dates[D4]);
  parametres["Date2ndConseil"] = TJSONUtilitaire::CreerDateTime(false, dates[D5]);
  parametres["DateFin1er"] = TJSONUtilitaire::CreerDateTime(false, dates[D1]);
  parametres["DateFin2nd"] = TJSONUtilitaire::CreerDateTime(false, dates[D3]);
  // In the level's arrays, index 0 belongs to the first round and index 1 to the second.
  parametres["NombreMaxDemandeFamille1"] = ligneNiveau.NombreMaxDemandeFamille[0];
  parametres["NombreMaxDemandeFamille2"] = ligneNiveau.NombreMaxDemandeFamille[1];
  parametres["DemandesFamille1"] = EnsembleOptionsOrientation(ligneNiveau.OptionsDemandeFamille[0]);
  parametres["DemandesFamille2"] = EnsembleOptionsOrientation(ligneNiveau.OptionsDemandeFamille[1]);
  parametres["OptionsDecisions1"] =
      EnsembleOptionsOrientation(ligneNiveau.OptionsDecisionOrientation[0]);
  parametres["OptionsDecisions2"] =
      EnsembleOptionsOrientation(ligneNiveau.OptionsDecisionOrientation[1]);
  reponse["Parametres"] = std::move(parametres);

  auto& orientations = TableDeBase<TXiOrientation>(base);
  auto& specialites = TableDeBase<TXiSpecialite>(base);
  auto& options = TableDeBase<TXiOption>(base);
  auto& etablissements = TableDeBase<TXiEtablissement>(base);
  auto& natures = TableDeBase<TXiNature>(base);
  auto& orientationsNiveau = TableDeBase<TXiRelationOrientationNiveau>(base);
  const TXmlUtilitaireLibelle<TXiOrientation, &TypeOrientation::Libelle> utilitaireOrientation(
      orientations, xml);
  const TXmlUtilitaireLibelle<TXiSpecialite, &TypeSpecialite::Libelle> utilitaireSpecialite(
      specialites, xml);
  const TXmlUtilitaireLibelle<TXiNature, &TypeNature::Libelle> utilitaireNature(natures, xml);
  const auto utilitaireOption = UtilitaireLibelle(options, &TXiOption::LibelleDe, xml);
  // An element with its label and identifier only.
  const auto element = [](const TXmlUtilitaireXi& AUtilitaire, uint32_t ANumero) {
    return AUtilitaire.ArticleToJSON(ANumero, {}, -1, -1, true);
  };
  // Without an establishment builder the element is an empty object.
  const auto etablissement = [&](uint32_t ANumero) {
    return xml.FEtablissement ? element(*xml.FEtablissement, ANumero) : boost::json::object{};
  };
  // The nature the level gives the orientation; 0 when none.
  const auto nature = [&](uint32_t AOrientation) {
    for (uint32_t lien : orientationsNiveau) {
      const TypeRelationOrientationNiveau& ligne = orientationsNiveau.Donnees(lien);
      if (ligne.NumeroNiveau == niveau && ligne.NumeroOrientation == AOrientation)
        return ligne.NumeroNature;
    }
    return uint32_t{0};
  };

  boost::json::array lignes;
  auto& orientationsEleve = TableDeBase<TXiOrientationEleve>(base);
  for (uint32_t numero : orientationsEleve.OrientationsDEleve(eleve)) {
    if (!orientationsEleve.ArticleExiste(numero)) continue;
    const TypeOrientationEleve& ligne = orientationsEleve.Donnees(numero);
    const TypeGenreOrientation genre = ligne.GenreOrientation;
    // These two kinds are never shown to the family on this page.
    if (genre == CO_Aucune || genre == CO_OrientationEffective) continue;
    int32_t maximum = 0;
    uint32_t masque = 0;
    // Fills both values for the level and kind of row: how many rows may show, and which fields
    // they carry.
    FUtilitaires.Orientations().GetOptionsOrientation(niveau, genre, maximum, masque);
    // Rows ranked beyond the level's limit are hidden, not deleted: with a maximum of 2, a third
    // wish stays in the table but does not show.
    if (static_cast<int64_t>(ligne.Ordre) > maximum) continue;
    // A request shows while its own round is open, then again beside the council's reply. In step
    // 4, for example, second-round wishes come from the entry flag and, if opinions are published,
    // first-round wishes and opinions show with them. In step 5, published decisions bring the
    // second-round wishes back.
    const bool affichee =
        (saisieT2 && genre == CO_DemandeFamilleT2) || (saisieT3 && genre == CO_DemandeFamilleT3) ||
        (avis && (genre == CO_DemandeFamilleT2 || genre == CO_AvisConseil)) ||
        (decision && (genre == CO_DemandeFamilleT3 || genre == CO_DecisionConseil ||
                      genre == CO_DecisionDefinitive));
    if (!affichee) continue;
    boost::json::object objet{{"G", static_cast<int>(genre)}};
    if (EstDemandeFamille(genre)) objet["Ordre"] = ligne.Ordre;
    // A reference to a missing row is left out, and the rest of the line is still sent.
    if (orientations.ArticleExiste(ligne.NumeroOrientation))
      objet["Orientation"] = element(utilitaireOrientation, ligne.NumeroOrientation);
    // A field needs both the level's option bit and an existing row.
    if ((masque & KAvecSpecialite) && specialites.ArticleExiste(ligne.NumeroSpecialite))
      objet["Specialite"] = element(utilitaireSpecialite, ligne.NumeroSpecialite);
    if ((masque & KAvecOption) && options.ArticleExiste(ligne.NumeroOption))
      objet["Option"] = element(utilitaireOption, ligne.NumeroOption);
    if ((masque & KAvecEtablissement) && etablissements.ArticleExiste(ligne.NumeroEtablissement))
      objet["Etab"] = etablissement(ligne.NumeroEtablissement);
    if ((masque & KAvecCommentaire) && !ligne.Commentaire.empty())
      objet["Commentaire"] = ligne.Commentaire;
    if ((masque & KAvecAvis) && ligne.AvisConseil != AVO_Aucun)
      objet["Avis"] = TexteAvisOrientation(ligne.AvisConseil);
    if (masque & KAvecAvisDetaille) objet["AvisDetaille"] = ligne.AvisDetaille;
    // Only rows that are not family requests carry the nature the level attaches to the
    // orientation.
    if (!EstDemandeFamille(genre)) {
      const uint32_t numeroNature = nature(ligne.NumeroOrientation);
      if (natures.ArticleExiste(numeroNature))
        objet["Nature"] = element(utilitaireNature, numeroNature);
    }
    // Sent only in the step where the family may answer, even if the mask allows it earlier.
    if ((masque & KAvecReponseParent) && reponseParent)
      objet["reponseParent"] = static_cast<int>(ligne.AcceptationDesParents);
    lignes.emplace_back(std::move(objet));
  }
  // Written even when empty, unlike the lists of the catalogue further down.
  reponse["OrientationsEleve"] = std::move(lignes);
  if (xml.FNiveau)
    reponse["Niveau"] = xml.FNiveau->ArticleToJSON(niveau, {}, KGenreNiveauOrientation, -1, true);

  // The catalogue serves only to enter wishes, so it is neither built nor sent in the other steps.
  if (saisieT2 || saisieT3) {
    const uint8_t choix = ligneNiveau.OptionsDemandeFamille[saisieT2 ? 0 : 1];
    const bool avecSpecialite = choix & (1u << ODF_AvecSpecialite);
    // Options hang below specialities in the tree, so the option bit has no effect without the
    // speciality bit.
    const bool avecOptions = avecSpecialite && (choix & (1u << ODF_AvecOptions));
    const bool avecEtablissement = choix & (1u << ODF_AvecEtablissementDAccueil);
    auto& specialitesOptions = TableDeBase<TXiRelationSpecialiteOption>(base);
    auto& etablissementsOrientation = TableDeBase<TXiRelationOrientationEtablissement>(base);
    auto& etablissementsSpecialite = TableDeBase<TXiRelationSpecialiteEtablissement>(base);
    auto& etablissementsOption = TableDeBase<TXiRelationOptionEtablissement>(base);
    // Filled while the tree is built and read afterwards by the flat lists, which therefore hold
    // exactly the items the tree names, each of them once.
    TOrientationsRencontrees specialitesVues, optionsVues, etablissementsVus;
    // "listeEtab" of the establishments whose link names the row, created with the first one.
    const auto ajouterEtablissements = [&](boost::json::object& AObjet, auto& ALiens, auto AChamp,
                                           uint32_t ANumero) {
      if (!avecEtablissement) return;
      for (uint32_t lien : ALiens) {
        const auto& ligne = ALiens.Donnees(lien);
        // The member pointer says which field of the link is compared, so one function serves
        // orientations, specialities and options.
        if (ligne.*AChamp != ANumero || !etablissements.ArticleExiste(ligne.NumeroEtablissement))
          continue;
        if (!AObjet.contains("listeEtab")) AObjet["listeEtab"] = boost::json::array();
        // Only the identifier goes into the tree; label, town and postal field come once in
        // "Etablissements", however many branches name the same establishment.
        AObjet["listeEtab"].as_array().emplace_back(
            etablissement(ligne.NumeroEtablissement).at("N"));
        etablissementsVus.insert(ligne.NumeroEtablissement);
      }
    };
    boost::json::array liste;
    for (uint32_t lien : orientationsNiveau) {
      const TypeRelationOrientationNiveau& ligne = orientationsNiveau.Donnees(lien);
      // The table holds the links of every level, so the others are skipped here.
      if (ligne.NumeroNiveau != niveau || !orientations.ArticleExiste(ligne.NumeroOrientation))
        continue;
      const uint32_t orientation = ligne.NumeroOrientation;
      boost::json::object objet = element(utilitaireOrientation, orientation);
      if (avecSpecialite) {
        boost::json::array listeSpe;
        for (uint32_t specialite : specialites.SpecialitesDOrientation(orientation)) {
          if (!specialites.ArticleExiste(specialite)) continue;
          // Noted for the flat list, as the tree keeps only the identifier.
          specialitesVues.insert(specialite);
          boost::json::object spe{{"N", element(utilitaireSpecialite, specialite).at("N")}};
          if (avecOptions)
            for (uint32_t option : specialitesOptions) {
              const TypeRelationSpecialiteOption& lienOption = specialitesOptions.Donnees(option);
              if (lienOption.NumeroSpecialite != specialite ||
                  !options.ArticleExiste(lienOption.NumeroOption))
                continue;
              // The flat list is keyed by the option itself, so an option shared by several
              // specialities is described once.
              optionsVues.insert(lienOption.NumeroOption);
              boost::json::object opt{
                  {"N", element(utilitaireOption, lienOption.NumeroOption).at("N")}};
              // The search uses the number of the link, not that of the option, since
              // establishments offer an option within a given speciality. If link 31 joins
              // speciality 4 to option 9, establishments are sought under 31 while 9 goes to
              // "Options".
              ajouterEtablissements(
                  opt, etablissementsOption,
                  &TypeRelationOptionEtablissement::NumeroRelationSpecialiteOption, option);
              if (!spe.contains("listeOptions")) spe["listeOptions"] = boost::json::array();
              spe["listeOptions"].as_array().emplace_back(std::move(opt));
            }
          ajouterEtablissements(spe, etablissementsSpecialite,
                                &TypeRelationSpecialiteEtablissement::NumeroSpecialite, specialite);
          listeSpe.emplace_back(std::move(spe));
        }
        // With specialities enabled, the key is present even for an orientation that has none,
        // whereas "listeOptions" and "listeEtab" exist only once they have an entry.
        objet["listeSpe"] = std::move(listeSpe);
      }
      ajouterEtablissements(objet, etablissementsOrientation,
                            &TypeRelationOrientationEtablissement::NumeroOrientation, orientation);
      liste.emplace_back(std::move(objet));
    }
    reponse["Orientations"] = std::move(liste);
    // Writes one flat list in increasing row number; an empty set writes no key at all.
    const auto lister = [&](const char* ANom, const TOrientationsRencontrees& ANumeros,
                            auto AElement) {
      if (ANumeros.empty()) return;
      boost::json::array tableau;
      for (uint32_t numero : ANumeros) tableau.emplace_back(AElement(numero));
      reponse[ANom] = std::move(tableau);
    };
    lister("Specialites", specialitesVues,
           [&](uint32_t ANumero) { return element(utilitaireSpecialite, ANumero); });
    lister("Options", optionsVues,
           [&](uint32_t ANumero) { return element(utilitaireOption, ANumero); });
    lister("Etablissements", etablissementsVus, [&](uint32_t ANumero) {
      boost::json::object objet = etablissement(ANumero);
      // Not const, so that its strings can be moved into the element.
      TLieuEtablissement lieu = LieuEtablissement(base, ANumero);
      objet["CodePostal"] = std::move(lieu.Departement);
      objet["Ville"] = std::move(lieu.Ville);
      return objet;
    });
  }

  // Reached in every step that did not end in a message, whether or not entry is open.
  auto& publication = TableDeBase<TXiPublicationSurInternet>(base);
  boost::json::object texte{{"LibelleBouton", publication.LibelleBouton()}};
  // The button label is sent in any case; the level's text only when the level publishes it.
  if (ligneNiveau.PublierTexteInformatif) texte["TexteInformatif"] = ligneNiveau.TexteInformatif;
  reponse["TexteNiveau"] = std::move(texte);
}

}  // namespace calvane
