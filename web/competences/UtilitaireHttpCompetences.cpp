/*
 * Turns the competence tables into reply nodes: pillars, stages, pupils, levels, rights,
 * evaluations and services. RemplirCompetences builds a whole grid: it reads the page's parameters
 * into a TypeHttpParametresCompetence, completes it, then calls the writers in turn. The tree goes
 * down from pillar element to competence, sub-item and evaluation; a validated node's level is
 * computed by NiveauNoeud and written by EcrireNiveauNoeud. The record is the shared state: an
 * empty ListeEleves means one pupil, known by NumeroRelationElevePilier, and a filled one means
 * pupils to be compared. Row number 0 means no row. Several writers exist in a JSON and an XML
 * form that must follow the same rules.
 */
#include "web/competences/UtilitaireHttpCompetences.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "foundation/formatage/HttpChaine.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Competence.h"
#include "schooldata/visu/RequetesVisu_Evaluation.h"
#include "schooldata/visu/RequetesVisu_Personnel.h"
#include "schooldata/visu/RequetesVisu_ServiceNotation.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "web/listes/UtilitaireHttpListe.h"

namespace calvane {

namespace {

// The texts of this source file are declared in EnregistrerUtilitaireHttpCompetences, so a new one
// has to be added there as well.
constexpr TChaineRessource kSAucuneEvaluationCompetences{
    "UtilitaireHttpCompetences_SAucuneEvaluation", 85000, "Aucune évaluation"};

// Kind that GenrePilier gives a pillar created by a user; 1 to 7 belong to the recognised codes
// and 0 means no kind.
constexpr uint32_t KGenrePilierEtablissement = 8;

// The entries of the page, in the order the rights are written.
constexpr const char* KNomsDroitsSaisieCompetences[5] = {
    "AvecSaisie", "AvecSaisieItems", "AvecSaisieDomaine", "AvecSaisieCompetences",
    "AvecConsultationObservationSaisieCompetences"};

constexpr TChaineRessource kSMultipleCompetences{"UtilitaireHttpCompetences_SMultiple", 85001,
                                                 "Multiple"};

// "G" of the nodes of the pillar tree.
// The name layouts of a language service's teachers and of an evaluation's staff author.
constexpr int32_t KModeNomServicesLVE = 10;
constexpr int32_t KModeNomAuteurEvaluation = 11;
// The nodes of the tree share the name "Competence" whatever they stand for, so these kinds tell
// an element, a competence, a sub-item and an evaluation apart. They must stay distinct, and
// changing one changes the reply.
constexpr int64_t KGenreNoeudElementPilier = 24;
constexpr int64_t KGenreNoeudCompetence = 25;
constexpr int64_t KGenreNoeudSousItem = 28;
constexpr int64_t KGenreNoeudEvaluation = 29;
// RequeteHttpListePiliers.cpp compares the kind of an evaluation with this same number to
// recognise a past one.
constexpr int64_t KGenreNoeudEvaluationHistorique = 35;

// Codes of the official levels: the school's, the college's and the one after it.
constexpr const char* KCodePalierEcole = "P2";
constexpr const char* KCodePalierCollege = "P3";
constexpr const char* KCodePalierApresCollege = "P4";

// The comparison is exact, so the empty code that AjouterPilier passes for a missing stage is not
// official.
bool EstPalierOfficielCompetences(const std::string& ACode) {
  return ACode == KCodePalierEcole || ACode == KCodePalierCollege ||
         ACode == KCodePalierApresCollege;
}

// Turns the choice into a set of the enumeration's numeric values, which goes out as "ActifPour"
// in both reply forms. Renumbering the enumeration would therefore change the replies. A
// validation kind added to the enumeration must also join the list here, or it is not announced
// even for a level that allows it.
TypeEnsembleCardinal EnsembleDeValidationsCompetences(const TypeChoixValidationCompetence& AChoix) {
  TypeEnsembleCardinal ensemble;
  for (TypeGenreValidationCompetence genre : {tGVC_Evaluation, tGVC_Item, tGVC_Competence})
    if (AChoix.Contient(genre)) ensemble.Add(static_cast<uint32_t>(genre));
  return ensemble;
}

}  // namespace

// Computes the five rights in the order of KNomsDroitsSaisieCompetences; both AjouterDroitsSaisie
// pair them by index, so the two orders must change together. Everything starts refused and stays
// so without the authorisation queries, or for a user who is neither teacher nor staff. A teacher
// for whom EstProfesseurPrincipal holds, and who has the right on the pillar, validates items and
// competences without the two validation rights; other teachers need them.
std::array<bool, 5> TUtilitaireHttpCompetences::DroitsSaisie(
    const TypeHttpParametresCompetence& AParametres) const {
  bool saisie = false;
  bool items = false;
  bool competences = false;
  bool observations = false;
  auto* droits = FBaseXi.Requetes<TRequetesAutorisation>();
  const uint32_t utilisateur = AParametres.NumeroUtilisateur;
  if (droits && AParametres.GenreUtilisateur == TypeHttpRessource::HttpRessource_Enseignant) {
    // Judged on NumeroClasse, which must be set before this call; RemplirCompetences does so
    // before it writes the rights.
    const bool principal = TableDeBase<TXiRelationClassePP>(FBaseXi).EstProfesseurPrincipal(
        utilisateur, AParametres.NumeroClasse);
    saisie = true;
    // On the language pillar, a teacher who is not the principal one of the class may enter only
    // for a service he teaches. On any other pillar entry stays open, and droitPilier limits only
    // the validations.
    if (!principal &&
        TableDeBase<TXiPilierDeCompetence>(FBaseXi).EstPilierLVEA2(AParametres.NumeroPilier)) {
      auto& services = TableDeBase<TXiService>(FBaseXi);
      saisie = services.ArticleExiste(AParametres.NumeroService) &&
               services.EstProfesseurDuService(AParametres.NumeroService, utilisateur);
    }
    const bool droitPilier = droits->ProfSaisiePilier(utilisateur, AParametres.NumeroPilier);
    items = saisie && droitPilier && (principal || droits->ProfValiderItems(utilisateur));
    competences =
        saisie && droitPilier && (principal || droits->ProfValiderCompetences(utilisateur));
    observations = true;
  } else if (droits && AParametres.GenreUtilisateur == TypeHttpRessource::HttpRessource_Personnel) {
    saisie = true;
    // Staff need both access to the pillar and the right to validate items. Their right on
    // competences is not raised anywhere, so the fourth value stays false.
    items = droits->PersAccesPilier(utilisateur, AParametres.NumeroPilier) &&
            droits->PersValiderItems(utilisateur);
    observations = true;
  }
  // The school's option and an official pillar count as the stage's own flag does.
  const bool validationDomaine =
      TableDeBase<TXiRelationPalierPilierDeCompetence>(FBaseXi).AvecValidationDomaine(
          AParametres.NumeroPalier, AParametres.NumeroPilier);
  // The domain right is the item right narrowed by the stage and pillar: with items true and no
  // domain validation there, the second value is true and the third false.
  return {saisie, items, items && validationDomaine, competences, observations};
}

void TUtilitaireHttpCompetences::AjouterDroitsSaisie(
    boost::json::object& ANoeud, const TypeHttpParametresCompetence& AParametres) const {
  const std::array<bool, 5> droits = DroitsSaisie(AParametres);
  for (size_t i = 0; i < droits.size(); ++i)
    TXmlUtilitaireProduit::CreerBoolean(ANoeud, KNomsDroitsSaisieCompetences[i], droits[i]);
}

void TUtilitaireHttpCompetences::AjouterDroitsSaisie(
    const TNoeudXml& ANoeud, const TypeHttpParametresCompetence& AParametres) const {
  const std::array<bool, 5> droits = DroitsSaisie(AParametres);
  for (size_t i = 0; i < droits.size(); ++i)
    TXmlNoeudsReponse::CreerBoolean(ANoeud, KNomsDroitsSaisieCompetences[i], droits[i]);
}

// Returns the kind written on a pillar's node, 0 when the pillar is missing or not recognised. The
// codes are tried before the origin, so a pillar created by a user but bearing a recognised code
// gets that code's kind and not 8.
uint32_t TUtilitaireHttpCompetences::GenrePilier(uint32_t APilier) const {
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(FBaseXi);
  if (APilier == 0 || !piliers.ArticleExiste(APilier)) return 0;
  // The table's own lookups by code, so that a code is recognised here as everywhere else.
  if (piliers.EstPilierLANGFRANC(APilier)) return 1;
  if (piliers.EstPilierLVEA2(APilier)) return 2;
  // Two codes share kind 3, so a kind cannot be turned back into a code.
  if (piliers.EstPilierMATH(APilier) || piliers.EstPilierCSCT(APilier)) return 3;
  if (piliers.EstPilierINFCOM(APilier)) return 4;
  if (piliers.EstPilierHUMAN(APilier)) return 5;
  if (piliers.EstPilierCIVIQ(APilier)) return 6;
  if (piliers.EstPilierAUTOINI(APilier)) return 7;
  return piliers.Donnees(APilier).OrigineCreation == OCPIL_Utilisateur ? KGenrePilierEtablissement
                                                                       : 0;
}

// Two independent locks. The first closes whatever is dated before the first day of the school
// year. The second closes a date once the set number of days has passed: with 10 days, a date of
// 100 is still open at 110 and locked at any later moment. An old date that the first option does
// not close still goes through the second. Dates count in days, so the delay is simply added.
bool TUtilitaireHttpCompetences::EstDateVerrouillee(TDateTime ADate) const {
  const auto& notation = ParametresDeBase<TParametresNotation>(FBaseXi);
  if (notation.GetVerrouValidationsAnneesPrecedentes() &&
      ADate < ParametresDeBase<TParametresAnnee>(FBaseXi).GetPremiereDate())
    return true;
  if (notation.GetVerrouValidationsAnneesEnCours())
    return FHorloge.Maintenant() > ADate + notation.GetVerrouApresNbJours();
  return false;
}

// Writes the JSON form of the list; the overload on TNoeudXml writes the same entries and has to
// be kept in step. The entry for no evaluation comes first, with number 0 and position 0, since it
// is not a row of the table. The levels follow from position 1, so two levels give positions 0, 1
// and 2.
void TUtilitaireHttpCompetences::AjouterListeNiveauxDAcquisitions(
    boost::json::object& AParent) const {
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(FBaseXi);
  TXmlUtilitaireXi utilitaire(niveaux, nullptr);
  utilitaire.SetXmlDonnee(&FXmlDonnee);
  boost::json::array liste;
  int64_t position = 0;
  {
    boost::json::object aucune =
        TJSONUtilitaire::CreerObjet(0, ChaineRessource(kSAucuneEvaluationCompetences), position++);
    // The entry for no evaluation is offered for all three kinds of validation, whereas a level is
    // limited to its own ActifPour.
    TXmlUtilitaireProduit::CreerEnsembleCardinal(
        aucune, "ActifPour",
        EnsembleDeValidationsCompetences(
            TypeChoixValidationCompetence{tGVC_Evaluation, tGVC_Item, tGVC_Competence}));
    TXmlUtilitaireProduit::CreerString(aucune, "Abbreviation", "");
    liste.push_back(std::move(aucune));
  }
  // By the display order the school gives its levels, not by when each was made.
  for (uint32_t numero : niveaux.ListerNiveauxParOrdre()) {
    const TypeNiveauDAcquisition& niveau = niveaux.Donnees(numero);
    boost::json::object element =
        utilitaire.ArticleToJSON(numero, niveau.Libelle, niveau.OrigineCreation, position++, true);
    TXmlUtilitaireProduit::CreerEnsembleCardinal(
        element, "ActifPour", EnsembleDeValidationsCompetences(niveau.ActifPour));
    TXmlUtilitaireProduit::CreerString(element, "Abbreviation", niveau.Abreviation);
    liste.push_back(std::move(element));
  }
  AParent["ListeNiveauxDAcquisitions"] = std::move(liste);
}

// Returns the pupils of a class or a group, and an empty set for number 0, for any other kind or
// without the pupil queries. Callers can therefore test membership in the result without a check
// of their own.
TypeEnsembleCardinal TUtilitaireHttpCompetences::ElevesDeRessource(uint32_t ARessource,
                                                                   TypeHttpRessource AGenre) const {
  TRequetesEleve* eleves = FBaseXi.RequetesEleve();
  if (!eleves || ARessource == 0) return {};
  switch (AGenre) {
    case TypeHttpRessource::HttpRessource_Classe:
      return eleves->ElevesDeRessourceSurAnnee(TypeGenreRessource::Classe, ARessource, 0);
    case TypeHttpRessource::HttpRessource_Groupe:
      return eleves->ElevesDeRessourceSurAnnee(TypeGenreRessource::Groupe, ARessource, 0);
    default:
      return {};
  }
}

// Finds the pupil's row for the record's pillar, stage and service. All three must be equal, so a
// pupil can have one row per service, and a record without a service matches only rows whose
// service is 0. The table is walked and the first match wins; 0 means no row, or no pupil.
uint32_t TUtilitaireHttpCompetences::RelationElevePilierDEleve(
    const TypeHttpParametresCompetence& AParametres, uint32_t AEleve) const {
  if (AEleve == 0) return 0;
  auto& relations = TableDeBase<TXiRelationElevePilierDeCompetence>(FBaseXi);
  for (uint32_t numero : relations) {
    const TypeRelationElevePilierDeCompetence& relation = relations.Donnees(numero);
    if (relation.NumeroEleve == AEleve &&
        relation.NumeroPilierDeCompetence == AParametres.NumeroPilier &&
        relation.NumeroPalier == AParametres.NumeroPalier &&
        relation.NumeroService == AParametres.NumeroService)
      return numero;
  }
  return 0;
}

uint32_t TUtilitaireHttpCompetences::RelationElevePilier(
    const TypeHttpParametresCompetence& AParametres) const {
  return RelationElevePilierDEleve(AParametres, AParametres.NumeroEleve);
}

bool TUtilitaireHttpCompetences::EstAcquis(uint32_t ANiveau) const {
  return TableDeBase<TXiNiveauDAcquisition>(FBaseXi).EstAcquis(ANiveau);
}

// Common calculation for the three kinds of node. ALire receives the number of a pupil-pillar row
// and returns the validation found through it, or nothing, so the rules here do not depend on the
// table read. ACompetenceOuSousItem is false for pillar elements, which get neither lock nor
// author. Being a template defined in a source file, it can be used only from this file unless it
// is instantiated explicitly.
template <class Lecture>
TUtilitaireHttpCompetences::TypeNiveauNoeud TUtilitaireHttpCompetences::CalculerNiveauNoeud(
    const TypeHttpParametresCompetence& AParametres, bool ACompetenceOuSousItem,
    Lecture ALire) const {
  TypeNiveauNoeud resultat;
  const bool eleveUnique = AParametres.ListeEleves.empty();
  std::optional<TypeValidationNoeud> validationUnique;
  // A lock needs all of these: a competence or sub-item, a caller that asked for the test, an
  // acquired level, and a lock date past its limit. A level that is not acquired stays open
  // whatever its date.
  auto verrouillee = [&](const TypeValidationNoeud& AValidation) {
    return ACompetenceOuSousItem && AParametres.AvecTestVerrou && EstAcquis(AValidation.Niveau) &&
           EstDateVerrouillee(AValidation.DateVerrou);
  };
  // With one pupil nothing is compared: the values are those of his validation, and without one
  // the result keeps its defaults.
  if (eleveUnique) {
    validationUnique = ALire(AParametres.NumeroRelationElevePilier);
    if (validationUnique) {
      resultat.Niveau = validationUnique->Niveau;
      resultat.Date = validationUnique->Date;
      resultat.Verrou = verrouillee(*validationUnique);
    }
  } else {
    // The first pupil sets the reference, even without a validation; the level then stays at its
    // starting value. Example: levels 3, 3 and none give NiveauMultiple because of the last pupil.
    // Levels 3 and 3, both acquired, on dates 100 and 120 keep level 3 and set only DateMultiple.
    bool premier = true;
    for (uint32_t eleve : AParametres.ListeEleves) {
      const std::optional<TypeValidationNoeud> validation =
          ALire(RelationElevePilierDEleve(AParametres, eleve));
      // A lock of any pupil locks the node, so it is looked for past the point where level and
      // date are known to differ.
      if (validation && verrouillee(*validation)) resultat.Verrou = true;
      if (resultat.NiveauMultiple && resultat.DateMultiple) continue;
      if (premier) {
        premier = false;
        if (validation) {
          resultat.Niveau = validation->Niveau;
          // The reference date is kept only for an acquired level, in line with the comparison
          // below, which also looks only at the dates of acquired levels.
          if (EstAcquis(resultat.Niveau)) resultat.Date = validation->Date;
        }
        continue;
      }
      if (validation) {
        if (validation->Niveau != resultat.Niveau) resultat.NiveauMultiple = true;
        if (EstAcquis(validation->Niveau) && validation->Date != resultat.Date)
          resultat.DateMultiple = true;
      } else {
        // A pupil not yet validated differs from those who are.
        if (resultat.Niveau != 0) resultat.NiveauMultiple = true;
        // On a pillar element a pupil without a validation can make the level multiple but not the
        // date.
        if (ACompetenceOuSousItem && resultat.Date != 0) resultat.DateMultiple = true;
      }
    }
  }

  // Who validated the node as acquired, for the single pupil.
  if (!ACompetenceOuSousItem || !validationUnique) return resultat;
  // The author is given only when a teacher or staff member asks, and only when the author is of
  // kind GIA_Professeur or GIA_Personnel. The level must be the very one NiveauAcquis returns;
  // being accepted by EstAcquis, which is what the lock tests, is not enough.
  const bool utilisateurConnu =
      AParametres.GenreUtilisateur == TypeHttpRessource::HttpRessource_Enseignant ||
      AParametres.GenreUtilisateur == TypeHttpRessource::HttpRessource_Personnel;
  const bool auteurConnu = validationUnique->GenreAuteur == GIA_Professeur ||
                           validationUnique->GenreAuteur == GIA_Personnel;
  if (utilisateurConnu && auteurConnu && validationUnique->Auteur != 0 &&
      validationUnique->Niveau == TableDeBase<TXiNiveauDAcquisition>(FBaseXi).NiveauAcquis()) {
    resultat.GenreAuteur = validationUnique->GenreAuteur;
    resultat.Auteur = validationUnique->Auteur;
  }
  return resultat;
}

// Chooses the result table for the kind of node and hands CalculerNiveauNoeud a reader for it. The
// three readers differ only in the table and the fields they fill, so the rules for comparing
// pupils stay in one place. A kind outside the enumeration is handled as a sub-item.
TUtilitaireHttpCompetences::TypeNiveauNoeud TUtilitaireHttpCompetences::NiveauNoeud(
    const TypeHttpParametresCompetence& AParametres, TypeNoeudCompetence AGenre,
    uint32_t ANumero) const {
  // A result is found by its unique key (the pupil of the pupil-pillar row, the item, that row):
  // a grid asks one per cell, and a walk of every result of the base for each would hold the
  // main thread.
  auto& elevesPiliers = TableDeBase<TXiRelationElevePilierDeCompetence>(FBaseXi);
  // Gives the pupil part of the key, and 0 for a row that does not exist, so that Donnees is not
  // called on it.
  const auto eleveDe = [&](uint32_t ARelation) {
    return elevesPiliers.ArticleExiste(ARelation) ? elevesPiliers.Donnees(ARelation).NumeroEleve
                                                  : 0u;
  };
  switch (AGenre) {
    case TypeNoeudCompetence::ElementPilier: {
      auto& validations = TableDeBase<TXiRelationEleveElementPilier>(FBaseXi);
      return CalculerNiveauNoeud(
          AParametres, false, [&](uint32_t ARelation) -> std::optional<TypeValidationNoeud> {
            const uint32_t numero =
                validations.ChercherRelation(eleveDe(ARelation), ANumero, ARelation);
            if (ARelation == 0 || numero == 0) return std::nullopt;
            const auto& ligne = validations.Donnees(numero);
            // Only level and date are given. The lock and author fields keep their defaults, and
            // CalculerNiveauNoeud does not read them when its flag is false.
            return TypeValidationNoeud{ligne.NumeroNiveauDAcquisition, ligne.Date};
          });
    }
    case TypeNoeudCompetence::Competence: {
      auto& validations = TableDeBase<TXiRelationEleveCompetence>(FBaseXi);
      return CalculerNiveauNoeud(
          AParametres, true, [&](uint32_t ARelation) -> std::optional<TypeValidationNoeud> {
            const uint32_t numero =
                validations.ChercherRelation(eleveDe(ARelation), ANumero, ARelation);
            if (ARelation == 0 || numero == 0) return std::nullopt;
            const auto& ligne = validations.Donnees(numero);
            // The date shown and the date used for the lock are separate fields, so a node can be
            // locked on a date other than the one displayed.
            return TypeValidationNoeud{ligne.NumeroNiveauDAcquisition, ligne.DateEvaluation,
                                       ligne.DateVerrou, ligne.GenreIndividu, ligne.NumeroIndividu};
          });
    }
    case TypeNoeudCompetence::SousItem:
    default: {
      auto& validations = TableDeBase<TXiRelationEleveSousItem>(FBaseXi);
      return CalculerNiveauNoeud(
          AParametres, true, [&](uint32_t ARelation) -> std::optional<TypeValidationNoeud> {
            const uint32_t numero =
                validations.ChercherRelation(eleveDe(ARelation), ANumero, ARelation);
            if (ARelation == 0 || numero == 0) return std::nullopt;
            const auto& ligne = validations.Donnees(numero);
            return TypeValidationNoeud{ligne.NumeroNiveauDAcquisition, ligne.Date, ligne.DateVerrou,
                                       ligne.GenreIndividu, ligne.NumeroIndividu};
          });
    }
  }
}

// Writes a computed level into a JSON node; the overload on TNoeudXml applies the same rules and
// must be changed with it. The lock is written first and does not depend on the level test that
// follows. A node with level 0 and no difference between pupils gets nothing more, so it carries
// no date and no author either.
void TUtilitaireHttpCompetences::EcrireNiveauNoeud(boost::json::object& ANoeud,
                                                   const TypeNiveauNoeud& ANiveau) const {
  if (ANiveau.Verrou) TXmlUtilitaireProduit::CreerBoolean(ANoeud, "Verrou", true);
  if (ANiveau.Niveau == 0 && !ANiveau.NiveauMultiple) return;
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(FBaseXi);
  if (ANiveau.NiveauMultiple) {
    // When the pupils' levels differ, KGenreNiveauxMultiples takes the place of a reference to a
    // row, since no single level of the table stands for them all.
    TXmlUtilitaireProduit::CreerNoeud(ANoeud, "NiveauDAcquisition", KGenreNiveauxMultiples);
  } else if (niveaux.ArticleExiste(ANiveau.Niveau)) {
    TXmlUtilitaireXi utilitaire(niveaux, nullptr);
    utilitaire.SetXmlDonnee(&FXmlDonnee);
    utilitaire.CreerNoeud(ANoeud, "NiveauDAcquisition", ANiveau.Niveau,
                          niveaux.Donnees(ANiveau.Niveau).OrigineCreation,
                          niveaux.Donnees(ANiveau.Niveau).Libelle);
  }
  // When dates differ only the flag goes out; one pupil's date would otherwise pass for
  // everyone's.
  if (ANiveau.DateMultiple)
    TXmlUtilitaireProduit::CreerBoolean(ANoeud, "DateMultiple", true);
  else
    TXmlUtilitaireProduit::CreerDateTime(ANoeud, "Date", ANiveau.Date);

  // CalculerNiveauNoeud sets an author for a single pupil only, so a comparison of several pupils
  // names nobody.
  if (ANiveau.Auteur == 0) return;
  if (ANiveau.GenreAuteur == GIA_Professeur) {
    auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
    if (FXmlDonnee.FProfesseur && professeurs.ArticleExiste(ANiveau.Auteur))
      FXmlDonnee.FProfesseur->CreerNoeud(
          ANoeud, "Ind", ANiveau.Auteur,
          static_cast<int64_t>(TypeHttpRessource::HttpRessource_Enseignant));
  } else if (ANiveau.GenreAuteur == GIA_Personnel) {
    auto& personnels = TableDeBase<TXiPersonnel>(FBaseXi);
    if (personnels.ArticleExiste(ANiveau.Auteur))
      TXmlUtilitaireLibelle<TXiPersonnel, &TypePersonnel::Nom>(personnels, FXmlDonnee)
          .CreerNoeud(ANoeud, "Ind", ANiveau.Auteur,
                      static_cast<int64_t>(TypeHttpRessource::HttpRessource_Personnel));
  }
}

// Keeps the order and the early exits of the JSON form, using the node functions of
// TXmlNoeudsReponse. If the two drifted apart, the same validation would read differently
// depending on the reply form.
void TUtilitaireHttpCompetences::EcrireNiveauNoeud(const TNoeudXml& ANoeud,
                                                   const TypeNiveauNoeud& ANiveau) const {
  using N = TXmlNoeudsReponse;
  if (ANiveau.Verrou) N::CreerBoolean(ANoeud, "Verrou", true);
  if (ANiveau.Niveau == 0 && !ANiveau.NiveauMultiple) return;
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(FBaseXi);
  if (ANiveau.NiveauMultiple) {
    N::CreerNoeud(ANoeud, "NiveauDAcquisition", KGenreNiveauxMultiples);
  } else if (niveaux.ArticleExiste(ANiveau.Niveau)) {
    TXmlUtilitaireXi utilitaire(niveaux, nullptr);
    utilitaire.SetXmlDonnee(&FXmlDonnee);
    N::CreerNoeudArticle(utilitaire, ANoeud, "NiveauDAcquisition", ANiveau.Niveau,
                         niveaux.Donnees(ANiveau.Niveau).OrigineCreation,
                         niveaux.Donnees(ANiveau.Niveau).Libelle);
  }
  if (ANiveau.DateMultiple)
    N::CreerBoolean(ANoeud, "DateMultiple", true);
  else
    N::CreerDateTime(ANoeud, "Date", ANiveau.Date);

  if (ANiveau.Auteur == 0) return;
  if (ANiveau.GenreAuteur == GIA_Professeur) {
    auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
    if (FXmlDonnee.FProfesseur && professeurs.ArticleExiste(ANiveau.Auteur))
      N::CreerNoeudArticle(*FXmlDonnee.FProfesseur, ANoeud, "Ind", ANiveau.Auteur,
                           static_cast<int64_t>(TypeHttpRessource::HttpRessource_Enseignant));
  } else if (ANiveau.GenreAuteur == GIA_Personnel) {
    auto& personnels = TableDeBase<TXiPersonnel>(FBaseXi);
    if (personnels.ArticleExiste(ANiveau.Auteur))
      N::CreerNoeudArticle(
          TXmlUtilitaireLibelle<TXiPersonnel, &TypePersonnel::Nom>(personnels, FXmlDonnee), ANoeud,
          "Ind", ANiveau.Auteur, static_cast<int64_t>(TypeHttpRessource::HttpRessource_Personnel));
  }
}

// This and the five methods after it, three per reply form, only join the calculation to the
// writing. The kind of node each one passes must fit the table its number comes from: a competence
// number read as a sub-item would find another item's result.
void TUtilitaireHttpCompetences::AjouterNiveauElementPilier(
    boost::json::object& ANoeud, const TypeHttpParametresCompetence& AParametres,
    uint32_t AElementPilier) const {
  EcrireNiveauNoeud(ANoeud,
                    NiveauNoeud(AParametres, TypeNoeudCompetence::ElementPilier, AElementPilier));
}

void TUtilitaireHttpCompetences::AjouterNiveauCompetence(
    boost::json::object& ANoeud, const TypeHttpParametresCompetence& AParametres,
    uint32_t ACompetence) const {
  EcrireNiveauNoeud(ANoeud, NiveauNoeud(AParametres, TypeNoeudCompetence::Competence, ACompetence));
}

void TUtilitaireHttpCompetences::AjouterNiveauSousItem(
    boost::json::object& ANoeud, const TypeHttpParametresCompetence& AParametres,
    uint32_t ASousItem) const {
  EcrireNiveauNoeud(ANoeud, NiveauNoeud(AParametres, TypeNoeudCompetence::SousItem, ASousItem));
}

void TUtilitaireHttpCompetences::AjouterNiveauElementPilier(
    const TNoeudXml& ANoeud, const TypeHttpParametresCompetence& AParametres,
    uint32_t AElementPilier) const {
  EcrireNiveauNoeud(ANoeud,
                    NiveauNoeud(AParametres, TypeNoeudCompetence::ElementPilier, AElementPilier));
}

void TUtilitaireHttpCompetences::AjouterNiveauCompetence(
    const TNoeudXml& ANoeud, const TypeHttpParametresCompetence& AParametres,
    uint32_t ACompetence) const {
  EcrireNiveauNoeud(ANoeud, NiveauNoeud(AParametres, TypeNoeudCompetence::Competence, ACompetence));
}

void TUtilitaireHttpCompetences::AjouterNiveauSousItem(
    const TNoeudXml& ANoeud, const TypeHttpParametresCompetence& AParametres,
    uint32_t ASousItem) const {
  EcrireNiveauNoeud(ANoeud, NiveauNoeud(AParametres, TypeNoeudCompetence::SousItem, ASousItem));
}

// The use of sub-items is set for a stage and a pillar together, so the same pillar can have them
// at one stage and not at another. The first matching row decides, and without a row the answer is
// no.
bool TUtilitaireHttpCompetences::AvecSousItems(uint32_t APilier, uint32_t APalier) const {
  auto& relations = TableDeBase<TXiRelationPalierPilierDeCompetence>(FBaseXi);
  for (uint32_t numero : relations) {
    const TypeRelationPalierPilierDeCompetence& relation = relations.Donnees(numero);
    if (relation.NumeroPalier == APalier && relation.NumeroPilierDeCompetence == APilier)
      return relation.AvecSousItems;
  }
  return false;
}

// A current evaluation has a single author kind to test. A past one may carry its author under the
// current kind or under the historical kind; the same user number is tried with both, and either
// is enough.
bool TUtilitaireHttpCompetences::EstAuteurEvaluation(TypeGenreEvaluation AGenre,
                                                     uint32_t AEvaluation, bool AProfesseur,
                                                     uint32_t AUtilisateur) const {
  const TypeGenreIndividuAuteur genre = AProfesseur ? GIA_Professeur : GIA_Personnel;
  if (AGenre != tGE_EvaluationHistorique)
    return TableDeBase<TXiEvaluation>(FBaseXi).EstAuteur(AEvaluation, genre, AUtilisateur);
  const auto& historiques = TableDeBase<TXiEvaluationHistorique>(FBaseXi);
  return historiques.EstAuteur(AEvaluation, genre, AUtilisateur) ||
         historiques.EstAuteur(AEvaluation,
                               AProfesseur ? GIA_ProfesseurHistorique : GIA_PersonnelHistorique,
                               AUtilisateur);
}

// True as soon as one pupil has not left. An exit date of 0 means no exit, and the day of exit
// still counts as present: the current time is cut to the day, so at 200.6 an exit on day 200
// passes, which it would not against 200.6 itself. Numbers without a row are skipped, so an empty
// or wholly unknown list gives false, and the callers then mark the node as left.
bool TUtilitaireHttpCompetences::AvecEleveActif(const std::vector<uint32_t>& AEleves) const {
  auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
  const TDateTime aujourdhui = std::floor(FHorloge.Maintenant());
  for (uint32_t eleve : AEleves) {
    if (!eleves.ArticleExiste(eleve)) continue;
    const TDateTime sortie = eleves.DateSortieEtablissement(eleve);
    if (sortie == 0 || sortie >= aujourdhui) return true;
  }
  return false;
}

namespace {

// The rows of a competence table that hang from one parent row, in their display order.
template <class X, class Parent>
std::vector<uint32_t> FilsCompetencesParOrdre(X& ATable, Parent AEstFils) {
  // Pairs of display order and row number are sorted, so equal orders are settled by the number:
  // (2,7), (1,9) and (2,3) give 9, 3, 7. The numbers are copied out, so callers can descend
  // further without being inside a walk of the table.
  std::vector<std::pair<int32_t, uint32_t>> fils;
  for (uint32_t numero : ATable)
    if (AEstFils(ATable.Donnees(numero))) fils.emplace_back(ATable.Donnees(numero).Ordre, numero);
  std::stable_sort(fils.begin(), fils.end());
  std::vector<uint32_t> numeros;
  for (const auto& [ordre, numero] : fils) numeros.push_back(numero);
  return numeros;
}

}  // namespace

// Writes an element of the pillar, then its competences in display order. The competences go under
// AParent and not under the element's own node, so the result is a flat list in tree order where
// the kind tells the depth. AParametres is not const because the descent can reach
// AjouterEvaluationHistorique, which records what it wrote in it.
void TUtilitaireHttpCompetences::AjouterElementPilier(const TNoeudXml& AParent,
                                                      TypeHttpParametresCompetence& AParametres,
                                                      bool AAvecCode, bool AAvecEvaluations,
                                                      uint32_t AElementPilier) const {
  auto& elements = TableDeBase<TXiElementPilierDeCompetence>(FBaseXi);
  if (!elements.ArticleExiste(AElementPilier)) return;
  TXmlUtilitaireLibelle<TXiElementPilierDeCompetence, &TypeElementPilierDeCompetence::Libelle>
      utilitaire(elements, FXmlDonnee);
  const TNoeudXml noeud = TXmlNoeudsReponse::CreerNoeudArticle(
      utilitaire, AParent, "Competence", AElementPilier, KGenreNoeudElementPilier);
  AjouterNiveauElementPilier(noeud, AParametres, AElementPilier);
  auto& competences = TableDeBase<TXiCompetence>(FBaseXi);
  for (uint32_t competence :
       FilsCompetencesParOrdre(competences, [&](const TypeCompetence& ALigne) {
         return ALigne.NumeroElementPilierDeCompetence == AElementPilier;
       }))
    AjouterCompetence(AParent, AParametres, AAvecCode, true, AAvecEvaluations, competence);
}

// Writes one competence, then what hangs from it, again as siblings. Sub-items follow only if the
// record's AvecSousItems is on and the competence has some; the evaluations are then attached to
// them. Otherwise the evaluations linked to the competence itself follow, so a competence without
// sub-items still shows its own even when AvecSousItems is on.
void TUtilitaireHttpCompetences::AjouterCompetence(const TNoeudXml& AParent,
                                                   TypeHttpParametresCompetence& AParametres,
                                                   bool AAvecCode, bool AAvecOptionnel,
                                                   bool AAvecEvaluations,
                                                   uint32_t ACompetence) const {
  auto& competences = TableDeBase<TXiCompetence>(FBaseXi);
  if (!competences.ArticleExiste(ACompetence)) return;
  TXmlUtilitaireLibelle<TXiCompetence, &TypeCompetence::Libelle> utilitaire(competences,
                                                                            FXmlDonnee);
  const TNoeudXml noeud = TXmlNoeudsReponse::CreerNoeudArticle(utilitaire, AParent, "Competence",
                                                               ACompetence, KGenreNoeudCompetence);
  if (AAvecCode)
    TXmlNoeudsReponse::CreerString(noeud, "Code", competences.Donnees(ACompetence).CodeReference);
  AjouterNiveauCompetence(noeud, AParametres, ACompetence);
  auto& sousItems = TableDeBase<TXiSousItem>(FBaseXi);
  const std::vector<uint32_t> fils = FilsCompetencesParOrdre(
      sousItems,
      [&](const TypeSousItem& ALigne) { return ALigne.NumeroCompetence == ACompetence; });
  if (AParametres.AvecSousItems && !fils.empty()) {
    for (uint32_t sousItem : fils)
      AjouterSousItem(AParent, AParametres, AAvecCode, AAvecOptionnel, AAvecEvaluations, sousItem);
  } else if (AAvecEvaluations) {
    // Sub-item 0 asks for the links made on the competence itself, as LienEvaluation and
    // EvaluationsLiees understand it.
    AjouterEvaluationsDuNoeud(AParent, AParametres, 0, ACompetence);
  }
}

// Last level of items. Its evaluations come right after it as siblings, so in the flat list an
// evaluation belongs to the nearest item before it. AAvecOptionnel and AAvecCode only add fields
// and do not change which nodes are written.
void TUtilitaireHttpCompetences::AjouterSousItem(const TNoeudXml& AParent,
                                                 TypeHttpParametresCompetence& AParametres,
                                                 bool AAvecCode, bool AAvecOptionnel,
                                                 bool AAvecEvaluations, uint32_t ASousItem) const {
  auto& sousItems = TableDeBase<TXiSousItem>(FBaseXi);
  if (!sousItems.ArticleExiste(ASousItem)) return;
  TXmlUtilitaireLibelle<TXiSousItem, &TypeSousItem::Libelle> utilitaire(sousItems, FXmlDonnee);
  const TNoeudXml noeud = TXmlNoeudsReponse::CreerNoeudArticle(utilitaire, AParent, "Competence",
                                                               ASousItem, KGenreNoeudSousItem);
  const TypeSousItem& ligne = sousItems.Donnees(ASousItem);
  if (AAvecOptionnel) TXmlNoeudsReponse::CreerBoolean(noeud, "Optionnel", ligne.Optionnel);
  if (AAvecCode) TXmlNoeudsReponse::CreerString(noeud, "Code", ligne.Code);
  AjouterNiveauSousItem(noeud, AParametres, ASousItem);
  if (AAvecEvaluations)
    AjouterEvaluationsDuNoeud(AParent, AParametres, ASousItem, ligne.NumeroCompetence);
}

// Finds the link between an evaluation and a node, 0 if there is none. With a sub-item the
// competence is not compared. Without one the link must have no sub-item either: a link on
// sub-item 5 of competence 9 is found for sub-item 5, but not for competence 9 with sub-item 0.
// EvaluationsLiees applies the same test and the two must agree, or an evaluation listed there
// would find no link here.
uint32_t TUtilitaireHttpCompetences::LienEvaluation(TypeGenreEvaluation AGenre, uint32_t ASousItem,
                                                    uint32_t ACompetence,
                                                    uint32_t AEvaluation) const {
  auto& liens = TableDeBase<TXiRelationEvaluationSousItem>(FBaseXi);
  for (uint32_t numero : liens) {
    const TypeRelationEvaluationSousItem& lien = liens.Donnees(numero);
    // Current and past evaluations are rows of separate tables, so number 7 may exist in both;
    // kind and number have to be compared together.
    if (lien.GenreEvaluation != AGenre || lien.NumeroEvaluation != AEvaluation) continue;
    if (ASousItem != 0 ? lien.NumeroSousItem == ASousItem
                       : lien.NumeroSousItem == 0 && lien.NumeroCompetence == ACompetence)
      return numero;
  }
  return 0;
}

// Gathers the evaluations linked to a node in the order of the link table, each one once even if
// several links lead to it. Without the duplicate test such an evaluation would be written twice
// under the same node.
std::vector<uint32_t> TUtilitaireHttpCompetences::EvaluationsLiees(TypeGenreEvaluation AGenre,
                                                                   uint32_t ASousItem,
                                                                   uint32_t ACompetence) const {
  auto& liens = TableDeBase<TXiRelationEvaluationSousItem>(FBaseXi);
  std::vector<uint32_t> evaluations;
  for (uint32_t numero : liens) {
    const TypeRelationEvaluationSousItem& lien = liens.Donnees(numero);
    const bool duNoeud = ASousItem != 0
                             ? lien.NumeroSousItem == ASousItem
                             : lien.NumeroSousItem == 0 && lien.NumeroCompetence == ACompetence;
    if (lien.GenreEvaluation == AGenre && duNoeud &&
        std::find(evaluations.begin(), evaluations.end(), lien.NumeroEvaluation) ==
            evaluations.end())
      evaluations.push_back(lien.NumeroEvaluation);
  }
  return evaluations;
}

// Writes the current evaluations, then the past ones. The past ones are left out when several
// pupils are selected, since they are chosen by the results of one pupil, the record's
// NumeroEleve.
void TUtilitaireHttpCompetences::AjouterEvaluationsDuNoeud(
    const TNoeudXml& AParent, TypeHttpParametresCompetence& AParametres, uint32_t ASousItem,
    uint32_t ACompetence) const {
  for (uint32_t evaluation : EvaluationsLiees(tGE_Evaluation, ASousItem, ACompetence))
    AjouterEvaluation(AParent, AParametres, ASousItem, ACompetence, evaluation);
  if (!AParametres.ListeEleves.empty()) return;
  for (uint32_t evaluation : EvaluationsHistoriquesDeLEleve(AParametres, ASousItem, ACompetence))
    AjouterEvaluationHistorique(AParent, AParametres, ASousItem, ACompetence, evaluation);
}

// Keeps the node's past evaluations that have the same subject as the record's service and at
// least one result for the pupil. The match is on the subject, where AjouterEvaluation compares
// the service itself. Without an existing service there is no subject to compare and the list is
// empty.
std::vector<uint32_t> TUtilitaireHttpCompetences::EvaluationsHistoriquesDeLEleve(
    const TypeHttpParametresCompetence& AParametres, uint32_t ASousItem,
    uint32_t ACompetence) const {
  std::vector<uint32_t> siennes;
  auto& historiques = TableDeBase<TXiEvaluationHistorique>(FBaseXi);
  auto& services = TableDeBase<TXiService>(FBaseXi);
  if (!services.ArticleExiste(AParametres.NumeroService)) return siennes;
  const uint32_t matiere = services.GetNumeroMatiere(AParametres.NumeroService);
  auto& resultats = TableDeBase<TXiRelationEvaluationEleve>(FBaseXi);
  for (uint32_t evaluation : EvaluationsLiees(tGE_EvaluationHistorique, ASousItem, ACompetence)) {
    if (!historiques.ArticleExiste(evaluation) ||
        historiques.Donnees(evaluation).NumeroMatiere != matiere)
      continue;
    const uint32_t lien =
        LienEvaluation(tGE_EvaluationHistorique, ASousItem, ACompetence, evaluation);
    for (uint32_t numero : resultats)
      if (resultats.Donnees(numero).NumeroRelationEvaluationSousItem == lien &&
          resultats.Donnees(numero).NumeroEleve == AParametres.NumeroEleve) {
        // One result is enough: going on would add the evaluation again for a second result on the
        // same link. The break leaves only the inner walk, and the next evaluation is then
        // examined.
        siennes.push_back(evaluation);
        break;
      }
  }
  return siennes;
}

// Writes a current evaluation if it belongs to the record's service and passes the filters. Two
// flags of the record narrow the choice further, one by class or group and one by the pupil's
// membership. What remains is written even when the user has no right on it, but is then marked
// inactive. The pupil's own result is added last, inside the node.
void TUtilitaireHttpCompetences::AjouterEvaluation(const TNoeudXml& AParent,
                                                   const TypeHttpParametresCompetence& AParametres,
                                                   uint32_t ASousItem, uint32_t ACompetence,
                                                   uint32_t AEvaluation) const {
  using N = TXmlNoeudsReponse;
  auto& evaluations = TableDeBase<TXiEvaluation>(FBaseXi);
  if (!evaluations.ArticleExiste(AEvaluation)) return;
  const TypeEvaluation& evaluation = evaluations.Donnees(AEvaluation);
  if (evaluation.NumeroService != AParametres.NumeroService) return;
  // Number and kind are compared together, since class 12 and group 12 are different resources.
  // Without a class or group in the record this is false, and a record that filters by resource
  // then shows no evaluation.
  const bool deLaRessource =
      AParametres.NumeroClasseGroupe != 0 &&
      evaluation.NumeroRessource == AParametres.NumeroClasseGroupe &&
      ((AParametres.GenreClasseGroupe == TypeHttpRessource::HttpRessource_Classe &&
        evaluation.GenreRessource == TypeGenreRessource::Classe) ||
       (AParametres.GenreClasseGroupe == TypeHttpRessource::HttpRessource_Groupe &&
        evaluation.GenreRessource == TypeGenreRessource::Groupe));
  if (AParametres.FiltrerEvaluationsParRessource && !deLaRessource) return;
  if (AParametres.FiltrerEvaluationsParEleve) {
    // The pupil belonged to the evaluation's class or group on its validation date.
    auto& appartenances = TableDeBase<TXiRelationRessourceEleve>(FBaseXi);
    // The membership is tested on one whole day: a validation at 150.4 becomes the period from 150
    // to 150, so the time of day plays no part.
    bool concerne = false;
    for (uint32_t numero : appartenances) {
      const TypeRelationRessourceEleve& appartenance = appartenances.Donnees(numero);
      if (appartenance.NumeroEleve == AParametres.NumeroEleve &&
          appartenance.GenreRessource == evaluation.GenreRessource &&
          appartenance.NumeroRessource == evaluation.NumeroRessource &&
          appartenance.CouvrePeriode(std::floor(evaluation.DateValidation),
                                     std::floor(evaluation.DateValidation)))
        concerne = true;
    }
    if (!concerne) return;
  }
  // Inactive unless one of two cases gives the right: a staff member with access to the pillar,
  // for an evaluation of the record's class or group; or a teacher with the right on the pillar
  // who teaches the evaluation's service, for an evaluation whose resource kind is Professeur.
  // Without the authorisation queries it stays inactive.
  bool actif = false;
  auto* droits = FBaseXi.Requetes<TRequetesAutorisation>();
  const uint32_t utilisateur = AParametres.NumeroUtilisateur;
  if (droits && deLaRessource &&
      AParametres.GenreUtilisateur == TypeHttpRessource::HttpRessource_Personnel)
    actif = droits->PersAccesPilier(utilisateur, AParametres.NumeroPilier);
  else if (droits && evaluation.GenreRessource == TypeGenreRessource::Professeur &&
           AParametres.GenreUtilisateur == TypeHttpRessource::HttpRessource_Enseignant)
    actif = droits->ProfSaisiePilier(utilisateur, AParametres.NumeroPilier) &&
            TableDeBase<TXiService>(FBaseXi).EstProfesseurDuService(evaluation.NumeroService,
                                                                    utilisateur);
  TXmlUtilitaireLibelle<TXiEvaluation, &TypeEvaluation::Libelle> utilitaire(evaluations,
                                                                            FXmlDonnee);
  TNoeudXml noeud =
      N::CreerNoeudArticle(utilitaire, AParent, "Competence", AEvaluation, KGenreNoeudEvaluation);
  // The attribute is present only on an inactive node, the same convention as for pupils who have
  // left.
  if (!actif) noeud.SetAttribut("A", "1");
  N::CreerDateTime(noeud, "DateValidation", evaluation.DateValidation, false);
  AjouterEvaluationEleve(noeud, AParametres, false, ASousItem, ACompetence, AEvaluation);
}

// Writes a past evaluation with the same subject as the record's service. It is marked inactive in
// every case, so no right is consulted. Its number enters ListeEvaluationsHistoriques only after
// the tests, so a rejected evaluation is not recorded there.
void TUtilitaireHttpCompetences::AjouterEvaluationHistorique(
    const TNoeudXml& AParent, TypeHttpParametresCompetence& AParametres, uint32_t ASousItem,
    uint32_t ACompetence, uint32_t AEvaluation) const {
  using N = TXmlNoeudsReponse;
  auto& historiques = TableDeBase<TXiEvaluationHistorique>(FBaseXi);
  if (!historiques.ArticleExiste(AEvaluation)) return;
  const TypeEvaluationHistorique& evaluation = historiques.Donnees(AEvaluation);
  auto& services = TableDeBase<TXiService>(FBaseXi);
  if (!services.ArticleExiste(AParametres.NumeroService) ||
      evaluation.NumeroMatiere != services.GetNumeroMatiere(AParametres.NumeroService))
    return;
  AParametres.ListeEvaluationsHistoriques.Add(AEvaluation);
  TXmlUtilitaireLibelle<TXiEvaluationHistorique, &TypeEvaluationHistorique::Libelle> utilitaire(
      historiques, FXmlDonnee);
  TNoeudXml noeud = N::CreerNoeudArticle(utilitaire, AParent, "Competence", AEvaluation,
                                         KGenreNoeudEvaluationHistorique);
  noeud.SetAttribut("A", "1");
  N::CreerDateTime(noeud, "DateValidation", evaluation.DateValidation, false);
  AjouterEvaluationEleve(noeud, AParametres, true, ASousItem, ACompetence, AEvaluation);
}

// Completes an evaluation's node with the pupil's level, date and observation. A result is tied to
// the link and not to the evaluation, so one evaluation can show different results under two
// items. Without a link or a result the node is left as it is. The first result found ends the
// search.
void TUtilitaireHttpCompetences::AjouterEvaluationEleve(
    const TNoeudXml& ANoeud, const TypeHttpParametresCompetence& AParametres, bool AHistorique,
    uint32_t ASousItem, uint32_t ACompetence, uint32_t AEvaluation) const {
  using N = TXmlNoeudsReponse;
  const uint32_t lien = LienEvaluation(AHistorique ? tGE_EvaluationHistorique : tGE_Evaluation,
                                       ASousItem, ACompetence, AEvaluation);
  if (lien == 0) return;
  auto& resultats = TableDeBase<TXiRelationEvaluationEleve>(FBaseXi);
  for (uint32_t numero : resultats) {
    const TypeRelationEvaluationEleve& resultat = resultats.Donnees(numero);
    if (resultat.NumeroRelationEvaluationSousItem != lien ||
        resultat.NumeroEleve != AParametres.NumeroEleve)
      continue;
    auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(FBaseXi);
    // A result whose level has no row still gives its date and observation.
    if (niveaux.ArticleExiste(resultat.NumeroNiveauDAcquisition)) {
      TXmlUtilitaireXi utilitaire(niveaux, nullptr);
      utilitaire.SetXmlDonnee(&FXmlDonnee);
      N::CreerNoeudArticle(utilitaire, ANoeud, "NiveauDAcquisition",
                           resultat.NumeroNiveauDAcquisition,
                           niveaux.Donnees(resultat.NumeroNiveauDAcquisition).OrigineCreation,
                           niveaux.Donnees(resultat.NumeroNiveauDAcquisition).Libelle);
    }
    N::CreerDateTime(ANoeud, "Date", resultat.DateEvaluation);
    N::CreerString(ANoeud, "Observation", resultat.Observation);
    return;
  }
}

// Describes the record's pillar and its setting as sibling nodes: the pillar, the stage if it
// exists and, on the language pillar only, the service. When the pillar does not exist none of
// them is written, not even the stage.
void TUtilitaireHttpCompetences::AjouterPilier(
    const TNoeudXml& AParent, const TypeHttpParametresCompetence& AParametres) const {
  using N = TXmlNoeudsReponse;
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(FBaseXi);
  const uint32_t pilier = AParametres.NumeroPilier;
  if (!piliers.ArticleExiste(pilier)) return;
  TXmlUtilitaireLibelle<TXiPilierDeCompetence, &TypePilierDeCompetence::Libelle> utilitaire(
      piliers, FXmlDonnee);
  const TNoeudXml noeud = N::CreerNoeudArticle(utilitaire, AParent, "Pilier", pilier,
                                               static_cast<int64_t>(GenrePilier(pilier)));
  const bool informatique = piliers.EstPilierINFCOM(pilier);
  const bool langue = piliers.EstPilierLVEA2(pilier);
  auto& paliers = TableDeBase<TXiPalier>(FBaseXi);
  const bool palierExiste = paliers.ArticleExiste(AParametres.NumeroPalier);
  // Left empty when the stage is missing, which makes each comparison with an official code below
  // false without reading a row.
  const std::string codePalier =
      palierExiste ? paliers.Donnees(AParametres.NumeroPalier).Code : std::string();
  // The full label names the level, and the service's subject on the language pillar.
  const TRequetesVisuCompetence* visuCompetences = FBaseXi.Requetes<TRequetesVisuCompetence>();
  N::CreerString(noeud, "LibelleComplet",
                 visuCompetences && palierExiste
                     ? visuCompetences->TitrePilierAuPalier(pilier, AParametres.NumeroPalier,
                                                            AParametres.NumeroService)
                     : piliers.Donnees(pilier).Libelle);
  N::CreerBoolean(noeud, "PilierPourB2I", informatique);
  N::CreerBoolean(noeud, "PilierPourA2", langue);
  N::CreerBoolean(noeud, "AvecSousItems", AParametres.AvecSousItems);
  // Narrower than "PilierPourB2I": the same pillar counts here only at one of the three official
  // stages.
  N::CreerBoolean(noeud, "PilierPourB2IBO",
                  informatique && EstPalierOfficielCompetences(codePalier));
  N::CreerBoolean(noeud, "AvecChoixLangueBrevet", langue);
  if (palierExiste) {
    TXmlUtilitaireLibelle<TXiPalier, &TypePalier::Libelle> utilitairePalier(paliers, FXmlDonnee);
    const TNoeudXml palier =
        N::CreerNoeudArticle(utilitairePalier, AParent, "Palier", AParametres.NumeroPalier);
    N::CreerBoolean(palier, "EstDeNiveauEcole", codePalier == KCodePalierEcole);
    N::CreerBoolean(palier, "EstDeNiveauCollege", codePalier == KCodePalierCollege);
  }
  auto& services = TableDeBase<TXiService>(FBaseXi);
  if (langue && services.ArticleExiste(AParametres.NumeroService)) {
    TXmlUtilitaireXi utilitaireService(services, nullptr);
    utilitaireService.SetXmlDonnee(&FXmlDonnee);
    N::CreerNoeudArticle(utilitaireService, AParent, "Service", AParametres.NumeroService);
  }
}

// Writes a node for each pillar and, under it, its elements and competences at the record's stage,
// with codes and without evaluations. The record changes on the way: AvecSousItems is set again
// for each pillar, because AjouterCompetence reads it from there. After the call it holds the
// value of the last pillar written. Pillars without a row are skipped and the order of APiliers is
// kept.
void TUtilitaireHttpCompetences::AjouterListePiliers(const TNoeudXml& AParent,
                                                     TypeHttpParametresCompetence& AParametres,
                                                     const std::vector<uint32_t>& APiliers) const {
  using N = TXmlNoeudsReponse;
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(FBaseXi);
  TXmlUtilitaireLibelle<TXiPilierDeCompetence, &TypePilierDeCompetence::Libelle> utilitaire(
      piliers, FXmlDonnee);
  const TNoeudXml liste = N::CreerNoeud(AParent, "ListePiliers");
  // The default pillar is written whenever it exists, whether or not APiliers contains it. It
  // depends on the service alone.
  const uint32_t parDefaut = PilierParDefautDuService(AParametres.NumeroService);
  if (piliers.ArticleExiste(parDefaut))
    N::CreerNoeudArticle(utilitaire, liste, "PilierParDefaut", parDefaut,
                         static_cast<int64_t>(GenrePilier(parDefaut)));
  auto& elements = TableDeBase<TXiElementPilierDeCompetence>(FBaseXi);
  for (uint32_t pilier : APiliers) {
    if (!piliers.ArticleExiste(pilier)) continue;
    AParametres.AvecSousItems = AvecSousItems(pilier, AParametres.NumeroPalier);
    const TNoeudXml noeud = N::CreerNoeudArticle(utilitaire, liste, "Pilier", pilier,
                                                 static_cast<int64_t>(GenrePilier(pilier)));
    N::CreerBoolean(noeud, "AvecSousItems", AParametres.AvecSousItems);
    // Absent rather than false on the other pillars: the page tests its presence.
    if (piliers.EstPilierLVEA2(pilier)) N::CreerBoolean(noeud, "PilierLVE", true);
    for (uint32_t element :
         FilsCompetencesParOrdre(elements, [&](const TypeElementPilierDeCompetence& ALigne) {
           return ALigne.NumeroPilierDeCompetence == pilier &&
                  ALigne.NumeroPalier == AParametres.NumeroPalier;
         }))
      AjouterElementPilier(noeud, AParametres, true, false, element);
  }
}

// The exam language is stored per pupil and stage, as the number of one pupil-pillar row. The
// search goes by pupil and stage, and the first line found settles it: if it names another row the
// answer is false, without looking further.
bool TUtilitaireHttpCompetences::EstLangueDuBrevet(uint32_t ARelation) const {
  auto& relations = TableDeBase<TXiRelationElevePilierDeCompetence>(FBaseXi);
  if (ARelation == 0 || !relations.ArticleExiste(ARelation)) return false;
  const TypeRelationElevePilierDeCompetence& relation = relations.Donnees(ARelation);
  auto& infos = TableDeBase<TXiInfosBrevetEleve>(FBaseXi);
  for (uint32_t numero : infos) {
    const TypeInfosBrevetEleve& ligne = infos.Donnees(numero);
    if (ligne.NumeroEleve == relation.NumeroEleve && ligne.NumeroPalier == relation.NumeroPalier)
      return ligne.NumeroRelationElevePilier == ARelation;
  }
  return false;
}

// Writes the "Eleve" node, then the pillar's tree at the record's stage under it. For one pupil
// the values are those of his pupil-pillar row, and without that row nothing is written, not even
// the tree. For several pupils there is a single node tied to no pupil, with the values they share
// and a mark where they differ.
void TUtilitaireHttpCompetences::AjouterEleve(const TNoeudXml& AParent,
                                              TypeHttpParametresCompetence& AParametres) const {
  using N = TXmlNoeudsReponse;
  auto& relations = TableDeBase<TXiRelationElevePilierDeCompetence>(FBaseXi);
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(FBaseXi);
  TXmlUtilitaireXi utilitaireNiveau(niveaux, nullptr);
  utilitaireNiveau.SetXmlDonnee(&FXmlDonnee);
  // Serves both routes. A level that has no row writes nothing, so a missing "NiveauDAcquisition"
  // means no level, while a difference between pupils is shown explicitly.
  auto noeudNiveau = [&](const TNoeudXml& ANoeud, uint32_t ANiveau, bool AMultiple) {
    if (AMultiple) {
      N::CreerNoeud(ANoeud, "NiveauDAcquisition", KGenreNiveauxMultiples);
    } else if (niveaux.ArticleExiste(ANiveau)) {
      N::CreerNoeudArticle(utilitaireNiveau, ANoeud, "NiveauDAcquisition", ANiveau,
                           niveaux.Donnees(ANiveau).OrigineCreation,
                           niveaux.Donnees(ANiveau).Libelle);
    }
  };
  TNoeudXml noeud;
  std::vector<uint32_t> eleves;
  if (AParametres.ListeEleves.empty()) {
    const uint32_t relation = AParametres.NumeroRelationElevePilier;
    if (relation == 0 || !relations.ArticleExiste(relation) || !FXmlDonnee.FEleve) return;
    const TypeRelationElevePilierDeCompetence& ligne = relations.Donnees(relation);
    noeud = N::CreerNoeudArticle(*FXmlDonnee.FEleve, AParent, "Eleve", AParametres.NumeroEleve);
    noeudNiveau(noeud, ligne.NumeroNiveauDAcquisition, false);
    N::CreerString(noeud, "Observation", ligne.Observation);
    N::CreerDateTime(noeud, "Date", ligne.Date);
    N::CreerBoolean(noeud, "LanguePourBrevet", EstLangueDuBrevet(relation));
    eleves.push_back(AParametres.NumeroEleve);
  } else {
    noeud = N::CreerNoeud(AParent, "Eleve");
    uint32_t niveau = 0;
    TDateTime date = 0;
    std::string observation;
    bool niveauMultiple = false;
    bool dateMultiple = false;
    bool observationMultiple = false;
    bool langue = true;
    bool premier = true;
    for (uint32_t eleve : AParametres.ListeEleves) {
      const uint32_t relation = RelationElevePilierDEleve(AParametres, eleve);
      const bool avecLigne = relation != 0 && relations.ArticleExiste(relation);
      if (premier) {
        // The first pupil sets what the others are compared with, a row or none.
        premier = false;
        if (avecLigne) {
          const TypeRelationElevePilierDeCompetence& ligne = relations.Donnees(relation);
          niveau = ligne.NumeroNiveauDAcquisition;
          date = ligne.Date;
          observation = ligne.Observation;
          langue = EstLangueDuBrevet(relation);
        }
        continue;
      }
      // Later pupils without a row are passed over, unlike in CalculerNiveauNoeud, where a missing
      // validation counts as a difference.
      if (!avecLigne) continue;
      // From here on each of the four answers can move one way only, so once all have moved no
      // later pupil can change them.
      if (niveauMultiple && dateMultiple && observationMultiple && !langue) break;
      const TypeRelationElevePilierDeCompetence& ligne = relations.Donnees(relation);
      // Example: a first pupil with level 2 on date 100 and a second with level 2 on date 130 keep
      // level 2 but lose the date, which is then sent as 0.
      if (ligne.NumeroNiveauDAcquisition != niveau) niveauMultiple = true;
      if (ligne.Date != date) dateMultiple = true;
      if (ligne.Observation != observation) observationMultiple = true;
      if (!EstLangueDuBrevet(relation)) langue = false;
    }
    noeudNiveau(noeud, niveau, niveauMultiple);
    // The summary has no flag for differing values: the date goes out as 0 and the observation as
    // the text for multiple. The nodes of the tree below use a "DateMultiple" flag instead.
    N::CreerDateTime(noeud, "Date", dateMultiple ? 0 : date);
    N::CreerString(noeud, "Observation",
                   observationMultiple ? ChaineRessource(kSMultipleCompetences) : observation);
    N::CreerBoolean(noeud, "LanguePourBrevet", langue);
    eleves = AParametres.ListeEleves;
  }
  // With several pupils one who is still in the school is enough to keep the node active.
  const bool actif = AvecEleveActif(eleves);
  if (!actif) noeud.SetAttribut("A", "1");
  N::CreerBoolean(noeud, "EstSortiDeLEtablissement", !actif);
  // The tree is written without codes, and with evaluations only for a single pupil, because
  // AjouterEvaluationEleve looks up the result of the record's NumeroEleve.
  auto& elements = TableDeBase<TXiElementPilierDeCompetence>(FBaseXi);
  for (uint32_t element :
       FilsCompetencesParOrdre(elements, [&](const TypeElementPilierDeCompetence& ALigne) {
         return ALigne.NumeroPilierDeCompetence == AParametres.NumeroPilier &&
                ALigne.NumeroPalier == AParametres.NumeroPalier;
       }))
    AjouterElementPilier(noeud, AParametres, false, AParametres.ListeEleves.empty(), element);
}

// Writes the pupils, each with his class of the year, then each of those classes with its pillars.
// The classes are collected while the pupils are written, so the second list covers exactly the
// classes named in the first. When a class or group is given, each pupil also gets the dates of
// his membership in it.
void TUtilitaireHttpCompetences::AjouterListeElevesEtClasses(const TNoeudXml& AParent,
                                                             const std::vector<uint32_t>& AEleves,
                                                             TypeHttpRessource AGenre,
                                                             uint32_t ARessource) const {
  using N = TXmlNoeudsReponse;
  TRequetesEleve* requetes = FBaseXi.RequetesEleve();
  auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
  auto& appartenances = TableDeBase<TXiRelationRessourceEleve>(FBaseXi);
  const auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXi);
  const bool avecRessource =
      ARessource != 0 && (AGenre == TypeHttpRessource::HttpRessource_Classe ||
                          AGenre == TypeHttpRessource::HttpRessource_Groupe);
  // Meaningful only when avecRessource holds: any kind that is not a class falls to group here,
  // but the loop that uses it is then not reached.
  const TypeGenreRessource genre = AGenre == TypeHttpRessource::HttpRessource_Classe
                                       ? TypeGenreRessource::Classe
                                       : TypeGenreRessource::Groupe;
  const TNoeudXml liste = N::CreerNoeud(AParent, "ListeEleves");
  // A set, so thirty pupils of one class give one entry; the classes come out by ascending row
  // number and not in the order of the pupils.
  std::set<uint32_t> classes;
  for (uint32_t eleve : AEleves) {
    if (!eleves.ArticleExiste(eleve) || !FXmlDonnee.FEleve) continue;
    TNoeudXml noeud = N::CreerNoeudArticle(*FXmlDonnee.FEleve, liste, "Eleve", eleve);
    const bool actif = AvecEleveActif({eleve});
    if (!actif) noeud.SetAttribut("A", "1");
    const uint32_t classe = requetes ? requetes->ClasseDEleveSurAnnee(eleve) : 0;
    if (classe != 0 && FXmlDonnee.FClasse) {
      N::CreerNoeudArticle(*FXmlDonnee.FClasse, noeud, "Classe", classe);
      classes.insert(classe);
    }
    // Without a class or group there are no dates to look for; the "A" attribute of a pupil who
    // has left is already set at this point.
    if (!avecRessource) continue;
    for (uint32_t numero : appartenances) {
      const TypeRelationRessourceEleve& appartenance = appartenances.Donnees(numero);
      if (appartenance.NumeroEleve != eleve || appartenance.GenreRessource != genre ||
          appartenance.NumeroRessource != ARessource ||
          !appartenance.CouvrePeriode(annee.GetPremiereDate(), annee.GetDerniereDate()))
        continue;
      // The membership is cut to the school year: in a year from 100 to 400, one from 50 to 250 is
      // written as 100 and 250. The loop goes on after a match, so a pupil who left and came back
      // gets one pair of dates per membership.
      N::CreerDateTime(noeud, "DateDebut",
                       std::max(appartenance.DateDebut, annee.GetPremiereDate()));
      N::CreerDateTime(noeud, "DateFin", std::min(appartenance.DateFin, annee.GetDerniereDate()));
    }
    N::CreerBoolean(noeud, "EstSortiDeLEtablissement", !actif);
  }
  const TNoeudXml listeClasses = N::CreerNoeud(AParent, "ListeClasses");
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(FBaseXi);
  auto& liens = TableDeBase<TXiRelationClassePilierDeCompetence>(FBaseXi);
  TXmlUtilitaireLibelle<TXiPilierDeCompetence, &TypePilierDeCompetence::Libelle> utilitairePilier(
      piliers, FXmlDonnee);
  // FClasse is used without a test because a number enters the set only when that builder is
  // there.
  for (uint32_t classe : classes) {
    const TNoeudXml noeud =
        N::CreerNoeudArticle(*FXmlDonnee.FClasse, listeClasses, "Classe", classe);
    for (uint32_t numero : liens) {
      const TypeRelationClassePilierDeCompetence& lien = liens.Donnees(numero);
      if (lien.NumeroClasse == classe && piliers.ArticleExiste(lien.NumeroPilierDeCompetence))
        N::CreerNoeudArticle(utilitairePilier, noeud, "Pilier", lien.NumeroPilierDeCompetence,
                             static_cast<int64_t>(GenrePilier(lien.NumeroPilierDeCompetence)));
    }
  }
}

