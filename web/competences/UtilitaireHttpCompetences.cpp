#include "web/competences/UtilitaireHttpCompetences.h"

#include <array>
#include <optional>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitaireXi.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSAucuneEvaluationCompetences{
    "UtilitaireHttpCompetences_SAucuneEvaluation", 85000, "Aucune évaluation"};

constexpr uint32_t KGenrePilierEtablissement = 8;

TypeEnsembleCardinal EnsembleDeValidationsCompetences(const TypeChoixValidationCompetence& AChoix) {
  TypeEnsembleCardinal ensemble;
  for (TypeGenreValidationCompetence genre : {tGVC_Evaluation, tGVC_Item, tGVC_Competence})
    if (AChoix.Contient(genre)) ensemble.Add(static_cast<uint32_t>(genre));
  return ensemble;
}

}  // namespace

void TUtilitaireHttpCompetences::AjouterDroitsSaisie(
    boost::json::object& ANoeud, const TypeHttpParametresCompetence& AParametres) const {
  bool saisie = false;
  bool items = false;
  bool competences = false;
  bool observations = false;
  auto* droits = FBaseXi.Requetes<TRequetesAutorisation>();
  const uint32_t utilisateur = AParametres.NumeroUtilisateur;
  if (droits && AParametres.GenreUtilisateur == TypeHttpRessource::HttpRessource_Enseignant) {
    const bool principal = TableDeBase<TXiRelationClassePP>(FBaseXi).EstProfesseurPrincipal(
        utilisateur, AParametres.NumeroClasse);
    saisie = true;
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
    items = droits->PersAccesPilier(utilisateur, AParametres.NumeroPilier) &&
            droits->PersValiderItems(utilisateur);
    observations = true;
  }
  bool validationDomaine = false;
  auto& relations = TableDeBase<TXiRelationPalierPilierDeCompetence>(FBaseXi);
  for (uint32_t numero : relations) {
    const TypeRelationPalierPilierDeCompetence& relation = relations.Donnees(numero);
    if (relation.NumeroPalier == AParametres.NumeroPalier &&
        relation.NumeroPilierDeCompetence == AParametres.NumeroPilier) {
      validationDomaine = relation.AvecValidationDomaine;
      break;
    }
  }
  TXmlUtilitaireProduit::CreerBoolean(ANoeud, "AvecSaisie", saisie);
  TXmlUtilitaireProduit::CreerBoolean(ANoeud, "AvecSaisieItems", items);
  TXmlUtilitaireProduit::CreerBoolean(ANoeud, "AvecSaisieDomaine", items && validationDomaine);
  TXmlUtilitaireProduit::CreerBoolean(ANoeud, "AvecSaisieCompetences", competences);
  TXmlUtilitaireProduit::CreerBoolean(ANoeud, "AvecConsultationObservationSaisieCompetences",
                                      observations);
}

uint32_t TUtilitaireHttpCompetences::GenrePilier(uint32_t APilier) const {
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(FBaseXi);
  if (APilier == 0 || !piliers.ArticleExiste(APilier)) return 0;
  // The table's own lookups by code, so that a code is recognised here as everywhere else.
  if (piliers.EstPilierLANGFRANC(APilier)) return 1;
  if (piliers.EstPilierLVEA2(APilier)) return 2;
  if (piliers.EstPilierMATH(APilier) || piliers.EstPilierCSCT(APilier)) return 3;
  if (piliers.EstPilierINFCOM(APilier)) return 4;
  if (piliers.EstPilierHUMAN(APilier)) return 5;
  if (piliers.EstPilierCIVIQ(APilier)) return 6;
  if (piliers.EstPilierAUTOINI(APilier)) return 7;
  return piliers.Donnees(APilier).OrigineCreation == OCPIL_Utilisateur ? KGenrePilierEtablissement
                                                                       : 0;
}

