/*
 * Installs the publishers' quizzes from their folders and supplies local quiz services that work
 * straight on the loaded tables. InitialiserArticlesObligatoires walks the publisher folders; for
 * each one, InstallerEditeur finds or creates the publisher, deletes the quizzes whose file is
 * gone, then imports the files that are new or have lost content. The import drives the quiz
 * model, which is given the quiz service listed by the base or, failing that, a fallback.
 * TServicesQCMLocaux handles a quiz as three linked things: a file on disk, its external-file row
 * and the quiz row.
 */
#include "storage/tables/notation/GestionnaireArticlesInitiauxQCM.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <string_view>

#include "foundation/basestockee/FichierReseau.h"
#include "foundation/chemins/QSDirectory.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/Guid.h"
#include "foundation/temps/CustomTime.h"
#include "http/commun/CustomJournal.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/qcm/Questionnaire.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

// Ignores case, so "Algebre.XML" equals "algebre.xml"; names of different lengths are never equal.
// The lambda takes unsigned char because tolower is undefined for negative values other than EOF.
bool NomsFichiersQCMEgaux(const std::string& AGauche, const std::string& ADroite) {
  return std::ranges::equal(AGauche, ADroite, [](unsigned char AUn, unsigned char AAutre) {
    return std::tolower(AUn) == std::tolower(AAutre);
  });
}

bool NomParmi(const std::vector<std::string>& ANoms, const std::string& ANom) {
  return std::ranges::any_of(
      ANoms, [&](const std::string& AUn) { return NomsFichiersQCMEgaux(AUn, ANom); });
}

void EcrireContenuQCM(const std::string& AChemin, const std::vector<uint8_t>& AContenu,
                      const std::string& ARelatif) {
  // The error code is not examined: a folder that cannot be made is left for the write below to
  // report.
  std::error_code erreur;
  std::filesystem::create_directories(std::filesystem::path(AChemin).parent_path(), erreur);
  // A full disk or a failed write leaves the content that stood there readable.
  try {
    EcrireFichierEnEntier(
        AChemin, std::string_view(reinterpret_cast<const char*>(AContenu.data()), AContenu.size()));
  } catch (const std::exception&) {
    // The message names the relative path and drops the original cause, so callers see one kind of
    // error whatever made the write fail.
    throw Exception("Fichier du questionnaire impossible à écrire : " + ARelatif);
  }
}

}  // namespace

// A lookup that gives null and one that throws both end at ADefaut, so the result is null only
// when ADefaut is.
TRef<IServiceQCM> ServiceQCMDeBase(TBaseXiMrv* ABaseXi, TRef<IServiceQCM> ADefaut) {
  if (!ABaseXi) return ADefaut;
  try {
    if (TRef<IServiceQCM> service = ABaseXi->ServiceParInterface<IServiceQCM>()) return service;
  } catch (const std::exception&) {
    // No quiz service in the base's list: the local services answer.
  }
  return ADefaut;
}

// The tables are held by reference and must outlive this object. The publishers' service is built
// on the same AEditeurs.
TServicesQCMLocaux::TServicesQCMLocaux(TXiQCM& AQCMs, TXiQCMEditeur& AEditeurs)
    : FQCMs(AQCMs),
      FEditeurs(calvane::Creer<TServicesQCMEditeurLocaux>(AEditeurs)),
      FMaintenant(&TUtilitaireDateTime::Maintenant) {}

void TServicesQCMLocaux::Supprimer(uint32_t ANumeroQCM) {
  FQCMs.Supprimer(ANumeroQCM);
}

TRef<IResultat> TServicesQCMLocaux::SupprimerTableau(const std::vector<uint32_t>& ATableauQCMs,
                                                     TypeOptionOperationTableau) {
  // The try sits inside the loop, so with 4, 5, 6 and a refusal on 5, quiz 6 is still deleted.
  for (const uint32_t numero : ATableauQCMs) {
    try {
      FQCMs.Supprimer(numero);
    } catch (const std::exception&) {
      // A quiz that cannot go stays; the others still do.
    }
  }
  // The empty reference carries no report of the refused numbers.
  return {};
}

void TServicesQCMLocaux::Modifier(uint32_t ANumeroQCM, TypeQCM& AQCM) {
  FQCMs.Modifier(ANumeroQCM, AQCM);
  // Reads the row back so that the caller's AQCM shows what the table now holds.
  AQCM = FQCMs.Donnees(ANumeroQCM);
}