// Lists the services named by the pupil-pillar rows of the resource's pupils at the given stage; a
// service that no such row names is not listed. A service of a class and a group at once is
// replaced by the one GetServicePere returns, before the duplicate test: rows on services 14 and
// 15 with the same parent 10 give a single node, 10. "ListeServicesLVE" is created first, so it is
// there even when empty.
void TUtilitaireHttpCompetences::AjouterListeServicesLVE(const TNoeudXml& AParent, uint32_t APalier,
                                                         TypeHttpRessource AGenre,
                                                         uint32_t ARessource) const {
  using N = TXmlNoeudsReponse;
  const TNoeudXml liste = N::CreerNoeud(AParent, "ListeServicesLVE");
  // Any kind other than group is read as a class. A resource of 0 gives an empty set, and then no
  // row passes the membership test below.
  const TypeEnsembleCardinal eleves =
      ElevesDeRessource(ARessource, AGenre == TypeHttpRessource::HttpRessource_Groupe
                                        ? TypeHttpRessource::HttpRessource_Groupe
                                        : TypeHttpRessource::HttpRessource_Classe);
  auto& relations = TableDeBase<TXiRelationElevePilierDeCompetence>(FBaseXi);
  auto& services = TableDeBase<TXiService>(FBaseXi);
  auto& matieres = TableDeBase<TXiMatiere>(FBaseXi);
  auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
  const TRequetesVisuServiceNotation* visuServices =
      FBaseXi.Requetes<TRequetesVisuServiceNotation>();
  TXmlUtilitaireXi utilitaire(services, nullptr);
  utilitaire.SetXmlDonnee(&FXmlDonnee);
  std::vector<uint32_t> ecrits;
  for (uint32_t numero : relations) {
    const TypeRelationElevePilierDeCompetence& relation = relations.Donnees(numero);
    if (relation.NumeroPalier != APalier || !eleves.Contains(relation.NumeroEleve)) continue;
    uint32_t service = relation.NumeroService;
    if (!services.ArticleExiste(service) || !services.EstUnServiceDeMatiere(service)) continue;
    if (services.EstUnServiceDeClasseEtDeGroupe(service))
      service = services.GetServicePere(service);
    // Existence is tested a second time because the number may just have been replaced by the
    // parent's.
    if (!services.ArticleExiste(service) ||
        std::find(ecrits.begin(), ecrits.end(), service) != ecrits.end())
      continue;
    ecrits.push_back(service);
    // The service is named by its subject and its teachers.
    std::string libelle;
    if (visuServices) {
      libelle = visuServices->LibelleAvecProfesseurs(service, " - ", KModeNomServicesLVE);
    } else {
      // Plainer label when the display queries are absent: the subject and the one teacher
      // GetProfesseur returns, for instance "subject - name". Without a teacher row the subject
      // stands alone.
      libelle = matieres.Libelle(services.GetNumeroMatiere(service));
      const uint32_t professeur = services.GetProfesseur(service);
      if (professeurs.ArticleExiste(professeur))
        libelle += " - " + professeurs.Donnees(professeur).Nom;
    }
    N::CreerNoeudArticle(utilitaire, liste, "Service", service, -1, libelle);
  }
}