bool TUtilitaireHttpCompetences::EstDateVerrouillee(TDateTime ADate) const {
  const auto& notation = ParametresDeBase<TParametresNotation>(FBaseXi);
  if (notation.GetVerrouValidationsAnneesPrecedentes() &&
      ADate < ParametresDeBase<TParametresAnnee>(FBaseXi).GetPremiereDate())
    return true;
  if (notation.GetVerrouValidationsAnneesEnCours())
    return FHorloge.Maintenant() > ADate + notation.GetVerrouApresNbJours();
  return false;
}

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
    TXmlUtilitaireProduit::CreerEnsembleCardinal(
        aucune, "ActifPour",
        EnsembleDeValidationsCompetences(
            TypeChoixValidationCompetence{tGVC_Evaluation, tGVC_Item, tGVC_Competence}));
    TXmlUtilitaireProduit::CreerString(aucune, "Abbreviation", "");
    liste.push_back(std::move(aucune));
  }
  for (uint32_t numero : niveaux) {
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
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(FBaseXi);
  if (ANiveau == 0 || !niveaux.ArticleExiste(ANiveau)) return false;
  const TypeOrigineCreationNiveauDAcquisition origine = niveaux.Donnees(ANiveau).OrigineCreation;
  return origine == OCNDA_Expert || origine == OCNDA_Acquis;
}

template <class Lecture>
void TUtilitaireHttpCompetences::AjouterNiveauNoeud(boost::json::object& ANoeud,
                                                    const TypeHttpParametresCompetence& AParametres,
                                                    bool ACompetenceOuSousItem,
                                                    Lecture ALire) const {
  const bool eleveUnique = AParametres.ListeEleves.empty();
  uint32_t niveau = 0;
  TDateTime date = 0;
  bool niveauMultiple = false;
  bool dateMultiple = false;
  bool verrou = false;
  std::optional<TypeValidationNoeud> validationUnique;
  auto verrouillee = [&](const TypeValidationNoeud& AValidation) {
    return ACompetenceOuSousItem && AParametres.AvecTestVerrou && EstAcquis(AValidation.Niveau) &&
           EstDateVerrouillee(AValidation.DateVerrou);
  };
  if (eleveUnique) {
    validationUnique = ALire(AParametres.NumeroRelationElevePilier);
    if (validationUnique) {
      niveau = validationUnique->Niveau;
      date = validationUnique->Date;
      verrou = verrouillee(*validationUnique);
    }
  } else {
    bool premier = true;
    for (uint32_t eleve : AParametres.ListeEleves) {
      const std::optional<TypeValidationNoeud> validation =
          ALire(RelationElevePilierDEleve(AParametres, eleve));
      // A lock of any pupil locks the node, so it is looked for past the point where level and
      // date are known to differ.
      if (validation && verrouillee(*validation)) verrou = true;
      if (niveauMultiple && dateMultiple) continue;
      if (premier) {
        premier = false;
        if (validation) {
          niveau = validation->Niveau;
          if (EstAcquis(niveau)) date = validation->Date;
        }
        continue;
      }
      if (validation) {
        if (validation->Niveau != niveau) niveauMultiple = true;
        if (EstAcquis(validation->Niveau) && validation->Date != date) dateMultiple = true;
      } else {
        // A pupil not yet validated differs from those who are.
        if (niveau != 0) niveauMultiple = true;
        if (ACompetenceOuSousItem && date != 0) dateMultiple = true;
      }
    }
  }

  if (verrou) TXmlUtilitaireProduit::CreerBoolean(ANoeud, "Verrou", true);
  if (niveau == 0 && !niveauMultiple) return;
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(FBaseXi);
  if (niveauMultiple) {
    TXmlUtilitaireProduit::CreerNoeud(ANoeud, "NiveauDAcquisition", KGenreNiveauxMultiples);
  } else if (niveaux.ArticleExiste(niveau)) {
    TXmlUtilitaireXi utilitaire(niveaux, nullptr);
    utilitaire.SetXmlDonnee(&FXmlDonnee);
    utilitaire.CreerNoeud(ANoeud, "NiveauDAcquisition", niveau,
                          niveaux.Donnees(niveau).OrigineCreation, niveaux.Donnees(niveau).Libelle);
  }
  if (dateMultiple)
    TXmlUtilitaireProduit::CreerBoolean(ANoeud, "DateMultiple", true);
  else
    TXmlUtilitaireProduit::CreerDateTime(ANoeud, "Date", date);

  // Who validated the node as acquired, for the single pupil.
  if (!ACompetenceOuSousItem || !validationUnique) return;
  const bool utilisateurConnu =
      AParametres.GenreUtilisateur == TypeHttpRessource::HttpRessource_Enseignant ||
      AParametres.GenreUtilisateur == TypeHttpRessource::HttpRessource_Personnel;
  if (!utilisateurConnu || validationUnique->Auteur == 0 ||
      validationUnique->Niveau != niveaux.NiveauDOrigineCreation(OCNDA_Acquis))
    return;
  if (validationUnique->GenreAuteur == GIA_Professeur) {
    auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
    if (FXmlDonnee.FProfesseur && professeurs.ArticleExiste(validationUnique->Auteur))
      FXmlDonnee.FProfesseur->CreerNoeud(
          ANoeud, "Ind", validationUnique->Auteur,
          static_cast<int64_t>(TypeHttpRessource::HttpRessource_Enseignant));
  } else if (validationUnique->GenreAuteur == GIA_Personnel) {
    auto& personnels = TableDeBase<TXiPersonnel>(FBaseXi);
    if (personnels.ArticleExiste(validationUnique->Auteur))
      TXmlUtilitaireLibelle<TXiPersonnel, &TypePersonnel::Nom>(personnels, FXmlDonnee)
          .CreerNoeud(ANoeud, "Ind", validationUnique->Auteur,
                      static_cast<int64_t>(TypeHttpRessource::HttpRessource_Personnel));
  }
}