void TServicesQCMLocaux::ModifierContenuSurLeServeur(uint32_t ANumeroQCM,
                                                     const std::vector<uint8_t>& AStream) {
  TXiFichierExterne& fichiers = FQCMs.Fichiers();
  const uint32_t numeroFichier = FQCMs.Donnees(ANumeroQCM).NumeroFichierExterne;
  // The content is written before the row changes: if the write throws, the row keeps the size and
  // checksum of the content still on disk.
  EcrireContenuQCM(fichiers.CheminPhysique(numeroFichier), AStream,
                   fichiers.Donnees(numeroFichier).CheminRelatif);
  // Starts from the existing row so that its kind and relative path are kept; only size and
  // checksum are replaced.
  TypeFichierExterne fichier = fichiers.Donnees(numeroFichier);
  fichier.Taille = static_cast<int64_t>(AStream.size());
  fichier.Checksum = TXiFichierExterne::ChecksumOctets(
      std::string_view(reinterpret_cast<const char*>(AStream.data()), AStream.size()));
  fichiers.Modifier(numeroFichier, fichier);
}

uint32_t TServicesQCMLocaux::CreerDepuisArticle(const TypeQCM& AQCM,
                                                const std::vector<uint8_t>& AContenu,
                                                const std::string& ANomOriginal) {
  uint32_t numero = 0;
  // Without an original name the quiz goes through CreerQCMDepuisArticle; with one, such as
  // "algebre.xml", through CreerQCMDepuisInstallation, which also receives that name. Both return
  // the new number through numero.
  if (ANomOriginal.empty())
    CreerQCMDepuisArticle(*this, AQCM, AContenu, numero);
  else
    CreerQCMDepuisInstallation(*this, AQCM, ANomOriginal, AContenu, numero);
  return numero;
}

// AQCM is taken by value, so the file number set below stays out of the caller's row.
uint32_t TServicesQCMLocaux::CreerAvecFichier(TypeQCM AQCM, const std::vector<uint8_t>& AContenu,
                                              const std::string& ANom) {
  TypeQCM& qcm = AQCM;
  const std::string relatif = FQCMs.PreparerNouveauQCM(qcm, ANom, FMaintenant());
  TXiFichierExterne& fichiers = FQCMs.Fichiers();
  // The file before the row, as the data server does: a row never names a missing file.
  const std::string chemin =
      TXiFichierExterne::JoindreChemin(fichiers.GetRepertoireRacine(kGenreFichierQCM), relatif);
  EcrireContenuQCM(chemin, AContenu, relatif);
  const std::string_view octets(reinterpret_cast<const char*>(AContenu.data()), AContenu.size());
  // The external-file row must exist before the quiz row, which stores its number. The size and
  // checksum come from the same bytes that were just written.
  qcm.NumeroFichierExterne = fichiers.Creer(
      TypeFichierExterne{0, kGenreFichierQCM, relatif, static_cast<int64_t>(AContenu.size()),
                         TXiFichierExterne::ChecksumOctets(octets)});
  return FQCMs.Creer(qcm);
}

bool TImportQuestionnaireQCM::Importer(const std::string& AFichier,
                                       TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                                       uint32_t ANumeroProprietaire, uint32_t ANumeroEditeur,
                                       const std::string& ANomFichierInstall) {
  if (!FBaseXi) return false;
  TQuestionnaire questionnaire(*FBaseXi);
  // Declared outside the try so that the pictures refused before an exception can still be
  // journalled.
  TypeCompteursImportQCM compteurs;
  // The administrator learns here why a publisher's file is not there, or lacks a picture.
  const auto journaliser = [&](const std::string& ATexte) {
    TCustomJournal::TracerDansJournal("Application",
                                      "Installation du questionnaire " + AFichier + " : " + ATexte);
  };
  bool importe = false;
  try {
    // The service must be set before Importer runs. Being inside the try, a failure here is
    // journalled and gives false like any other refusal.
    questionnaire.SetServiceQCM(ServiceQCMDeBase(FBaseXi, FServiceQCM));
    // Importer returns a count: 3 quizzes give true, 0 gives false.
    importe = questionnaire.Importer(AFichier, AGenreProprietaire, ANumeroProprietaire,
                                     ANumeroEditeur, compteurs, ANomFichierInstall) > 0;
  } catch (const std::exception& AErreur) {
    journaliser(std::string("refusé, ") + AErreur.what());
  }
  for (const std::string& image : compteurs.ImagesRefusees) journaliser(image);
  return importe;
}

void TServicesQCMEditeurLocaux::Creer(const std::string& ANomEditeur, uint32_t& ANumeroCree) {
  // NouvelArticle supplies the starting values of the fields other than the name.
  TypeQCMEditeur editeur = FEditeurs.NouvelArticle();
  editeur.NomEditeur = ANomEditeur;
  // The qualified name calls TXiMrv's Creer directly, without virtual dispatch.
  ANumeroCree = FEditeurs.TXiMrv<TypeQCMEditeur>::Creer(editeur);
}

void TServicesQCMEditeurLocaux::Modifier(uint32_t ANumeroQCMEditeur, TypeQCMEditeur& AQCMEditeur) {
  FEditeurs.Modifier(ANumeroQCMEditeur, AQCMEditeur);
}

void TServicesQCMEditeurLocaux::Supprimer(uint32_t) {
  throw EOperationNonApplicable("Opération non applicable : IServiceQCMEditeur.Supprimer");
}