// Writes each evaluation with its service and its items. APiliers filters the items and not the
// evaluations: an evaluation with no item on these pillars still gets its node. AAvecDetails adds
// the class or group, the author, the stage and, on each item, its pillar. Numbers without a row
// are skipped, and the order of AEvaluations is kept.
void TUtilitaireHttpCompetences::AjouterListeEvaluations(
    const TNoeudXml& AParent, const std::vector<uint32_t>& AEvaluations, bool AAvecDetails,
    const TypeEnsembleCardinal& APiliers) const {
  using N = TXmlNoeudsReponse;
  auto& evaluations = TableDeBase<TXiEvaluation>(FBaseXi);
  auto& services = TableDeBase<TXiService>(FBaseXi);
  auto& liens = TableDeBase<TXiRelationEvaluationSousItem>(FBaseXi);
  auto& elements = TableDeBase<TXiElementPilierDeCompetence>(FBaseXi);
  auto& competences = TableDeBase<TXiCompetence>(FBaseXi);
  auto& sousItems = TableDeBase<TXiSousItem>(FBaseXi);
  auto& paliers = TableDeBase<TXiPalier>(FBaseXi);
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(FBaseXi);
  const TRequetesVisuPersonnel* visuPersonnels = FBaseXi.Requetes<TRequetesVisuPersonnel>();
  const TRequetesVisuEvaluation* visuEvaluations = FBaseXi.Requetes<TRequetesVisuEvaluation>();
  auto& personnels = TableDeBase<TXiPersonnel>(FBaseXi);
  TXmlUtilitaireLibelle<TXiEvaluation, &TypeEvaluation::Libelle> utilitaire(evaluations,
                                                                            FXmlDonnee);
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&FXmlDonnee);
  TXmlUtilitaireLibelle<TXiPalier, &TypePalier::Libelle> utilitairePalier(paliers, FXmlDonnee);
  TXmlUtilitaireLibelle<TXiCompetence, &TypeCompetence::Libelle> utilitaireCompetence(competences,
                                                                                      FXmlDonnee);
  TXmlUtilitaireLibelle<TXiSousItem, &TypeSousItem::Libelle> utilitaireSousItem(sousItems,
                                                                                FXmlDonnee);
  TXmlUtilitaireLibelle<TXiPilierDeCompetence, &TypePilierDeCompetence::Libelle> utilitairePilier(
      piliers, FXmlDonnee);
  const TNoeudXml liste = N::CreerNoeud(AParent, "ListeEvaluations");
  for (uint32_t numero : AEvaluations) {
    if (!evaluations.ArticleExiste(numero)) continue;
    const TypeEvaluation& evaluation = evaluations.Donnees(numero);
    const TNoeudXml noeud =
        N::CreerNoeudArticle(utilitaire, liste, "Evaluation", numero, KGenreNoeudEvaluation);
    N::CreerString(noeud, "Descriptif", evaluation.Descriptif);
    N::CreerDateTime(noeud, "DateValidation", evaluation.DateValidation);
    N::CreerBoolean(noeud, "AcquiseParDefaut", evaluation.AcquiseParDefaut);
    if (services.ArticleExiste(evaluation.NumeroService))
      N::CreerNoeudArticle(utilitaireService, noeud, "Service", evaluation.NumeroService);
    // The links of the evaluation, in table order; their element pillar gives pillar and level.
    std::vector<uint32_t> liensEvaluation;
    // The kind is tested with the number because past evaluations are linked in the same table and
    // have numbers of their own.
    for (uint32_t lien : liens)
      if (liens.Donnees(lien).GenreEvaluation == tGE_Evaluation &&
          liens.Donnees(lien).NumeroEvaluation == numero)
        liensEvaluation.push_back(lien);
    // Points to the table's row, or null when the element is gone; both uses below test for null
    // first.
    auto elementDuLien = [&](uint32_t ALien) -> const TypeElementPilierDeCompetence* {
      const uint32_t element = liens.Donnees(ALien).NumeroElementPilierDeCompetence;
      return elements.ArticleExiste(element) ? &elements.Donnees(element) : nullptr;
    };
    if (AAvecDetails) {
      if (evaluation.GenreRessource == TypeGenreRessource::Classe && FXmlDonnee.FClasse)
        N::CreerNoeudArticle(*FXmlDonnee.FClasse, noeud, "Classe", evaluation.NumeroRessource,
                             static_cast<int64_t>(TypeHttpRessource::HttpRessource_Classe));
      else if (evaluation.GenreRessource == TypeGenreRessource::Groupe && FXmlDonnee.FGroupe)
        N::CreerNoeudArticle(*FXmlDonnee.FGroupe, noeud, "Classe", evaluation.NumeroRessource,
                             static_cast<int64_t>(TypeHttpRessource::HttpRessource_Groupe));
      // A staff author whose row is missing goes through the second branch like any other author.
      // If that branch has no display queries the text stays empty, and "Informations" is still
      // written.
      std::string informations;
      if (evaluation.GenreIndividu == GIA_Personnel &&
          personnels.ArticleExiste(evaluation.NumeroIndividu))
        informations = visuPersonnels ? visuPersonnels->Nom(evaluation.NumeroIndividu,
                                                            KModeNomAuteurEvaluation)
                                      : personnels.Donnees(evaluation.NumeroIndividu).Nom;
      else if (visuEvaluations)
        // Any other author: the evaluation's subject and the teachers of its service.
        informations = visuEvaluations->Auteur(0, numero, false);
      N::CreerString(noeud, "Informations", informations);
      // The stage comes from the first link alone, so the items of one evaluation are taken to
      // share a stage. If that link's element is gone no stage is written, even if a later link
      // has one.
      const TypeElementPilierDeCompetence* premier =
          liensEvaluation.empty() ? nullptr : elementDuLien(liensEvaluation.front());
      if (premier && paliers.ArticleExiste(premier->NumeroPalier))
        N::CreerNoeudArticle(utilitairePalier, noeud, "Palier", premier->NumeroPalier);
    }
    for (uint32_t lien : liensEvaluation) {
      const TypeElementPilierDeCompetence* element = elementDuLien(lien);
      // An item is kept or dropped by the pillar of its element; a link whose element is gone
      // belongs to no known pillar and is dropped.
      if (!element || !APiliers.Contains(element->NumeroPilierDeCompetence)) continue;
      AjouterItemEvaluation(noeud, liens.Donnees(lien),
                            AAvecDetails ? element->NumeroPilierDeCompetence : 0);
    }
  }
}