void TUtilitaireHttpCompetences::AjouterNiveauElementPilier(
    boost::json::object& ANoeud, const TypeHttpParametresCompetence& AParametres,
    uint32_t AElementPilier) const {
  auto& validations = TableDeBase<TXiRelationEleveElementPilier>(FBaseXi);
  AjouterNiveauNoeud(ANoeud, AParametres, false,
                     [&](uint32_t ARelation) -> std::optional<TypeValidationNoeud> {
                       if (ARelation == 0) return std::nullopt;
                       for (uint32_t numero : validations) {
                         const auto& ligne = validations.Donnees(numero);
                         if (ligne.NumeroRelationElevePilier == ARelation &&
                             ligne.NumeroElementPilier == AElementPilier)
                           return TypeValidationNoeud{ligne.NumeroNiveauDAcquisition, ligne.Date};
                       }
                       return std::nullopt;
                     });
}

void TUtilitaireHttpCompetences::AjouterNiveauCompetence(
    boost::json::object& ANoeud, const TypeHttpParametresCompetence& AParametres,
    uint32_t ACompetence) const {
  auto& validations = TableDeBase<TXiRelationEleveCompetence>(FBaseXi);
  AjouterNiveauNoeud(
      ANoeud, AParametres, true, [&](uint32_t ARelation) -> std::optional<TypeValidationNoeud> {
        if (ARelation == 0) return std::nullopt;
        for (uint32_t numero : validations) {
          const auto& ligne = validations.Donnees(numero);
          if (ligne.NumeroRelationElevePilier == ARelation && ligne.NumeroCompetence == ACompetence)
            return TypeValidationNoeud{ligne.NumeroNiveauDAcquisition, ligne.DateEvaluation,
                                       ligne.DateVerrou, ligne.GenreIndividu, ligne.NumeroIndividu};
        }
        return std::nullopt;
      });
}

void TUtilitaireHttpCompetences::AjouterNiveauSousItem(
    boost::json::object& ANoeud, const TypeHttpParametresCompetence& AParametres,
    uint32_t ASousItem) const {
  auto& validations = TableDeBase<TXiRelationEleveSousItem>(FBaseXi);
  AjouterNiveauNoeud(
      ANoeud, AParametres, true, [&](uint32_t ARelation) -> std::optional<TypeValidationNoeud> {
        if (ARelation == 0) return std::nullopt;
        for (uint32_t numero : validations) {
          const auto& ligne = validations.Donnees(numero);
          if (ligne.NumeroRelationElevePilier == ARelation && ligne.NumeroSousItem == ASousItem)
            return TypeValidationNoeud{ligne.NumeroNiveauDAcquisition, ligne.Date, ligne.DateVerrou,
                                       ligne.GenreIndividu, ligne.NumeroIndividu};
        }
        return std::nullopt;
      });
}

void EnregistrerUtilitaireHttpCompetences() {
  static constexpr std::array<TChaineRessource, 1> chaines{kSAucuneEvaluationCompetences};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