// ABaseXi may be null; ServiceQCMDeBase then falls back to AServiceQCM. The two tables are kept by
// reference.
TGestionnaireArticlesInitiauxQCM::TGestionnaireArticlesInitiauxQCM(
    TXiQCM& AQCMs, TXiQCMEditeur& AEditeurs, TRef<IServiceQCM> AServiceQCM,
    TRef<IServiceQCMEditeur> AServiceEditeur,
    std::function<TRef<IImportQuestionnaire>()> ACreerQuestionnaire, TBaseXiMrv* ABaseXi)
    : FBaseXi(ABaseXi),
      FQCMs(AQCMs),
      FEditeurs(AEditeurs),
      FServiceQCM(std::move(AServiceQCM)),
      FServiceEditeur(std::move(AServiceEditeur)),
      FCreerQuestionnaire(std::move(ACreerQuestionnaire)) {}

// Each early return leaves the tables untouched. Only folders that exist are visited, so a
// publisher whose whole folder has gone keeps its quizzes.
void TGestionnaireArticlesInitiauxQCM::InitialiserArticlesObligatoires(bool AInterdireCreation) {
  if (AInterdireCreation) return;
  const std::string racine = FQCMs.Fichiers().GetRepertoireRacine(kGenreFichierQCMEditeurs);
  if (racine.empty()) return;
  const std::vector<std::string> editeurs = TDirectory::GetDirectories(racine);
  if (editeurs.empty()) return;
  const TRef<IImportQuestionnaire> questionnaire = FCreerQuestionnaire();
  if (!questionnaire) return;
  // Roots "/quiz" and "/quiz/" both lead to "/quiz/EditeurA".
  const std::string separateur = racine.ends_with('/') ? "" : "/";
  for (const std::string& editeur : editeurs)
    InstallerEditeur(racine + separateur + editeur, editeur, *questionnaire);
}

void TGestionnaireArticlesInitiauxQCM::InstallerEditeur(const std::string& ARepertoire,
                                                        const std::string& ANomEditeur,
                                                        IImportQuestionnaire& AQuestionnaire) {
  // 0 means that no publisher bears this name; Creer then fills in the number. If it is still 0,
  // nothing below is deleted or imported.
  uint32_t numeroEditeur = FEditeurs.EditeurDeNom(ANomEditeur);
  if (numeroEditeur == 0) FServiceEditeur->Creer(ANomEditeur, numeroEditeur);
  // The names are used relative to ARepertoire: they are compared with the quizzes' content names,
  // and joined to the folder again for the import.
  const std::vector<std::string> fichiers = TDirectory::GetFiles(ARepertoire, "*.xml", true);

  // Only this publisher's quizzes are compared with its folder: the quizzes
  // of the other publishers are not in it and must stay.
  std::vector<uint32_t> retires;
  // Numbers are gathered first and deleted afterwards, so no row goes while the loop reads the
  // table. With only a.xml in the folder, a quiz from a.xml stays and one from b.xml is retired.
  if (numeroEditeur != 0)
    for (const uint32_t numero : FQCMs.QCMsDeGenreProprietaire(GPQ_Editeur))
      if (FQCMs.Donnees(numero).NumeroProprietaire == numeroEditeur &&
          !NomParmi(fichiers, FQCMs.NomFichierContenu(numero)))
        retires.push_back(numero);
  if (!retires.empty())
    ServiceQCMDeBase(FBaseXi, FServiceQCM)->SupprimerTableau(retires, OOT_ContinuerSiErreur);

  if (numeroEditeur == 0) return;
  // Read after the deletions but only once, before the imports; the loop therefore checks that
  // each row still exists before using it.
  const std::vector<uint32_t> qcmsEditeur = FQCMs.QCMsDeProprietaire(GPQ_Editeur, numeroEditeur);
  for (const std::string& fichier : fichiers) {
    // One file may have given several quizzes: it is installed while all of
    // them are. Otherwise it is imported again, which gives back their content
    // to the parts that lost it and makes the parts it lacks; the parts still
    // whole, and every pupil's run, stay as they are.
    bool installe = false;
    // Turns false at the first matching quiz whose file is missing. If a file gave three quizzes
    // and one lost its content, installe is true and complet false, so the file is imported again.
    // With no matching quiz, installe stays false and the file is imported as new.
    bool complet = true;
    for (const uint32_t numero : qcmsEditeur)
      if (FQCMs.ArticleExiste(numero) &&
          NomsFichiersQCMEgaux(FQCMs.NomFichierContenu(numero), fichier)) {
        installe = true;
        complet = complet && FQCMs.Fichiers().FichierPhysiqueExiste(
                                 FQCMs.Donnees(numero).NumeroFichierExterne);
      }
    if (installe && complet) continue;
    // A file that cannot be imported is skipped; the next load tries it again.
    AQuestionnaire.Importer(ARepertoire + "/" + fichier, GPQ_Editeur, numeroEditeur, numeroEditeur,
                            fichier);
  }
}

}  // namespace calvane