// Writes the item a link points to: the sub-item if that row exists, otherwise the competence. The
// kind on the node tells which one was used. The result is an empty node when neither exists, so a
// caller that wants to add to it has to test it. An APilier of 0 means that no pillar is written
// under the item.
TNoeudXml TUtilitaireHttpCompetences::AjouterItemEvaluation(
    const TNoeudXml& AParent, const TypeRelationEvaluationSousItem& ALien, uint32_t APilier) const {
  using N = TXmlNoeudsReponse;
  auto& competences = TableDeBase<TXiCompetence>(FBaseXi);
  auto& sousItems = TableDeBase<TXiSousItem>(FBaseXi);
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(FBaseXi);
  TNoeudXml competence;
  if (sousItems.ArticleExiste(ALien.NumeroSousItem)) {
    const TXmlUtilitaireLibelle<TXiSousItem, &TypeSousItem::Libelle> utilitaire(sousItems,
                                                                                FXmlDonnee);
    competence = N::CreerNoeudArticle(utilitaire, AParent, "Competence", ALien.NumeroSousItem,
                                      KGenreNoeudSousItem);
  } else if (competences.ArticleExiste(ALien.NumeroCompetence)) {
    const TXmlUtilitaireLibelle<TXiCompetence, &TypeCompetence::Libelle> utilitaire(competences,
                                                                                    FXmlDonnee);
    competence = N::CreerNoeudArticle(utilitaire, AParent, "Competence", ALien.NumeroCompetence,
                                      KGenreNoeudCompetence);
  }
  if (competence && APilier != 0) {
    const TXmlUtilitaireLibelle<TXiPilierDeCompetence, &TypePilierDeCompetence::Libelle> utilitaire(
        piliers, FXmlDonnee);
    N::CreerNoeudArticle(utilitaire, competence, "Pilier", APilier,
                         static_cast<int64_t>(GenrePilier(APilier)));
  }
  return competence;
}

