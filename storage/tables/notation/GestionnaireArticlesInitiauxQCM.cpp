#include "storage/tables/notation/GestionnaireArticlesInitiauxQCM.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "foundation/chemins/QSDirectory.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/qcm/Questionnaire.h"

namespace calvane {

namespace {

bool NomsFichiersQCMEgaux(const std::string& AGauche, const std::string& ADroite) {
  return std::ranges::equal(AGauche, ADroite, [](unsigned char AUn, unsigned char AAutre) {
    return std::tolower(AUn) == std::tolower(AAutre);
  });
}

bool NomParmi(const std::vector<std::string>& ANoms, const std::string& ANom) {
  return std::ranges::any_of(
      ANoms, [&](const std::string& AUn) { return NomsFichiersQCMEgaux(AUn, ANom); });
}

}  // namespace

void TServicesQCMLocaux::Supprimer(uint32_t ANumeroQCM) {
  FQCMs.Supprimer(ANumeroQCM);
}

void TServicesQCMLocaux::SupprimerTableau(const std::vector<uint32_t>& ATableauQCMs) {
  for (const uint32_t numero : ATableauQCMs) {
    try {
      FQCMs.Supprimer(numero);
    } catch (const std::exception&) {
      // A quiz that cannot go stays; the others still do.
    }
  }
}

void TServicesQCMLocaux::ModifierContenuSurLeServeur(uint32_t, const std::vector<uint8_t>&) {
  throw Exception("Le contenu d'un questionnaire ne se modifie que sur le serveur de données");
}

void TServicesQCMLocaux::Modifier(uint32_t ANumeroQCM, TypeQCM& AQCM) {
  FQCMs.Modifier(ANumeroQCM, AQCM);
  AQCM = FQCMs.Donnees(ANumeroQCM);
}

uint32_t TServicesQCMLocaux::Creer(const TypeQCM&, const std::vector<uint8_t>&) {
  throw Exception("Un questionnaire ne se crée que sur le serveur de données");
}

uint32_t TServicesQCMLocaux::CreerDepuisInstallation(const TypeQCM&, const std::vector<uint8_t>&,
                                                     const std::string&) {
  throw Exception("Un questionnaire ne se crée que sur le serveur de données");
}

bool TImportQuestionnaireQCM::Importer(const std::string& AFichier,
                                       TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                                       uint32_t ANumeroProprietaire, uint32_t ANumeroEditeur,
                                       const std::string& ANomFichierInstall) {
  if (!FBaseXi) return false;
  TQuestionnaire questionnaire(*FBaseXi);
  TypeCompteursImportQCM compteurs;
  try {
    TRef<IServiceQCM> service;
    try {
      service = FBaseXi->ServiceParInterface<IServiceQCM>();
    } catch (const std::exception&) {
      // No data server behind this base: the local services answer.
    }
    questionnaire.SetServiceQCM(service ? service : FServiceQCM);
    return questionnaire.Importer(AFichier, AGenreProprietaire, ANumeroProprietaire, ANumeroEditeur,
                                  compteurs, ANomFichierInstall) > 0;
  } catch (const std::exception&) {
    return false;
  }
}

uint32_t TServicesQCMLocaux::Creer(const std::string& ANomEditeur) {
  TypeQCMEditeur editeur = FEditeurs.NouvelArticle();
  editeur.NomEditeur = ANomEditeur;
  return FEditeurs.TXiMrv<TypeQCMEditeur>::Creer(editeur);
}

TGestionnaireArticlesInitiauxQCM::TGestionnaireArticlesInitiauxQCM(
    TXiQCM& AQCMs, TXiQCMEditeur& AEditeurs, TRef<IServiceQCM> AServiceQCM,
    TRef<IServiceQCMEditeur> AServiceEditeur,
    std::function<TRef<IImportQuestionnaire>()> ACreerQuestionnaire)
    : FQCMs(AQCMs),
      FEditeurs(AEditeurs),
      FServiceQCM(std::move(AServiceQCM)),
      FServiceEditeur(std::move(AServiceEditeur)),
      FCreerQuestionnaire(std::move(ACreerQuestionnaire)) {}

void TGestionnaireArticlesInitiauxQCM::InitialiserArticlesObligatoires(bool AInterdireCreation) {
  if (AInterdireCreation) return;
  const std::string racine = FQCMs.Fichiers().GetRepertoireRacine(kGenreFichierQCMEditeurs);
  if (racine.empty()) return;
  const std::vector<std::string> editeurs = TDirectory::GetDirectories(racine);
  if (editeurs.empty()) return;
  const TRef<IImportQuestionnaire> questionnaire = FCreerQuestionnaire();
  if (!questionnaire) return;
  const std::string separateur = racine.ends_with('/') ? "" : "/";
  for (const std::string& editeur : editeurs)
    InstallerEditeur(racine + separateur + editeur, editeur, *questionnaire);
}

void TGestionnaireArticlesInitiauxQCM::InstallerEditeur(const std::string& ARepertoire,
                                                        const std::string& ANomEditeur,
                                                        IImportQuestionnaire& AQuestionnaire) {
  uint32_t numeroEditeur = FEditeurs.EditeurDeNom(ANomEditeur);
  if (numeroEditeur == 0) numeroEditeur = FServiceEditeur->Creer(ANomEditeur);
  const std::vector<std::string> fichiers = TDirectory::GetFiles(ARepertoire, "*.xml", true);

  // Only this publisher's quizzes are compared with its folder: the quizzes
  // of the other publishers are not in it and must stay.
  std::vector<uint32_t> retires;
  if (numeroEditeur != 0)
    for (const uint32_t numero : FQCMs.QCMsDeGenreProprietaire(GPQ_Editeur))
      if (FQCMs.Donnees(numero).NumeroProprietaire == numeroEditeur &&
          !NomParmi(fichiers, FQCMs.NomFichierContenu(numero)))
        retires.push_back(numero);
  if (!retires.empty()) FServiceQCM->SupprimerTableau(retires);

  if (numeroEditeur == 0) return;
  for (const std::string& fichier : fichiers) {
    const uint32_t existant = FQCMs.QCMDeFichier(GPQ_Editeur, numeroEditeur, fichier);
    if (existant != 0) {
      if (FQCMs.Fichiers().FichierPhysiqueExiste(FQCMs.Donnees(existant).NumeroFichierExterne))
        continue;
      FServiceQCM->Supprimer(existant);
    }
    // A file that cannot be imported is skipped; the next load tries it again.
    AQuestionnaire.Importer(ARepertoire + "/" + fichier, GPQ_Editeur, numeroEditeur, numeroEditeur,
                            fichier);
  }
}

}  // namespace calvane