// XML form of the list written above for JSON: same entries, same order and same positions, 0 for
// no evaluation and from 1 for the levels. "ActifPour" is written as a typed variable holding the
// set converted to text.
void TUtilitaireHttpCompetences::AjouterListeNiveauxDAcquisitions(const TNoeudXml& AParent) const {
  using N = TXmlNoeudsReponse;
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(FBaseXi);
  TXmlUtilitaireXi utilitaire(niveaux, nullptr);
  utilitaire.SetXmlDonnee(&FXmlDonnee);
  const TNoeudXml liste = N::CreerNoeud(AParent, "ListeNiveauxDAcquisitions");
  auto ensemble = [&](const TNoeudXml& ANoeud, const TypeEnsembleCardinal& AEnsemble) {
    N::CreerVariable(ANoeud, "ActifPour", TypeHttpVariable::TypeHttpEnsembleCardinal,
                     THttpChaine::EnsembleCardinalToString(AEnsemble));
  };
  int64_t position = 0;
  // This entry has no row to build from, so its label and position are set by hand as attributes;
  // for the levels CreerNoeudArticle receives them as arguments.
  TNoeudXml aucune = N::CreerNoeud(liste, "NiveauDAcquisition", 0);
  aucune.SetAttribut("L", ChaineRessource(kSAucuneEvaluationCompetences));
  aucune.SetAttribut("P", std::to_string(position++));
  ensemble(aucune, EnsembleDeValidationsCompetences(
                       TypeChoixValidationCompetence{tGVC_Evaluation, tGVC_Item, tGVC_Competence}));
  N::CreerString(aucune, "Abbreviation", "");
  for (uint32_t numero : niveaux.ListerNiveauxParOrdre()) {
    const TypeNiveauDAcquisition& niveau = niveaux.Donnees(numero);
    const TNoeudXml noeud =
        N::CreerNoeudArticle(utilitaire, liste, "NiveauDAcquisition", numero,
                             niveau.OrigineCreation, niveau.Libelle, position++);
    ensemble(noeud, EnsembleDeValidationsCompetences(niveau.ActifPour));
    N::CreerString(noeud, "Abbreviation", niveau.Abreviation);
  }
}

// Reads the page's parameters into the record, completes it from the base, then writes the reply.
// The completion has an order: the pupils first, since they decide between one and several; then
// the pupil-pillar row; then the class; then the service, which needs the class. Pass a record
// whose ListeEleves is empty: the route for one pupil does not clear it, and a filled list is
// taken for a selection of several.
void TUtilitaireHttpCompetences::RemplirCompetences(
    const TParametresHttpConsultation& AParametres, const TNoeudXml& AParametresXml,
    const TNoeudXml& AReponse, TypeHttpParametresCompetence& AEnregistrement) const {
  using N = TXmlNoeudsReponse;
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(FBaseXi);
  auto& paliers = TableDeBase<TXiPalier>(FBaseXi);
  auto& services = TableDeBase<TXiService>(FBaseXi);
  auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
  TXmlUtilitaireXi utilitairePilier(piliers, nullptr);
  utilitairePilier.SetXmlDonnee(&FXmlDonnee);
  TXmlUtilitaireXi utilitairePalier(paliers, nullptr);
  utilitairePalier.SetXmlDonnee(&FXmlDonnee);
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&FXmlDonnee);
  AEnregistrement.NumeroPilier =
      NumeroDuFilsParametresHttp(&utilitairePilier, AParametresXml, "Pilier");
  AEnregistrement.NumeroPalier =
      NumeroDuFilsParametresHttp(&utilitairePalier, AParametresXml, "Palier");
  AEnregistrement.NumeroService =
      NumeroDuFilsParametresHttp(&utilitaireService, AParametresXml, "Service");
  AEnregistrement.NumeroEleve =
      NumeroDuFilsParametresHttp(FXmlDonnee.FEleve, AParametresXml, "Eleve");
  int64_t genre = -1;
  // Kind first, number after, because the kind picks the builder that decodes the number. Any
  // other kind leaves the class or group of the record as it was.
  NumeroDuFilsParametresHttp(nullptr, AParametresXml, "Ressource", &genre);
  if (genre == static_cast<int64_t>(TypeHttpRessource::HttpRessource_Classe) ||
      genre == static_cast<int64_t>(TypeHttpRessource::HttpRessource_Groupe)) {
    AEnregistrement.GenreClasseGroupe = static_cast<TypeHttpRessource>(genre);
    AEnregistrement.NumeroClasseGroupe = NumeroDuFilsParametresHttp(
        genre == static_cast<int64_t>(TypeHttpRessource::HttpRessource_Classe) ? FXmlDonnee.FClasse
                                                                               : FXmlDonnee.FGroupe,
        AParametresXml, "Ressource");
  }
  const TypeGenreEspace espace = AParametres.GenreEspace();
  // The user comes from the session and not from the parameters. In other spaces the record's user
  // is left alone, and DroitsSaisie grants nothing unless his kind is teacher or staff.
  if (espace == Espace_Professeur || espace == Espace_Etablissement) {
    AEnregistrement.NumeroUtilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
    AEnregistrement.GenreUtilisateur = espace == Espace_Professeur
                                           ? TypeHttpRessource::HttpRessource_Enseignant
                                           : TypeHttpRessource::HttpRessource_Personnel;
  }

  TRequetesEleve* requetes = FBaseXi.RequetesEleve();
  // One existing pupil takes this route. Anything else, including a number without a row, is read
  // below as a selection of several.
  if (AEnregistrement.NumeroEleve != 0 && eleves.ArticleExiste(AEnregistrement.NumeroEleve)) {
    const uint32_t classe =
        requetes ? requetes->ClasseDEleveSurAnnee(AEnregistrement.NumeroEleve) : 0;
    auto& classes = TableDeBase<TXiClasse>(FBaseXi);
    N::CreerInteger(
        AReponse, "NotationClasse",
        classes.ArticleExiste(classe) ? static_cast<int32_t>(classes.GenreNotation(classe)) : 0);
    AEnregistrement.ListeGroupesDEleve.clear();
    if (requetes)
      for (uint32_t groupe :
           requetes->GroupesDEleveSurAnnee(AEnregistrement.NumeroEleve, 0).Items())
        AEnregistrement.ListeGroupesDEleve.push_back(groupe);
  } else {
    AEnregistrement.ListeEleves.clear();
    const TNoeudXml liste = N::Fils(AParametresXml, "Eleve");
    if (liste && FXmlDonnee.FEleve)
      for (TNoeudXml fils = liste.PremierFils(); fils; fils = fils.Suivant()) {
        // The walk can meet nodes that are not pupils, so the type, the name and the presence of
        // "N" are tested before anything is decoded.
        if (fils.Type() != TypeNoeudXml::Element || fils.Nom() != "Eleve" ||
            !fils.AttributPresent("N"))
          continue;
        // An ident of 0, or one that gives no pupil, is dropped without an error: three pupils
        // sent with one unknown leave a selection of two.
        const uint32_t ident = FXmlDonnee.FEleve->DecoderIdent(fils.Attribut("N"));
        const uint32_t eleve = ident == 0 ? 0 : eleves.NumeroDIdent(ident);
        if (eleve != 0) AEnregistrement.ListeEleves.push_back(eleve);
      }
    // Neither a pupil nor a usable selection is left, and the writers would take an empty list for
    // a single pupil. The error is raised before this route writes anything into AReponse.
    if (AEnregistrement.ListeEleves.empty())
      throw EExceptionConsultationHttp("multi-selection d'eleves sans aucun eleves!");
  }

  // Depends on pillar and stage only. It has to be set before the tree is written, since
  // AjouterCompetence reads it to decide whether to go down to the sub-items.
  AEnregistrement.AvecSousItems =
      AvecSousItems(AEnregistrement.NumeroPilier, AEnregistrement.NumeroPalier);
  // Looked up before the service can be replaced below, so this is the row of the service the page
  // named. A selection has no single row; RelationElevePilierDEleve finds each pupil's when it is
  // needed.
  if (AEnregistrement.ListeEleves.empty())
    AEnregistrement.NumeroRelationElevePilier = RelationElevePilier(AEnregistrement);
  // When the resource is not a class, the class is that of the pupil, or of the first one
  // selected, even if others are in another class. DroitsSaisie relies on it to recognise the
  // principal teacher.
  if (AEnregistrement.GenreClasseGroupe == TypeHttpRessource::HttpRessource_Classe &&
      AEnregistrement.NumeroClasseGroupe != 0)
    AEnregistrement.NumeroClasse = AEnregistrement.NumeroClasseGroupe;
  else if (requetes)
    AEnregistrement.NumeroClasse = requetes->ClasseDEleveSurAnnee(
        AEnregistrement.ListeEleves.empty() ? AEnregistrement.NumeroEleve
                                            : AEnregistrement.ListeEleves.front());
  // The service of a group is replaced by the one ServiceDeMatiereDansClasse finds for the class,
  // and kept when there is none. The class must therefore be known by now. The writers below
  // compare evaluations and rights with the service that results.
  if (services.ArticleExiste(AEnregistrement.NumeroService) &&
      services.EstUnServiceDeGroupe(AEnregistrement.NumeroService)) {
    const uint32_t deClasse = services.ServiceDeMatiereDansClasse(AEnregistrement.NumeroService,
                                                                  AEnregistrement.NumeroClasse);
    if (deClasse != 0) AEnregistrement.NumeroService = deClasse;
  }

  // These four read the completed record, so they have to stay after all the steps above.
  AjouterPilier(AReponse, AEnregistrement);
  AjouterEleve(AReponse, AEnregistrement);
  AjouterDroitsSaisie(AReponse, AEnregistrement);
  AjouterListeNiveauxDAcquisitions(AReponse);
}

// Follows the chain from service to subject, meta-subject and pillar, and gives 0 as soon as one
// of the first three has no row. The pillar number itself is not checked here; AjouterListePiliers
// tests that it exists before writing it.
uint32_t TUtilitaireHttpCompetences::PilierParDefautDuService(uint32_t AService) const {
  auto& services = TableDeBase<TXiService>(FBaseXi);
  if (!services.ArticleExiste(AService)) return 0;
  const uint32_t matiere = services.GetNumeroMatiere(AService);
  auto& matieres = TableDeBase<TXiMatiere>(FBaseXi);
  if (!matieres.ArticleExiste(matiere)) return 0;
  const uint32_t metaMatiere = matieres.NumeroMetaMatiere(matiere);
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(FBaseXi);
  if (!metaMatieres.ArticleExiste(metaMatiere)) return 0;
  return metaMatieres.NumeroPilier(metaMatiere);
}

// Declares the texts this file reads through ChaineRessource. A text added to the file has to be
// listed here and the array size raised with it; more entries than the size allows do not compile.
void EnregistrerUtilitaireHttpCompetences() {
  static constexpr std::array<TChaineRessource, 2> chaines{kSAucuneEvaluationCompetences,
                                                           kSMultipleCompetences};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
